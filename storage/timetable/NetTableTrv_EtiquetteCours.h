#pragma once
// Stored form of the lesson labels (ETIQUETTECOURS, ".ECO"). The current
// record is written field by field. The timetable product below 16 and the
// grades product below 12 kept one label text and a 2-character code
// (wide short strings; the grades product below 11 single-byte strings),
// read only: a few standard texts of those products become built-in labels.
// The seventeen built-in labels are kept present and protected once the
// table is read; after converting an older base, the old user labels that
// carry a standard text are removed. Layouts:
// storage/timetable/format-etiquettes-cours.md. Main thread only.
#include <cstddef>
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "foundation/ChaineCourte.h"
#include "foundation/TypeEnsemble.h"
#include "storage/common/ChampsStockes.h"
#include "storage/common/GestionnaireArticlesInitiauxTarvik.h"
#include "storage/common/TailleEnregistrementStocke.h"
#include "storage/common/Type_ChaineCourte2.h"
#include "tables/timetable/TableTrv_EtiquetteCours.h"

class TNetBase;
class TBaseXiTrv;

// Current record, 36 bytes as stored (each text counts 4).
#define MK_CHAMPS_TypeNetEtiquetteCours(CHAMP)                 \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)            \
  CHAMP(uint32_t, OrigineCreation, &TypeInfo_Cardinal, Main)   \
  CHAMP(Chaine, Raison, &TypeInfo_String, Copie)               \
  CHAMP(Chaine, Code, &TypeInfo_String, Copie)                 \
  /* The five texts in the order of TypeGenreRessource. */     \
  CHAMP(Chaine, LibelleProfesseur, &TypeInfo_String, Main)     \
  CHAMP(Chaine, LibelleGroupe, &TypeInfo_String, Main)         \
  CHAMP(Chaine, LibelleClasse, &TypeInfo_String, Main)         \
  CHAMP(Chaine, LibellePartieDivision, &TypeInfo_String, Main) \
  CHAMP(Chaine, LibelleSalle, &TypeInfo_String, Main)
MK_ENREGISTREMENT_STOCKE(TypeNetEtiquetteCours, 36);

// Timetable product below 16, grades product 11 to 12: 92 bytes.
#define MK_CHAMPS_TypeNetEtiquetteCoursAvantTarvik(CHAMP)           \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)                 \
  CHAMP(TypeChaineCourte2, Code, &TypeInfo_TypeChaineCourte2, Main) \
  CHAMP(TypeChaineCourte40, Libelle, &TypeInfo_TypeChaineCourte40, Main)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetEtiquetteCoursAvantTarvik, 92);
// Grades product below 11: 48 bytes.
#define MK_CHAMPS_TypeNetEtiquetteCoursVLMAvant11_0_0(CHAMP)                \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)                         \
  CHAMP(TypeChaineCourte2Ansi, Code, &TypeInfo_TypeChaineCourte2Ansi, Main) \
  CHAMP(TypeChaineCourte40Ansi, Libelle, &TypeInfo_TypeChaineCourte40Ansi, Main)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetEtiquetteCoursVLMAvant11_0_0, 48);

namespace NetTableTrv_EtiquetteCours {
// The labels of the most recently registered base that the removal of
// obsolete labels deletes (row numbers).
TypeEnsembleCardinal& EtiquettesASupprimer();
// The built-in label of AOrigine (1 to 17) with its translated texts:
// origin, reason, code, and the teacher, class and room texts (the two
// other texts empty).
TypeEtiquetteCours EtiquettePredefinie(TypeOrigineCreationEtiquetteCours AOrigine);
// A user's label of that text, then, when the text is one of the nine
// standard texts of the older products for the country APays (1: Italy),
// the built-in label it stands for (the absence text stays a user's
// label). False when the text is not a standard one.
bool EtiquetteDeRaisonAncienne(const Chaine& ALibelle, TypeEtiquetteCours& AEtiquette, uint8_t APays);
// As above with the program's country.
bool EtiquetteDeRaisonAncienne(const Chaine& ALibelle, TypeEtiquetteCours& AEtiquette);
// A user's label of that text and code, or the built-in label whose reason
// equals the text once both are upper-cased.
void EtiquetteDeLibelleAncien(const Chaine& ALibelle, const Chaine& ACode, TypeEtiquetteCours& AEtiquette);
}  // namespace NetTableTrv_EtiquetteCours

