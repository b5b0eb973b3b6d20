#include "storage/marks/NetTableTrv_Simulation.h"

#include <gtest/gtest.h>

#include <string>

#include "base/tests/BaseXiTrvEssai.h"
#include "foundation/ObjetInterfacable.h"
#include "storage/common/I_NetBaseTessarin.h"
#include "storage/common/TypeNetCommande.h"
#include "storage/tests/NetBaseStockageEssai.h"
#include "storage/tests/NetTableEssai.h"
#include "tables/settings/ParametresTrv_ArticlesSupprimes.h"
#include "tables/settings/ParametresTrv_CompteurIdentBaseDOrigine.h"
#include "tables/settings/ParametresTrv_Tessarin.h"
#include "tables/people/TableTrv_Professeur.h"
#include "tables/reference/tests/LignesEssai.h"

namespace NetTableTrv_SimulationTest {

using namespace NetTableEssai;

namespace {

class TNetBaseTessarinSimulationEssai : public TNetBaseStockageEssai, public INetBaseTessarin {
 public:
  using TNetBaseStockageEssai::TNetBaseStockageEssai;
  void DeclarerNetParametres() override {}
  TNetParametresTessarin* GetNetParametres() override { return nullptr; }

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TNetBaseTessarinSimulationEssai, INetBaseTessarin>(this, AIID, AObj) ||
           TNetBaseStockageEssai::ChercherInterface(AIID, AObj);
  }
};

TClass SimulationEssaiClasse(TypeProduitMorvaneKelsa AProduit, std::initializer_list<uint8_t> AVersion) {
  TContexteStockageEssai contexte;
  contexte.Base->FInstancier = [](TNetBase* ANetBase) { TInstanciateurSimulation::Instancier(ANetBase); };
  contexte.Base->Ouvrir(AProduit, AVersion);
  TNetXi* net = contexte.Base->GetNetXiParNom(u"SIMULATION");
  return net != nullptr ? net->ClassType() : nullptr;
}

// The simulation below 11 "Essai" of teacher AIdentProfesseur, deleted in
// the grade book.
const std::string kSimulationEssaiVLMAvant11 =
    "07000000" "054573736169" + std::string(2 * 10, '0') + "00000000" "01" "000000";

}  // namespace

TEST(NetTableTrv_Simulation, EnregistrementCourantOctets) {
  auto base = NouvelleBaseXiTrvEssai();
  const uint32_t professeur = CreerLigneAvec(*base->XiProfesseur(), &TypeProfesseur::Nom, Chaine(u"DUPONT"));
  ASSERT_NE(professeur, 0u);
  const uint32_t identProfesseur = base->XiProfesseur()->GetIdentDeNumero(professeur);
  auto net = Mapping<TNetSimulation>(base.get(), base->XiSimulation(), u"SIMULATION");
  TypeSimulation simulation{};
  simulation.Ident = 5;
  simulation.Libelle = u"Sim";
  simulation.NumeroProfesseur = professeur;
  const std::string hexa = "05000000" "03000000" "53696D" + Hexa32(identProfesseur);
  EXPECT_EQ(Ecrire(*net, simulation), hexa);
  const auto lu = Lire<TypeSimulation>(*net, hexa);
  EXPECT_EQ(lu.Ident, 5u);
  EXPECT_EQ(lu.Libelle, u"Sim");
  EXPECT_EQ(lu.NumeroProfesseur, professeur);
}

TEST(NetTableTrv_Simulation, SansProfesseurSansErreur) {
  auto base = NouvelleBaseXiTrvEssai();
  auto net = Mapping<TNetSimulation>(base.get(), base->XiSimulation(), u"SIMULATION");
  TypeNetSimulation stocke{};
  stocke.Ident = 2;
  stocke.Libelle = u"A";
  TypeSimulation simulation{};
  IPtr<IResultat> erreur;
  net->ConvertirDepuisNet(stocke, simulation, erreur, 0);
  EXPECT_FALSE(erreur) << Messages(erreur);
  EXPECT_EQ(simulation.NumeroProfesseur, 0u);
  // An unknown teacher is reported, the row keeping 0.
  stocke.IdentProfesseur = 99;
  net->ConvertirDepuisNet(stocke, simulation, erreur, 0);
  EXPECT_NE(Messages(erreur).find("Article inexistant TXiProfesseur - IDENT = 99"), std::string::npos)
      << Messages(erreur);
  EXPECT_EQ(simulation.NumeroProfesseur, 0u);
}

