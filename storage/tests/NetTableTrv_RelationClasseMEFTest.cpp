#include <gtest/gtest.h>

#include <string>

#include "base/tests/BaseXiTrvEssai.h"
#include "storage/structure/NetTableTrv_RelationClasseMEF.h"
#include "storage/tests/NetBaseStockageEssai.h"
#include "storage/tests/NetTableEssai.h"
#include "tables/structure/TableTrv_Classe.h"
#include "tables/structure/TableTrv_MEF.h"
#include "tables/reference/tests/LignesEssai.h"

namespace NetTableTrv_RelationClasseMEFTest {

using namespace NetTableEssai;

namespace {

TClass RelationClasseMEFEssaiClasse(TypeProduitMorvaneKelsa AProduit, uint8_t AMajeur) {
  TContexteStockageEssai contexte;
  contexte.Base->FInstancier = [](TNetBase* ANetBase) { TInstanciateurRelationClasseMEF::Instancier(ANetBase); };
  contexte.Base->Ouvrir(AProduit, {AMajeur, 0, 0, 0});
  TNetXi* net = contexte.Base->GetNetXiParNom(u"RELATIONCLASSEMEF");
  return net != nullptr ? net->ClassType() : nullptr;
}

}  // namespace

TEST(NetTableTrv_RelationClasseMEF, EnregistrementOctets) {
  auto base = NouvelleBaseXiTrvEssai();
  TypeClasse ligneIdentClasse{};
  const uint32_t numeroIdentClasse = CreerLigne(*base->XiClasse(), ligneIdentClasse);
  TypeMEF ligneIdentMEF{};
  const uint32_t numeroIdentMEF = CreerLigne(*base->XiMEF(), ligneIdentMEF);
  auto net = Mapping<TNetRelationClasseMEF>(base.get(), base->XiRelationClasseMEF(), u"RELATIONCLASSEMEF");
  TypeRelationClasseMEF relation{};
  relation.Ident = 12;
  relation.NumeroClasse = numeroIdentClasse;
  relation.NumeroMEF = numeroIdentMEF;
  const std::string hexa =
      std::string("0C000000") + std::string(Hexa32(ligneIdentClasse.Ident)) + std::string(Hexa32(ligneIdentMEF.Ident));
  EXPECT_EQ(Ecrire(*net, relation), hexa);
  const auto lu = Lire<TypeRelationClasseMEF>(*net, hexa);
  EXPECT_EQ(lu.Ident, 12u);
  EXPECT_EQ(lu.NumeroClasse, numeroIdentClasse);
  EXPECT_EQ(lu.NumeroMEF, numeroIdentMEF);
}

TEST(NetTableTrv_RelationClasseMEF, ReferenceManquante) {
  auto base = NouvelleBaseXiTrvEssai();
  auto net = Mapping<TNetRelationClasseMEF>(base.get(), base->XiRelationClasseMEF(), u"RELATIONCLASSEMEF");
  TypeNetRelationClasseMEF stocke{};
  stocke.Ident = 4;
  stocke.IdentClasse = 777;
  TypeRelationClasseMEF relation{};
  IPtr<IResultat> erreur;
  net->ConvertirDepuisNet(stocke, relation, erreur, 0);
  const std::string messages = Messages(erreur);
  EXPECT_EQ(relation.NumeroClasse, 0u);
  EXPECT_NE(messages.find("Article inexistant TXiClasse - IDENT = 777"), std::string::npos) << messages;
}

TEST(NetTableTrv_RelationClasseMEF, ChoixDuFormat) {
  EXPECT_EQ(RelationClasseMEFEssaiClasse(PMK_VIRAMEL, 10), TNetRelationClasseMEFVLMAvant11_0_0::StaticClass());
  EXPECT_EQ(RelationClasseMEFEssaiClasse(PMK_VIRAMEL, 11), TNetRelationClasseMEFVLMAvant12_0_0::StaticClass());
  EXPECT_EQ(RelationClasseMEFEssaiClasse(PMK_VIRAMEL, 12), TNetRelationClasseMEF::StaticClass());
  EXPECT_EQ(RelationClasseMEFEssaiClasse(PMK_TARVIK, 19), nullptr);
}

TEST(NetTableTrv_RelationClasseMEF, AncienFormatSuppressionNeConvertitRien) {
  auto base = NouvelleBaseXiTrvEssai();
  auto ancien =
      Mapping<TNetRelationClasseMEFVLMAvant12_0_0>(base.get(), base->XiRelationClasseMEF(), u"RELATIONCLASSEMEF");
  TypeNetRelationClasseMEF stocke{};
  stocke.Ident = 5;
  stocke.IdentClasse = 77;
  stocke.IdentMEF = 78;
  TypeRelationClasseMEF relation{};
  relation.Ident = 1;
  IPtr<IResultat> erreur;
  ancien->ConvertirDepuisNet(stocke, relation, erreur, 2);
  EXPECT_FALSE(erreur);
  EXPECT_EQ(relation.Ident, 1u);
  // Without a translator the older training-code ident reads as 0.
  ancien->ConvertirDepuisNet(stocke, relation, erreur, 0);
  EXPECT_EQ(relation.Ident, 5u);
  EXPECT_EQ(relation.NumeroMEF, 0u);
  EXPECT_NE(Messages(erreur).find("TXiClasse - IDENT = 77"), std::string::npos) << Messages(erreur);
}

}  // namespace NetTableTrv_RelationClasseMEFTest
