#include "storage/marks/NetTableTrv_CoefficientGeneral.h"

#include <gtest/gtest.h>

#include "base/tests/BaseXiTrvEssai.h"
#include "storage/common/TypeNetCommande.h"
#include "storage/tests/NetBaseStockageEssai.h"
#include "storage/tests/NetTableEssai.h"
#include "tables/structure/TableTrv_Classe.h"
#include "tables/structure/TableTrv_Matiere.h"
#include "tables/reference/tests/LignesEssai.h"
#include "tables/marks/TableTrv_PeriodeNotation.h"
#include "tables/marks/TableTrv_Simulation.h"

namespace NetTableTrv_CoefficientGeneralTest {

using namespace NetTableEssai;

namespace {

struct TCoefficientGeneralEssai {
  TCoefficientGeneralEssai() : base(NouvelleBaseXiTrvEssai()) {
    TypeMatiere matiereLigne{};
    matiere = CreerLigne(*base->XiMatiere(), matiereLigne);
    identMatiere = matiereLigne.Ident;
    TypePeriodeNotation periodeLigne{};
    periode = CreerLigne(*base->XiPeriodeNotation(), periodeLigne);
    identPeriode = periodeLigne.Ident;
    TypeSimulation simulationLigne{};
    simulation = CreerLigne(*base->XiSimulation(), simulationLigne);
    identSimulation = simulationLigne.Ident;
  }
  std::unique_ptr<TBaseXiTrvEssai> base;
  uint32_t matiere = 0, identMatiere = 0, periode = 0, identPeriode = 0, simulation = 0, identSimulation = 0;
};

}  // namespace

TEST(NetTableTrv_CoefficientGeneral, EnregistrementOctets) {
  TCoefficientGeneralEssai essai;
  auto net = Mapping<TNetCoefficientGeneral>(essai.base.get(), essai.base->XiCoefficientGeneral(),
                                             u"COEFFICIENTGENERAL");
  TypeCoefficientGeneral coefficient{};
  coefficient.Ident = 5;
  coefficient.NumeroMatiere = essai.matiere;
  coefficient.NumeroSimulation = essai.simulation;
  coefficient.NumeroPeriodeNotation = essai.periode;
  coefficient.Coefficient = 0x8064;
  const std::string hexa = "05000000" + Hexa32(essai.identMatiere) + Hexa32(essai.identSimulation) + "00000000" +
                           "00000000" + Hexa32(essai.identPeriode) + "6480";
  EXPECT_EQ(Ecrire(*net, coefficient), hexa);
  const auto lu = Lire<TypeCoefficientGeneral>(*net, hexa);
  EXPECT_EQ(lu.NumeroSimulation, essai.simulation);
  EXPECT_EQ(lu.NumeroClasse, 0u);
  EXPECT_EQ(lu.Coefficient, 0x8064);
}

TEST(NetTableTrv_CoefficientGeneral, ClasseRequiseHorsSimulation) {
  TCoefficientGeneralEssai essai;
  auto net = Mapping<TNetCoefficientGeneral>(essai.base.get(), essai.base->XiCoefficientGeneral(),
                                             u"COEFFICIENTGENERAL");
  TypeNetCoefficientGeneral stocke{};
  stocke.IdentMatiere = essai.identMatiere;
  stocke.IdentPeriode = essai.identPeriode;
  stocke.IdentSimulation = essai.identSimulation;
  TypeCoefficientGeneral coefficient{};
  IPtr<IResultat> erreur;
  net->ConvertirDepuisNet(stocke, coefficient, erreur, 0);
  EXPECT_EQ(erreur, nullptr) << Messages(erreur);
  stocke.IdentSimulation = 0;
  net->ConvertirDepuisNet(stocke, coefficient, erreur, 0);
  const std::string messages = Messages(erreur);
  EXPECT_NE(messages.find("IDENT = 0"), std::string::npos) << messages;
  EXPECT_EQ(erreur->GetTousLesResultats().Length(), 1);
  // A deletion converts nothing.
  TypeCoefficientGeneral intact{};
  intact.Ident = 77;
  net->ConvertirDepuisNet(stocke, intact, erreur, static_cast<uint8_t>(TypeNetCommande::S));
  EXPECT_EQ(erreur, nullptr);
  EXPECT_EQ(intact.Ident, 77u);
}

TEST(NetTableTrv_CoefficientGeneral, NotesAvant11) {
  TContexteStockageEssai contexte;
  contexte.Base->FInstancier = [](TNetBase* ANetBase) { TInstanciateurCoefficientGeneral::Instancier(ANetBase); };
  contexte.Base->Ouvrir(PMK_VIRAMEL, {10, 0, 0, 0});
  auto* net = dynamic_cast<TNetCoefficientGeneralVLMAvant11_0_0*>(contexte.Base->GetNetXiParNom(u"COEFFICIENTGENERAL"));
  ASSERT_NE(net, nullptr);
  TypeMatiere matiere{};
  const uint32_t numeroMatiere = CreerLigne(*contexte.BaseXi->XiMatiere(), matiere);
  TypePeriodeNotation periode{};
  CreerLigne(*contexte.BaseXi->XiPeriodeNotation(), periode);
  TypeClasse classe{};
  const uint32_t numeroClasse = CreerLigne(*contexte.BaseXi->XiClasse(), classe);
  const std::string hexa = "06000000" + Hexa32(matiere.Ident) + "00000000" "00000000" + Hexa32(classe.Ident) +
                           Hexa32(periode.Ident) + "C800" "0000";
  ASSERT_EQ(hexa.size(), 2u * 28);
  const auto stocke = ChaineCourteEssai::LireStocke<TypeNetCoefficientGeneralVLMAvant11_0_0>(
      &TypeInfo_TypeNetCoefficientGeneralVLMAvant11_0_0, hexa, false);
  TypeCoefficientGeneral coefficient{};
  IPtr<IResultat> erreur;
  net->ConvertirDepuisNet(stocke, coefficient, erreur, 0);
  EXPECT_EQ(erreur, nullptr) << Messages(erreur);
  EXPECT_EQ(coefficient.NumeroMatiere, numeroMatiere);
  EXPECT_EQ(coefficient.NumeroClasse, numeroClasse);
  EXPECT_EQ(coefficient.Coefficient, 200);
}

}  // namespace NetTableTrv_CoefficientGeneralTest
