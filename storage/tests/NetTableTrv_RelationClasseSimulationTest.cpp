#include "storage/marks/NetTableTrv_RelationClasseSimulation.h"

#include <gtest/gtest.h>

#include <string>

#include "base/tests/BaseXiTrvEssai.h"
#include "storage/common/TypeNetCommande.h"
#include "storage/tests/NetBaseStockageEssai.h"
#include "storage/tests/NetTableEssai.h"
#include "tables/structure/TableTrv_Classe.h"
#include "tables/reference/tests/LignesEssai.h"
#include "tables/marks/TableTrv_Simulation.h"

namespace NetTableTrv_RelationClasseSimulationTest {

using namespace NetTableEssai;

namespace {

TClass RelationClasseSimulationEssaiClasse(TypeProduitMorvaneKelsa AProduit, uint8_t AMajeur) {
  TContexteStockageEssai contexte;
  contexte.Base->FInstancier = [](TNetBase* ANetBase) { TInstanciateurRelationClasseSimulation::Instancier(ANetBase); };
  contexte.Base->Ouvrir(AProduit, {AMajeur, 0, 0, 0});
  TNetXi* net = contexte.Base->GetNetXiParNom(u"RELATIONCLASSESIMULATION");
  return net != nullptr ? net->ClassType() : nullptr;
}

}  // namespace

TEST(NetTableTrv_RelationClasseSimulation, EnregistrementOctetsEtAncienFormat) {
  auto base = NouvelleBaseXiTrvEssai();
  TypeSimulation simulation{};
  const uint32_t numeroSimulation = CreerLigne(*base->XiSimulation(), simulation);
  TypeClasse classe{};
  const uint32_t numeroClasse = CreerLigne(*base->XiClasse(), classe);
  auto net = Mapping<TNetRelationClasseSimulation>(base.get(), base->XiRelationClasseSimulation(),
                                                   u"RELATIONCLASSESIMULATION");
  auto ancien = Mapping<TNetRelationClasseSimulationVLMAvant11_0_0>(base.get(), base->XiRelationClasseSimulation(),
                                                                    u"RELATIONCLASSESIMULATION");
  TypeRelationClasseSimulation relation{};
  relation.Ident = 5;
  relation.NumeroSimulation = numeroSimulation;
  relation.NumeroClasse = numeroClasse;
  const std::string hexa = "05000000" + Hexa32(simulation.Ident) + Hexa32(classe.Ident);
  EXPECT_EQ(Ecrire(*net, relation), hexa);
  for (TNetXi* mapping : {static_cast<TNetXi*>(net.get()), static_cast<TNetXi*>(ancien.get())}) {
    const auto lu = Lire<TypeRelationClasseSimulation>(*mapping, hexa);
    EXPECT_EQ(lu.NumeroSimulation, numeroSimulation);
    EXPECT_EQ(lu.NumeroClasse, numeroClasse);
  }
}

TEST(NetTableTrv_RelationClasseSimulation, SuppressionNeConvertitRien) {
  auto base = NouvelleBaseXiTrvEssai();
  auto net = Mapping<TNetRelationClasseSimulation>(base.get(), base->XiRelationClasseSimulation(),
                                                   u"RELATIONCLASSESIMULATION");
  auto ancien = Mapping<TNetRelationClasseSimulationVLMAvant11_0_0>(base.get(), base->XiRelationClasseSimulation(),
                                                                    u"RELATIONCLASSESIMULATION");
  const uint8_t suppression = GenreDeNetCommande(TypeNetCommande::S);
  TypeNetRelationClasseSimulation stocke{};
  stocke.Ident = 9;
  stocke.IdentSimulation = 70;
  TypeRelationClasseSimulation relation{};
  relation.Ident = 1;
  IPtr<IResultat> erreur;
  net->ConvertirDepuisNet(stocke, relation, erreur, suppression);
  ancien->ConvertirDepuisNet(stocke, relation, erreur, suppression);
  EXPECT_FALSE(erreur);
  EXPECT_EQ(relation.Ident, 1u);
  TypeNetRelationClasseSimulation ecrit{};
  net->ConvertirVersNet(relation, ecrit, erreur, 1, suppression);
  EXPECT_FALSE(erreur);
  EXPECT_EQ(ecrit.Ident, 0u);
  // A creation reports the missing rows.
  net->ConvertirDepuisNet(stocke, relation, erreur, 0);
  EXPECT_NE(Messages(erreur).find("Article inexistant TXiSimulation - IDENT = 70"), std::string::npos)
      << Messages(erreur);
}

TEST(NetTableTrv_RelationClasseSimulation, ChoixDuFormat) {
  EXPECT_EQ(RelationClasseSimulationEssaiClasse(PMK_VIRAMEL, 10),
            TNetRelationClasseSimulationVLMAvant11_0_0::StaticClass());
  EXPECT_EQ(RelationClasseSimulationEssaiClasse(PMK_VIRAMEL, 11), TNetRelationClasseSimulation::StaticClass());
  EXPECT_EQ(RelationClasseSimulationEssaiClasse(PMK_QEL, 19), nullptr);
  EXPECT_EQ(RelationClasseSimulationEssaiClasse(PMK_TARVIK, 20), TNetRelationClasseSimulation::StaticClass());
}

}  // namespace NetTableTrv_RelationClasseSimulationTest
