#pragma once
// Stored form of the school's letter templates (LETTRETYPE, file ".LTY"):
// the common layer's current mapping taken over as it is, the older records
// of every product below 20, of the grades product below 11 and below 12
// and of the timetable product below 16 (read only), and the default
// templates that timetable-product and grades-product bases receive.
// The old records named the template's document by file name: reading one
// registers that document as an external file (genre 2) through the
// external-file service, and a template whose document cannot be registered
// is dropped silently. Layouts and examples: storage/communication/format-courriers.md.
// Main thread only.
#include <cstddef>
#include <cstdint>
#include <memory>

#include "datacore/NetXiTrv.h"
#include "foundation/ChaineCourte.h"
#include "platform/ErreursClasses.h"
#include "storage/common/GestionnaireArticlesInitiauxTarvik.h"
#include "storage/communication/NetTableCP_LettreType.h"
#include "storage/common/TypeInfoTableauxBruts.h"
#include "tables/communication/Type_CategorieMessage.h"
#include "tables/communication/Type_GenreIndividuMessage.h"
#include "tables/communication/Type_OrigineCreationLettreType.h"

class TBaseXiTrv;
class TFluxSerialisable;
class TNetBase;

// Every product below 20, 51 bytes as stored: the current record without
// IdentEntete, the options an Integer.
struct TypeNetLettreTypeTrvAvant20_0_0 {
  uint32_t Ident;
  int32_t _OrigineCreation;
  Chaine Libelle;
  int32_t _Categorie;
  uint32_t IdentLettreTypeSuivante;
  uint32_t DelaiLettreTypeSuivante;
  uint32_t IdentFichierExterne;
  TDateTime DateCreation;
  int32_t _GenreDestinataire;
  int32_t _GenreCible;
  Boolean ProposeeParDefaut;
  TypeProduitsMessage ProduitsUtilisateurs;
  int32_t _OptionsVisibilite;
  Boolean FichierPresent;
};
MK_TYPEINFO_RECORD(TypeNetLettreTypeTrvAvant20_0_0,
                   MK_CHAMP(TypeNetLettreTypeTrvAvant20_0_0, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetLettreTypeTrvAvant20_0_0, _OrigineCreation, &TypeInfo_Integer),
                   MK_CHAMP(TypeNetLettreTypeTrvAvant20_0_0, Libelle, &TypeInfo_String),
                   MK_CHAMP(TypeNetLettreTypeTrvAvant20_0_0, _Categorie, &TypeInfo_Integer),
                   MK_CHAMP(TypeNetLettreTypeTrvAvant20_0_0, IdentLettreTypeSuivante, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetLettreTypeTrvAvant20_0_0, DelaiLettreTypeSuivante, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetLettreTypeTrvAvant20_0_0, IdentFichierExterne, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetLettreTypeTrvAvant20_0_0, DateCreation, &TypeInfo_TDateTime),
                   MK_CHAMP(TypeNetLettreTypeTrvAvant20_0_0, _GenreDestinataire, &TypeInfo_Integer),
                   MK_CHAMP(TypeNetLettreTypeTrvAvant20_0_0, _GenreCible, &TypeInfo_Integer),
                   MK_CHAMP(TypeNetLettreTypeTrvAvant20_0_0, ProposeeParDefaut, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetLettreTypeTrvAvant20_0_0, ProduitsUtilisateurs, &TypeInfo_TypeProduitsMessage),
                   MK_CHAMP(TypeNetLettreTypeTrvAvant20_0_0, _OptionsVisibilite, &TypeInfo_Integer),
                   MK_CHAMP(TypeNetLettreTypeTrvAvant20_0_0, FichierPresent, &TypeInfo_Boolean));
static_assert(TailleEnregistrementStocke(TypeInfo_TypeNetLettreTypeTrvAvant20_0_0) == 51);

