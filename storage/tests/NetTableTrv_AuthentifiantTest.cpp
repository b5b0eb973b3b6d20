#include <gtest/gtest.h>

#include <string>

#include "base/tests/BaseXiTrvEssai.h"
#include "platform/Exceptions.h"
#include "storage/people/NetTableTrv_Authentifiant.h"
#include "storage/tests/NetBaseStockageEssai.h"
#include "storage/tests/NetTableEssai.h"
#include "tables/reference/tests/LignesEssai.h"

namespace NetTableTrv_AuthentifiantTest {

using namespace NetTableEssai;
using ChaineCourteEssai::ChaineFormatee;

namespace {

TClass AuthentifiantEssaiClasse(TypeProduitMorvaneKelsa AProduit, std::initializer_list<uint8_t> AVersion) {
  TContexteStockageEssai contexte;
  contexte.Base->FInstancier = [](TNetBase* ANetBase) { TInstanciateurAuthentifiant::Instancier(ANetBase); };
  contexte.Base->Ouvrir(AProduit, AVersion);
  TNetXi* net = contexte.Base->GetNetXiParNom(u"AUTHENTIFIANT");
  return net != nullptr ? net->ClassType() : nullptr;
}

}  // namespace

TEST(NetTableTrv_Authentifiant, EnregistrementOctetsEtEnumerations) {
  auto base = NouvelleBaseXiTrvEssai();
  auto net = Mapping<TNetAuthentifiant>(base.get(), base->XiAuthentifiant(), u"AUTHENTIFIANT");
  TypeAuthentifiant authentifiant;
  base->XiAuthentifiant()->InitialiserArticle(authentifiant);
  authentifiant.Ident = 9;
  authentifiant.GenreAuthentifiant = GAut_ENT;
  authentifiant.GenreConnexion = GConnex_Resp;
  authentifiant.Login.SetLogin(u"DUPONT");
  authentifiant.MotDePasse.SetMotDePasse(u"SECRET");
  authentifiant.MasquerMDP = true;
  authentifiant.GenreModifMDP = TMMDP_Utilisateur;
  authentifiant.DateModifMDP = 45000.5;
  const std::string hexa = Ecrire(*net, authentifiant);
  ASSERT_EQ(hexa.size(), 2u * 112);
  // The scrambled fields are moved byte for byte.
  EXPECT_EQ(hexa.substr(0, 12), "090000000101");
  EXPECT_EQ(hexa.substr(12, 136), ChaineCourteEssai::HexaDe(authentifiant.Login));
  EXPECT_EQ(hexa.substr(148, 56), ChaineCourteEssai::HexaDe(authentifiant.MotDePasse));
  EXPECT_EQ(hexa.substr(204),
            "01"
            "02"
            "0000000010F9E540");
  const auto lu = Lire<TypeAuthentifiant>(*net, hexa);
  EXPECT_EQ(lu.Login.GetLogin(), u"DUPONT");
  EXPECT_EQ(lu.MotDePasse.GetMotDePasse(), u"SECRET");
  EXPECT_EQ(lu.GenreModifMDP, TMMDP_Utilisateur);
  EXPECT_EQ(lu.DateModifMDP, 45000.5);
  TypeNetAuthentifiant abime{};
  abime.GenreConnexion = 9;
  TypeAuthentifiant relu{};
  IPtr<IResultat> erreur;
  net->ConvertirDepuisNet(abime, relu, erreur, 0);
  EXPECT_EQ(relu.GenreConnexion, GConnex_PersonnelProfs);
  EXPECT_NE(Messages(erreur).find("Valeur 9 inconnue pour le champ GenreConnexion"), std::string::npos);
}

TEST(NetTableTrv_Authentifiant, Existence) {
  EXPECT_EQ(AuthentifiantEssaiClasse(PMK_QEL, {15, 0, 0, 0}), nullptr);
  EXPECT_EQ(AuthentifiantEssaiClasse(PMK_QEL, {16, 0, 0, 0}), TNetAuthentifiant::StaticClass());
  EXPECT_EQ(AuthentifiantEssaiClasse(PMK_VIRAMEL, {11, 0, 0, 0}), nullptr);
  EXPECT_EQ(AuthentifiantEssaiClasse(PMK_VIRAMEL, {12, 0, 0, 0}), TNetAuthentifiant::StaticClass());
  EXPECT_EQ(AuthentifiantEssaiClasse(PMK_TARVIK, {20, 0, 0, 0}), TNetAuthentifiant::StaticClass());
}

}  // namespace NetTableTrv_AuthentifiantTest
