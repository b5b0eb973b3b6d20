#pragma once
// Stored form of the lesson kinds (LIBELLECOURS, in the base's main file):
// origin and label. The current record is written field by field; the
// timetable product below 20 kept the label in a short string and no
// origin, which is then derived from the label in the language of the
// program's country. The three built-in kinds (general lesson, tutorial
// works, practical works) are found, adopted or created once the table is
// read.
// Layouts and examples: storage/timetable/format-calendrier.md.
// Main thread only.
#include <cstddef>
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "foundation/ChaineCourte.h"
#include "storage/common/ChampsStockes.h"
#include "storage/common/GestionnaireArticlesInitiauxTarvik.h"
#include "storage/common/TailleEnregistrementStocke.h"
#include "tables/timetable/TableTrv_LibelleCours.h"

class TNetBase;

// Current record, 9 bytes as stored (the text counts 4).
#define MK_CHAMPS_TypeNetLibelleCours(CHAMP)                                                                   \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)                                                            \
  CHAMP(TypeOrigineCreationLibelleCours, OrigineCreation, &TypeInfo_TypeOrigineCreationLibelleCours, Ecriture) \
  CHAMP(Chaine, Libelle, &TypeInfo_String, Copie)
MK_ENREGISTREMENT_STOCKE(TypeNetLibelleCours, 9);

// Timetable product below 20, 46 bytes.
#define MK_CHAMPS_TypeNetLibelleCoursQELAvantTarvik(CHAMP) \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)        \
  CHAMP(TypeChaineCourte20, Libelle, &TypeInfo_TypeChaineCourte20, Copie)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetLibelleCoursQELAvantTarvik, 46);

namespace NetTableTrv_LibelleCours {
// The origin of a timetable lesson kind from its label, for the country
// code APays: the country's three standard texts, tested in order and
// compared ignoring case, give the general lesson, the tutorial works and
// the practical works; anything else is a user's kind.
TypeOrigineCreationLibelleCours OrigineCreationDeLibelle(const Chaine& ALibelle, uint8_t APays);
// The same for the program's own country.
TypeOrigineCreationLibelleCours OrigineCreationDeLibelle(const Chaine& ALibelle);
}  // namespace NetTableTrv_LibelleCours

class TNetLibelleCours : public TNetXiTrvCopie<TypeLibelleCours, TypeNetLibelleCours, &TypeInfo_TypeNetLibelleCours> {
  MK_CLASSE(TNetLibelleCours);

 public:
  using TNetXiTrvCopie::TNetXiTrvCopie;
  // An origin beyond its enumeration reads as a user's kind, reported.
  void ConvertirDepuisNet(const TypeNetLibelleCours& ANet, TypeLibelleCours& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
};

class TNetLibelleCoursQELAvantTarvik : public TNetXiTrvTypeAncien<TypeLibelleCours, TypeNetLibelleCoursQELAvantTarvik,
                                                                  &TypeInfo_TypeNetLibelleCoursQELAvantTarvik> {
  MK_CLASSE(TNetLibelleCoursQELAvantTarvik);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetLibelleCoursQELAvantTarvik& ANet, TypeLibelleCours& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
};

// The three built-in kinds, labelled with translated texts, in order: a
// kind that holds the origin is kept; else, outside the server's copy, a
// kind of exactly that label is adopted (or one is created through the
// kinds' service) and given the origin. Failures are swallowed.
class TGestionnaireArticlesInitiauxLibelleCours : public TGestionnaireArticlesInitiauxTarvik {
  MK_CLASSE(TGestionnaireArticlesInitiauxLibelleCours);

 public:
  using TGestionnaireArticlesInitiauxTarvik::TGestionnaireArticlesInitiauxTarvik;
  void InitialiserArticlesPredefinis(bool AServeur) override;
};

class TInstanciateurLibelleCours {
 public:
  // LIBELLECOURS, in the main file, stored from 20.0.0.0 in the integrated
  // base and the grades product, and in every base of the other products:
  // the timetable product below 20 reads its older record. Declares the
  // default-row manager whatever the registration gives.
  static TNetXi* Instancier(TNetBase* ANetBase);
};
