#include "storage/people/NetTableTrv_AgentAvantTarvik.h"

#include <gtest/gtest.h>

#include <string>

#include "base/tests/BaseXiTrvEssai.h"
#include "datacore/ExceptionsXi.h"
#include "storage/common/ConvertisseursNetXiTrv.h"
#include "storage/people/NetTableTrv_FonctionVlmAvantTarvik.h"
#include "storage/people/NetTableTrv_InfosAgentAvantTarvik.h"
#include "storage/tests/NetBaseStockageEssai.h"
#include "storage/tests/NetTableEssai.h"
#include "storage/tests/ServicesAnciensPersonnelsEssai.h"
#include "tables/people/TableTrv_Authentifiant.h"
#include "tables/people/TableTrv_AutorisationPersonnel.h"
#include "tables/people/TableTrv_Coordonnees.h"
#include "tables/people/TableTrv_FonctionPersonnel.h"
#include "tables/people/TableTrv_InspecteurPedagogique.h"
#include "tables/people/TableTrv_Personnel.h"
#include "tables/reference/tests/LignesEssai.h"

namespace NetTableTrv_AgentAvantTarvikTest {

using namespace NetTableEssai;
using ServicesAnciensPersonnelsEssai::TServicesAnciensAutresEssai;
using ServicesAnciensPersonnelsEssai::TServicesAnciensPersonnelsEssai;

namespace {

// A grades base reading FONCTION, INFOSAGENT and AGENT, with one staff
// function (ident 1, direction), an inspectors' function (ident 2) and one
// details row (ident 5) already translated.
struct TAgentEssai {
  explicit TAgentEssai(std::initializer_list<uint8_t> AVersion) {
    base = contexte.BaseXi.get();
    base->SetServices(&liste);
    personnels = new TServicesAnciensPersonnelsEssai(base);
    personnels->Recenser(liste);
    autres = new TServicesAnciensAutresEssai(base);
    autres->Recenser(liste);
    contexte.Base->FInstancier = [](TNetBase* ANetBase) {
      TInstanciateurFonctionVlmAvantTarvik::Instancier(ANetBase);
      TInstanciateurInfosAgentAvantTarvik::Instancier(ANetBase);
      TInstanciateurAgentAvantTarvik::Instancier(ANetBase);
    };
    contexte.Base->Ouvrir(PMK_VIRAMEL, AVersion);
    net = contexte.Base->GetNetXiParNom(u"AGENT");
    if (net == nullptr) return;
    TypeFonctionPersonnel fonction;
    base->XiFonctionPersonnel()->InitialiserArticle(fonction);
    fonction.Nom = u"Principal";
    fonction.GenreFonction = FP_Direction;
    numeroFonction = CreerLigne(*base->XiFonctionPersonnel(), fonction);
    ConvertisseursNetXiTrv::AjouterTranslation(net, u"FonctionVlmAvantTarvik", 1, fonction.Ident);
    ConvertisseursNetXiTrv::AjouterTranslation(net, u"FonctionVlmAvantTarvik", 2, cFonctionVlmInspecteur);
    TypeCoordonnees coordonnees{};
    numeroCoordonnees = CreerLigne(*base->XiCoordonnees(), coordonnees);
    ConvertisseursNetXiTrv::AjouterTranslation(net, u"InfosAgentEnCoordonnees", 5, coordonnees.Ident);
    TypeInfosAgentAvantTarvik infos{};
    infos.Ident = 5;
    infos.EmailAutorise = true;
    infos.ExpediteursAutorises.Inclure(TypeExpediteurMail::MAIL_FROM_ParentsDEleve);
    infos.Login.SetLogin(u"ancien");
    infos.MasquerMDPInternet = true;
    auto* details = static_cast<TXiInfosAgentAvantTarvik*>(base->GetTable(TXiInfosAgentAvantTarvik::StaticClass()));
    details->CreerArticle(infos);
  }
  ~TAgentEssai() { base->SetServices(nullptr); }
  TypeAuthentifiant Authentifiant(uint32_t ANumero) {
    TypeAuthentifiant authentifiant;
    base->XiAuthentifiant()->LireArticle(ANumero, authentifiant);
    return authentifiant;
  }