TEST(NetTableTrv_Simulation, SuppressionNeConvertitRien) {
  auto base = NouvelleBaseXiTrvEssai();
  auto net = Mapping<TNetSimulation>(base.get(), base->XiSimulation(), u"SIMULATION");
  const uint8_t suppression = static_cast<uint8_t>(TypeNetCommande::S);
  TypeSimulation simulation{};
  simulation.Ident = 8;
  simulation.Libelle = u"X";
  TypeNetSimulation stocke{};
  IPtr<IResultat> erreur;
  net->ConvertirVersNet(simulation, stocke, erreur, 1, suppression);
  EXPECT_EQ(stocke.Ident, 0u);
  EXPECT_EQ(stocke.Libelle, u"");
  EXPECT_EQ(stocke.IdentProfesseur, 0u);
  stocke.Ident = 3;
  stocke.Libelle = u"Y";
  stocke.IdentProfesseur = 77;
  net->ConvertirDepuisNet(stocke, simulation, erreur, suppression);
  EXPECT_FALSE(erreur);
  EXPECT_EQ(simulation.Ident, 8u);
  EXPECT_EQ(simulation.Libelle, u"X");
  auto ancien = Mapping<TNetSimulationVLMAvantTarvik>(base.get(), base->XiSimulation(), u"SIMULATION");
  TypeNetSimulationVLMAvantTarvik stockeAncien{};
  stockeAncien.Ident = 4;
  ancien->ConvertirDepuisNet(stockeAncien, simulation, erreur, suppression);
  EXPECT_EQ(simulation.Ident, 8u);
}

TEST(NetTableTrv_Simulation, FormatsAnciens) {
  auto base = NouvelleBaseXiTrvEssai();
  const uint32_t professeur = CreerLigneAvec(*base->XiProfesseur(), &TypeProfesseur::Nom, Chaine(u"MARTIN"));
  const uint32_t identProfesseur = base->XiProfesseur()->GetIdentDeNumero(professeur);
  // Below 20: a wide short string of capacity 12.
  auto net = Mapping<TNetSimulationVLMAvantTarvik>(base.get(), base->XiSimulation(), u"SIMULATION");
  const std::string hexa = "06000000" "0200" "4500" "7400" + std::string(4 * 10, '0') + Hexa32(identProfesseur);
  const auto stocke = ChaineCourteEssai::LireStocke<TypeNetSimulationVLMAvantTarvik>(
      &TypeInfo_TypeNetSimulationVLMAvantTarvik, hexa, false);
  TypeSimulation simulation{};
  IPtr<IResultat> erreur;
  net->ConvertirDepuisNet(stocke, simulation, erreur, 0);
  EXPECT_FALSE(erreur) << Messages(erreur);
  EXPECT_EQ(simulation.Ident, 6u);
  EXPECT_EQ(simulation.Libelle, u"Et");
  EXPECT_EQ(simulation.NumeroProfesseur, professeur);
  // A stored length above the capacity is refused.
  TypeNetSimulationVLMAvantTarvik tropLong = stocke;
  tropLong.Libelle.FLongueur = 13;
  EXPECT_THROW(net->ConvertirDepuisNet(tropLong, simulation, erreur, 0), Exception);
  // Below 11: an aligned raw record with a single-byte short string.
  auto net11 = Mapping<TNetSimulationVLMAvant11_0_0>(base.get(), base->XiSimulation(), u"SIMULATION");
  ASSERT_EQ(kSimulationEssaiVLMAvant11.size(), 56u);
  const auto stocke11 = ChaineCourteEssai::LireStocke<TypeNetSimulationVLMAvant11_0_0>(
      &TypeInfo_TypeNetSimulationVLMAvant11_0_0, kSimulationEssaiVLMAvant11, false);
  EXPECT_TRUE(stocke11.SuppressionClient);
  simulation = TypeSimulation{};
  net11->ConvertirDepuisNet(stocke11, simulation, erreur, 0);
  EXPECT_FALSE(erreur) << Messages(erreur);
  EXPECT_EQ(simulation.Ident, 7u);
  EXPECT_EQ(simulation.Libelle, u"Essai");
  EXPECT_EQ(simulation.NumeroProfesseur, 0u);
}

