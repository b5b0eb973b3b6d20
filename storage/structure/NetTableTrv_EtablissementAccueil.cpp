#include "storage/structure/NetTableTrv_EtablissementAccueil.h"

#include "base/BaseXiTrv.h"
#include "foundation/LectureNonAlignee.h"
#include "platform/ErreursClasses.h"
#include "platform/Ressources.h"
#include "platform/RessourcesPlateforme.h"
#include "queries/Requetes_Etablissement.h"
#include "services/interfaces/ServiceTrv_Etablissement.h"
#include "storage/common/ConvertisseurVilleDepartement.h"
#include "storage/common/ConvertisseursNetXiTrv.h"
#include "storage/common/InstanciateurNetXiTrv.h"
#include "storage/common/TraductionReferences.h"
#include "tables/structure/TableTrv_Ville.h"
#include "tables/structure/TableTrv_Zone.h"

MK_DEFINIR_CLASSE(TNetEtablissementAccueilVLMAvant11_0_0, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetEtablissementAccueilAvant12_0_0, TNetXiTrv, nullptr)

namespace {

constexpr char16_t kNetTableTrvEtablissementAccueilVilles[] = u"VilleDepartementAvantTarvik";
constexpr char16_t kNetTableTrvEtablissementAccueilTranslateur[] = u"SuppressionEtablissementAccueilAvantTarvik";

TBaseXiTrv* NetTableTrvEtablissementAccueilBase(TNetXi* ANetXi) {
  return TranstyperObjet<TBaseXiTrv>(static_cast<TNetXiTrv*>(ANetXi)->GetBaseXiTrv());
}

uint32_t NetTableTrvEtablissementAccueilZone(TNetXi* ANetXi, uint32_t AIdentZone, IPtr<IResultat>& AErreur) {
  return IdentVersNumero(NetTableTrvEtablissementAccueilBase(ANetXi)->XiZone(), AIdentZone, false, 0, false, AErreur,
                         ANetXi->GetXi());
}

}  // namespace

namespace NetTableTrv_EtablissementAccueil {

void FusionnerEtablissement(TNetXi* ANetXi, const TypeEtablissementAncien& AAncien, const Chaine& ATranslateur) {
  TBaseXiTrv* base = NetTableTrvEtablissementAccueilBase(ANetXi);
  uint32_t ville = 0;
  uint32_t departement = 0;
  if (ConvertisseursNetXiTrv::Dictionnaire(ANetXi) != nullptr) {
    // The towns' converter comes with the registration of the table; its
    // absence is a broken set of instanciators, not bad data.
    auto* villes = dynamic_cast<TConvertisseurVilleDepartement*>(
        ConvertisseursNetXiTrv::Convertisseur(ANetXi, kNetTableTrvEtablissementAccueilVilles));
    if (villes == nullptr) throw EListError(LoadResString(rsElementIntrouvable));
    villes->ConvertirDepuisLibelles(AAncien.CodeDepartement, AAncien.LibelleVille, departement, ville);
  }
  TRequetesEtablissement* requetes = base->RequetesEtablissement();
  TXiEtablissement* etablissements = base->XiEtablissement();
  if (requetes == nullptr || etablissements == nullptr) throw EListError(LoadResString(rsElementIntrouvable));
  IPtr<IServiceEtablissement> service;
  ServiceTrv_Etablissement::ServiceEtablissement(base->Services(), service);

  uint32_t numero = requetes->EtablissementDeRNEOuNomEtVille(AAncien.Code, AAncien.Nom, ville);
  TypeEtablissement etablissement{};
  if (numero != 0 && etablissements->TryLireArticle(numero, etablissement)) {
    if (!etablissement.Utilisation.Contient(AAncien.Utilisation)) {
      TypeUtilisationsEtablissement utilisation = etablissement.Utilisation;
      utilisation.Inclure(AAncien.Utilisation);
      service->ModifierUtilisation(numero, utilisation);
    }
  } else {
    etablissements->InitialiserArticle(etablissement);
    etablissement.Nom = AAncien.Nom;
    etablissement.Utilisation = TypeUtilisationsEtablissement{AAncien.Utilisation};
    etablissement.NumeroRNE = AAncien.Code;
    if (AAncien.Utilisation == UE_Accueil)
      etablissement.NumeroZone = AAncien.NumeroZone;
    else
      etablissement.Sigle = AAncien.Sigle;
    etablissement.Statut = SE_Public;
    numero = 0;
    service->CreerSurModele(etablissement, numero);
    if (ville != 0 || departement != 0) {
      TypeCoordonneesEtablissement coordonnees;
      requetes->CoordonneesEtablissementVides(coordonnees);
      coordonnees.NumeroVille = ville;
      coordonnees.NumeroDepartement = departement;
      service->ModifierCoordonnees(numero, coordonnees);
    }
  }
  ConvertisseursNetXiTrv::AjouterTranslation(ANetXi, ATranslateur, AAncien.Ident,
                                             etablissements->GetIdentDeNumero(numero));
}

}  // namespace NetTableTrv_EtablissementAccueil

