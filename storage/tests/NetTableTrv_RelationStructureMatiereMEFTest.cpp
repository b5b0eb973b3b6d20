#include <gtest/gtest.h>

#include <string>

#include "base/tests/BaseXiTrvEssai.h"
#include "storage/forecast/NetTableTrv_RelationStructureMatiereMEF.h"
#include "storage/tests/NetBaseStockageEssai.h"
#include "storage/tests/NetTableEssai.h"
#include "tables/reference/tests/LignesEssai.h"
#include "tables/forecast/TableTrv_RelationMatiereMEF.h"
#include "tables/forecast/TableTrv_StructurePRV.h"

namespace NetTableTrv_RelationStructureMatiereMEFTest {

using namespace NetTableEssai;

namespace {

TClass RelationStructureMatiereMEFEssaiClasse(TypeProduitMorvaneKelsa AProduit, uint8_t AMajeur) {
  TContexteStockageEssai contexte;
  contexte.Base->FInstancier = [](TNetBase* ANetBase) {
    TInstanciateurRelationStructureMatiereMEF::Instancier(ANetBase);
  };
  contexte.Base->Ouvrir(AProduit, {AMajeur, 0, 0, 0});
  TNetXi* net = contexte.Base->GetNetXiParNom(u"RELATIONSTRUCTUREMATIEREMEF");
  return net != nullptr ? net->ClassType() : nullptr;
}

}  // namespace

TEST(NetTableTrv_RelationStructureMatiereMEF, EnregistrementOctets) {
  auto base = NouvelleBaseXiTrvEssai();
  TypeStructurePRV ligne1{};
  const uint32_t numero1 = CreerLigne(*base->XiStructurePRV(), ligne1);
  TypeRelationMatiereMEF ligne2{};
  const uint32_t numero2 = CreerLigne(*base->XiRelationMatiereMEF(), ligne2);
  auto net = Mapping<TNetRelationStructureMatiereMEF>(base.get(), base->XiRelationStructureMatiereMEF(),
                                                      u"RELATIONSTRUCTUREMATIEREMEF");
  TypeRelationStructureMatiereMEF relation{};
  relation.Ident = 0x1234;
  relation.NumeroStructure = numero1;
  relation.NumeroRelationMatiereMEF = numero2;
  const std::string hexa = "34120000" + Hexa32(ligne1.Ident) + Hexa32(ligne2.Ident);
  EXPECT_EQ(Ecrire(*net, relation), hexa);
  const auto lu = Lire<TypeRelationStructureMatiereMEF>(*net, hexa);
  EXPECT_EQ(lu.Ident, 0x1234u);
  EXPECT_EQ(lu.NumeroStructure, numero1);
  EXPECT_EQ(lu.NumeroRelationMatiereMEF, numero2);
}

TEST(NetTableTrv_RelationStructureMatiereMEF, ReferencesObligatoires) {
  auto base = NouvelleBaseXiTrvEssai();
  auto net = Mapping<TNetRelationStructureMatiereMEF>(base.get(), base->XiRelationStructureMatiereMEF(),
                                                      u"RELATIONSTRUCTUREMATIEREMEF");
  TypeNetRelationStructureMatiereMEF stocke{};
  stocke.Ident = 4;
  stocke.IdentStructure = 777;
  TypeRelationStructureMatiereMEF relation{};
  IPtr<IResultat> erreur;
  net->ConvertirDepuisNet(stocke, relation, erreur, 0);
  const std::string messages = Messages(erreur);
  EXPECT_EQ(relation.NumeroStructure, 0u);
  EXPECT_EQ(relation.NumeroRelationMatiereMEF, 0u);
  EXPECT_NE(messages.find("Article inexistant TXiStructurePRV - IDENT = 777"), std::string::npos) << messages;
  EXPECT_NE(messages.find("Article inexistant TXiRelationMatiereMEF - IDENT = 0"), std::string::npos) << messages;
  TypeNetRelationStructureMatiereMEF ecrit{};
  net->ConvertirVersNet(relation, ecrit, erreur, 1, 0);
  EXPECT_NE(Messages(erreur).find("Article inexistant TXiStructurePRV - Numero = 0"), std::string::npos)
      << Messages(erreur);
}

TEST(NetTableTrv_RelationStructureMatiereMEF, ChoixDuFormat) {
  EXPECT_EQ(RelationStructureMatiereMEFEssaiClasse(PMK_TARVIK, 19), nullptr);
  EXPECT_EQ(RelationStructureMatiereMEFEssaiClasse(PMK_TARVIK, 20), TNetRelationStructureMatiereMEF::StaticClass());
  EXPECT_EQ(RelationStructureMatiereMEFEssaiClasse(PMK_VIRAMEL, 19), nullptr);
  EXPECT_EQ(RelationStructureMatiereMEFEssaiClasse(PMK_QEL, 12), TNetRelationStructureMatiereMEF::StaticClass());
}

}  // namespace NetTableTrv_RelationStructureMatiereMEFTest
