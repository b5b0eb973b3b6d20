#pragma once
// Stored form of the places of incident files (LIEUDOSSIER, file ".LDO").
// The current record is written field by field, origin and kind as 32-bit
// values; the grades product below 12 kept the name in a wide short string
// (below 11 a single-byte one, in an aligned record) and no origin, which is
// then recognised from the kind and the name. An empty table receives the
// nine default places; in a base older than 11 the place "En entreprise" is
// made sure of and given back its name.
// Layouts and examples: storage/school-life/format-dossiers-vie-scolaire.md.
// Main thread only.
#include <cstddef>
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "foundation/ChaineCourte.h"
#include "storage/common/ChampsStockes.h"
#include "storage/common/GestionnaireArticlesInitiauxTarvik.h"
#include "storage/common/TailleEnregistrementStocke.h"
#include "storage/common/TypeInfoTableauxBruts.h"
#include "tables/school-life/TableTrv_LieuDossier.h"

class TNetBase;

// Current record, 16 bytes as stored (the text counts 4).
#define MK_CHAMPS_TypeNetLieuDossier(CHAMP)                  \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)          \
  CHAMP(uint32_t, OrigineCreation, &TypeInfo_Cardinal, Main) \
  CHAMP(uint32_t, GenreLieu, &TypeInfo_Cardinal, Main)       \
  CHAMP(Chaine, Nom, &TypeInfo_String, Copie)
MK_ENREGISTREMENT_STOCKE(TypeNetLieuDossier, 16);

// Grades product from 11 to below 12, 87 bytes.
#define MK_CHAMPS_TypeNetLieuDossierVLMAvant12_0_0(CHAMP) \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Main)        \
  CHAMP(uint8_t, GenreLieu, &TypeInfo_Byte, Main)         \
  CHAMP(TypeChaineCourte40, Nom, &TypeInfo_TypeChaineCourte40, Main)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetLieuDossierVLMAvant12_0_0, 87);
// Grades product below 11 (read raw), 48 bytes.
#define MK_CHAMPS_TypeNetLieuDossierVLMAvant11_0_0(CHAMP) \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Main)        \
  CHAMP(uint8_t, GenreLieu, &TypeInfo_Byte, Main)         \
  CHAMP(TypeChaineCourteNAnsi<42>, Nom, &TypeInfo_ChaineCourteAnsiStockee42, Main)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetLieuDossierVLMAvant11_0_0, 48);

namespace NetTableTrv_LieuDossier {
// The built-in origin of a place stored without one: its name, trimmed of
// blanks, compared without regard to case with the French names of its kind
// (fixed texts, whatever the translation); OCLD_Utilisateur when none
// matches.
TypeOrigineCreationLieuDossier OrigineCreationDeNom(TypeGenreLieuDossier AGenreLieu, const Chaine& ANom);
}  // namespace NetTableTrv_LieuDossier

// No reference to another table. Only the low byte of the stored origin and
// kind counts; an unknown value is reported and read as the first one.
class TNetLieuDossier : public TNetXiTrvType<TypeLieuDossier, TypeNetLieuDossier, &TypeInfo_TypeNetLieuDossier> {
  MK_CLASSE(TNetLieuDossier);

 public:
  using TNetXiTrvType::TNetXiTrvType;
  void ConvertirDepuisNet(const TypeNetLieuDossier& ANet, TypeLieuDossier& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
  void ConvertirVersNet(const TypeLieuDossier& AArticle, TypeNetLieuDossier& ANet, IPtr<IResultat>& AErreur,
                        uint32_t ANumero, uint8_t AGenre) override;
};

class TNetLieuDossierVLMAvant12_0_0
    : public TNetXiTrvTypeAncien<TypeLieuDossier, TypeNetLieuDossierVLMAvant12_0_0,
                                 &TypeInfo_TypeNetLieuDossierVLMAvant12_0_0> {
  MK_CLASSE(TNetLieuDossierVLMAvant12_0_0);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetLieuDossierVLMAvant12_0_0& ANet, TypeLieuDossier& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
};

class TNetLieuDossierVLMAvant11_0_0
    : public TNetXiTrvTypeAncien<TypeLieuDossier, TypeNetLieuDossierVLMAvant11_0_0,
                                 &TypeInfo_TypeNetLieuDossierVLMAvant11_0_0> {
  MK_CLASSE(TNetLieuDossierVLMAvant11_0_0);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetLieuDossierVLMAvant11_0_0& ANet, TypeLieuDossier& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
};

// The default places, through the places' service, outside the reading of
// the main server's base only: an empty table receives the nine of them (a
// row holding the origin is kept, a row of that kind and name is given the
// origin, else the place is created); in a non-empty table of a base older
// than 11 only "En entreprise" is made sure of, and a row already holding its
// origin is given back that name. Service failures are swallowed per place.
class TGestionnaireArticlesInitiauxLieuDossier : public TGestionnaireArticlesInitiauxTarvik {
  MK_CLASSE(TGestionnaireArticlesInitiauxLieuDossier);

 public:
  using TGestionnaireArticlesInitiauxTarvik::TGestionnaireArticlesInitiauxTarvik;
  void InitialiserArticlesParDefaut(uint32_t ANbArticles) override;

  // The base read is older than 11.
  bool FBaseAncienne = false;

 private:
  void PlacerLieu(TypeOrigineCreationLieuDossier AOrigine, TypeGenreLieuDossier AGenre, bool ARenommer,
                  const Chaine& ANom);
};

class TInstanciateurLieuDossier {
 public:
  // Stored from 20.0.0.0 in the integrated base, 16.0.0.0 in the timetable
  // product, in every version of the others; the grades product below 11,
  // then below 12, reads its older records. Declares the default-row
  // manager whatever the registration gives.
  static TNetXi* Instancier(TNetBase* ANetBase);
};
