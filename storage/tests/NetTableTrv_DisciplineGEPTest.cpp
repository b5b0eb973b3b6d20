#include <gtest/gtest.h>

#include <string>

#include "base/tests/BaseXiTrvEssai.h"
#include "storage/administrative-import/NetTableTrv_DisciplineGEP.h"
#include "storage/tests/NetBaseStockageEssai.h"
#include "storage/tests/NetTableEssai.h"

namespace NetTableTrv_DisciplineGEPTest {

using namespace NetTableEssai;

namespace {

TClass DisciplineGEPEssaiClasse(TypeProduitMorvaneKelsa AProduit, uint8_t AMajeur) {
  TContexteStockageEssai contexte;
  contexte.Base->FInstancier = [](TNetBase* ANetBase) { TInstanciateurDisciplineGEP::Instancier(ANetBase); };
  contexte.Base->Ouvrir(AProduit, {AMajeur, 0, 0, 0});
  TNetXi* net = contexte.Base->GetNetXiParNom(u"DISCIPLINEGEP");
  return net != nullptr ? net->ClassType() : nullptr;
}

}  // namespace

TEST(NetTableTrv_DisciplineGEP, EnregistrementCourantOctets) {
  auto base = NouvelleBaseXiTrvEssai();
  auto net = Mapping<TNetDisciplineGEP>(base.get(), base->XiDisciplineGEP(), u"DISCIPLINEGEP");
  TypeDisciplineGEP discipline{};
  discipline.Ident = 1;
  discipline.Nom = u"L1";
  discipline.Libelle = u"";
  const std::string hexa =
      "01000000"
      "02000000"
      "4C31"
      "00000000";
  EXPECT_EQ(Ecrire(*net, discipline), hexa);
  EXPECT_EQ(Lire<TypeDisciplineGEP>(*net, hexa).Nom, u"L1");
}

TEST(NetTableTrv_DisciplineGEP, EnregistrementsAnciensOctets) {
  auto base = NouvelleBaseXiTrvEssai();
  const std::string commun =
      "03000000"
      "0200" +
      ChaineCourteEssai::Utf16("L1", 3) + "0400" + ChaineCourteEssai::Utf16("Lett", 6);
  ASSERT_EQ(commun.size(), 2u * 38);
  const auto trvStocke = ChaineCourteEssai::LireStocke<TypeNetDisciplineGEPTrvAvant2000>(
      &TypeInfo_TypeNetDisciplineGEPTrvAvant2000, commun, false);
  const auto qelStocke = ChaineCourteEssai::LireStocke<TypeNetDisciplineGEPQELAvant1600>(
      &TypeInfo_TypeNetDisciplineGEPQELAvant1600, commun + "01", false);
  auto trv = Mapping<TNetDisciplineGEPTrvAvant2000>(base.get(), base->XiDisciplineGEP(), u"DISCIPLINEGEP");
  auto qel = Mapping<TNetDisciplineGEPQELAvant1600>(base.get(), base->XiDisciplineGEP(), u"DISCIPLINEGEP");
  TypeDisciplineGEP discipline{};
  IPtr<IResultat> erreur;
  trv->ConvertirDepuisNet(trvStocke, discipline, erreur, 0);
  EXPECT_EQ(discipline.Ident, 3u);
  EXPECT_EQ(discipline.Nom, u"L1");
  EXPECT_EQ(discipline.Libelle, u"Lett");
  TypeDisciplineGEP autre{};
  qel->ConvertirDepuisNet(qelStocke, autre, erreur, 0);
  EXPECT_EQ(autre.Nom, u"L1");
  EXPECT_EQ(autre.Libelle, u"Lett");
}

TEST(NetTableTrv_DisciplineGEP, ChoixDuFormat) {
  EXPECT_EQ(DisciplineGEPEssaiClasse(PMK_QEL, 15), TNetDisciplineGEPQELAvant1600::StaticClass());
  EXPECT_EQ(DisciplineGEPEssaiClasse(PMK_QEL, 16), TNetDisciplineGEPTrvAvant2000::StaticClass());
  EXPECT_EQ(DisciplineGEPEssaiClasse(PMK_VIRAMEL, 11), nullptr);
  EXPECT_EQ(DisciplineGEPEssaiClasse(PMK_VIRAMEL, 12), TNetDisciplineGEPTrvAvant2000::StaticClass());
  EXPECT_EQ(DisciplineGEPEssaiClasse(PMK_TARVIK, 20), TNetDisciplineGEP::StaticClass());
}

}  // namespace NetTableTrv_DisciplineGEPTest