void TNetEtablissementAccueilVLMAvant11_0_0::ConvertirDepuisNet(const TypeNetEtablissementAccueilVLMAvant11_0_0& ANet,
                                                                TypeEtablissement&, IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  NetTableTrv_EtablissementAccueil::TypeEtablissementAncien ancien;
  ancien.Ident = ANet.Ident;
  ancien.Code = ChaineCourte::ChaineCourteAnsiEnChaine(ANet.Code, 8);
  ancien.Nom = ChaineCourte::ChaineCourteAnsiEnChaine(ANet.Nom, 30);
  ancien.CodeDepartement = ChaineCourte::ChaineCourteAnsiEnChaine(ANet.Departement, 2);
  ancien.LibelleVille = ChaineCourte::ChaineCourteAnsiEnChaine(ANet.Ville, 20);
  ancien.Utilisation = UE_Accueil;
  ancien.NumeroZone = NetTableTrvEtablissementAccueilZone(this, ANet.IdentZone, AErreur);
  NetTableTrv_EtablissementAccueil::FusionnerEtablissement(this, ancien, kNetTableTrvEtablissementAccueilTranslateur);
}

void TNetEtablissementAccueilAvant12_0_0::ConvertirDepuisNet(const TypeNetEtablissementAccueilAvant12_0_0& ANet,
                                                             TypeEtablissement&, IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  const auto* octets = reinterpret_cast<const uint8_t*>(&ANet);
  NetTableTrv_EtablissementAccueil::TypeEtablissementAncien ancien;
  ancien.Ident = ANet.Ident;
  ancien.Code =
      LireNonAligne<TypeChaineCourte8>(octets + offsetof(TypeNetEtablissementAccueilAvant12_0_0, Code)).EnChaine();
  ancien.Nom =
      LireNonAligne<TypeChaineCourte30>(octets + offsetof(TypeNetEtablissementAccueilAvant12_0_0, Nom)).EnChaine();
  ancien.CodeDepartement =
      LireNonAligne<TypeChaineCourte2>(octets + offsetof(TypeNetEtablissementAccueilAvant12_0_0, Departement))
          .EnChaine();
  ancien.LibelleVille =
      LireNonAligne<TypeChaineCourte20>(octets + offsetof(TypeNetEtablissementAccueilAvant12_0_0, Ville)).EnChaine();
  ancien.Utilisation = UE_Accueil;
  ancien.NumeroZone = NetTableTrvEtablissementAccueilZone(this, ANet.IdentZone, AErreur);
  NetTableTrv_EtablissementAccueil::FusionnerEtablissement(this, ancien, kNetTableTrvEtablissementAccueilTranslateur);
}

TNetXi* TInstanciateurEtablissementAccueil::Instancier(TNetBase* ANetBase) {
  using namespace InstanciateurNetXiTrv;
  // The thresholds hold for every product kind.
  TNetXiClass classe = nullptr;
  if (VersionInferieure(ANetBase, {11}))
    classe = ClasseNetXi<TNetEtablissementAccueilVLMAvant11_0_0>();
  else if (VersionInferieure(ANetBase, {12}))
    classe = ClasseNetXi<TNetEtablissementAccueilAvant12_0_0>();
  if (classe == nullptr) return nullptr;
  TNetXi* netXi = Enregistrer(ANetBase, classe, nullptr, u"ETABLISSEMENTACCUEIL", u".ETC", {});
  if (netXi == nullptr) return nullptr;
  ConvertisseursNetXiTrv::AjouterTranslateurCardinal(netXi, kNetTableTrvEtablissementAccueilTranslateur);
  if (ConvertisseursNetXiTrv::Convertisseur(netXi, kNetTableTrvEtablissementAccueilVilles) == nullptr)
    ConvertisseursNetXiTrv::AjouterTranslateur(netXi, kNetTableTrvEtablissementAccueilVilles,
                                               new TConvertisseurVilleDepartement(BaseXiTrv(ANetBase)));
  return netXi;
}