TEST(NetTableTrv_Simulation, SuppressionCarnetSignalee) {
  auto base = NouvelleBaseXiTrvEssai();
  TypeSimulation simulation{};
  simulation.Libelle = u"Essai";
  const uint32_t numero = CreerLigne(*base->XiSimulation(), simulation);
  ASSERT_NE(numero, 0u);
  base->ParametresTessarin()->GetCompteurIdentBaseDOrigine()->SetCompteur(u"TXiSimulation", 1000);
  base->ParametresTessarin()->GetCompteurIdentBaseDOrigine()->SetCompteur(u"SIMULATION", 1000);
  const auto stocke = ChaineCourteEssai::LireStocke<TypeNetSimulationVLMAvant11_0_0>(
      &TypeInfo_TypeNetSimulationVLMAvant11_0_0, kSimulationEssaiVLMAvant11, false);
  TArticlesSupprimes* supprimes = base->ParametresTessarin()->GetArticlesSupprimes();
  IPtr<IResultat> erreur;
  {
    // A plain grades base ignores the flag.
    TNetBaseStockageEssai netBase(base.get());
    TNetSimulationVLMAvant11_0_0 net(&netBase, {}, u"SIMULATION", base->XiSimulation(), base.get());
    net.ApresLectureArticle(const_cast<TypeNetSimulationVLMAvant11_0_0*>(&stocke), numero, erreur, nullptr);
    EXPECT_FALSE(erreur);
    EXPECT_EQ(supprimes->GetArticles(base->XiSimulation()), nullptr);
  }
  {
    TNetBaseTessarinSimulationEssai netBase(base.get());
    TNetSimulationVLMAvant11_0_0 net(&netBase, {}, u"SIMULATION", base->XiSimulation(), base.get());
    net.ApresLectureArticle(const_cast<TypeNetSimulationVLMAvant11_0_0*>(&stocke), numero, erreur, nullptr);
    EXPECT_FALSE(erreur);
    TXiClientServeur_* copies = supprimes->GetArticles(base->XiSimulation());
    ASSERT_NE(copies, nullptr);
    EXPECT_EQ(copies->NbArticles(), 1u);
  }
}

TEST(NetTableTrv_Simulation, ChoixDuFormat) {
  EXPECT_EQ(SimulationEssaiClasse(PMK_VIRAMEL, {10, 0, 0, 0}), TNetSimulationVLMAvant11_0_0::StaticClass());
  EXPECT_EQ(SimulationEssaiClasse(PMK_VIRAMEL, {11, 0, 0, 0}), TNetSimulationVLMAvantTarvik::StaticClass());
  EXPECT_EQ(SimulationEssaiClasse(PMK_VIRAMEL, {19, 0, 0, 0}), TNetSimulationVLMAvantTarvik::StaticClass());
  EXPECT_EQ(SimulationEssaiClasse(PMK_VIRAMEL, {20, 0, 0, 0}), TNetSimulation::StaticClass());
  EXPECT_EQ(SimulationEssaiClasse(PMK_QEL, {19, 0, 0, 0}), nullptr);
  EXPECT_EQ(SimulationEssaiClasse(PMK_TARVIK, {20, 0, 0, 0}), TNetSimulation::StaticClass());
}

}  // namespace NetTableTrv_SimulationTest
