#include "storage/people/NetTableTrv_StatutEleve.h"

#include <gtest/gtest.h>

#include <string>

#include "base/tests/BaseXiTrvEssai.h"
#include "storage/tests/NetBaseStockageEssai.h"
#include "storage/tests/NetTableEssai.h"

namespace NetTableTrv_StatutEleveTest {

using namespace NetTableEssai;

namespace {

TClass StatutEleveEssaiClasse(TypeProduitMorvaneKelsa AProduit, std::initializer_list<uint8_t> AVersion) {
  TContexteStockageEssai contexte;
  contexte.Base->FInstancier = [](TNetBase* ANetBase) { TInstanciateurStatutEleve::Instancier(ANetBase); };
  contexte.Base->Ouvrir(AProduit, AVersion);
  TNetXi* net = contexte.Base->GetNetXiParNom(u"STATUTELEVE");
  return net != nullptr ? net->ClassType() : nullptr;
}

// A single-byte short string of capacity N with its text, in hexadecimal.
std::string StatutEleveEssaiAnsi(const std::string& ATexte, size_t N) {
  std::string hexa = Hexa({static_cast<uint8_t>(ATexte.size())});
  hexa += Hexa(std::vector<uint8_t>(ATexte.begin(), ATexte.end()));
  hexa += std::string(2 * (N - ATexte.size()), '0');
  return hexa;
}

}  // namespace

TEST(NetTableTrv_StatutEleve, EnregistrementCourantOctets) {
  auto base = NouvelleBaseXiTrvEssai();
  auto net = Mapping<TNetStatutEleve>(base.get(), base->XiStatutEleve(), u"STATUTELEVE");
  TypeStatutEleve statut{};
  statut.Ident = 2;
  statut.LibelleLong = u"Scolaire";
  statut.LibelleCourt = u"SC";
  statut.CodeSconet = u"1";
  const std::string hexa = "02000000" "08000000" "5363" "6F6C61697265" "02000000" "5343" "01000000" "31";
  EXPECT_EQ(Ecrire(*net, statut), hexa);
  const auto lu = Lire<TypeStatutEleve>(*net, hexa);
  EXPECT_EQ(lu.LibelleLong, u"Scolaire");
  EXPECT_EQ(lu.LibelleCourt, u"SC");
  EXPECT_EQ(lu.CodeSconet, u"1");
}

TEST(NetTableTrv_StatutEleve, EnregistrementVLMDe60Octets) {
  auto base = NouvelleBaseXiTrvEssai();
  auto net = Mapping<TNetStatutEleveAvantTarvik>(base.get(), base->XiStatutEleve(), u"STATUTELEVE");
  const std::string hexa = "09000000" + StatutEleveEssaiAnsi("Apprenti", 40) + StatutEleveEssaiAnsi("APP", 10) +
                           StatutEleveEssaiAnsi("123", 3);
  ASSERT_EQ(hexa.size(), 120u);
  const auto stocke = ChaineCourteEssai::LireStocke<TypeNetStatutEleveVLMAvantTarvik>(
      &TypeInfo_TypeNetStatutEleveVLMAvantTarvik, hexa, false);
  TypeStatutEleve statut{};
  IPtr<IResultat> erreur;
  net->ConvertirDepuisNet(stocke, statut, erreur, 0);
  EXPECT_FALSE(erreur);
  EXPECT_EQ(statut.Ident, 9u);
  EXPECT_EQ(statut.LibelleLong, u"Apprenti");
  EXPECT_EQ(statut.LibelleCourt, u"APP");
  // A code of three characters reads whole.
  EXPECT_EQ(statut.CodeSconet, u"123");
}

TEST(NetTableTrv_StatutEleve, EnregistrementAvant20) {
  auto base = NouvelleBaseXiTrvEssai();
  auto net = Mapping<TNetStatutEleveTrvAvant20_0_0>(base.get(), base->XiStatutEleve(), u"STATUTELEVE");
  TypeNetStatutEleveTrvAvant20_0_0 stocke{};
  stocke.Ident = 3;
  stocke.LibelleLong = u"Long";
  stocke.LibelleCourt = u"Court";
  stocke.CodeSconet = u"12";
  TypeStatutEleve statut{};
  IPtr<IResultat> erreur;
  net->ConvertirDepuisNet(stocke, statut, erreur, 0);
  EXPECT_EQ(statut.LibelleLong, u"Long");
  EXPECT_EQ(statut.LibelleCourt, u"Court");
  EXPECT_EQ(statut.CodeSconet, u"12");
  stocke.CodeSconet.FLongueur = 3;
  EXPECT_THROW(net->ConvertirDepuisNet(stocke, statut, erreur, 0), Exception);
}

TEST(NetTableTrv_StatutEleve, ChoixDuFormat) {
  EXPECT_EQ(StatutEleveEssaiClasse(PMK_VIRAMEL, {10, 2, 0, 0}), TNetStatutEleveAvantTarvik::StaticClass());
  EXPECT_EQ(StatutEleveEssaiClasse(PMK_VIRAMEL, {11, 0, 0, 0}), TNetStatutEleveTrvAvant20_0_0::StaticClass());
  EXPECT_EQ(StatutEleveEssaiClasse(PMK_VIRAMEL, {9, 0, 0, 0}), nullptr);
  EXPECT_EQ(StatutEleveEssaiClasse(PMK_QEL, {15, 0, 0, 0}), TNetStatutEleveTrvAvant20_0_0::StaticClass());
  EXPECT_EQ(StatutEleveEssaiClasse(PMK_TARVIK, {20, 0, 0, 0}), TNetStatutEleve::StaticClass());
}

}  // namespace NetTableTrv_StatutEleveTest
