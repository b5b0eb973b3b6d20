#include "storage/people/NetTableTrv_AgentAvantTarvik.h"

#include <iterator>

#include "base/BaseXiTrv.h"
#include "datacore/ExceptionsXi.h"
#include "platform/Chaines.h"
#include "platform/ErreursClasses.h"
#include "platform/Ressources.h"
#include "queries/Requetes_AuthentifiantInspecteur.h"
#include "queries/Requetes_AuthentifiantPersonnel.h"
#include "services/interfaces/ServiceTrv_Authentifiant.h"
#include "services/interfaces/ServiceTrv_InspecteurPedagogique.h"
#include "services/interfaces/ServiceTrv_Personnel.h"
#include "storage/common/ConvertisseurPersonnelConseilsQELAvantTarvik.h"
#include "storage/common/ConvertisseursNetXiTrv.h"
#include "storage/common/InstanciateurNetXiTrv.h"
#include "storage/people/NetTableTrv_FonctionVlmAvantTarvik.h"
#include "storage/people/NetTableTrv_InfosAgentAvantTarvik.h"
#include "storage/common/RessourcesStockage.h"
#include "storage/common/TraductionReferences.h"
#include "tables/people/TableTrv_Authentifiant.h"
#include "tables/people/TableTrv_AutorisationPersonnel.h"
#include "tables/people/TableTrv_Coordonnees.h"
#include "tables/people/TableTrv_FonctionPersonnel.h"
#include "tables/people/TableTrv_InspecteurPedagogique.h"
#include "tables/people/TableTrv_Personnel.h"

MK_COPIES_STOCKEES_LECTURE(TypeNetAgentVLMAvant11_0_0, TypeAgentVlmLu);
MK_COPIES_STOCKEES_LECTURE(TypeNetAgentVLMAvant12_0_0, TypeAgentVlmLu);

MK_DEFINIR_CLASSE(TNetAgentVLMAvant11_0_0, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetAgentVLMAvant12_0_0, TNetXiTrv, nullptr)

