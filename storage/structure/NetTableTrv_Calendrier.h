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
#include "storage/common/TailleEnregistrementStocke.h"
#include "tables/structure/TableTrv_Calendrier.h"

class TNetBase;

// Current record, 13 bytes as stored (the text counts 4).
struct TypeNetCalendrier {
  uint32_t Ident;
  Chaine Libelle;
  TypeModeleCalendrier ModeleCalendrier;
  uint32_t Rang;
};
MK_TYPEINFO_RECORD(TypeNetCalendrier, MK_CHAMP(TypeNetCalendrier, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetCalendrier, Libelle, &TypeInfo_String),
                   MK_CHAMP(TypeNetCalendrier, ModeleCalendrier, &TypeInfo_TypeModeleCalendrier),
                   MK_CHAMP(TypeNetCalendrier, Rang, &TypeInfo_Cardinal));
static_assert(TailleEnregistrementStocke(TypeInfo_TypeNetCalendrier) == 13);

#pragma pack(push, 1)
// Every product below 20, 61 bytes.
struct TypeNetCalendrierTrvAvant2000 {
  uint32_t Ident;
  TypeChaineCourte25 Libelle;
  TypeModeleCalendrier ModeleCalendrier;
  uint32_t Rang;
};
#pragma pack(pop)
static_assert(sizeof(TypeNetCalendrierTrvAvant2000) == 61 && offsetof(TypeNetCalendrierTrvAvant2000, Libelle) == 4 &&
              offsetof(TypeNetCalendrierTrvAvant2000, ModeleCalendrier) == 56 &&
              offsetof(TypeNetCalendrierTrvAvant2000, Rang) == 57);
MK_TYPEINFO_RECORD(TypeNetCalendrierTrvAvant2000, MK_CHAMP(TypeNetCalendrierTrvAvant2000, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetCalendrierTrvAvant2000, Libelle, &TypeInfo_TypeChaineCourte25),
                   MK_CHAMP(TypeNetCalendrierTrvAvant2000, ModeleCalendrier, &TypeInfo_TypeModeleCalendrier),
                   MK_CHAMP(TypeNetCalendrierTrvAvant2000, Rang, &TypeInfo_Cardinal));

// Every field copied; a model beyond the enumeration reads as Trimestriel,
// reported.
class TNetCalendrier : public TNetXiTrvType<TypeCalendrier, TypeNetCalendrier, &TypeInfo_TypeNetCalendrier> {
  MK_CLASSE(TNetCalendrier);

 public:
  using TNetXiTrvType::TNetXiTrvType;
  void ConvertirDepuisNet(const TypeNetCalendrier& ANet, TypeCalendrier& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
  void ConvertirVersNet(const TypeCalendrier& AArticle, TypeNetCalendrier& ANet, IPtr<IResultat>& AErreur,
                        uint32_t ANumero, uint8_t AGenre) override;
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
