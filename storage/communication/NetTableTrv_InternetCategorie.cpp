#include "storage/communication/NetTableTrv_InternetCategorie.h"

#include <memory>
#include <vector>

#include "base/BaseXiTrv.h"
#include "foundation/FluxSerialisable.h"
#include "platform/Chaines.h"
#include "platform/ErreursClasses.h"
#include "platform/FluxRessource.h"
#include "platform/Ressources.h"
#include "services/interfaces/ServiceTrv_InternetCategorie.h"
#include "shell/ModulesProgramme.h"
#include "storage/common/InstanciateurNetXiTrv.h"
#include "storage/common/RessourcesStockage.h"
#include "storage/common/TraductionReferences.h"
#include "storage/common/TypeNetCommande.h"
#include "storage/common/ValeurEnumerationStockee.h"
#include "tables/communication/TableCP_FichierExterne.h"

MK_COPIES_STOCKEES(TypeNetInternetCategorie, TypeInternetCategorie);

namespace {

// The fields the old formats share.
void NetTableTrvInternetCategorieAncien(uint32_t AIdent, const Chaine& ANom, const Chaine& ANomParDefaut,
                                        Boolean AAvecReponse, Boolean APubliee, TypeInternetCategorie& AArticle) {
  AArticle.Ident = AIdent;
  AArticle.Nom = ANom;
  AArticle.OrigineCreation = NetTableTrv_InternetCategorie::OrigineDeNomParDefaut(ANomParDefaut);
  AArticle.AvecReponse = AAvecReponse;
  AArticle.Publiee = APubliee;
}

}  // namespace

namespace NetTableTrv_InternetCategorie {

TypeOrigineCreationInternetCategorie OrigineDeNomParDefaut(const Chaine& ANomParDefaut) {
  if (ANomParDefaut.empty()) return OCIC_Utilisateur;
  // The grades product wrote these fixed names, whatever the language.
  if (AnsiSameText(ANomParDefaut, u"Sorties")) return OCIC_Pre_Sorties;
  if (AnsiSameText(ANomParDefaut, u"Sports")) return OCIC_Pre_EvenementsSportifs;
  if (AnsiSameText(ANomParDefaut, u"Arts")) return OCIC_Pre_EvenementsArtistiques;
  if (AnsiSameText(ANomParDefaut, u"Divers")) return OCIC_Pre_Divers;
  return OCIC_Utilisateur;
}

}  // namespace NetTableTrv_InternetCategorie

MK_DEFINIR_CLASSE(TNetInternetCategorie, TNetXiTrv, nullptr)

void TNetInternetCategorie::ConvertirDepuisNet(const TypeNetInternetCategorie& ANet, TypeInternetCategorie& AArticle,
                                               IPtr<IResultat>& AErreur, uint8_t AGenre) {
  AErreur.reset();
  if (NetCommandeDeGenre(AGenre) == TypeNetCommande::S) return;
  CopierChampsDepuisNet(ANet, AArticle);
  AArticle.OrigineCreation = static_cast<TypeOrigineCreationInternetCategorie>(ValeurEnumerationStockee(
      this, AErreur, ANet.OrigineCreation, static_cast<uint8_t>(OCIC_Pre_Divers) + 1, u"OrigineCreation"));
  AArticle.NumeroFichierExterne = IdentVersNumero(InstanciateurNetXiTrv::BaseXiTrvDeTable(this)->XiFichierExterne(),
                                                  ANet.IdentFichierExterne, false, 0, false, AErreur, GetXi());
}

void TNetInternetCategorie::ConvertirVersNet(const TypeInternetCategorie& AArticle, TypeNetInternetCategorie& ANet,
                                             IPtr<IResultat>& AErreur, uint32_t, uint8_t AGenre) {
  AErreur.reset();
  if (NetCommandeDeGenre(AGenre) == TypeNetCommande::S) return;
  CopierChampsVersNet(AArticle, ANet);
  ANet.OrigineCreation = static_cast<uint8_t>(AArticle.OrigineCreation);
  ANet.IdentFichierExterne = NumeroVersIdent(InstanciateurNetXiTrv::BaseXiTrvDeTable(this)->XiFichierExterne(),
                                             AArticle.NumeroFichierExterne, false, 0, false, AErreur, GetXi());
}