namespace {

constexpr char16_t kNetTableTrvAgentFonctions[] = u"FonctionVlmAvantTarvik";
constexpr char16_t kNetTableTrvAgentCoordonnees[] = u"InfosAgentEnCoordonnees";
constexpr char16_t kNetTableTrvAgentInspecteurs[] = u"AgentVlmEnInspecteurPedagogique";
constexpr char16_t kNetTableTrvAgentPersonnels[] = u"AgentVlmEnPersonnel";

// An agent as both formats give it.
struct TNetTableTrvAgentLu {
  uint32_t Ident;
  uint32_t IdentCivilite;
  Chaine Nom;
  Chaine Prenoms;
  uint32_t IdentFonction;
  uint32_t IdentInfosAgent;
  bool AutoriseSanction;
  bool Avant11;
};

// The staff origin of a built-in agent's name, compared without regard to
// case; OCPe_Utilisateur for any other name.
TypeOrigineCreationPersonnel NetTableTrvAgentOrigine(const Chaine& ANom) {
  const TResourceString* const kLibelles[] = {&rsStockagePersonnelChefDEtablissement, &rsStockagePersonnelCPE,
                                              &rsStockagePersonnelAssSociale, &rsStockagePersonnelSurveillant,
                                              &rsStockagePersonnelConseilDeDiscipline};
  for (size_t i = 0; i < std::size(kLibelles); ++i)
    if (AnsiCompareText(ANom, LoadResString(*kLibelles[i])) == 0)
      return static_cast<TypeOrigineCreationPersonnel>(OCPe_Expl_ChefDEtab + i);
  return OCPe_Utilisateur;
}

void NetTableTrvAgentConvertir(TNetXiTrv* ANetXi, const TNetTableTrvAgentLu& AAgent, IPtr<IResultat>& AErreur) {
  auto* base = TranstyperObjet<TBaseXiTrv>(ANetXi->GetBaseXiTrv());
  TXiClientServeur_* proprietaire = ANetXi->GetXi();
  // Preparation: the references, whose errors are never reported.
  IPtr<IResultat> erreursReferences;
  const uint32_t civilite = ConvertisseurPersonnelConseilsQELAvantTarvik::CiviliteNommee(
      base, AAgent.IdentCivilite, erreursReferences, proprietaire);
  const uint32_t fonctionTraduite =
      ConvertisseursNetXiTrv::Translater(ANetXi, kNetTableTrvAgentFonctions, AAgent.IdentFonction);
  const bool inspecteur = fonctionTraduite == cFonctionVlmInspecteur;
  uint32_t fonction = 0;
  if (!inspecteur || AAgent.Avant11)
    fonction = IdentVersNumero(base->XiFonctionPersonnel(), fonctionTraduite, false, 0, false, erreursReferences,
                               proprietaire);
  auto* details = dynamic_cast<TXiInfosAgentAvantTarvik*>(base->GetTable(TXiInfosAgentAvantTarvik::StaticClass()));
  const uint32_t numeroDetails =
      IdentVersNumero(details, AAgent.IdentInfosAgent, false, 0, false, erreursReferences, proprietaire);
  const uint32_t autorisation = base->XiAutorisationPersonnel()->NumeroAutorisationParDefaut();
  // The agent is never loaded as such: the reading loop drops it silently.
  AErreur = IPtr<IResultat>(new TErreurAbandonLectureArticle());

  if (details == nullptr) throw EExceptionArticleInexistant(nullptr, numeroDetails);
  TypeInfosAgentAvantTarvik infos;
  details->LireArticle(numeroDetails, infos);

  TypeAuthentifiant authentifiant;
  base->XiAuthentifiant()->InitialiserArticle(authentifiant);
  authentifiant.GenreAuthentifiant = GAut_Tarvik;
  authentifiant.GenreConnexion = inspecteur ? GConnex_Academie : GConnex_PersonnelProfs;
  if (AAgent.Avant11) {
    TRequetesAuthentifiant* requetes = inspecteur
                                           ? static_cast<TRequetesAuthentifiant*>(base->RequetesAuthentifiantInspecteur())
                                           : static_cast<TRequetesAuthentifiant*>(base->RequetesAuthentifiantPersonnel());
    requetes->GenererIdentifiant(AAgent.Nom, AAgent.Prenoms, GAut_Tarvik, 0, authentifiant.Login);
  } else {
    authentifiant.Login = infos.Login;
  }
  authentifiant.MotDePasse = infos.MotDePasseInternet;
  authentifiant.MasquerMDP = infos.MasquerMDPInternet;
  IPtr<IServiceAuthentifiant> serviceAuthentifiant;
  ServiceTrv_Authentifiant::ServiceAuthentifiant(base->Services(), serviceAuthentifiant);
  uint32_t numeroAuthentifiant = 0;
  serviceAuthentifiant->Creer(authentifiant, numeroAuthentifiant);

  const uint32_t identCoordonnees =
      ConvertisseursNetXiTrv::Translater(ANetXi, kNetTableTrvAgentCoordonnees, infos.Ident);
  const uint32_t coordonnees = identCoordonnees != 0 ? base->XiCoordonnees()->GetNumeroDIdent(identCoordonnees) : 0;

  if (inspecteur) {
    TypeInspecteurPedagogique inspecteurPedagogique;
    base->XiInspecteurPedagogique()->InitialiserArticle(inspecteurPedagogique);
    inspecteurPedagogique.Nom = AAgent.Nom;
    inspecteurPedagogique.Prenom = AAgent.Prenoms;
    inspecteurPedagogique.NumeroCivilite = civilite;
    inspecteurPedagogique.NumeroAuthentifiant = numeroAuthentifiant;
    inspecteurPedagogique.NumeroAuthentifiantCAS = 0;
    inspecteurPedagogique.NumeroCoordonnees = coordonnees;
    inspecteurPedagogique.EstExtrait = true;
    IPtr<IServiceInspecteurPedagogique> service;
    ServiceTrv_InspecteurPedagogique::ServiceInspecteurPedagogique(base->Services(), service);
    uint32_t numero = 0;
    service->CreerSurModele(inspecteurPedagogique, numero);
    TypeInspecteurPedagogique cree;
    base->XiInspecteurPedagogique()->LireArticle(numero, cree);
    ConvertisseursNetXiTrv::AjouterTranslation(ANetXi, kNetTableTrvAgentInspecteurs, AAgent.Ident, cree.Ident);
    return;
  }

  const bool direction = fonction != 0 && base->XiFonctionPersonnel()->GetGenreFonction(fonction) == FP_Direction;
  IPtr<IServicePersonnel> service;
  ServiceTrv_Personnel::ServicePersonnel(base->Services(), service);
  uint32_t numero = 0;
  service->CreerEntierement(NetTableTrvAgentOrigine(AAgent.Nom), AAgent.Nom, AAgent.Prenoms, civilite, fonction,
                            numeroAuthentifiant, 0, coordonnees, autorisation, AAgent.AutoriseSanction || direction,
                            false, infos.EmailAutorise,
                            infos.ExpediteursAutorises.Contient(TypeExpediteurMail::MAIL_FROM_ParentsDEleve), numero);
  TXiPersonnel* personnels = base->XiPersonnel();
  TypePersonnel personnel;
  if (!personnels->TryLireArticle(numero, personnel)) return;
  personnel.EstExtrait = true;
  personnels->Modifier(numero, personnel);
  ConvertisseursNetXiTrv::AjouterTranslation(ANetXi, kNetTableTrvAgentPersonnels, AAgent.Ident, personnel.Ident);
}

}  // namespace

