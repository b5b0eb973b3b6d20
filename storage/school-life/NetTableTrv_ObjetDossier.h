#pragma once
// Stored form of the objects of incident files (OBJETDOSSIER, file ".ODO").
// The current record is written field by field, origin and category as
// 32-bit values; the grades product below 12 kept the label in a wide
// short string (below 11 a single-byte one, in an aligned record) and no
// origin, which is then recognised from the category and the label. The
// object "Envoi courrier" is put in place each time the table has been read;
// an empty table receives the eighteen other default objects.
// Layouts and examples: storage/school-life/format-dossiers-vie-scolaire.md.
// Main thread only.
#include <cstddef>
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "foundation/ChaineCourte.h"
#include "platform/Boolean.h"
#include "storage/common/ChampsStockes.h"
#include "storage/common/GestionnaireArticlesInitiauxTarvik.h"
#include "storage/common/TailleEnregistrementStocke.h"
#include "tables/school-life/TableTrv_ObjetDossier.h"

class TNetBase;

// Current record, 21 bytes as stored (the text counts 4).
#define MK_CHAMPS_TypeNetObjetDossier(CHAMP)                       \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)                \
  CHAMP(uint32_t, OrigineCreation, &TypeInfo_Cardinal, Main)       \
  CHAMP(uint32_t, GenreCategorieDossier, &TypeInfo_Cardinal, Main) \
  CHAMP(Chaine, Libelle, &TypeInfo_String, Copie)                  \
  CHAMP(Boolean, DossierObligatoire, &TypeInfo_Boolean, Copie)     \
  CHAMP(int32_t, Couleur, &TypeInfo_Integer, Copie)
MK_ENREGISTREMENT_STOCKE(TypeNetObjetDossier, 21);

// Grades product from 11 to below 12, 92 bytes.
#define MK_CHAMPS_TypeNetObjetDossierVLMAvant12_0_0(CHAMP)               \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Main)                       \
  CHAMP(uint8_t, GenreCategorieDossier, &TypeInfo_Byte, Main)            \
  CHAMP(TypeChaineCourte40, Libelle, &TypeInfo_TypeChaineCourte40, Main) \
  CHAMP(Boolean, DossierObligatoire, &TypeInfo_Boolean, Main)            \
  CHAMP(int32_t, Couleur, &TypeInfo_Integer, Main)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetObjetDossierVLMAvant12_0_0, 92);
// Grades product below 11 (read raw), 52 bytes with one byte of padding.
#define MK_CHAMPS_TypeNetObjetDossierVLMAvant11_0_0(CHAMP)                       \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Main)                               \
  CHAMP(uint8_t, GenreCategorieDossier, &TypeInfo_Byte, Main)                    \
  CHAMP(TypeChaineCourte40Ansi, Libelle, &TypeInfo_TypeChaineCourte40Ansi, Main) \
  CHAMP(Boolean, DossierObligatoire, &TypeInfo_Boolean, Main)                    \
  CHAMP(uint8_t, Bourrage, &TypeInfo_Byte, Aucune)                               \
  CHAMP(int32_t, Couleur, &TypeInfo_Integer, Main)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetObjetDossierVLMAvant11_0_0, 52);

namespace NetTableTrv_ObjetDossier {
// The built-in origin of an object stored without one: its label, trimmed
// of blanks, compared without regard to case with the French labels of its
// category (fixed texts, whatever the translation); OCOD_Utilisateur when
// none matches.
TypeOrigineCreationObjetDossier OrigineCreationDeLibelle(TypeGenreCategorieDossier AGenreCategorieDossier,
                                                         const Chaine& ALibelle);
}  // namespace NetTableTrv_ObjetDossier

// No reference to another table. Only the low byte of the stored origin and
// category counts; an unknown value is reported and read as the first one.
class TNetObjetDossier
    : public TNetXiTrvType<TypeObjetDossier, TypeNetObjetDossier, &TypeInfo_TypeNetObjetDossier> {
  MK_CLASSE(TNetObjetDossier);

 public:
  using TNetXiTrvType::TNetXiTrvType;
  void ConvertirDepuisNet(const TypeNetObjetDossier& ANet, TypeObjetDossier& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
  void ConvertirVersNet(const TypeObjetDossier& AArticle, TypeNetObjetDossier& ANet, IPtr<IResultat>& AErreur,
                        uint32_t ANumero, uint8_t AGenre) override;
};

class TNetObjetDossierVLMAvant12_0_0
    : public TNetXiTrvTypeAncien<TypeObjetDossier, TypeNetObjetDossierVLMAvant12_0_0,
                                 &TypeInfo_TypeNetObjetDossierVLMAvant12_0_0> {
  MK_CLASSE(TNetObjetDossierVLMAvant12_0_0);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetObjetDossierVLMAvant12_0_0& ANet, TypeObjetDossier& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
};

class TNetObjetDossierVLMAvant11_0_0
    : public TNetXiTrvTypeAncien<TypeObjetDossier, TypeNetObjetDossierVLMAvant11_0_0,
                                 &TypeInfo_TypeNetObjetDossierVLMAvant11_0_0> {
  MK_CLASSE(TNetObjetDossierVLMAvant11_0_0);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetObjetDossierVLMAvant11_0_0& ANet, TypeObjetDossier& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
};

// The default objects, through the objects' service. Each time the table
// has been read, "Envoi courrier" (internship category) is looked for by its
// origin, else by category and label (then given back its label and
// category), else created; in a base older than 11 a row found by its origin
// also gets its default label back; its number is recorded in the table even
// when nothing may be changed. An empty table receives the eighteen other
// default objects. Service failures are swallowed per object.
class TGestionnaireArticlesInitiauxObjetDossier : public TGestionnaireArticlesInitiauxTarvik {
  MK_CLASSE(TGestionnaireArticlesInitiauxObjetDossier);

 public:
  using TGestionnaireArticlesInitiauxTarvik::TGestionnaireArticlesInitiauxTarvik;
  void InitialiserArticlesPredefinis(bool AServeur) override;
  void InitialiserArticlesParDefaut(uint32_t ANbArticles) override;

  // The base read is older than 11: "Envoi courrier" gets its label back.
  bool FBaseAncienne = false;

 private:
  uint32_t PlacerObjet(TypeOrigineCreationObjetDossier AOrigine, TypeGenreCategorieDossier AGenre,
                       const Chaine& ALibelle, bool ADossierObligatoire, int32_t ACouleur, bool ARenommer,
                       bool ALectureSeule);
};

class TInstanciateurObjetDossier {
 public:
  // Stored from 20.0.0.0 in the integrated base, 16.0.0.0 in the timetable
  // product, in every version of the others; the grades product below 11,
  // then below 12, reads its older records. Declares the default-row
  // manager whatever the registration gives.
  static TNetXi* Instancier(TNetBase* ANetBase);
};
