#pragma once
// Stored form of the news categories (INTERNETCATEGORIE, file ".ICA"). The
// current record is written field by field; the grades product stored a
// default name instead of the origin, in short strings below 20 and in
// single-byte short strings below 11 (read only). The default-row manager
// ensures the four predefined categories. Layouts:
// storage/communication/format-actualites-questionnaires.md. Main thread only.
#include <cstddef>
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "foundation/ChaineCourte.h"
#include "storage/common/ChampsStockes.h"
#include "storage/common/GestionnaireArticlesInitiauxTarvik.h"
#include "storage/common/TailleEnregistrementStocke.h"
#include "tables/communication/TableTrv_InternetCategorie.h"

class TNetBase;

// Current record, 15 bytes as stored (the text counts 4).
#define MK_CHAMPS_TypeNetInternetCategorie(CHAMP)       \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)     \
  CHAMP(uint8_t, OrigineCreation, &TypeInfo_Byte, Main) \
  CHAMP(Chaine, Nom, &TypeInfo_String, Copie)           \
  CHAMP(Boolean, AvecReponse, &TypeInfo_Boolean, Copie) \
  CHAMP(Boolean, Publiee, &TypeInfo_Boolean, Copie)     \
  CHAMP(uint32_t, IdentFichierExterne, &TypeInfo_Cardinal, Main)
MK_ENREGISTREMENT_STOCKE(TypeNetInternetCategorie, 15);

// Grades product below 20, 214 bytes.
#define MK_CHAMPS_TypeNetInternetCategorieVLMAvantTarvik(CHAMP)               \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Main)                            \
  CHAMP(TypeChaineCourte50, Nom, &TypeInfo_TypeChaineCourte50, Main)          \
  CHAMP(TypeChaineCourte50, NomParDefaut, &TypeInfo_TypeChaineCourte50, Main) \
  CHAMP(Boolean, AvecReponse, &TypeInfo_Boolean, Main)                        \
  CHAMP(Boolean, Publiee, &TypeInfo_Boolean, Main)                            \
  CHAMP(uint32_t, IdentFichierExterne, &TypeInfo_Cardinal, Main)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetInternetCategorieVLMAvantTarvik, 214);
// Grades product below 11 (read raw), 108 bytes.
#define MK_CHAMPS_TypeNetInternetCategorieVLMAvant11_0_0(CHAMP)                       \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Main)                                    \
  CHAMP(TypeChaineCourte50Ansi, Nom, &TypeInfo_TypeChaineCourte50Ansi, Main)          \
  CHAMP(TypeChaineCourte50Ansi, NomParDefaut, &TypeInfo_TypeChaineCourte50Ansi, Main) \
  CHAMP(Boolean, AvecReponse, &TypeInfo_Boolean, Main)                                \
  CHAMP(Boolean, Publiee, &TypeInfo_Boolean, Main)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetInternetCategorieVLMAvant11_0_0, 108);

namespace NetTableTrv_InternetCategorie {
// The origin of an old default name: "Sorties", "Sports", "Arts" or
// "Divers" without regard to case; any other text, the empty one included,
// is a user category.
TypeOrigineCreationInternetCategorie OrigineDeNomParDefaut(const Chaine& ANomParDefaut);
}  // namespace NetTableTrv_InternetCategorie

// The picture (optional) translated; an unknown origin is reported and
// read as a user category. Nothing for a deletion command.
class TNetInternetCategorie
    : public TNetXiTrvType<TypeInternetCategorie, TypeNetInternetCategorie, &TypeInfo_TypeNetInternetCategorie> {
  MK_CLASSE(TNetInternetCategorie);

 public:
  using TNetXiTrvType::TNetXiTrvType;
  void ConvertirDepuisNet(const TypeNetInternetCategorie& ANet, TypeInternetCategorie& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
  void ConvertirVersNet(const TypeInternetCategorie& AArticle, TypeNetInternetCategorie& ANet,
                        IPtr<IResultat>& AErreur, uint32_t ANumero, uint8_t AGenre) override;
};

// The origin from the default name; the picture translated.
class TNetInternetCategorieVLMAvantTarvik
    : public TNetXiTrvTypeAncien<TypeInternetCategorie, TypeNetInternetCategorieVLMAvantTarvik,
                                 &TypeInfo_TypeNetInternetCategorieVLMAvantTarvik> {
  MK_CLASSE(TNetInternetCategorieVLMAvantTarvik);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetInternetCategorieVLMAvantTarvik& ANet, TypeInternetCategorie& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
};

// The origin from the default name; no picture.
class TNetInternetCategorieVLMAvant11_0_0
    : public TNetXiTrvTypeAncien<TypeInternetCategorie, TypeNetInternetCategorieVLMAvant11_0_0,
                                 &TypeInfo_TypeNetInternetCategorieVLMAvant11_0_0> {
  MK_CLASSE(TNetInternetCategorieVLMAvant11_0_0);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetInternetCategorieVLMAvant11_0_0& ANet, TypeInternetCategorie& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
};

// The four predefined categories ("Sorties", "Sports", "Arts", "Divers",
// translated): found by origin; outside server-copy mode, else by name and
// given the origin, else created through the categories' service (with
// answers, published) and given the origin through the table. In a
// grades-product base that is the first open base, a predefined category
// without picture gets the program's picture resource (type "JPEG"), when
// the program carries one. Failures are swallowed.
class TGestionnaireArticlesInitiauxInternetCategorie : public TGestionnaireArticlesInitiauxTarvik {
  MK_CLASSE(TGestionnaireArticlesInitiauxInternetCategorie);

 public:
  TGestionnaireArticlesInitiauxInternetCategorie(TBaseXi* ABaseXi, bool AEstBaseVLM);
  void InitialiserArticlesPredefinis(bool AServeur) override;

 private:
  // The category of that origin, found or made; 0 when absent.
  uint32_t AssurerCategorie(bool AServeur, TypeOrigineCreationInternetCategorie AOrigine, const Chaine& ANom);
  void AssurerImage(uint32_t ANumero, const Chaine& ARessource);

  bool FEstBaseVLM;
};

class TInstanciateurInternetCategorie {
 public:
  // ".ICA", stored from 20.0.0.0 in the integrated base and in the
  // timetable product, in every version of the grades product (older
  // records below 20 and below 11). Declares the default-row manager for
  // every product.
  static TNetXi* Instancier(TNetBase* ANetBase);
};
