#include <gtest/gtest.h>

#include <string>

#include "base/tests/BaseXiTrvEssai.h"
#include "storage/communication/NetTableTrv_InternetRelationRepasAliment.h"
#include "storage/common/TypeNetCommande.h"
#include "storage/tests/NetBaseStockageEssai.h"
#include "storage/tests/NetTableEssai.h"
#include "tables/communication/TableTrv_InternetAliment.h"
#include "tables/communication/TableTrv_InternetRepas.h"
#include "tables/reference/tests/LignesEssai.h"

namespace NetTableTrv_InternetRelationRepasAlimentTest {

using namespace NetTableEssai;

namespace {

TClass InternetRelationRepasAlimentEssaiClasse(TypeProduitMorvaneKelsa AProduit, uint8_t AMajeur) {
  TContexteStockageEssai contexte;
  contexte.Base->FInstancier = [](TNetBase* ANetBase) {
    TInstanciateurInternetRelationRepasAliment::Instancier(ANetBase);
  };
  contexte.Base->Ouvrir(AProduit, {AMajeur, 0, 0, 0});
  TNetXi* net = contexte.Base->GetNetXiParNom(u"INTERNETRELATIONREPASALIMENT");
  return net != nullptr ? net->ClassType() : nullptr;
}

}  // namespace

TEST(NetTableTrv_InternetRelationRepasAliment, EnregistrementOctets) {
  auto base = NouvelleBaseXiTrvEssai();
  TypeInternetRepas repas{};
  const uint32_t numeroRepas = CreerLigne(*base->XiInternetRepas(), repas);
  TypeInternetAliment aliment{};
  const uint32_t numeroAliment = CreerLigne(*base->XiInternetAliment(), aliment);
  auto net = Mapping<TNetInternetRelationRepasAliment>(base.get(), base->XiInternetRelationRepasAliment(),
                                                       u"INTERNETRELATIONREPASALIMENT");
  TypeInternetRelationRepasAliment relation{};
  relation.Ident = 8;
  relation.NumeroInternetRepas = numeroRepas;
  relation.NumeroInternetAliment = numeroAliment;
  const std::string hexa = "08000000" + Hexa32(repas.Ident) + Hexa32(aliment.Ident);
  EXPECT_EQ(Ecrire(*net, relation), hexa);
  const auto lu = Lire<TypeInternetRelationRepasAliment>(*net, hexa);
  EXPECT_EQ(lu.NumeroInternetRepas, numeroRepas);
  EXPECT_EQ(lu.NumeroInternetAliment, numeroAliment);
}

TEST(NetTableTrv_InternetRelationRepasAliment, SuppressionNeConvertitRien) {
  auto base = NouvelleBaseXiTrvEssai();
  auto net = Mapping<TNetInternetRelationRepasAliment>(base.get(), base->XiInternetRelationRepasAliment(),
                                                       u"INTERNETRELATIONREPASALIMENT");
  auto ancien = Mapping<TNetInternetRelationRepasAlimentVLMAvant11_0_0>(
      base.get(), base->XiInternetRelationRepasAliment(), u"INTERNETRELATIONREPASALIMENT");
  const uint8_t suppression = GenreDeNetCommande(TypeNetCommande::S);
  TypeNetInternetRelationRepasAliment stocke{};
  stocke.Ident = 5;
  stocke.IdentInternetRepas = 77;
  stocke.IdentInternetAliment = 78;
  TypeInternetRelationRepasAliment relation{};
  relation.Ident = 1;
  IPtr<IResultat> erreur;
  net->ConvertirDepuisNet(stocke, relation, erreur, suppression);
  EXPECT_FALSE(erreur);
  EXPECT_EQ(relation.Ident, 1u);
  ancien->ConvertirDepuisNet(stocke, relation, erreur, suppression);
  EXPECT_FALSE(erreur);
  EXPECT_EQ(relation.Ident, 1u);
  relation.NumeroInternetRepas = 3;
  TypeNetInternetRelationRepasAliment ecrit{};
  net->ConvertirVersNet(relation, ecrit, erreur, 1, suppression);
  EXPECT_FALSE(erreur);
  EXPECT_EQ(ecrit.Ident, 0u);
  // A creation reports both missing references, in either format.
  ancien->ConvertirDepuisNet(stocke, relation, erreur, 0);
  const std::string messages = Messages(erreur);
  EXPECT_EQ(relation.Ident, 5u);
  EXPECT_NE(messages.find("Article inexistant TXiInternetRepas - IDENT = 77"), std::string::npos) << messages;
  EXPECT_NE(messages.find("Article inexistant TXiInternetAliment - IDENT = 78"), std::string::npos) << messages;
}

TEST(NetTableTrv_InternetRelationRepasAliment, ChoixDuFormat) {
  EXPECT_EQ(InternetRelationRepasAlimentEssaiClasse(PMK_VIRAMEL, 10),
            TNetInternetRelationRepasAlimentVLMAvant11_0_0::StaticClass());
  EXPECT_EQ(InternetRelationRepasAlimentEssaiClasse(PMK_VIRAMEL, 11), TNetInternetRelationRepasAliment::StaticClass());
  EXPECT_EQ(InternetRelationRepasAlimentEssaiClasse(PMK_QEL, 15), nullptr);
  EXPECT_EQ(InternetRelationRepasAlimentEssaiClasse(PMK_QEL, 16), TNetInternetRelationRepasAliment::StaticClass());
  EXPECT_EQ(InternetRelationRepasAlimentEssaiClasse(PMK_TARVIK, 19), nullptr);
}

}  // namespace NetTableTrv_InternetRelationRepasAlimentTest
