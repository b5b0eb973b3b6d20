#include <gtest/gtest.h>

#include <string>

#include "base/tests/BaseXiTrvEssai.h"
#include "storage/structure/NetTableTrv_RelationClasseMatiere.h"
#include "storage/tests/NetBaseStockageEssai.h"
#include "storage/tests/NetTableEssai.h"
#include "tables/structure/TableTrv_Classe.h"
#include "tables/structure/TableTrv_Matiere.h"
#include "tables/reference/tests/LignesEssai.h"

namespace NetTableTrv_RelationClasseMatiereTest {

using namespace NetTableEssai;

namespace {

TClass RelationClasseMatiereEssaiClasse(TypeProduitMorvaneKelsa AProduit, uint8_t AMajeur) {
  TContexteStockageEssai contexte;
  contexte.Base->FInstancier = [](TNetBase* ANetBase) { TInstanciateurRelationClasseMatiere::Instancier(ANetBase); };
  contexte.Base->Ouvrir(AProduit, {AMajeur, 0, 0, 0});
  TNetXi* net = contexte.Base->GetNetXiParNom(u"RELATIONCLASSEMATIERE");
  return net != nullptr ? net->ClassType() : nullptr;
}

}  // namespace

TEST(NetTableTrv_RelationClasseMatiere, EnregistrementOctets) {
  auto base = NouvelleBaseXiTrvEssai();
  TypeClasse ligneIdentClasse{};
  const uint32_t numeroIdentClasse = CreerLigne(*base->XiClasse(), ligneIdentClasse);
  TypeMatiere ligneIdentMatiere{};
  const uint32_t numeroIdentMatiere = CreerLigne(*base->XiMatiere(), ligneIdentMatiere);
  auto net = Mapping<TNetRelationClasseMatiere>(base.get(), base->XiRelationClasseMatiere(), u"RELATIONCLASSEMATIERE");
  TypeRelationClasseMatiere relation{};
  relation.Ident = 12;
  relation.NumeroClasse = numeroIdentClasse;
  relation.NumeroMatiere = numeroIdentMatiere;
  relation.Poids = 9;
  const std::string hexa = std::string("0C000000") + std::string(Hexa32(ligneIdentClasse.Ident)) +
                           std::string(Hexa32(ligneIdentMatiere.Ident)) + std::string("09000000");
  EXPECT_EQ(Ecrire(*net, relation), hexa);
  const auto lu = Lire<TypeRelationClasseMatiere>(*net, hexa);
  EXPECT_EQ(lu.Ident, 12u);
  EXPECT_EQ(lu.NumeroClasse, numeroIdentClasse);
  EXPECT_EQ(lu.NumeroMatiere, numeroIdentMatiere);
  EXPECT_EQ(lu.Poids, 9);
}

TEST(NetTableTrv_RelationClasseMatiere, ReferenceManquante) {
  auto base = NouvelleBaseXiTrvEssai();
  auto net = Mapping<TNetRelationClasseMatiere>(base.get(), base->XiRelationClasseMatiere(), u"RELATIONCLASSEMATIERE");
  TypeNetRelationClasseMatiere stocke{};
  stocke.Ident = 4;
  stocke.IdentClasse = 777;
  TypeRelationClasseMatiere relation{};
  IPtr<IResultat> erreur;
  net->ConvertirDepuisNet(stocke, relation, erreur, 0);
  const std::string messages = Messages(erreur);
  EXPECT_EQ(relation.NumeroClasse, 0u);
  EXPECT_NE(messages.find("Article inexistant TXiClasse - IDENT = 777"), std::string::npos) << messages;
}

TEST(NetTableTrv_RelationClasseMatiere, ChoixDuFormat) {
  EXPECT_EQ(RelationClasseMatiereEssaiClasse(PMK_TARVIK, 19), nullptr);
  EXPECT_EQ(RelationClasseMatiereEssaiClasse(PMK_TARVIK, 20), TNetRelationClasseMatiere::StaticClass());
  EXPECT_EQ(RelationClasseMatiereEssaiClasse(PMK_QEL, 10), TNetRelationClasseMatiere::StaticClass());
  EXPECT_EQ(RelationClasseMatiereEssaiClasse(PMK_VIRAMEL, 19), nullptr);
}

}  // namespace NetTableTrv_RelationClasseMatiereTest