// Every field copied; the origin is the stored Cardinal's low byte (an
// unknown origin is reported and read as a user's label).
class TNetEtiquetteCours
    : public TNetXiTrvType<TypeEtiquetteCours, TypeNetEtiquetteCours, &TypeInfo_TypeNetEtiquetteCours> {
  MK_CLASSE(TNetEtiquetteCours);

 public:
  using TNetXiTrvType::TNetXiTrvType;
  void ConvertirDepuisNet(const TypeNetEtiquetteCours& ANet, TypeEtiquetteCours& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
  void ConvertirVersNet(const TypeEtiquetteCours& AArticle, TypeNetEtiquetteCours& ANet, IPtr<IResultat>& AErreur,
                        uint32_t ANumero, uint8_t AGenre) override;
  // Deletes, through the labels' service, every label that the provider of
  // an older base set aside, in increasing number; errors are raised.
  static void SupprimerEtiquettesObsoletes(TBaseXiTrv* ABaseXiTrv);
};

class TNetEtiquetteCoursAvantTarvik
    : public TNetXiTrvTypeAncien<TypeEtiquetteCours, TypeNetEtiquetteCoursAvantTarvik,
                                 &TypeInfo_TypeNetEtiquetteCoursAvantTarvik> {
  MK_CLASSE(TNetEtiquetteCoursAvantTarvik);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetEtiquetteCoursAvantTarvik& ANet, TypeEtiquetteCours& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
};

class TNetEtiquetteCoursVLMAvant11_0_0
    : public TNetXiTrvTypeAncien<TypeEtiquetteCours, TypeNetEtiquetteCoursVLMAvant11_0_0,
                                 &TypeInfo_TypeNetEtiquetteCoursVLMAvant11_0_0> {
  MK_CLASSE(TNetEtiquetteCoursVLMAvant11_0_0);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetEtiquetteCoursVLMAvant11_0_0& ANet, TypeEtiquetteCours& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
};

// For each built-in origin: the row of that origin, else the row of its
// reason; outside read-only mode a row found by origin gets the built-in
// reason back and a missing one is created (through the labels' service,
// errors swallowed). Every row found or created is protected.
class TGestionnaireArticlesInitiauxEtiquetteCours : public TGestionnaireArticlesInitiauxTarvik {
  MK_CLASSE(TGestionnaireArticlesInitiauxEtiquetteCours);

 public:
  using TGestionnaireArticlesInitiauxTarvik::TGestionnaireArticlesInitiauxTarvik;
  void InitialiserArticlesPredefinis(bool ALectureSeule) override;
};

// First sets aside the user labels whose reason is a standard text of the
// older products, then as above.
class TGestionnaireArticlesInitiauxEtiquetteCoursAvantTarvik : public TGestionnaireArticlesInitiauxEtiquetteCours {
  MK_CLASSE(TGestionnaireArticlesInitiauxEtiquetteCoursAvantTarvik);

 public:
  using TGestionnaireArticlesInitiauxEtiquetteCours::TGestionnaireArticlesInitiauxEtiquetteCours;
  void InitialiserArticlesPredefinis(bool ALectureSeule) override;
};

class TInstanciateurEtiquetteCours {
 public:
  // ETIQUETTECOURS (".ECO"), stored from 20.0.0.0 in the integrated base,
  // 14.0.0.0 in the timetable product, 10.0.0.0 in the grades product.
  static TNetXi* Instancier(TNetBase* ANetBase);
};