#pragma pack(push, 1)
// Grades product from 11 to below 12, 577 bytes.
struct TypeNetLettreTypeVLMAvant12_0_0 {
  uint32_t Ident;
  TypeChaineCourte20 Libelle;
  uint8_t Categorie;  // TypeGenreModeleCourrierVLM
  uint32_t IdentLettreTypeSuivante;
  uint32_t Delai;
  TypeChaineCourte255 NomDuFichier;
  TDateTime DateCreation;
  Boolean FichierPresent;  // not read
  Boolean EstUnModele;     // not read
};
// Grades product below 11 (read raw), 312 bytes with padding.
struct TypeNetLettreTypeVLMAvant11_0_0 {
  uint32_t Ident;
  TypeChaineCourte20Ansi Libelle;
  uint8_t Categorie;  // TypeGenreModeleCourrierVLM
  uint8_t Bourrage1[2];
  uint32_t IdentLettreTypeSuivante;
  uint32_t Delai;
  TypeChaineCourte255Ansi NomDuFichier;
  uint8_t Bourrage2[4];
  TDateTime DateCreation;
  Boolean FichierPresent;  // not read
  Boolean EstUnModele;     // not read
  uint8_t Bourrage3[6];
};
// Timetable product below 16, 611 bytes.
struct TypeNetLettreTypeQELAvant16_0_0 {
  uint32_t Ident;
  TypeChaineCourte40 Libelle;
  uint8_t Categorie;         // TypeGenreModeleCourrierQEL
  uint8_t TypeDestinataire;  // TypeGenreDestinataireCourrierQEL
  TypeChaineCourte255 NomDuFichier;
  TDateTime DateCreation;
  Boolean FichierPresent;  // not read
  Boolean Modifiable;      // not read
  Boolean EstDefaut;
};
#pragma pack(pop)
static_assert(sizeof(TypeNetLettreTypeVLMAvant12_0_0) == 577 &&
              offsetof(TypeNetLettreTypeVLMAvant12_0_0, Categorie) == 46 &&
              offsetof(TypeNetLettreTypeVLMAvant12_0_0, NomDuFichier) == 55 &&
              offsetof(TypeNetLettreTypeVLMAvant12_0_0, DateCreation) == 567);
static_assert(sizeof(TypeNetLettreTypeVLMAvant11_0_0) == 312 &&
              offsetof(TypeNetLettreTypeVLMAvant11_0_0, Categorie) == 25 &&
              offsetof(TypeNetLettreTypeVLMAvant11_0_0, IdentLettreTypeSuivante) == 28 &&
              offsetof(TypeNetLettreTypeVLMAvant11_0_0, Delai) == 32 &&
              offsetof(TypeNetLettreTypeVLMAvant11_0_0, NomDuFichier) == 36 &&
              offsetof(TypeNetLettreTypeVLMAvant11_0_0, DateCreation) == 296 &&
              offsetof(TypeNetLettreTypeVLMAvant11_0_0, FichierPresent) == 304 &&
              offsetof(TypeNetLettreTypeVLMAvant11_0_0, EstUnModele) == 305);
static_assert(sizeof(TypeNetLettreTypeQELAvant16_0_0) == 611 &&
              offsetof(TypeNetLettreTypeQELAvant16_0_0, Categorie) == 86 &&
              offsetof(TypeNetLettreTypeQELAvant16_0_0, NomDuFichier) == 88 &&
              offsetof(TypeNetLettreTypeQELAvant16_0_0, DateCreation) == 600 &&
              offsetof(TypeNetLettreTypeQELAvant16_0_0, EstDefaut) == 610);
MK_TYPEINFO_RECORD(TypeNetLettreTypeVLMAvant12_0_0,
                   MK_CHAMP(TypeNetLettreTypeVLMAvant12_0_0, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetLettreTypeVLMAvant12_0_0, Libelle, &TypeInfo_TypeChaineCourte20),
                   MK_CHAMP(TypeNetLettreTypeVLMAvant12_0_0, Categorie, &TypeInfo_Byte),
                   MK_CHAMP(TypeNetLettreTypeVLMAvant12_0_0, IdentLettreTypeSuivante, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetLettreTypeVLMAvant12_0_0, Delai, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetLettreTypeVLMAvant12_0_0, NomDuFichier, &TypeInfo_TypeChaineCourte255),
                   MK_CHAMP(TypeNetLettreTypeVLMAvant12_0_0, DateCreation, &TypeInfo_TDateTime),
                   MK_CHAMP(TypeNetLettreTypeVLMAvant12_0_0, FichierPresent, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetLettreTypeVLMAvant12_0_0, EstUnModele, &TypeInfo_Boolean));
