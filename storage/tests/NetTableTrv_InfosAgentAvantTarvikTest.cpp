#include "storage/people/NetTableTrv_InfosAgentAvantTarvik.h"

#include <gtest/gtest.h>

#include <string>

#include "base/tests/BaseXiTrvEssai.h"
#include "storage/common/ConvertisseursNetXiTrv.h"
#include "storage/tests/NetBaseStockageEssai.h"
#include "storage/tests/NetTableEssai.h"
#include "storage/tests/ServicesAnciensPersonnelsEssai.h"
#include "tables/people/TableTrv_Coordonnees.h"
#include "tables/structure/TableTrv_Pays.h"
#include "tables/structure/TableTrv_Ville.h"
#include "tables/reference/tests/LignesEssai.h"

namespace NetTableTrv_InfosAgentAvantTarvikTest {

using namespace NetTableEssai;
using ServicesAnciensPersonnelsEssai::TServicesAnciensAutresEssai;
using ServicesAnciensPersonnelsEssai::TServicesAnciensPersonnelsEssai;

namespace {

struct TInfosAgentEssai {
  TInfosAgentEssai(TypeProduitMorvaneKelsa AProduit, std::initializer_list<uint8_t> AVersion) {
    base = contexte.BaseXi.get();
    base->SetServices(&liste);
    personnels = new TServicesAnciensPersonnelsEssai(base);
    personnels->Recenser(liste);
    autres = new TServicesAnciensAutresEssai(base);
    autres->Recenser(liste);
    contexte.Base->FInstancier = [](TNetBase* ANetBase) { TInstanciateurInfosAgentAvantTarvik::Instancier(ANetBase); };
    contexte.Base->Ouvrir(AProduit, AVersion);
    net = contexte.Base->GetNetXiParNom(u"INFOSAGENT");
  }
  ~TInfosAgentEssai() { base->SetServices(nullptr); }
  TypeCoordonnees Coordonnees(uint32_t AIdentInfos) {
    const uint32_t ident = ConvertisseursNetXiTrv::Translater(net, u"InfosAgentEnCoordonnees", AIdentInfos);
    TypeCoordonnees coordonnees;
    base->XiCoordonnees()->LireArticle(base->XiCoordonnees()->GetNumeroDIdent(ident), coordonnees);
    return coordonnees;
  }