  TListeProxiesServicesInvocables liste;
  TContexteStockageEssai contexte;
  TBaseXiTrv* base = nullptr;
  TServicesAnciensPersonnelsEssai* personnels = nullptr;
  TServicesAnciensAutresEssai* autres = nullptr;
  TNetXi* net = nullptr;
  uint32_t numeroFonction = 0;
  uint32_t numeroCoordonnees = 0;
};

std::string AgentEssaiAvant12(uint32_t AIdent, const Chaine& ANom, uint32_t AIdentFonction, uint32_t AIdentInfos) {
  TypeNetAgentVLMAvant12_0_0 stocke{};
  stocke.Ident = AIdent;
  stocke.Nom = ANom;
  stocke.Prenoms = u"Léa";
  stocke.IdentFonction = AIdentFonction;
  stocke.IdentInfosAgent = AIdentInfos;
  stocke.IdentCivilite = 77;  // missing: never reported
  return ChaineCourteEssai::EcrireStocke(&TypeInfo_TypeNetAgentVLMAvant12_0_0, stocke, false);
}

// The stored record of AHexa converted by the mapping, as the reading loop
// does; the conversion's result (the silent drop) is returned.
IPtr<IResultat> AgentEssaiLire(TNetXi* ANet, const std::string& AHexa) {
  TypeAgentVlmLu lu{};
  IPtr<IResultat> erreur;
  if (auto* avant12 = dynamic_cast<TNetAgentVLMAvant12_0_0*>(ANet))
    avant12->ConvertirDepuisNet(ChaineCourteEssai::LireStocke<TypeNetAgentVLMAvant12_0_0>(
                                    &TypeInfo_TypeNetAgentVLMAvant12_0_0, AHexa, false),
                                lu, erreur, 0);
  else
    dynamic_cast<TNetAgentVLMAvant11_0_0&>(*ANet).ConvertirDepuisNet(
        ChaineCourteEssai::LireStocke<TypeNetAgentVLMAvant11_0_0>(&TypeInfo_TypeNetAgentVLMAvant11_0_0, AHexa, false),
        lu, erreur, 0);
  return erreur;
}

}  // namespace

TEST(NetTableTrv_AgentAvantTarvik, ChoixDuFormat) {
  EXPECT_NE(dynamic_cast<TNetAgentVLMAvant11_0_0*>(TAgentEssai({10, 0, 0, 0}).net), nullptr);
  EXPECT_NE(dynamic_cast<TNetAgentVLMAvant12_0_0*>(TAgentEssai({11, 9}).net), nullptr);
  EXPECT_EQ(TAgentEssai({12, 0, 0, 0}).net, nullptr);
}

// From 11: a built-in name (case ignored) becomes a staff member of that
// origin with the details' credential, coordinates and mail settings; the
// agent itself is dropped silently.
TEST(NetTableTrv_AgentAvantTarvik, Avant12Personnel) {
  TAgentEssai essai({11, 0, 0, 0});
  ASSERT_NE(essai.net, nullptr);
  const std::string hexa = AgentEssaiAvant12(30, u"cpe", 1, 5);
  ASSERT_EQ(hexa.size(), 2u * 121);
  EXPECT_EQ(hexa.substr(2 * 104, 16), "01000000" "05000000");
  const IPtr<IResultat> erreur = AgentEssaiLire(essai.net, hexa);
  ASSERT_TRUE(erreur);
  EXPECT_TRUE(Supports<IAbandonLectureArticle>(erreur));
  ASSERT_EQ(essai.personnels->FPersonnelsCrees.size(), 1u);
  const uint32_t numero = essai.personnels->FPersonnelsCrees[0];
  TypePersonnel personnel;
  essai.base->XiPersonnel()->LireArticle(numero, personnel);
  EXPECT_EQ(personnel.OrigineCreation, OCPe_Expl_CPE);
  EXPECT_EQ(personnel.Nom, u"cpe");
  EXPECT_EQ(personnel.Prenom, u"Léa");
  EXPECT_EQ(personnel.NumeroCivilite, 0u);
  EXPECT_EQ(personnel.NumeroFonction, essai.numeroFonction);
  EXPECT_EQ(personnel.NumeroCoordonnees, essai.numeroCoordonnees);
  EXPECT_EQ(personnel.NumeroAutorisation, essai.base->XiAutorisationPersonnel()->NumeroAutorisationParDefaut());
  EXPECT_TRUE(personnel.AutoriseSanction);  // a direction function
  EXPECT_FALSE(personnel.PresidentConseil);
  EXPECT_TRUE(personnel.DestinataireInfosGenerales);
  EXPECT_TRUE(personnel.DestinataireInfosParent);
  EXPECT_TRUE(personnel.EstExtrait);
  const TypeAuthentifiant authentifiant = essai.Authentifiant(personnel.NumeroAuthentifiant);
  EXPECT_EQ(authentifiant.GenreAuthentifiant, GAut_Tarvik);
  EXPECT_EQ(authentifiant.GenreConnexion, GConnex_PersonnelProfs);
  EXPECT_EQ(authentifiant.Login.GetLogin(), u"ANCIEN");
  EXPECT_TRUE(authentifiant.MasquerMDP);
  EXPECT_EQ(ConvertisseursNetXiTrv::Translater(essai.net, u"AgentVlmEnPersonnel", 30), personnel.Ident);
  // Without function nor civility: still dropped silently, no error of
  // reference reported.
  EXPECT_TRUE(Supports<IAbandonLectureArticle>(AgentEssaiLire(essai.net, AgentEssaiAvant12(31, u"Martin", 9, 5))));
  EXPECT_EQ(essai.personnels->FPersonnelsCrees.size(), 2u);
}

// An agent of an inspectors' function becomes an inspector with an
// academy credential and no function; an agent without details stops the
// reading.
TEST(NetTableTrv_AgentAvantTarvik, InspecteurEtDetailsManquants) {
  TAgentEssai essai({11, 5});
  ASSERT_NE(essai.net, nullptr);
  AgentEssaiLire(essai.net, AgentEssaiAvant12(40, u"Inspecteur", 2, 5));
  EXPECT_TRUE(essai.personnels->FPersonnelsCrees.empty());
  ASSERT_EQ(essai.base->XiInspecteurPedagogique()->NbArticles(), 1u);
  TypeInspecteurPedagogique inspecteur;
  essai.base->XiInspecteurPedagogique()->LireArticle(*essai.base->XiInspecteurPedagogique()->begin(), inspecteur);
  EXPECT_EQ(inspecteur.Nom, u"Inspecteur");
  EXPECT_EQ(inspecteur.NumeroCoordonnees, essai.numeroCoordonnees);
  EXPECT_TRUE(inspecteur.EstExtrait);
  EXPECT_EQ(essai.Authentifiant(inspecteur.NumeroAuthentifiant).GenreConnexion, GConnex_Academie);
  EXPECT_EQ(ConvertisseursNetXiTrv::Translater(essai.net, u"AgentVlmEnInspecteurPedagogique", 40), inspecteur.Ident);
  EXPECT_EQ(ConvertisseursNetXiTrv::Translater(essai.net, u"AgentVlmEnPersonnel", 40), 0u);

  EXPECT_THROW(AgentEssaiLire(essai.net, AgentEssaiAvant12(41, u"Sans", 1, 6)), EExceptionArticleInexistant);
  essai.autres->FRefus = {"AuthentifiantCreer"};
  EXPECT_THROW(AgentEssaiLire(essai.net, AgentEssaiAvant12(42, u"Refus", 1, 5)), Exception);
}

// Below 11: the login is made from the names.
TEST(NetTableTrv_AgentAvantTarvik, Avant11IdentifiantGenere) {
  TAgentEssai essai({10, 0, 0, 0});
  ASSERT_NE(essai.net, nullptr);
  TypeNetAgentVLMAvant11_0_0 stocke{};
  stocke.Ident = 50;
  stocke.Nom = TypeChaineCourte30Ansi(ChaineVue(u"Durand"));
  stocke.Prenoms = TypeChaineCourteNAnsi<16>(ChaineVue(u"Paul"));
  stocke.IdentFonction = 1;
  stocke.IdentInfosAgent = 5;
  stocke.AutoriseSanction = false;
  const std::string hexa = ChaineCourteEssai::EcrireStocke(&TypeInfo_TypeNetAgentVLMAvant11_0_0, stocke, false);
  ASSERT_EQ(hexa.size(), 2u * 72);
  EXPECT_EQ(hexa.substr(2 * 39, 10), "045061756C");  // Prenoms: length 4, "Paul"
  AgentEssaiLire(essai.net, hexa);
  ASSERT_EQ(essai.personnels->FPersonnelsCrees.size(), 1u);
  TypePersonnel personnel;
  essai.base->XiPersonnel()->LireArticle(essai.personnels->FPersonnelsCrees[0], personnel);
  EXPECT_EQ(personnel.OrigineCreation, OCPe_Utilisateur);
  const Chaine login = essai.Authentifiant(personnel.NumeroAuthentifiant).Login.GetLogin();
  EXPECT_FALSE(login.empty());
  EXPECT_NE(login, u"ANCIEN");
}

}  // namespace NetTableTrv_AgentAvantTarvikTest
