#include "storage/people/NetTableTrv_EleveAncien.h"

#include <gtest/gtest.h>

#include <string>

#include "base/tests/BaseXiTrvEssai.h"
#include "datacore/ExceptionsXi.h"
#include "datacore/ListeProxiesServicesInvocables.h"
#include "foundation/ObjetInterfacable.h"
#include "services/interfaces/ServiceTrv_Authentifiant.h"
#include "services/interfaces/ServiceTrv_Coordonnees.h"
#include "services/interfaces/ServiceTrv_EleveHistorique.h"
#include "storage/common/ConvertisseurRessourceHistorique.h"
#include "storage/common/ConvertisseursNetXiTrv.h"
#include "storage/tests/ChaineCourteEssai.h"
#include "storage/tests/NetBaseStockageEssai.h"
#include "storage/tests/NetTableEssai.h"
#include "tables/settings/ParametresTrv_Grille.h"
#include "tables/people/TableTrv_Authentifiant.h"
#include "tables/people/TableTrv_Coordonnees.h"
#include "tables/people/TableTrv_RegimeSortie.h"
#include "tables/reference/tests/LignesEssai.h"
#include "tables/people/TableTrv_EleveHistorique.h"

namespace NetTableTrv_EleveAncienTest {

using namespace NetTableEssai;

namespace {

// The services an old pupil record calls, over the test base's tables.
class TServicesEleveAncienEssai : public TObjetInterfacable,
                                  public IServiceAuthentifiant,
                                  public IServiceCoordonnees,
                                  public IServiceEleveHistorique {
 public:
  explicit TServicesEleveAncienEssai(TBaseXiTrv* ABase) : TObjetInterfacable(true), FBase(ABase) {}

  void Creer(TypeAuthentifiant& AAuthentifiant, uint32_t& ANumeroCree) override {
    ++FCreationsAuthentifiant;
    for (const Chaine& pris : FLoginsPris)
      if (AAuthentifiant.Login.GetLogin() == pris) throw EExceptionCreationImpossible(FBase->XiAuthentifiant());
    FLogins.push_back(AAuthentifiant.Login.GetLogin());
    ANumeroCree = CreerLigne(*FBase->XiAuthentifiant(), AAuthentifiant);
  }
  void Modifier(uint32_t, const TypeAuthentifiant&, bool) override {}
  void CreerSurModele(TypeCoordonnees& ACoordonnees, uint32_t& ANumeroCree) override {
    ++FCreationsCoordonnees;
    if (FRefuserCoordonnees) throw Exception(u"refus");
    ANumeroCree = CreerLigne(*FBase->XiCoordonnees(), ACoordonnees);
  }
  void Creer(const Chaine& ANom, const Chaine& APrenom, TDateTime ADateDeNaissance, const Chaine& ANumeroNational,
             uint32_t& ANumeroCree) override {
    TypeEleveHistorique eleve{};
    eleve.Nom = ANom;
    eleve.Prenom = APrenom;
    eleve.DateDeNaissance = ADateDeNaissance;
    eleve.NumeroNational = ANumeroNational;
    ANumeroCree = CreerLigne(*FBase->XiEleveHistorique(), eleve);
  }

  void Recenser(TListeProxiesServicesInvocables& AListe) {
    AListe.RecenserProxy(IServiceAuthentifiant::IID, static_cast<IServiceAuthentifiant*>(this));
    AListe.RecenserProxy(IServiceCoordonnees::IID, static_cast<IServiceCoordonnees*>(this));
    AListe.RecenserProxy(IServiceEleveHistorique::IID, static_cast<IServiceEleveHistorique*>(this));
  }

  std::vector<Chaine> FLoginsPris;
  std::vector<Chaine> FLogins;
  int FCreationsAuthentifiant = 0;
  int FCreationsCoordonnees = 0;
  bool FRefuserCoordonnees = false;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TServicesEleveAncienEssai, IServiceAuthentifiant, IServiceCoordonnees,
                              IServiceEleveHistorique>(this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }

 private:
  TBaseXiTrv* FBase;
};

// A test base opened as a product and version, its pupils' mapping, and
// the services registered.
struct TContexteEleveAncienEssai {
  TContexteEleveAncienEssai(TypeProduitMorvaneKelsa AProduit, std::initializer_list<uint8_t> AVersion) {
    Contexte.Base->FInstancier = [](TNetBase* ANetBase) { TInstanciateurEleve::Instancier(ANetBase); };
    Services = new TServicesEleveAncienEssai(Contexte.BaseXi.get());
    Services->Recenser(Liste);
    Contexte.BaseXi->SetServices(&Liste);
    Contexte.Base->Ouvrir(AProduit, AVersion);
    Net = Contexte.Base->GetNetXiParNom(u"ELEVE");
  }
  ~TContexteEleveAncienEssai() { Contexte.BaseXi->SetServices(nullptr); }
  TBaseXiTrv* Base() const { return Contexte.BaseXi.get(); }

