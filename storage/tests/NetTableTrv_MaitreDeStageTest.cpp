#include "storage/internships/NetTableTrv_MaitreDeStage.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/tests/BaseXiTrvEssai.h"
#include "datacore/ListeProxiesServicesInvocables.h"
#include "foundation/ObjetInterfacable.h"
#include "services/interfaces/ServiceTrv_Authentifiant.h"
#include "services/interfaces/ServiceTrv_Coordonnees.h"
#include "storage/common/ConvertisseursNetXiTrv.h"
#include "storage/common/TypeNetCommande.h"
#include "storage/tests/NetBaseStockageEssai.h"
#include "storage/tests/NetTableEssai.h"
#include "tables/people/TableTrv_Authentifiant.h"
#include "tables/people/TableTrv_Coordonnees.h"
#include "tables/reference/tests/LignesEssai.h"
#include "tables/internships/TableTrv_Entreprise.h"

namespace NetTableTrv_MaitreDeStageTest {

using namespace NetTableEssai;

namespace {

// Creates contact rows and authenticators directly in their tables and
// keeps what was asked for.
class TServicesMaitreDeStageEssai : public TObjetInterfacable,
                                    public IServiceCoordonnees,
                                    public IServiceAuthentifiant {
 public:
  explicit TServicesMaitreDeStageEssai(TBaseXiTrv* ABase) : TObjetInterfacable(true), FBase(ABase) {}
  IServiceCoordonnees* CommeCoordonnees() { return this; }
  IServiceAuthentifiant* CommeAuthentifiant() { return this; }
  void CreerSurModele(TypeCoordonnees& ACoordonnees, uint32_t& ANumeroCree) override {
    FCoordonnees.push_back(ACoordonnees);
    ANumeroCree = CreerLigne(*FBase->XiCoordonnees(), ACoordonnees);
  }
  void Creer(TypeAuthentifiant& AAuthentifiant, uint32_t& ANumeroCree) override {
    FAuthentifiants.push_back(AAuthentifiant);
    ANumeroCree = CreerLigne(*FBase->XiAuthentifiant(), AAuthentifiant);
  }
  void Modifier(uint32_t, const TypeAuthentifiant&, bool) override {}
  std::vector<TypeCoordonnees> FCoordonnees;
  std::vector<TypeAuthentifiant> FAuthentifiants;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TServicesMaitreDeStageEssai, IServiceCoordonnees, IServiceAuthentifiant>(this, AIID,
                                                                                                        AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }

 private:
  TBaseXiTrv* FBase;
};

struct TContexteMaitreDeStageEssai {
  explicit TContexteMaitreDeStageEssai(std::initializer_list<uint8_t> AVersion) {
    Contexte.Base->FInstancier = [](TNetBase* ANetBase) { TInstanciateurMaitreDeStage::Instancier(ANetBase); };
    Contexte.Base->Ouvrir(PMK_VIRAMEL, AVersion);
    Net = Contexte.Base->GetNetXiParNom(u"MAITREDESTAGE");
    Base()->SetServices(&Services);
    Service = new TServicesMaitreDeStageEssai(Base());
    Services.RecenserProxy(IServiceCoordonnees::IID, Service->CommeCoordonnees());
    Services.RecenserProxy(IServiceAuthentifiant::IID, Service->CommeAuthentifiant());
    ConvertisseursNetXiTrv::AjouterTranslateurCardinal(Net, u"FonctionVlmAvantTarvik");
    TypeEntreprise entreprise{};
    NumeroEntreprise = CreerLigne(*Base()->XiEntreprise(), entreprise);
    IdentEntreprise = entreprise.Ident;
  }
  ~TContexteMaitreDeStageEssai() { Base()->SetServices(nullptr); }
  TBaseXiTrv* Base() const { return Contexte.BaseXi.get(); }
  // The workspace login needs the masters' authentication queries.
  bool AvecRequetes() const { return Base()->RequetesAuthentifiantMaitreDeStage() != nullptr; }