MK_DEFINIR_CLASSE(TNetInternetCategorieVLMAvantTarvik, TNetXiTrv, nullptr)

void TNetInternetCategorieVLMAvantTarvik::ConvertirDepuisNet(const TypeNetInternetCategorieVLMAvantTarvik& ANet,
                                                             TypeInternetCategorie& AArticle, IPtr<IResultat>& AErreur,
                                                             uint8_t AGenre) {
  AErreur.reset();
  if (NetCommandeDeGenre(AGenre) == TypeNetCommande::S) return;
  const TypeChaineCourte50 nom = ANet.Nom;
  const TypeChaineCourte50 nomParDefaut = ANet.NomParDefaut;
  NetTableTrvInternetCategorieAncien(ANet.Ident, nom.EnChaine(), nomParDefaut.EnChaine(), ANet.AvecReponse,
                                     ANet.Publiee, AArticle);
  AArticle.NumeroFichierExterne = IdentVersNumero(InstanciateurNetXiTrv::BaseXiTrvDeTable(this)->XiFichierExterne(),
                                                  ANet.IdentFichierExterne, false, 0, false, AErreur, GetXi());
}

MK_DEFINIR_CLASSE(TNetInternetCategorieVLMAvant11_0_0, TNetXiTrv, nullptr)

void TNetInternetCategorieVLMAvant11_0_0::ConvertirDepuisNet(const TypeNetInternetCategorieVLMAvant11_0_0& ANet,
                                                             TypeInternetCategorie& AArticle, IPtr<IResultat>& AErreur,
                                                             uint8_t AGenre) {
  AErreur.reset();
  if (NetCommandeDeGenre(AGenre) == TypeNetCommande::S) return;
  const TypeChaineCourte50Ansi nom = ANet.Nom;
  const TypeChaineCourte50Ansi nomParDefaut = ANet.NomParDefaut;
  NetTableTrvInternetCategorieAncien(ANet.Ident, nom.EnChaine(), nomParDefaut.EnChaine(), ANet.AvecReponse,
                                     ANet.Publiee, AArticle);
  AArticle.NumeroFichierExterne = 0;
}

MK_DEFINIR_CLASSE(TGestionnaireArticlesInitiauxInternetCategorie, TGestionnaireArticlesInitiauxTarvik, nullptr)

TGestionnaireArticlesInitiauxInternetCategorie::TGestionnaireArticlesInitiauxInternetCategorie(TBaseXi* ABaseXi,
                                                                                               bool AEstBaseVLM)
    : TGestionnaireArticlesInitiauxTarvik(ABaseXi), FEstBaseVLM(AEstBaseVLM) {}

void TGestionnaireArticlesInitiauxInternetCategorie::InitialiserArticlesPredefinis(bool AServeur) {
  struct TPredefinie {
    TypeOrigineCreationInternetCategorie Origine;
    const TResourceString* Nom;
    const char16_t* Image;
  };
  static const TPredefinie kPredefinies[] = {
      {OCIC_Pre_Sorties, &rsStockageSorties, u"ActualiteSortie"},
      {OCIC_Pre_EvenementsSportifs, &rsStockageEvenementsSportifs, u"ActualiteSport"},
      {OCIC_Pre_EvenementsArtistiques, &rsStockageEvenementsArtistiques, u"ActualiteArts"},
      {OCIC_Pre_Divers, &rsStockageEvenementsDivers, u"ActualiteDivers"}};
  if (GetBaseXiTrv()->XiInternetCategorie() == nullptr) return;
  for (const TPredefinie& p : kPredefinies) {
    const uint32_t numero = AssurerCategorie(AServeur, p.Origine, LoadResString(*p.Nom));
    if (FEstBaseVLM && GetBaseXiTrv()->NumeroBase() == 0 && !AServeur && numero != 0) AssurerImage(numero, p.Image);
  }
}