  TContexteStockageEssai Contexte;
  TListeProxiesServicesInvocables Liste;
  TServicesEleveAncienEssai* Services = nullptr;
  TNetXi* Net = nullptr;
};

}  // namespace

TEST(NetTableTrv_EleveAncien, EnregistrementsAlignesLusBrutOuParChamps) {
  // The records below 11 spell out their padding: both storage modes read
  // the same bytes.
  TypeNetEleveVLMAvant11_0_0 stocke{};
  stocke.Ident = 0x11223344;
  stocke.Nom = u"Durand";
  stocke.IdentResponsables = 9;
  stocke.LiensDeParente[1] = 5;
  stocke.Login[0] = 0xAB;
  stocke.IdentSconet = 0x55667788;
  const std::string brut = ChaineCourteEssai::EcrireStocke(&TypeInfo_TypeNetEleveVLMAvant11_0_0, stocke, false);
  ASSERT_EQ(brut.size(), 2u * 704);
  EXPECT_EQ(ChaineCourteEssai::EcrireStocke(&TypeInfo_TypeNetEleveVLMAvant11_0_0, stocke, true), brut);
  EXPECT_EQ(brut.substr(0, 8 + 14), "44332211" "06" "447572616E64");
  EXPECT_EQ(brut.substr(2 * 544, 8), "09000000");
  EXPECT_EQ(brut.substr(2 * 700, 8), "88776655");
  const auto relu = ChaineCourteEssai::LireStocke<TypeNetEleveVLMAvant11_0_0>(
      &TypeInfo_TypeNetEleveVLMAvant11_0_0, brut, true);
  EXPECT_EQ(relu.LiensDeParente[1], 5u);
  EXPECT_EQ(relu.Nom.EnChaine(), u"Durand");
  TypeNetEleveTessarinVLMAvant11_0_0 tessarin{};
  tessarin.NumeroExamenScolaire = 3;
  tessarin.TitulaireAFPS = true;
  const std::string brutTessarin =
      ChaineCourteEssai::EcrireStocke(&TypeInfo_TypeNetEleveTessarinVLMAvant11_0_0, tessarin, false);
  EXPECT_EQ(ChaineCourteEssai::EcrireStocke(&TypeInfo_TypeNetEleveTessarinVLMAvant11_0_0, tessarin, true),
            brutTessarin);
  EXPECT_EQ(brutTessarin.substr(2 * 520, 8), "03000000");
  EXPECT_EQ(brutTessarin.substr(2 * 536, 2), "01");
}

TEST(NetTableTrv_EleveAncien, EleveHistoriqueSepare) {
  TContexteEleveAncienEssai essai(PMK_VIRAMEL, {11, 5, 0, 0});
  auto* net = dynamic_cast<TNetEleveVLMAvant12_0_0*>(essai.Net);
  ASSERT_NE(net, nullptr);
  TypeNetEleveVLMAvant12_0_0 stocke{};
  stocke.Ident = 40;
  stocke.Nom = u"Ancien";
  stocke.Prenom = u"Eleve";
  stocke.Historique = true;
  TypeLoginCrypte vide;
  vide.SetLogin(u"");
  stocke.Login = vide;
  stocke.LoginENT = vide;
  stocke.LoginCAS = vide;
  TypeNetInfoNaissanceVlmAvant12 naissance{};
  naissance.Date = 100;
  naissance.Sexe = true;
  stocke.InfoNaissance = naissance;
  TypeEleve eleve{};
  IPtr<IResultat> erreur;
  net->ConvertirDepuisNet(stocke, eleve, erreur, 0);
  // The article is dropped; the former pupil is in the history.
  ASSERT_TRUE(erreur);
  EXPECT_TRUE(Supports<IAbandonLectureArticle>(erreur));
  ASSERT_EQ(essai.Base()->XiEleveHistorique()->NbArticles(), 1u);
  TDynArray<uint32_t> numeros;
  essai.Base()->XiEleveHistorique()->GetNumerosArticles(numeros);
  ASSERT_EQ(numeros.Length(), 1);
  TypeEleveHistorique ancien;
  essai.Base()->XiEleveHistorique()->LireArticle(numeros[0], ancien);
  EXPECT_EQ(ancien.Nom, u"Ancien");
  auto* separation = dynamic_cast<TConvertisseurEleveHistorique*>(
      ConvertisseursNetXiTrv::Convertisseur(essai.Net, NetTableTrv_Eleve::cSeparationEleveHistorique));
  ASSERT_NE(separation, nullptr);
  EXPECT_EQ(separation->TranslaterHistorique(40).Numero, ancien.Ident);
  EXPECT_TRUE(separation->TranslaterHistorique(40).Historique);
  EXPECT_TRUE(separation->InfosEleve(40).Sexe);
  // No credential was made for a former pupil.
  EXPECT_EQ(essai.Services->FCreationsAuthentifiant, 0);
  // A pupil that stays keeps its ident, not historical.
  stocke.Ident = 41;
  stocke.Historique = false;
  stocke.NiveauASSR = 3;
  stocke.TitulaireAFPS = true;
  stocke.Email = u"a@b";
  TypeRegimeHebdomadaire regime{};
  regime[0] = TypeRepasEleve{RepasMidi};
  stocke.RegimeHebdomadaire = regime;
  essai.Base()->ParametresGrille()->SetPremierJourSemaine(1);
  TypeEleve reste{};
  essai.Base()->XiEleve()->InitialiserArticle(reste);
  erreur.reset();
  net->ConvertirDepuisNet(stocke, reste, erreur, 0);
  EXPECT_FALSE(erreur && Supports<IAbandonLectureArticle>(erreur));
  EXPECT_EQ(separation->TranslaterHistorique(41).Numero, 41u);
  EXPECT_FALSE(separation->TranslaterHistorique(41).Historique);
  EXPECT_EQ(reste.ASSR1, ATT_Delivree);
  EXPECT_EQ(reste.ASSR2, ATT_Delivree);
  EXPECT_EQ(reste.PSC1, ATT_Delivree);
  // The week starts on day 1: stored day 0 is day 1.
  EXPECT_EQ(reste.RegimeHebdomadaire[1], TypeRepasEleve{RepasMidi});
  EXPECT_TRUE(reste.RegimeHebdomadaire[0].EstVide());
  EXPECT_TRUE(reste.EstExtrait);
  // Contact details for the e-mail, allowed since it is not empty.
  ASSERT_NE(reste.NumeroCoordonnees, 0u);
  TypeCoordonnees coordonnees;
  essai.Base()->XiCoordonnees()->LireArticle(reste.NumeroCoordonnees, coordonnees);
  EXPECT_EQ(coordonnees.Email, u"a@b");
  EXPECT_TRUE(coordonnees.EmailAutorise);
  // Own and ENT credentials generated from the names; no CAS login.
  EXPECT_NE(reste.NumeroAuthentifiant, 0u);
  EXPECT_NE(reste.NumeroAuthentifiantENT, 0u);
  EXPECT_EQ(reste.NumeroAuthentifiantCAS, 0u);
}

TEST(NetTableTrv_EleveAncien, LoginDejaUtiliseRegenere) {
  TContexteEleveAncienEssai essai(PMK_VIRAMEL, {13, 0, 0, 0});
  auto* net = dynamic_cast<TNetEleveVLMAvantTarvik*>(essai.Net);
  ASSERT_NE(net, nullptr);
  essai.Services->FLoginsPris = {u"PRIS"};
  TypeNetEleveVLMAvantTarvik stocke{};
  stocke.Ident = 8;
  stocke.Nom = u"Martin";
  stocke.Prenom = u"Paul";
  stocke.Login.SetLogin(u"pris");
  stocke.LoginENT.SetLogin(u"");
  stocke.LoginCAS.SetLogin(u"");
  stocke.MasquerMDP = true;
  stocke.ASSR1 = 1;
  stocke.PSC1 = 9;
  TypeEleve eleve{};
  essai.Base()->XiEleve()->InitialiserArticle(eleve);
  IPtr<IResultat> erreur;
  net->ConvertirDepuisNet(stocke, eleve, erreur, 1);
  ASSERT_NE(eleve.NumeroAuthentifiant, 0u);
  TypeAuthentifiant authentifiant;
  essai.Base()->XiAuthentifiant()->LireArticle(eleve.NumeroAuthentifiant, authentifiant);
  EXPECT_NE(authentifiant.Login.GetLogin(), u"PRIS");
  EXPECT_FALSE(authentifiant.Login.GetLogin().empty());
  EXPECT_EQ(authentifiant.GenreConnexion, GConnex_Eleves);
  EXPECT_TRUE(authentifiant.MasquerMDP);
  EXPECT_EQ(eleve.ASSR1, ATT_Delivree);
  // An unknown attestation state is reported.
  ASSERT_TRUE(erreur);
  EXPECT_NE(Messages(erreur).find("PSC1"), std::string::npos) << Messages(erreur);
  // Mode 1 does not mark the pupil extracted; mode 2 converts nothing.
  EXPECT_FALSE(eleve.EstExtrait);
  TypeEleve rien{};
  net->ConvertirDepuisNet(stocke, rien, erreur, 2);
  EXPECT_EQ(rien.Ident, 0u);
}

TEST(NetTableTrv_EleveAncien, EmploiDuTempsSansCoordonnees) {
  TContexteEleveAncienEssai essai(PMK_QEL, {15, 0, 0, 0});
  auto* net = dynamic_cast<TNetEleveQELAvant1600*>(essai.Net);
  ASSERT_NE(net, nullptr);
  TypeRegimeSortie regime{};
  const uint32_t numeroRegime = CreerLigne(*essai.Base()->XiRegimeSortie(), regime);
  TypeNetEleveQELAvant1600 stocke{};
  stocke.Ident = 5;
  stocke.Nom = u"Petit";
  TypeNetInfosAnneesQELAvant1600 annees{};
  annees.AnneeCourante.Scolarite.IdentRegimeSortie = regime.Ident;
  annees.AnneePrecedente.NomClasse = u"4B";
  stocke.InfosAnnees = annees;
  stocke.NomDivisionGEP = u"INCONNUE";
  TypeEleve eleve{};
  essai.Base()->XiEleve()->InitialiserArticle(eleve);
  IPtr<IResultat> erreur;
  net->ConvertirDepuisNet(stocke, eleve, erreur, 0);
  EXPECT_FALSE(erreur) << Messages(erreur);
  EXPECT_EQ(eleve.NumeroCoordonnees, 0u);
  EXPECT_EQ(essai.Services->FCreationsCoordonnees, 0);
  EXPECT_EQ(eleve.ScolariteActive.NumeroRegimeSortie, numeroRegime);
  EXPECT_EQ(eleve.ScolaritePrecedente.NomClasse, u"4B");
  EXPECT_EQ(eleve.NomDivisionGEP, u"");
  EXPECT_NE(eleve.NumeroAuthentifiant, 0u);
  EXPECT_NE(eleve.NumeroAuthentifiantENT, 0u);
  EXPECT_FALSE(eleve.EstExtrait);
  // The SMS flag alone asks for contact details; a refusal ends the read.
  stocke.AvecSMS = true;
  essai.Services->FRefuserCoordonnees = true;
  EXPECT_THROW(net->ConvertirDepuisNet(stocke, eleve, erreur, 0), Exception);
}

}  // namespace NetTableTrv_EleveAncienTest
