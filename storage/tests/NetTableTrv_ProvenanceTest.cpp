#include "storage/people/NetTableTrv_Provenance.h"

#include <gtest/gtest.h>

#include <string>

#include "base/tests/BaseXiTrvEssai.h"
#include "storage/tests/NetBaseStockageEssai.h"
#include "storage/tests/NetTableEssai.h"

namespace NetTableTrv_ProvenanceTest {

using namespace NetTableEssai;

namespace {

std::string ProvenanceEssaiAnsi(const std::string& ATexte, size_t N) {
  std::string hexa = Hexa({static_cast<uint8_t>(ATexte.size())});
  hexa += Hexa(std::vector<uint8_t>(ATexte.begin(), ATexte.end()));
  hexa += std::string(2 * (N - ATexte.size()), '0');
  return hexa;
}

TClass ProvenanceEssaiClasse(TypeProduitMorvaneKelsa AProduit, std::initializer_list<uint8_t> AVersion) {
  TContexteStockageEssai contexte;
  contexte.Base->FInstancier = [](TNetBase* ANetBase) { TInstanciateurProvenance::Instancier(ANetBase); };
  contexte.Base->Ouvrir(AProduit, AVersion);
  TNetXi* net = contexte.Base->GetNetXiParNom(u"PROVENANCE");
  return net != nullptr ? net->ClassType() : nullptr;
}

}  // namespace

TEST(NetTableTrv_Provenance, EnregistrementCourantOctets) {
  auto base = NouvelleBaseXiTrvEssai();
  auto net = Mapping<TNetProvenance>(base.get(), base->XiProvenance(), u"PROVENANCE");
  const TypeProvenance provenance{9, u"Collège", u"CLG", u"1"};
  const std::string hexa = "09000000" "08000000" "436F6C6CC3A86765" "03000000" "434C47" "01000000" "31";
  EXPECT_EQ(Ecrire(*net, provenance), hexa);
  const auto lu = Lire<TypeProvenance>(*net, hexa);
  EXPECT_EQ(lu.Ident, 9u);
  EXPECT_EQ(lu.LibelleLong, u"Collège");
  EXPECT_EQ(lu.LibelleCourt, u"CLG");
  EXPECT_EQ(lu.CodeSconet, u"1");
}

TEST(NetTableTrv_Provenance, EnregistrementBrutAvantTarvik) {
  auto base = NouvelleBaseXiTrvEssai();
  auto net = Mapping<TNetProvenanceAvantTarvik>(base.get(), base->XiProvenance(), u"PROVENANCE");
  // "Collège" in code page 1252 (E8 for the accent).
  const std::string hexa = "0B000000" "07436F6C6CE86765" + std::string(2 * 33, '0') + ProvenanceEssaiAnsi("CLG", 10) +
                           ProvenanceEssaiAnsi("2", 3);
  ASSERT_EQ(hexa.size(), 120u);
  const auto stocke = ChaineCourteEssai::LireStocke<TypeNetProvenanceAvantTarvik>(
      &TypeInfo_TypeNetProvenanceAvantTarvik, hexa, false);
  TypeProvenance provenance{};
  IPtr<IResultat> erreur;
  net->ConvertirDepuisNet(stocke, provenance, erreur, 0);
  EXPECT_FALSE(erreur);
  EXPECT_EQ(provenance.Ident, 11u);
  EXPECT_EQ(provenance.LibelleLong, u"Collège");
  EXPECT_EQ(provenance.LibelleCourt, u"CLG");
  EXPECT_EQ(provenance.CodeSconet, u"2");
}

TEST(NetTableTrv_Provenance, EnregistrementAvant2000) {
  auto base = NouvelleBaseXiTrvEssai();
  auto net = Mapping<TNetProvenanceTrvAvant2000>(base.get(), base->XiProvenance(), u"PROVENANCE");
  TypeNetProvenanceTrvAvant2000 stocke{};
  stocke.Ident = 12;
  stocke.LibelleLong = u"Lycée";
  stocke.LibelleCourt = u"LYC";
  stocke.CodeSconet = u"3";
  TypeProvenance provenance{};
  IPtr<IResultat> erreur;
  net->ConvertirDepuisNet(stocke, provenance, erreur, 0);
  EXPECT_EQ(provenance.LibelleLong, u"Lycée");
  EXPECT_EQ(provenance.LibelleCourt, u"LYC");
  EXPECT_EQ(provenance.CodeSconet, u"3");
  stocke.CodeSconet.FLongueur = 2;
  EXPECT_THROW(net->ConvertirDepuisNet(stocke, provenance, erreur, 0), Exception);
}

TEST(NetTableTrv_Provenance, ChoixDuFormat) {
  EXPECT_EQ(ProvenanceEssaiClasse(PMK_VIRAMEL, {9, 0, 0, 0}), nullptr);
  EXPECT_EQ(ProvenanceEssaiClasse(PMK_VIRAMEL, {10, 2, 0, 0}), TNetProvenanceAvantTarvik::StaticClass());
  EXPECT_EQ(ProvenanceEssaiClasse(PMK_VIRAMEL, {11, 0, 0, 0}), TNetProvenanceTrvAvant2000::StaticClass());
  EXPECT_EQ(ProvenanceEssaiClasse(PMK_QEL, {10, 0, 0, 0}), TNetProvenanceTrvAvant2000::StaticClass());
  EXPECT_EQ(ProvenanceEssaiClasse(PMK_QEL, {20, 0, 0, 0}), TNetProvenance::StaticClass());
  EXPECT_EQ(ProvenanceEssaiClasse(PMK_TARVIK, {20, 0, 0, 0}), TNetProvenance::StaticClass());
}

}  // namespace NetTableTrv_ProvenanceTest