uint32_t TGestionnaireArticlesInitiauxInternetCategorie::AssurerCategorie(bool AServeur,
                                                                          TypeOrigineCreationInternetCategorie AOrigine,
                                                                          const Chaine& ANom) {
  TXiInternetCategorie* table = GetBaseXiTrv()->XiInternetCategorie();
  TypeInternetCategorie cle{};
  cle.OrigineCreation = AOrigine;
  uint32_t numero = table->FIndexOrigineCreation->NumeroPremierEgal(cle, 1);
  if (numero != 0 || AServeur) return numero;
  cle.Nom = ANom;
  numero = table->FIndexNom->NumeroPremierEgal(cle, 1);
  if (numero == 0) {
    try {
      IPtr<IServiceInternetCategorie> service;
      ServiceTrv_InternetCategorie::ServiceInternetCategorie(GetBaseXiTrv()->Services(), service);
      service->Creer(ANom, true, true, numero);
    } catch (...) {
      // A manager never raises: the category stays absent.
      numero = 0;
    }
  }
  if (numero == 0 || !table->ArticleExiste(numero)) return 0;
  try {
    TypeInternetCategorie categorie;
    table->LireArticle(numero, categorie);
    categorie.OrigineCreation = AOrigine;
    table->Modifier(numero, &categorie);
  } catch (...) {
    // The category keeps the origin it had.
  }
  return numero;
}

void TGestionnaireArticlesInitiauxInternetCategorie::AssurerImage(uint32_t ANumero, const Chaine& ARessource) {
  TXiInternetCategorie* table = GetBaseXiTrv()->XiInternetCategorie();
  try {
    TypeInternetCategorie categorie;
    table->LireArticle(ANumero, categorie);
    if (categorie.NumeroFichierExterne != 0) return;
    TResourceStream ressource(ModulesProgramme::DossierDuModule(ModulesProgramme::HInstance()), ARessource, u"JPEG");
    std::vector<uint8_t> octets(static_cast<size_t>(ressource.GetSize()));
    if (!octets.empty()) ressource.ReadBuffer(octets.data(), static_cast<int32_t>(octets.size()));
    TFluxSerialisable image;
    if (!octets.empty()) image.WriteBuffer(octets.data(), static_cast<int32_t>(octets.size()));
    image.SetPosition(0);
    IPtr<IServiceInternetCategorie> service;
    ServiceTrv_InternetCategorie::ServiceInternetCategorie(GetBaseXiTrv()->Services(), service);
    service->CreerImage(ANumero, &image);
  } catch (...) {
    // A picture is an ornament: a missing resource or a refusal leaves the
    // category without one.
  }
}

TNetXi* TInstanciateurInternetCategorie::Instancier(TNetBase* ANetBase) {
  using namespace InstanciateurNetXiTrv;
  const TNetXiClass classe =
      ChoisirClasse(ANetBase, ClasseNetXi<TNetInternetCategorie>(),
                    {FormatAncien(PMK_VIRAMEL, {11}, ClasseNetXi<TNetInternetCategorieVLMAvant11_0_0>()),
                     FormatAncien(PMK_VIRAMEL, {20}, ClasseNetXi<TNetInternetCategorieVLMAvantTarvik>())});
  TNetXi* netXi = Enregistrer(ANetBase, classe, TXiInternetCategorie::StaticClass(), u"INTERNETCATEGORIE", u".ICA",
                              VersionExistence(ANetBase, {20, 0, 0, 0}, {20, 0, 0, 0}, {}));
  if (ANetBase != nullptr && ANetBase->GetBaseXi() != nullptr)
    DeclarerGestionnaire(
        ANetBase, TXiInternetCategorie::StaticClass(),
        new TGestionnaireArticlesInitiauxInternetCategorie(ANetBase->GetBaseXi(), Produit(ANetBase) == PMK_VIRAMEL));
  return netXi;
}
