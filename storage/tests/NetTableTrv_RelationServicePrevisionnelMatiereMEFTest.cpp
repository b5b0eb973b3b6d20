#include <gtest/gtest.h>

#include <string>

#include "base/tests/BaseXiTrvEssai.h"
#include "storage/forecast/NetTableTrv_RelationServicePrevisionnelMatiereMEF.h"
#include "storage/tests/NetBaseStockageEssai.h"
#include "storage/tests/NetTableEssai.h"
#include "tables/reference/tests/LignesEssai.h"
#include "tables/forecast/TableTrv_RelationMatiereMEF.h"
#include "tables/forecast/TableTrv_ServicePrevisionnel.h"

namespace NetTableTrv_RelationServicePrevisionnelMatiereMEFTest {

using namespace NetTableEssai;

namespace {

TClass RelationServicePrevisionnelMatiereMEFEssaiClasse(TypeProduitMorvaneKelsa AProduit, uint8_t AMajeur) {
  TContexteStockageEssai contexte;
  contexte.Base->FInstancier = [](TNetBase* ANetBase) {
    TInstanciateurRelationServicePrevisionnelMatiereMEF::Instancier(ANetBase);
  };
  contexte.Base->Ouvrir(AProduit, {AMajeur, 0, 0, 0});
  TNetXi* net = contexte.Base->GetNetXiParNom(u"RELATIONSERVICEPREVISIONNELMATIEREMEF");
  return net != nullptr ? net->ClassType() : nullptr;
}

}  // namespace

TEST(NetTableTrv_RelationServicePrevisionnelMatiereMEF, EnregistrementOctets) {
  auto base = NouvelleBaseXiTrvEssai();
  TypeServicePrevisionnel ligne1{};
  const uint32_t numero1 = CreerLigne(*base->XiServicePrevisionnel(), ligne1);
  TypeRelationMatiereMEF ligne2{};
  const uint32_t numero2 = CreerLigne(*base->XiRelationMatiereMEF(), ligne2);
  auto net = Mapping<TNetRelationServicePrevisionnelMatiereMEF>(
      base.get(), base->XiRelationServicePrevisionnelMatiereMEF(), u"RELATIONSERVICEPREVISIONNELMATIEREMEF");
  TypeRelationServicePrevisionnelMatiereMEF relation{};
  relation.Ident = 0x1234;
  relation.NumeroServicePrev = numero1;
  relation.NumeroRelationMatiereMEF = numero2;
  const std::string hexa = "34120000" + Hexa32(ligne1.Ident) + Hexa32(ligne2.Ident);
  EXPECT_EQ(Ecrire(*net, relation), hexa);
  const auto lu = Lire<TypeRelationServicePrevisionnelMatiereMEF>(*net, hexa);
  EXPECT_EQ(lu.Ident, 0x1234u);
  EXPECT_EQ(lu.NumeroServicePrev, numero1);
  EXPECT_EQ(lu.NumeroRelationMatiereMEF, numero2);
}

TEST(NetTableTrv_RelationServicePrevisionnelMatiereMEF, ReferencesObligatoires) {
  auto base = NouvelleBaseXiTrvEssai();
  auto net = Mapping<TNetRelationServicePrevisionnelMatiereMEF>(
      base.get(), base->XiRelationServicePrevisionnelMatiereMEF(), u"RELATIONSERVICEPREVISIONNELMATIEREMEF");
  TypeNetRelationServicePrevisionnelMatiereMEF stocke{};
  stocke.Ident = 4;
  stocke.IdentServicePrev = 777;
  TypeRelationServicePrevisionnelMatiereMEF relation{};
  IPtr<IResultat> erreur;
  net->ConvertirDepuisNet(stocke, relation, erreur, 0);
  const std::string messages = Messages(erreur);
  EXPECT_EQ(relation.NumeroServicePrev, 0u);
  EXPECT_EQ(relation.NumeroRelationMatiereMEF, 0u);
  EXPECT_NE(messages.find("Article inexistant TXiServicePrevisionnel - IDENT = 777"), std::string::npos) << messages;
  EXPECT_NE(messages.find("Article inexistant TXiRelationMatiereMEF - IDENT = 0"), std::string::npos) << messages;
  TypeNetRelationServicePrevisionnelMatiereMEF ecrit{};
  net->ConvertirVersNet(relation, ecrit, erreur, 1, 0);
  EXPECT_NE(Messages(erreur).find("Article inexistant TXiServicePrevisionnel - Numero = 0"), std::string::npos)
      << Messages(erreur);
}

TEST(NetTableTrv_RelationServicePrevisionnelMatiereMEF, ChoixDuFormat) {
  EXPECT_EQ(RelationServicePrevisionnelMatiereMEFEssaiClasse(PMK_TARVIK, 19), nullptr);
  EXPECT_EQ(RelationServicePrevisionnelMatiereMEFEssaiClasse(PMK_TARVIK, 20),
            TNetRelationServicePrevisionnelMatiereMEF::StaticClass());
  EXPECT_EQ(RelationServicePrevisionnelMatiereMEFEssaiClasse(PMK_VIRAMEL, 19), nullptr);
  EXPECT_EQ(RelationServicePrevisionnelMatiereMEFEssaiClasse(PMK_QEL, 12),
            TNetRelationServicePrevisionnelMatiereMEF::StaticClass());
}

}  // namespace NetTableTrv_RelationServicePrevisionnelMatiereMEFTest
