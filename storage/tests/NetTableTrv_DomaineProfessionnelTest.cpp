#include <gtest/gtest.h>

#include <string>

#include "base/tests/BaseXiTrvEssai.h"
#include "storage/internships/NetTableTrv_DomaineProfessionnel.h"
#include "storage/tests/NetBaseStockageEssai.h"
#include "storage/tests/NetTableEssai.h"

namespace NetTableTrv_DomaineProfessionnelTest {

using namespace NetTableEssai;

namespace {

TClass DomaineProfessionnelEssaiClasse(TypeProduitMorvaneKelsa AProduit, uint8_t AMajeur) {
  TContexteStockageEssai contexte;
  contexte.Base->FInstancier = [](TNetBase* ANetBase) { TInstanciateurDomaineProfessionnel::Instancier(ANetBase); };
  contexte.Base->Ouvrir(AProduit, {AMajeur, 0, 0, 0});
  TNetXi* net = contexte.Base->GetNetXiParNom(u"DOMAINEPROFESSIONNEL");
  return net != nullptr ? net->ClassType() : nullptr;
}

}  // namespace

TEST(NetTableTrv_DomaineProfessionnel, EnregistrementCourantOctets) {
  auto base = NouvelleBaseXiTrvEssai();
  auto net = Mapping<TNetDomaineProfessionnel>(base.get(), base->XiDomaineProfessionnel(), u"DOMAINEPROFESSIONNEL");
  TypeDomaineProfessionnel domaine{};
  domaine.Ident = 6;
  domaine.Libelle = u"Bois";
  const std::string hexa =
      "06000000"
      "04000000"
      "426F6973";
  EXPECT_EQ(Ecrire(*net, domaine), hexa);
  EXPECT_EQ(Lire<TypeDomaineProfessionnel>(*net, hexa).Libelle, u"Bois");
}

TEST(NetTableTrv_DomaineProfessionnel, EnregistrementsAnciensOctets) {
  auto base = NouvelleBaseXiTrvEssai();
  const std::string vlmHexa =
      "02000000"
      "04"
      "426F6973" +
      std::string(2 * 43, '0');
  ASSERT_EQ(vlmHexa.size(), 2u * 52);
  const auto vlmStocke = ChaineCourteEssai::LireStocke<TypeNetDomaineProfessionnelVLMAvant11_0_0>(
      &TypeInfo_TypeNetDomaineProfessionnelVLMAvant11_0_0, vlmHexa, false);
  auto vlm = Mapping<TNetDomaineProfessionnelVLMAvant11_0_0>(base.get(), base->XiDomaineProfessionnel(),
                                                             u"DOMAINEPROFESSIONNEL");
  TypeDomaineProfessionnel domaine{};
  IPtr<IResultat> erreur;
  vlm->ConvertirDepuisNet(vlmStocke, domaine, erreur, 0);
  EXPECT_EQ(domaine.Ident, 2u);
  EXPECT_EQ(domaine.Libelle, u"Bois");
  const std::string trvHexa =
      "03000000"
      "0300" +
      ChaineCourteEssai::Utf16("Fer", 42);
  ASSERT_EQ(trvHexa.size(), 2u * 96);
  auto trvStocke = ChaineCourteEssai::LireStocke<TypeNetDomaineProfessionnelTrvAvant2000>(
      &TypeInfo_TypeNetDomaineProfessionnelTrvAvant2000, trvHexa, false);
  auto trv = Mapping<TNetDomaineProfessionnelTrvAvant2000>(base.get(), base->XiDomaineProfessionnel(),
                                                           u"DOMAINEPROFESSIONNEL");
  trv->ConvertirDepuisNet(trvStocke, domaine, erreur, 0);
  EXPECT_EQ(domaine.Ident, 3u);
  EXPECT_EQ(domaine.Libelle, u"Fer");
  trvStocke.Libelle.FLongueur = 46;
  EXPECT_THROW(trv->ConvertirDepuisNet(trvStocke, domaine, erreur, 0), Exception);
}

TEST(NetTableTrv_DomaineProfessionnel, ChoixDuFormat) {
  EXPECT_EQ(DomaineProfessionnelEssaiClasse(PMK_VIRAMEL, 9), nullptr);
  EXPECT_EQ(DomaineProfessionnelEssaiClasse(PMK_VIRAMEL, 10), TNetDomaineProfessionnelVLMAvant11_0_0::StaticClass());
  EXPECT_EQ(DomaineProfessionnelEssaiClasse(PMK_VIRAMEL, 11), TNetDomaineProfessionnelTrvAvant2000::StaticClass());
  EXPECT_EQ(DomaineProfessionnelEssaiClasse(PMK_QEL, 16), TNetDomaineProfessionnelTrvAvant2000::StaticClass());
  EXPECT_EQ(DomaineProfessionnelEssaiClasse(PMK_TARVIK, 20), TNetDomaineProfessionnel::StaticClass());
}

}  // namespace NetTableTrv_DomaineProfessionnelTest