void TNetAgentVLMAvant11_0_0::ConvertirDepuisNet(const TypeNetAgentVLMAvant11_0_0& ANet, TypeAgentVlmLu& AArticle,
                                                 IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  CopierChampsDepuisNet(ANet, AArticle);
  const TNetTableTrvAgentLu agent{ANet.Ident,          ANet.IdentCivilite,   ANet.Nom.EnChaine(),
                                  ANet.Prenoms.EnChaine(), ANet.IdentFonction, ANet.IdentInfosAgent,
                                  bool(ANet.AutoriseSanction), true};
  NetTableTrvAgentConvertir(this, agent, AErreur);
}

void TNetAgentVLMAvant12_0_0::ConvertirDepuisNet(const TypeNetAgentVLMAvant12_0_0& ANet, TypeAgentVlmLu& AArticle,
                                                 IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  CopierChampsDepuisNet(ANet, AArticle);
  const TNetTableTrvAgentLu agent{ANet.Ident,
                                  ANet.IdentCivilite,
                                  TypeChaineCourte30(ANet.Nom).EnChaine(),
                                  TypeChaineCourte16(ANet.Prenoms).EnChaine(),
                                  ANet.IdentFonction,
                                  ANet.IdentInfosAgent,
                                  bool(ANet.AutoriseSanction),
                                  false};
  NetTableTrvAgentConvertir(this, agent, AErreur);
}

TNetXi* TInstanciateurAgentAvantTarvik::Instancier(TNetBase* ANetBase) {
  using namespace InstanciateurNetXiTrv;
  TNetXiClass classe = nullptr;
  if (ANetBase != nullptr && VersionInferieure(ANetBase, {11}))
    classe = ClasseNetXi<TNetAgentVLMAvant11_0_0>();
  else if (ANetBase != nullptr && VersionInferieure(ANetBase, {12}))
    classe = ClasseNetXi<TNetAgentVLMAvant12_0_0>();
  if (classe == nullptr) return nullptr;
  TNetXi* netXi = Enregistrer(ANetBase, classe, nullptr, u"AGENT", u".AGE", {});
  if (netXi != nullptr) {
    ConvertisseursNetXiTrv::AjouterTranslateurCardinal(netXi, kNetTableTrvAgentInspecteurs);
    ConvertisseursNetXiTrv::AjouterTranslateurCardinal(netXi, kNetTableTrvAgentPersonnels);
  }
  return netXi;
}
