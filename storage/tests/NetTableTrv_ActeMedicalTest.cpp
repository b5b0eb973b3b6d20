#include <gtest/gtest.h>

#include <string>

#include "base/tests/BaseXiTrvEssai.h"
#include "storage/school-life/NetTableTrv_ActeMedical.h"
#include "storage/tests/NetBaseStockageEssai.h"
#include "storage/tests/NetTableEssai.h"

namespace NetTableTrv_ActeMedicalTest {

using namespace NetTableEssai;

namespace {

TClass ActeMedicalEssaiClasse(TypeProduitMorvaneKelsa AProduit, uint8_t AMajeur) {
  TContexteStockageEssai contexte;
  contexte.Base->FInstancier = [](TNetBase* ANetBase) { TInstanciateurActeMedical::Instancier(ANetBase); };
  contexte.Base->Ouvrir(AProduit, {AMajeur, 0, 0, 0});
  TNetXi* net = contexte.Base->GetNetXiParNom(u"ACTEMEDICAL");
  return net != nullptr ? net->ClassType() : nullptr;
}

}  // namespace

TEST(NetTableTrv_ActeMedical, EnregistrementCourantOctets) {
  auto base = NouvelleBaseXiTrvEssai();
  auto net = Mapping<TNetActeMedical>(base.get(), base->XiActeMedical(), u"ACTEMEDICAL");
  TypeActeMedical acte{};
  acte.Ident = 0x21;
  acte.Libelle = u"Soin";
  const std::string hexa =
      "21000000"
      "04000000"
      "536F696E";
  EXPECT_EQ(Ecrire(*net, acte), hexa);
  const auto lu = Lire<TypeActeMedical>(*net, hexa);
  EXPECT_EQ(lu.Ident, 0x21u);
  EXPECT_EQ(lu.Libelle, u"Soin");
}

TEST(NetTableTrv_ActeMedical, EnregistrementsAnciens) {
  auto base = NouvelleBaseXiTrvEssai();
  // Grades product below 11: 48 bytes, a single-byte label.
  auto vlm = Mapping<TNetActeMedicalVLMAvant11_0_0>(base.get(), base->XiActeMedical(), u"ACTEMEDICAL");
  std::string hexa =
      "0A000000"
      "05"
      "50616E7365" +
      std::string(2 * 38, '0');
  ASSERT_EQ(hexa.size(), 2u * 48);
  const auto stockeVlm = ChaineCourteEssai::LireStocke<TypeNetActeMedicalVLMAvant11_0_0>(
      &TypeInfo_TypeNetActeMedicalVLMAvant11_0_0, hexa, false);
  TypeActeMedical acte{};
  IPtr<IResultat> erreur;
  vlm->ConvertirDepuisNet(stockeVlm, acte, erreur, 0);
  EXPECT_EQ(acte.Ident, 10u);
  EXPECT_EQ(acte.Libelle, u"Panse");
  // Every product below 20: 86 bytes, a wide label.
  auto trv = Mapping<TNetActeMedicalTrvAvant20_0_0>(base.get(), base->XiActeMedical(), u"ACTEMEDICAL");
  hexa =
      "0B000000"
      "0200" +
      ChaineCourteEssai::Utf16("Oe", 38);
  ASSERT_EQ(hexa.size(), 2u * 86);
  auto stockeTrv = ChaineCourteEssai::LireStocke<TypeNetActeMedicalTrvAvant20_0_0>(
      &TypeInfo_TypeNetActeMedicalTrvAvant20_0_0, hexa, false);
  trv->ConvertirDepuisNet(stockeTrv, acte, erreur, 0);
  EXPECT_EQ(acte.Ident, 11u);
  EXPECT_EQ(acte.Libelle, u"Oe");
  // A stored length above the capacity stops the reading.
  stockeTrv.Libelle.FLongueur = 41;
  EXPECT_THROW(trv->ConvertirDepuisNet(stockeTrv, acte, erreur, 0), Exception);
}

TEST(NetTableTrv_ActeMedical, ChoixDuFormat) {
  EXPECT_EQ(ActeMedicalEssaiClasse(PMK_VIRAMEL, 9), nullptr);
  EXPECT_EQ(ActeMedicalEssaiClasse(PMK_VIRAMEL, 10), TNetActeMedicalVLMAvant11_0_0::StaticClass());
  EXPECT_EQ(ActeMedicalEssaiClasse(PMK_VIRAMEL, 11), TNetActeMedicalTrvAvant20_0_0::StaticClass());
  EXPECT_EQ(ActeMedicalEssaiClasse(PMK_QEL, 15), nullptr);
  EXPECT_EQ(ActeMedicalEssaiClasse(PMK_QEL, 16), TNetActeMedicalTrvAvant20_0_0::StaticClass());
  EXPECT_EQ(ActeMedicalEssaiClasse(PMK_TARVIK, 19), nullptr);
  EXPECT_EQ(ActeMedicalEssaiClasse(PMK_TARVIK, 20), TNetActeMedical::StaticClass());
  EXPECT_EQ(ActeMedicalEssaiClasse(PMK_VIRAMEL, 20), TNetActeMedical::StaticClass());
}

}  // namespace NetTableTrv_ActeMedicalTest