  TContexteStockageEssai Contexte;
  TNetXi* Net = nullptr;
  TListeProxiesServicesInvocables Services;
  TServicesMaitreDeStageEssai* Service = nullptr;
  uint32_t NumeroEntreprise = 0;
  uint32_t IdentEntreprise = 0;
};

std::string MdsTexte(const std::string& AUtf8) {
  return Hexa32(static_cast<uint32_t>(AUtf8.size())) + Hexa(std::vector<uint8_t>(AUtf8.begin(), AUtf8.end()));
}

}  // namespace

TEST(NetTableTrv_MaitreDeStage, EnregistrementCourantOctets) {
  auto base = NouvelleBaseXiTrvEssai();
  TypeAuthentifiant propre{};
  propre.Login.SetLogin(u"propre");
  const uint32_t numeroPropre = CreerLigne(*base->XiAuthentifiant(), propre);
  TypeAuthentifiant ent{};
  ent.Login.SetLogin(u"ent");
  const uint32_t numeroENT = CreerLigne(*base->XiAuthentifiant(), ent);
  TypeEntreprise entreprise{};
  const uint32_t numeroEntreprise = CreerLigne(*base->XiEntreprise(), entreprise);
  auto net = Mapping<TNetMaitreDeStage>(base.get(), base->XiMaitreDeStage(), u"MAITREDESTAGE");
  TypeMaitreDeStage maitre{};
  maitre.Ident = 3;
  maitre.Nom = u"N";
  maitre.Prenoms = u"P";
  maitre.DestinataireBulletin = true;
  maitre.DestinataireLettre = false;
  maitre.NumeroAuthentifiant = numeroPropre;
  maitre.NumeroAuthentifiantENT = numeroENT;
  maitre.NumeroEntreprise = numeroEntreprise;
  // Letter flag first, then the bulletin flag; company before function.
  const std::string hexa = "03000000" + MdsTexte("N") + MdsTexte("P") + "00" "01" + Hexa32(propre.Ident) +
                           Hexa32(ent.Ident) + "00000000" "00000000" "00000000" + Hexa32(entreprise.Ident) +
                           "00000000";
  TypeNetMaitreDeStage ecrit{};
  IPtr<IResultat> erreurEcriture;
  net->ConvertirVersNet(maitre, ecrit, erreurEcriture, 1, 0);
  ASSERT_FALSE(erreurEcriture) << Messages(erreurEcriture);
  EXPECT_EQ(Ecrire(*net, maitre), hexa);
  const auto lu = Lire<TypeMaitreDeStage>(*net, hexa);
  EXPECT_TRUE(lu.DestinataireBulletin);
  EXPECT_FALSE(lu.DestinataireLettre);
  EXPECT_EQ(lu.NumeroEntreprise, numeroEntreprise);
  EXPECT_EQ(lu.NumeroAuthentifiantENT, numeroENT);
  EXPECT_TRUE(lu.EstExtrait);
  // Both authenticators and the company are required.
  TypeNetMaitreDeStage stocke{};
  TypeMaitreDeStage article{};
  IPtr<IResultat> erreur;
  net->ConvertirDepuisNet(stocke, article, erreur, 0);
  ASSERT_TRUE(erreur);
  EXPECT_NE(Messages(erreur).find("TXiEntreprise"), std::string::npos) << Messages(erreur);
  EXPECT_NE(Messages(erreur).find("TXiAuthentifiant"), std::string::npos) << Messages(erreur);
}

TEST(NetTableTrv_MaitreDeStage, CoordonneesEtAuthentifiantsAvant12) {
  TContexteMaitreDeStageEssai c({11, 0, 0, 0});
  auto* net = dynamic_cast<TNetMaitreDeStageVLMAvant12_0_0*>(c.Net);
  ASSERT_NE(net, nullptr);
  TypeNetMaitreDeStageVLMAvant12_0_0 stocke{};
  // Empty logins and password as the grades product stored them.
  stocke.Login.SetLogin(u"");
  stocke.LoginCAS.SetLogin(u"");
  stocke.MotDePasse.SetMotDePasse(u"");
  stocke.Ident = 8;
  stocke.Nom = u"Durand";
  stocke.Prenoms = u"Luc";
  stocke.TelephonePortableNumero = u"0601";
  stocke.SMSAutorise = false;
  stocke.EmailAutorise = true;
  stocke.IdentEntreprise = c.IdentEntreprise;
  TypeMaitreDeStage maitre{};
  IPtr<IResultat> erreur;
  net->ConvertirDepuisNet(stocke, maitre, erreur, 0);
  EXPECT_FALSE(erreur) << Messages(erreur);
  EXPECT_EQ(maitre.Nom, u"Durand");
  EXPECT_EQ(maitre.NumeroEntreprise, c.NumeroEntreprise);
  EXPECT_TRUE(maitre.DestinataireLettre);
  EXPECT_TRUE(maitre.EstExtrait);
  // A contact row, SMS allowed whatever was stored.
  ASSERT_EQ(c.Service->FCoordonnees.size(), 1u);
  EXPECT_NE(maitre.NumeroCoordonnees, 0u);
  EXPECT_EQ(c.Service->FCoordonnees[0].TelephonePortable.Numero, u"0601");
  EXPECT_TRUE(c.Service->FCoordonnees[0].SMSAutorise);
  EXPECT_TRUE(c.Service->FCoordonnees[0].EmailAutorise);
  // Empty login and password: no own login, no CAS login; the workspace
  // login is always asked for.
  EXPECT_EQ(maitre.NumeroAuthentifiant, 0u);
  EXPECT_EQ(maitre.NumeroAuthentifiantCAS, 0u);
  if (c.AvecRequetes()) {
    ASSERT_EQ(c.Service->FAuthentifiants.size(), 1u);
    EXPECT_EQ(c.Service->FAuthentifiants[0].GenreAuthentifiant, GAut_ENT);
    EXPECT_NE(maitre.NumeroAuthentifiantENT, 0u);
  }
  // A login and a CAS login: both authenticators, for the masters.
  const size_t avant = c.Service->FAuthentifiants.size();
  stocke.Login.SetLogin(u"dluc");
  stocke.LoginCAS.SetLogin(u"cas.dluc");
  stocke.MasquerMDP = true;
  net->ConvertirDepuisNet(stocke, maitre, erreur, 0);
  ASSERT_GE(c.Service->FAuthentifiants.size(), avant + 2);
  const TypeAuthentifiant& propre = c.Service->FAuthentifiants[avant];
  EXPECT_EQ(propre.GenreAuthentifiant, GAut_Tarvik);
  EXPECT_EQ(propre.GenreConnexion, GConnex_MaitresStages);
  EXPECT_EQ(propre.Login.GetLogin(), u"DLUC");
  EXPECT_TRUE(propre.MasquerMDP);
  const TypeAuthentifiant& cas = c.Service->FAuthentifiants.back();
  EXPECT_EQ(cas.GenreAuthentifiant, GAut_CAS);
  EXPECT_NE(maitre.NumeroAuthentifiant, 0u);
  EXPECT_NE(maitre.NumeroAuthentifiantCAS, 0u);
}

TEST(NetTableTrv_MaitreDeStage, FormatAvant11SansCAS) {
  TContexteMaitreDeStageEssai c({10, 0, 0, 0});
  auto* net = dynamic_cast<TNetMaitreDeStageVLMAvant11_0_0*>(c.Net);
  ASSERT_NE(net, nullptr);
  std::vector<uint8_t> octets(260, 0);
  octets[0] = 9;
  const auto ansi = [&](size_t AOffset, const std::string& ATexte) {
    octets[AOffset] = static_cast<uint8_t>(ATexte.size());
    std::copy(ATexte.begin(), ATexte.end(), octets.begin() + static_cast<std::ptrdiff_t>(AOffset) + 1);
  };
  ansi(4, "Martin");
  ansi(25, "Eve");
  for (int i = 0; i < 4; ++i) octets[static_cast<size_t>(176 + i)] = static_cast<uint8_t>(c.IdentEntreprise >> (8 * i));
  octets[181] = 1;
  const auto stocke = ChaineCourteEssai::LireStocke<TypeNetMaitreDeStageVLMAvant11_0_0>(
      &TypeInfo_TypeNetMaitreDeStageVLMAvant11_0_0, Hexa(octets), false);
  TypeMaitreDeStage maitre{};
  IPtr<IResultat> erreur;
  net->ConvertirDepuisNet(stocke, maitre, erreur, GenreDeNetCommande(TypeNetCommande::M));
  EXPECT_FALSE(erreur) << Messages(erreur);
  EXPECT_EQ(maitre.Nom, u"Martin");
  EXPECT_EQ(maitre.Prenoms, u"Eve");
  EXPECT_TRUE(maitre.DestinataireBulletin);
  EXPECT_EQ(maitre.NumeroEntreprise, c.NumeroEntreprise);
  EXPECT_EQ(maitre.NumeroCoordonnees, 0u);
  EXPECT_EQ(maitre.NumeroAuthentifiantCAS, 0u);
  EXPECT_FALSE(maitre.EstExtrait);
}

TEST(NetTableTrv_MaitreDeStage, ChoixDuFormat) {
  const auto classe = [](TypeProduitMorvaneKelsa AProduit, std::initializer_list<uint8_t> AVersion) -> TClass {
    TContexteStockageEssai contexte;
    contexte.Base->FInstancier = [](TNetBase* ANetBase) { TInstanciateurMaitreDeStage::Instancier(ANetBase); };
    contexte.Base->Ouvrir(AProduit, AVersion);
    TNetXi* net = contexte.Base->GetNetXiParNom(u"MAITREDESTAGE");
    return net != nullptr ? net->ClassType() : nullptr;
  };
  EXPECT_EQ(classe(PMK_VIRAMEL, {10, 0, 0, 0}), TNetMaitreDeStageVLMAvant11_0_0::StaticClass());
  EXPECT_EQ(classe(PMK_VIRAMEL, {11, 0, 0, 0}), TNetMaitreDeStageVLMAvant12_0_0::StaticClass());
  EXPECT_EQ(classe(PMK_VIRAMEL, {19, 0, 0, 0}), TNetMaitreDeStageVLMAvantTarvik::StaticClass());
  EXPECT_EQ(classe(PMK_TARVIK, {20, 0, 0, 0}), TNetMaitreDeStage::StaticClass());
}

}  // namespace NetTableTrv_MaitreDeStageTest
