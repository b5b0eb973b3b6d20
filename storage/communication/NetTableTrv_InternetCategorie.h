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
#include "storage/common/GestionnaireArticlesInitiauxTarvik.h"
#include "storage/common/TailleEnregistrementStocke.h"
#include "tables/communication/TableTrv_InternetCategorie.h"

class TNetBase;

// Current record, 15 bytes as stored (the text counts 4).
struct TypeNetInternetCategorie {
  uint32_t Ident;
  uint8_t OrigineCreation;
  Chaine Nom;
  Boolean AvecReponse;
  Boolean Publiee;
  uint32_t IdentFichierExterne;
};
MK_TYPEINFO_RECORD(TypeNetInternetCategorie, MK_CHAMP(TypeNetInternetCategorie, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetInternetCategorie, OrigineCreation, &TypeInfo_Byte),
                   MK_CHAMP(TypeNetInternetCategorie, Nom, &TypeInfo_String),
                   MK_CHAMP(TypeNetInternetCategorie, AvecReponse, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetInternetCategorie, Publiee, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetInternetCategorie, IdentFichierExterne, &TypeInfo_Cardinal));
static_assert(TailleEnregistrementStocke(TypeInfo_TypeNetInternetCategorie) == 15);

#pragma pack(push, 1)
// Grades product below 20, 214 bytes.
struct TypeNetInternetCategorieVLMAvantTarvik {
  uint32_t Ident;
  TypeChaineCourte50 Nom;
  TypeChaineCourte50 NomParDefaut;
  Boolean AvecReponse;
  Boolean Publiee;
  uint32_t IdentFichierExterne;
};
// Grades product below 11 (read raw), 108 bytes.
struct TypeNetInternetCategorieVLMAvant11_0_0 {
  uint32_t Ident;
  TypeChaineCourte50Ansi Nom;
  TypeChaineCourte50Ansi NomParDefaut;
  Boolean AvecReponse;
  Boolean Publiee;
};
#pragma pack(pop)
static_assert(sizeof(TypeNetInternetCategorieVLMAvantTarvik) == 214 &&
              offsetof(TypeNetInternetCategorieVLMAvantTarvik, NomParDefaut) == 106 &&
              offsetof(TypeNetInternetCategorieVLMAvantTarvik, IdentFichierExterne) == 210);
static_assert(sizeof(TypeNetInternetCategorieVLMAvant11_0_0) == 108 &&
              offsetof(TypeNetInternetCategorieVLMAvant11_0_0, NomParDefaut) == 55 &&
              offsetof(TypeNetInternetCategorieVLMAvant11_0_0, AvecReponse) == 106 &&
              offsetof(TypeNetInternetCategorieVLMAvant11_0_0, Publiee) == 107);
MK_TYPEINFO_RECORD(TypeNetInternetCategorieVLMAvantTarvik,
                   MK_CHAMP(TypeNetInternetCategorieVLMAvantTarvik, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetInternetCategorieVLMAvantTarvik, Nom, &TypeInfo_TypeChaineCourte50),
                   MK_CHAMP(TypeNetInternetCategorieVLMAvantTarvik, NomParDefaut, &TypeInfo_TypeChaineCourte50),
                   MK_CHAMP(TypeNetInternetCategorieVLMAvantTarvik, AvecReponse, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetInternetCategorieVLMAvantTarvik, Publiee, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetInternetCategorieVLMAvantTarvik, IdentFichierExterne, &TypeInfo_Cardinal));
MK_TYPEINFO_RECORD(TypeNetInternetCategorieVLMAvant11_0_0,
                   MK_CHAMP(TypeNetInternetCategorieVLMAvant11_0_0, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetInternetCategorieVLMAvant11_0_0, Nom, &TypeInfo_TypeChaineCourte50Ansi),
                   MK_CHAMP(TypeNetInternetCategorieVLMAvant11_0_0, NomParDefaut, &TypeInfo_TypeChaineCourte50Ansi),
                   MK_CHAMP(TypeNetInternetCategorieVLMAvant11_0_0, AvecReponse, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetInternetCategorieVLMAvant11_0_0, Publiee, &TypeInfo_Boolean));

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