MK_TYPEINFO_RECORD(TypeNetLettreTypeVLMAvant11_0_0,
                   MK_CHAMP(TypeNetLettreTypeVLMAvant11_0_0, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetLettreTypeVLMAvant11_0_0, Libelle, &TypeInfo_TypeChaineCourte20Ansi),
                   MK_CHAMP(TypeNetLettreTypeVLMAvant11_0_0, Categorie, &TypeInfo_Byte),
                   MK_CHAMP(TypeNetLettreTypeVLMAvant11_0_0, Bourrage1, &TypeInfo_Octets2),
                   MK_CHAMP(TypeNetLettreTypeVLMAvant11_0_0, IdentLettreTypeSuivante, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetLettreTypeVLMAvant11_0_0, Delai, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetLettreTypeVLMAvant11_0_0, NomDuFichier, &TypeInfo_TypeChaineCourte255Ansi),
                   MK_CHAMP(TypeNetLettreTypeVLMAvant11_0_0, Bourrage2, &TypeInfo_Octets4),
                   MK_CHAMP(TypeNetLettreTypeVLMAvant11_0_0, DateCreation, &TypeInfo_TDateTime),
                   MK_CHAMP(TypeNetLettreTypeVLMAvant11_0_0, FichierPresent, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetLettreTypeVLMAvant11_0_0, EstUnModele, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetLettreTypeVLMAvant11_0_0, Bourrage3, &TypeInfo_Octets6));
MK_TYPEINFO_RECORD(TypeNetLettreTypeQELAvant16_0_0,
                   MK_CHAMP(TypeNetLettreTypeQELAvant16_0_0, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetLettreTypeQELAvant16_0_0, Libelle, &TypeInfo_TypeChaineCourte40),
                   MK_CHAMP(TypeNetLettreTypeQELAvant16_0_0, Categorie, &TypeInfo_Byte),
                   MK_CHAMP(TypeNetLettreTypeQELAvant16_0_0, TypeDestinataire, &TypeInfo_Byte),
                   MK_CHAMP(TypeNetLettreTypeQELAvant16_0_0, NomDuFichier, &TypeInfo_TypeChaineCourte255),
                   MK_CHAMP(TypeNetLettreTypeQELAvant16_0_0, DateCreation, &TypeInfo_TDateTime),
                   MK_CHAMP(TypeNetLettreTypeQELAvant16_0_0, FichierPresent, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetLettreTypeQELAvant16_0_0, Modifiable, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetLettreTypeQELAvant16_0_0, EstDefaut, &TypeInfo_Boolean));

namespace NetTableTrv_LettreType {
// The category of the timetable product's letters below 16 (stored
// TypeGenreModeleCourrierQEL, low 7 bits); the sent letters use it too.
TypeCategorieMessage CategorieQEL(uint8_t ACategorie);
// The origin of a grades-product label: compared whole and case-sensitively
// with the translated default labels, in their order.
TypeOrigineCreationLettreType OrigineDeLibelleVLM(const Chaine& ALibelle);
// The origin of a timetable-product label for its stored recipient kind.
TypeOrigineCreationLettreType OrigineDeLibelleQEL(const Chaine& ALibelle, uint8_t ATypeDestinataire);
// The target kind of a template: the pupil when a guardian (or, with
// AAvecMaitreDeStage, an internship master) gets a letter about a pupil,
// otherwise the recipient itself.
TypeGenreIndividuMessage GenreCibleDe(TypeGenreIndividuMessage ADestinataire, TypeCategorieMessage ACategorie,
                                      bool AAvecMaitreDeStage);
// A stored file name without the characters below 33 at both ends.
Chaine NomFichierNettoye(const Chaine& ANom);
// Registers the document ANomFichier (relative to the folder of AGenre) as
// an external file through the base's external-file service; its number, 0
// without the service or when the service fails.
uint32_t CreerFichierExterne(TBaseXiTrv* ABaseXi, const Chaine& ANomFichier, uint32_t AGenre);
}  // namespace NetTableTrv_LettreType

class TNetLettreType : public TNetLettreTypeCP {
  MK_CLASSE(TNetLettreType);

 public:
  using TNetLettreTypeCP::TNetLettreTypeCP;
};

// An older record: read only (writing raises the abstract-operation error);
// its stored header is read as the school tables' is.
template <class TStocke, const TTypeInfo* ATypeStocke>
class TNetLettreTypeAncien : public TNetXiTrvTypeAncien<TypeLettreTypeCP, TStocke, ATypeStocke> {
 public:
  using TNetXiTrvTypeAncien<TypeLettreTypeCP, TStocke, ATypeStocke>::TNetXiTrvTypeAncien;

