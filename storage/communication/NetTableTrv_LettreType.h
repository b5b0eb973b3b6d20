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
#include "storage/common/ChampsStockes.h"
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
#define MK_CHAMPS_TypeNetLettreTypeTrvAvant20_0_0(CHAMP)                                 \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)                                      \
  CHAMP(int32_t, _OrigineCreation, &TypeInfo_Integer, Copie)                             \
  CHAMP(Chaine, Libelle, &TypeInfo_String, Copie)                                        \
  CHAMP(int32_t, _Categorie, &TypeInfo_Integer, Copie)                                   \
  CHAMP(uint32_t, IdentLettreTypeSuivante, &TypeInfo_Cardinal, Copie)                    \
  CHAMP(uint32_t, DelaiLettreTypeSuivante, &TypeInfo_Cardinal, Copie)                    \
  CHAMP(uint32_t, IdentFichierExterne, &TypeInfo_Cardinal, Main)                         \
  CHAMP(TDateTime, DateCreation, &TypeInfo_TDateTime, Copie)                             \
  CHAMP(int32_t, _GenreDestinataire, &TypeInfo_Integer, Main)                            \
  CHAMP(int32_t, _GenreCible, &TypeInfo_Integer, Main)                                   \
  CHAMP(Boolean, ProposeeParDefaut, &TypeInfo_Boolean, Copie)                            \
  CHAMP(TypeProduitsMessage, ProduitsUtilisateurs, &TypeInfo_TypeProduitsMessage, Copie) \
  CHAMP(int32_t, _OptionsVisibilite, &TypeInfo_Integer, Main)                            \
  CHAMP(Boolean, FichierPresent, &TypeInfo_Boolean, Copie)
MK_ENREGISTREMENT_STOCKE(TypeNetLettreTypeTrvAvant20_0_0, 51);

// Grades product from 11 to below 12, 577 bytes.
#define MK_CHAMPS_TypeNetLettreTypeVLMAvant12_0_0(CHAMP)                           \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Main)                                 \
  CHAMP(TypeChaineCourte20, Libelle, &TypeInfo_TypeChaineCourte20, Main)           \
  CHAMP(uint8_t, Categorie, &TypeInfo_Byte, Main) /* TypeGenreModeleCourrierVLM */ \
  CHAMP(uint32_t, IdentLettreTypeSuivante, &TypeInfo_Cardinal, Main)               \
  CHAMP(uint32_t, Delai, &TypeInfo_Cardinal, Main)                                 \
  CHAMP(TypeChaineCourte255, NomDuFichier, &TypeInfo_TypeChaineCourte255, Main)    \
  CHAMP(TDateTime, DateCreation, &TypeInfo_TDateTime, Main)                        \
  CHAMP(Boolean, FichierPresent, &TypeInfo_Boolean, Main) /* not read */           \
  CHAMP(Boolean, EstUnModele, &TypeInfo_Boolean, Main)    /* not read */
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetLettreTypeVLMAvant12_0_0, 577);
// Grades product below 11 (read raw), 312 bytes with padding.
#define MK_CHAMPS_TypeNetLettreTypeVLMAvant11_0_0(CHAMP)                                \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Main)                                      \
  CHAMP(TypeChaineCourte20Ansi, Libelle, &TypeInfo_TypeChaineCourte20Ansi, Main)        \
  CHAMP(uint8_t, Categorie, &TypeInfo_Byte, Main) /* TypeGenreModeleCourrierVLM */      \
  CHAMP(uint8_t[2], Bourrage1, &TypeInfo_Octets2, Aucune)                               \
  CHAMP(uint32_t, IdentLettreTypeSuivante, &TypeInfo_Cardinal, Main)                    \
  CHAMP(uint32_t, Delai, &TypeInfo_Cardinal, Main)                                      \
  CHAMP(TypeChaineCourte255Ansi, NomDuFichier, &TypeInfo_TypeChaineCourte255Ansi, Main) \
  CHAMP(uint8_t[4], Bourrage2, &TypeInfo_Octets4, Aucune)                               \
  CHAMP(TDateTime, DateCreation, &TypeInfo_TDateTime, Main)                             \
  CHAMP(Boolean, FichierPresent, &TypeInfo_Boolean, Main) /* not read */                \
  CHAMP(Boolean, EstUnModele, &TypeInfo_Boolean, Main)    /* not read */                \
  CHAMP(uint8_t[6], Bourrage3, &TypeInfo_Octets6, Aucune)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetLettreTypeVLMAvant11_0_0, 312);
// Timetable product below 16, 611 bytes.
#define MK_CHAMPS_TypeNetLettreTypeQELAvant16_0_0(CHAMP)                                        \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)                                             \
  CHAMP(TypeChaineCourte40, Libelle, &TypeInfo_TypeChaineCourte40, Main)                        \
  CHAMP(uint8_t, Categorie, &TypeInfo_Byte, Main)        /* TypeGenreModeleCourrierQEL */       \
  CHAMP(uint8_t, TypeDestinataire, &TypeInfo_Byte, Main) /* TypeGenreDestinataireCourrierQEL */ \
  CHAMP(TypeChaineCourte255, NomDuFichier, &TypeInfo_TypeChaineCourte255, Main)                 \
  CHAMP(TDateTime, DateCreation, &TypeInfo_TDateTime, Copie)                                    \
  CHAMP(Boolean, FichierPresent, &TypeInfo_Boolean, Main) /* not read */                        \
  CHAMP(Boolean, Modifiable, &TypeInfo_Boolean, Main)     /* not read */                        \
  CHAMP(Boolean, EstDefaut, &TypeInfo_Boolean, Main)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetLettreTypeQELAvant16_0_0, 611);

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