  TListeProxiesServicesInvocables liste;
  TContexteStockageEssai contexte;
  TBaseXiTrv* base = nullptr;
  TServicesAnciensPersonnelsEssai* personnels = nullptr;
  TServicesAnciensAutresEssai* autres = nullptr;
  TNetXi* net = nullptr;
};

}  // namespace

// Any product below 12; the temporary table and both translators come with
// the mapping.
TEST(NetTableTrv_InfosAgentAvantTarvik, ChoixDuFormat) {
  {
    TInfosAgentEssai essai(PMK_VIRAMEL, {10, 0, 0, 0});
    EXPECT_NE(dynamic_cast<TNetInfosAgentVLMAvant11_0_0*>(essai.net), nullptr);
    EXPECT_NE(essai.base->GetTable(TXiInfosAgentAvantTarvik::StaticClass()), nullptr);
    EXPECT_NE(ConvertisseursNetXiTrv::Convertisseur(essai.net, u"InfosAgentEnCoordonnees"), nullptr);
    EXPECT_NE(ConvertisseursNetXiTrv::Convertisseur(essai.net, u"VilleDepartementAvantTarvik"), nullptr);
  }
  {
    TInfosAgentEssai essai(PMK_QEL, {11, 5});
    EXPECT_NE(dynamic_cast<TNetInfosAgentVLMAvant12_0_0*>(essai.net), nullptr);
  }
  TInfosAgentEssai essai(PMK_VIRAMEL, {12, 0, 0, 0});
  EXPECT_EQ(essai.net, nullptr);
  EXPECT_EQ(essai.base->GetTable(TXiInfosAgentAvantTarvik::StaticClass()), nullptr);
}

// From 11: the row filled, the credentials copied byte for byte, and the
// coordinates created with the town of the label; an empty row still gets
// its coordinates.
TEST(NetTableTrv_InfosAgentAvantTarvik, Avant12LigneEtCoordonnees) {
  TInfosAgentEssai essai(PMK_VIRAMEL, {11, 0, 0, 0});
  ASSERT_NE(essai.net, nullptr);
  TypePays pays{};
  const uint32_t numeroPays = CreerLigne(*essai.base->XiPays(), pays);
  TypeNetInfosAgentAvant12_0_0 stocke{};
  stocke.Ident = 5;
  stocke.Adresse1 = u"4 avenue";
  stocke.CodePostal = u"75002";
  stocke.Ville = u"Paris";
  stocke.IdentPays = pays.Ident;
  stocke.NumTelFixe = u"01";
  TypeNetTelephonePortableAvant12 portable{};
  portable.Indicatif = u"33";
  portable.Numero = u"6";
  stocke.NumTelPort = portable;
  stocke.SMSAutorise = true;
  stocke.Email = u"x@y";
  stocke.EMailAutorise = true;
  stocke.ExpediteursAutorises = 0x02;
  TypeLoginCrypte login;
  login.SetLogin(u"agent5");
  stocke.Login = login;
  stocke.MasquerMDPInternet = true;
  const std::string hexa = ChaineCourteEssai::EcrireStocke(&TypeInfo_TypeNetInfosAgentAvant12_0_0, stocke, false);
  ASSERT_EQ(hexa.size(), 2u * 776);
  EXPECT_EQ(hexa.substr(2 * 609, 4), "0102");
  const auto ligne = Lire<TypeInfosAgentAvantTarvik>(*essai.net, hexa);
  EXPECT_EQ(ligne.Ident, 5u);
  EXPECT_EQ(ligne.Ville, u"Paris");
  EXPECT_EQ(ligne.NumeroPays, numeroPays);
  EXPECT_EQ(ligne.NumTelPort.Indicatif, u"33");
  EXPECT_TRUE(ligne.ExpediteursAutorises.Contient(TypeExpediteurMail::MAIL_FROM_ParentsDEleve));
  EXPECT_FALSE(ligne.ExpediteursAutorises.Contient(TypeExpediteurMail::MAIL_FROM_Etablissement));
  EXPECT_EQ(ligne.Login.GetLogin(), u"AGENT5");
  EXPECT_TRUE(ligne.MasquerMDPInternet);
  const TypeCoordonnees coordonnees = essai.Coordonnees(5);
  EXPECT_EQ(coordonnees.Adresse1, u"4 avenue");
  EXPECT_EQ(coordonnees.CodePostal, u"75002");
  EXPECT_EQ(coordonnees.NumeroVille, essai.base->XiVille()->NumeroVilleDeLibelle(u"Paris", false));
  EXPECT_NE(coordonnees.NumeroVille, 0u);
  EXPECT_EQ(coordonnees.NumeroDepartement, 0u);
  EXPECT_EQ(coordonnees.NumeroPays, numeroPays);
  EXPECT_EQ(coordonnees.TelephoneFixe, u"01");
  EXPECT_EQ(coordonnees.TelephonePortable.Numero, u"6");
  EXPECT_TRUE(coordonnees.SMSAutorise);
  EXPECT_TRUE(coordonnees.EmailAutorise);

  TypeNetInfosAgentAvant12_0_0 vide{};
  vide.Ident = 6;
  Lire<TypeInfosAgentAvantTarvik>(*essai.net,
                                  ChaineCourteEssai::EcrireStocke(&TypeInfo_TypeNetInfosAgentAvant12_0_0, vide, false));
  EXPECT_EQ(essai.personnels->FCoordonneesCreees.size(), 2u);
  EXPECT_FALSE(essai.Coordonnees(6).EmailAutorise);
  // A refused coordinates row stops the reading.
  essai.personnels->FRefus = {"CoordonneesCreerSurModele"};
  vide.Ident = 7;
  EXPECT_THROW(Lire<TypeInfosAgentAvantTarvik>(
                   *essai.net, ChaineCourteEssai::EcrireStocke(&TypeInfo_TypeNetInfosAgentAvant12_0_0, vide, false)),
               Exception);
}

// Below 11: texts of the code page, no CAS login.
TEST(NetTableTrv_InfosAgentAvantTarvik, Avant11Ansi) {
  TInfosAgentEssai essai(PMK_VIRAMEL, {10, 0, 0, 0});
  ASSERT_NE(essai.net, nullptr);
  TypeNetInfosAgentVLMAvant11_0_0 stocke{};
  stocke.Ident = 8;
  stocke.Adresse1 = TypeChaineCourte32Ansi(ChaineVue(u"Allée"));
  stocke.Email = TypeChaineCourte50Ansi(ChaineVue(u"a@b"));
  stocke.ExpediteursAutorises = 0xFF;
  const std::string hexa = ChaineCourteEssai::EcrireStocke(&TypeInfo_TypeNetInfosAgentVLMAvant11_0_0, stocke, false);
  ASSERT_EQ(hexa.size(), 2u * 356);
  EXPECT_EQ(hexa.substr(2 * 4, 12), "05416C6CE965");  // length 5, "Allée" in code page 1252
  const auto ligne = Lire<TypeInfosAgentAvantTarvik>(*essai.net, hexa);
  EXPECT_EQ(ligne.Adresse1, u"Allée");
  EXPECT_TRUE(ligne.LoginCAS.GetLogin().empty());
  EXPECT_TRUE(ligne.ExpediteursAutorises.Contient(TypeExpediteurMail::MAIL_FROM_Professeur));
  EXPECT_EQ(essai.Coordonnees(8).Email, u"a@b");
  EXPECT_TRUE(essai.Coordonnees(8).EmailAutorise);
}

}  // namespace NetTableTrv_InfosAgentAvantTarvikTest