  // The template's document registered as an external file of genre 2; its
  // number, 0 on failure.
  uint32_t CreerFichierExterne(const Chaine& ANomFichier);
};

class TNetLettreTypeTrvAvant20_0_0
    : public TNetLettreTypeAncien<TypeNetLettreTypeTrvAvant20_0_0, &TypeInfo_TypeNetLettreTypeTrvAvant20_0_0> {
  MK_CLASSE(TNetLettreTypeTrvAvant20_0_0);

 public:
  using TNetLettreTypeAncien::TNetLettreTypeAncien;
  void ConvertirDepuisNet(const TypeNetLettreTypeTrvAvant20_0_0& ANet, TypeLettreTypeCP& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
};

class TNetLettreTypeVLMAvant12_0_0
    : public TNetLettreTypeAncien<TypeNetLettreTypeVLMAvant12_0_0, &TypeInfo_TypeNetLettreTypeVLMAvant12_0_0> {
  MK_CLASSE(TNetLettreTypeVLMAvant12_0_0);

 public:
  using TNetLettreTypeAncien::TNetLettreTypeAncien;
  void ConvertirDepuisNet(const TypeNetLettreTypeVLMAvant12_0_0& ANet, TypeLettreTypeCP& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
};

class TNetLettreTypeVLMAvant11_0_0
    : public TNetLettreTypeAncien<TypeNetLettreTypeVLMAvant11_0_0, &TypeInfo_TypeNetLettreTypeVLMAvant11_0_0> {
  MK_CLASSE(TNetLettreTypeVLMAvant11_0_0);

 public:
  using TNetLettreTypeAncien::TNetLettreTypeAncien;
  void ConvertirDepuisNet(const TypeNetLettreTypeVLMAvant11_0_0& ANet, TypeLettreTypeCP& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
};

class TNetLettreTypeQELAvant16_0_0
    : public TNetLettreTypeAncien<TypeNetLettreTypeQELAvant16_0_0, &TypeInfo_TypeNetLettreTypeQELAvant16_0_0> {
  MK_CLASSE(TNetLettreTypeQELAvant16_0_0);

 public:
  using TNetLettreTypeAncien::TNetLettreTypeAncien;
  void ConvertirDepuisNet(const TypeNetLettreTypeQELAvant16_0_0& ANet, TypeLettreTypeCP& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
};

// The default templates of timetable-product (nine) and grades-product
// (twenty-seven) bases; other products get none. Keeps the base's product
// kind given at creation.
class TGestionnaireArticlesInitiauxLettreType : public TGestionnaireArticlesInitiauxTarvik {
  MK_CLASSE(TGestionnaireArticlesInitiauxLettreType);

 public:
  TGestionnaireArticlesInitiauxLettreType(TBaseXi* ABaseXi, TypeProduitMorvaneKelsa AProduit,
                                          bool ALiberationAuto = true);

  // Each default template found or created, its number (0 included) added
  // to the table's protected templates.
  void InitialiserArticlesPredefinis(bool AServeur) override;
  // The template of that label and recipient kind. Only in base 0 outside
  // read-only runs, when the installation's document ANomFichier is there:
  // a missing template is created with it, an existing one whose document
  // vanished or changed gets it back. Never raises; 0 when the template
  // neither exists nor could be created.
  uint32_t CreerLettreTypePredefinie(bool AServeur, const Chaine& ALibelle, TypeGenreIndividuMessage AGenreDestinataire,
                                     TypeGenreIndividuMessage AGenreCible, TypeCategorieMessage ACategorie,
                                     TypeOrigineCreationLettreType AOrigineCreation,
                                     TypeProduitsMessage AProduitsUtilisateurs, uint32_t AOptionsVisibilite,
                                     const Chaine& ANomFichier);
  // The installation's document ANomFichier of the templates' folder (root
  // folder of external-file genre 2) in a new stream at position 0; False
  // (and no stream) when the folder or the file is missing or unreadable.
  bool ChargerFichierModele(const Chaine& ANomFichier, std::unique_ptr<TFluxSerialisable>& AStream);

 private:
  TypeProduitMorvaneKelsa FProduit;
};

class TInstanciateurLettreType {
 public:
  // Stored from 20.0.0.0 in the integrated base and in every version of the
  // other products; the older records by product and version. Declares the
  // default templates' manager for every product.
  static TNetXi* Instancier(TNetBase* ANetBase);
};
