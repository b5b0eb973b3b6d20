#include <gtest/gtest.h>

#include <string>

#include "base/tests/BaseXiTrvEssai.h"
#include "storage/forecast/NetTableTrv_RelationStructureServiceClassePrev.h"
#include "storage/tests/NetBaseStockageEssai.h"
#include "storage/tests/NetTableEssai.h"
#include "tables/reference/tests/LignesEssai.h"
#include "tables/forecast/TableTrv_ServicePrevisionnel.h"
#include "tables/forecast/TableTrv_StructureClassePrev.h"

namespace NetTableTrv_RelationStructureServiceClassePrevTest {

using namespace NetTableEssai;

namespace {

TClass RelationStructureServiceClassePrevEssaiClasse(TypeProduitMorvaneKelsa AProduit, uint8_t AMajeur) {
  TContexteStockageEssai contexte;
  contexte.Base->FInstancier = [](TNetBase* ANetBase) {
    TInstanciateurRelationStructureServiceClassePrev::Instancier(ANetBase);
  };
  contexte.Base->Ouvrir(AProduit, {AMajeur, 0, 0, 0});
  TNetXi* net = contexte.Base->GetNetXiParNom(u"RELATIONSTRUCTURESERVICECLASSEPREV");
  return net != nullptr ? net->ClassType() : nullptr;
}

}  // namespace

TEST(NetTableTrv_RelationStructureServiceClassePrev, EnregistrementOctets) {
  auto base = NouvelleBaseXiTrvEssai();
  TypeStructureClassePrev ligne1{};
  const uint32_t numero1 = CreerLigne(*base->XiStructureClassePrev(), ligne1);
  TypeServicePrevisionnel ligne2{};
  const uint32_t numero2 = CreerLigne(*base->XiServicePrevisionnel(), ligne2);
  auto net = Mapping<TNetRelationStructureServiceClassePrev>(base.get(), base->XiRelationStructureServiceClassePrev(),
                                                             u"RELATIONSTRUCTURESERVICECLASSEPREV");
  TypeRelationStructureServiceClassePrev relation{};
  relation.Ident = 0x1234;
  relation.NumeroStructure = numero1;
  relation.NumeroService = numero2;
  const std::string hexa = "34120000" + Hexa32(ligne1.Ident) + Hexa32(ligne2.Ident);
  EXPECT_EQ(Ecrire(*net, relation), hexa);
  const auto lu = Lire<TypeRelationStructureServiceClassePrev>(*net, hexa);
  EXPECT_EQ(lu.Ident, 0x1234u);
  EXPECT_EQ(lu.NumeroStructure, numero1);
  EXPECT_EQ(lu.NumeroService, numero2);
}

TEST(NetTableTrv_RelationStructureServiceClassePrev, ReferencesObligatoires) {
  auto base = NouvelleBaseXiTrvEssai();
  auto net = Mapping<TNetRelationStructureServiceClassePrev>(base.get(), base->XiRelationStructureServiceClassePrev(),
                                                             u"RELATIONSTRUCTURESERVICECLASSEPREV");
  TypeNetRelationStructureServiceClassePrev stocke{};
  stocke.Ident = 4;
  stocke.IdentStructure = 777;
  TypeRelationStructureServiceClassePrev relation{};
  IPtr<IResultat> erreur;
  net->ConvertirDepuisNet(stocke, relation, erreur, 0);
  const std::string messages = Messages(erreur);
  EXPECT_EQ(relation.NumeroStructure, 0u);
  EXPECT_EQ(relation.NumeroService, 0u);
  EXPECT_NE(messages.find("Article inexistant TXiStructureClassePrev - IDENT = 777"), std::string::npos) << messages;
  EXPECT_NE(messages.find("Article inexistant TXiServicePrevisionnel - IDENT = 0"), std::string::npos) << messages;
  TypeNetRelationStructureServiceClassePrev ecrit{};
  net->ConvertirVersNet(relation, ecrit, erreur, 1, 0);
  EXPECT_NE(Messages(erreur).find("Article inexistant TXiStructureClassePrev - Numero = 0"), std::string::npos)
      << Messages(erreur);
}

TEST(NetTableTrv_RelationStructureServiceClassePrev, ChoixDuFormat) {
  EXPECT_EQ(RelationStructureServiceClassePrevEssaiClasse(PMK_TARVIK, 19), nullptr);
  EXPECT_EQ(RelationStructureServiceClassePrevEssaiClasse(PMK_TARVIK, 20),
            TNetRelationStructureServiceClassePrev::StaticClass());
  EXPECT_EQ(RelationStructureServiceClassePrevEssaiClasse(PMK_VIRAMEL, 19), nullptr);
  EXPECT_EQ(RelationStructureServiceClassePrevEssaiClasse(PMK_QEL, 12),
            TNetRelationStructureServiceClassePrev::StaticClass());
}

}  // namespace NetTableTrv_RelationStructureServiceClassePrevTest
