#pragma once
// Stored form of the calendars (CALENDRIER, in the base's main file): label,
// model and display rank. The current record is written field by field;
// every base below 20 kept the label in a short string.
// Layouts and examples: storage/timetable/format-cours.md.
// Main thread only.
#include <cstddef>
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "foundation/ChaineCourte.h"
#include "storage/common/ChampsStockes.h"
#include "storage/common/TailleEnregistrementStocke.h"
#include "tables/structure/TableTrv_Calendrier.h"

class TNetBase;

// Current record, 13 bytes as stored (the text counts 4).
#define MK_CHAMPS_TypeNetCalendrier(CHAMP)                                                \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)                                       \
  CHAMP(Chaine, Libelle, &TypeInfo_String, Copie)                                         \
  CHAMP(TypeModeleCalendrier, ModeleCalendrier, &TypeInfo_TypeModeleCalendrier, Ecriture) \
  CHAMP(uint32_t, Rang, &TypeInfo_Cardinal, Copie)
MK_ENREGISTREMENT_STOCKE(TypeNetCalendrier, 13);

// Every product below 20, 61 bytes.
#define MK_CHAMPS_TypeNetCalendrierTrvAvant2000(CHAMP)                                \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)                                   \
  CHAMP(TypeChaineCourte25, Libelle, &TypeInfo_TypeChaineCourte25, Main)              \
  CHAMP(TypeModeleCalendrier, ModeleCalendrier, &TypeInfo_TypeModeleCalendrier, Main) \
  CHAMP(uint32_t, Rang, &TypeInfo_Cardinal, Copie)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetCalendrierTrvAvant2000, 61);

// Every field copied; a model beyond the enumeration reads as Trimestriel,
// reported.
class TNetCalendrier : public TNetXiTrvCopie<TypeCalendrier, TypeNetCalendrier, &TypeInfo_TypeNetCalendrier> {
  MK_CLASSE(TNetCalendrier);

 public:
  using TNetXiTrvCopie::TNetXiTrvCopie;
  void ConvertirDepuisNet(const TypeNetCalendrier& ANet, TypeCalendrier& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
};

// As the current format, the label from its short string.
class TNetCalendrierTrvAvant2000
    : public TNetXiTrvTypeAncien<TypeCalendrier, TypeNetCalendrierTrvAvant2000, &TypeInfo_TypeNetCalendrierTrvAvant2000> {
  MK_CLASSE(TNetCalendrierTrvAvant2000);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetCalendrierTrvAvant2000& ANet, TypeCalendrier& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
};

class TInstanciateurCalendrier {
 public:
  // CALENDRIER in the main file, stored from 20.0.0.0 in the integrated
  // base, from 12.0.0.0 in the grades product, in every version of the
  // timetable product; every base below 20 reads the short-string record.
  static TNetXi* Instancier(TNetBase* ANetBase);
};
