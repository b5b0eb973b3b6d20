#include <gtest/gtest.h>

#include "base/tests/BaseXiTrvEssai.h"
#include "storage/timetable/NetTableTrv_SequenceGrille.h"
#include "storage/tests/NetBaseStockageEssai.h"
#include "storage/tests/NetTableEssai.h"

namespace NetTableTrv_SequenceGrilleTest {

using namespace NetTableEssai;

TEST(NetTableTrv_SequenceGrille, EnregistrementCourantOctets) {
  auto base = NouvelleBaseXiTrvEssai();
  auto net = Mapping<TNetSequenceGrille>(base.get(), base->XiSequenceGrille(), u"SEQUENCEGRILLE");
  TypeSequenceGrille grille{};
  grille.Ident = 3;
  grille.Nom = u"P3";
  grille.AffichageSequence = {true, false};
  const std::string hexa =
      "03000000"
      "02000000"
      "5033"
      "01"
      "00";
  EXPECT_EQ(Ecrire(*net, grille), hexa);
  const auto lu = Lire<TypeSequenceGrille>(*net, hexa);
  EXPECT_EQ(lu.Ident, 3u);
  EXPECT_EQ(lu.Nom, u"P3");
  EXPECT_TRUE(lu.AffichageSequence[PourEcran]);
  EXPECT_FALSE(lu.AffichageSequence[PourImpression]);
  // A deletion command converts nothing.
  TypeSequenceGrille inchange{};
  IPtr<IResultat> erreur;
  net->ConvertirDepuisNet(TypeNetSequenceGrille{4, u"X", {true, true}}, inchange, erreur, 2);
  EXPECT_EQ(inchange.Ident, 0u);
  EXPECT_TRUE(inchange.Nom.empty());
}

TEST(NetTableTrv_SequenceGrille, AnciensFormats) {
  auto base = NouvelleBaseXiTrvEssai();
  auto avant2000 = Mapping<TNetSequenceGrilleTrvAvant2000>(base.get(), base->XiSequenceGrille(), u"SEQUENCEGRILLE");
  const auto stocke =
      ChaineCourteEssai::LireStocke<TypeNetSequenceGrilleTrvAvant2000>(&TypeInfo_TypeNetSequenceGrilleTrvAvant2000,
                                                                       "06000000"
                                                                       "0200"
                                                                       "4100"
                                                                       "4200"
                                                                       "0000"
                                                                       "0001",
                                                                       true);
  TypeSequenceGrille grille{};
  IPtr<IResultat> erreur;
  avant2000->ConvertirDepuisNet(stocke, grille, erreur, 0);
  EXPECT_EQ(grille.Ident, 6u);
  EXPECT_EQ(grille.Nom, u"AB");
  EXPECT_FALSE(grille.AffichageSequence[PourEcran]);
  EXPECT_TRUE(grille.AffichageSequence[PourImpression]);

  // The oldest record keeps the ident in its field Place, read raw.
  auto avant11 = Mapping<TNetSequenceGrilleVLMAvant11_0_0>(base.get(), base->XiSequenceGrille(), u"SEQUENCEGRILLE");
  const auto ancien =
      ChaineCourteEssai::LireStocke<TypeNetSequenceGrilleVLMAvant11_0_0>(&TypeInfo_TypeNetSequenceGrilleVLMAvant11_0_0,
                                                                         "0A000000"
                                                                         "01"
                                                                         "43"
                                                                         "00"
                                                                         "01"
                                                                         "01"
                                                                         "000000",
                                                                         false);
  avant11->ConvertirDepuisNet(ancien, grille, erreur, 0);
  EXPECT_EQ(grille.Ident, 10u);
  EXPECT_EQ(grille.Nom, u"C");
  EXPECT_TRUE(grille.AffichageSequence[PourEcran]);
  EXPECT_TRUE(grille.AffichageSequence[PourImpression]);
}

namespace {

TClass SequenceGrilleEssaiClasse(TypeProduitMorvaneKelsa AProduit, std::initializer_list<uint8_t> AVersion) {
  TContexteStockageEssai contexte;
  contexte.Base->FInstancier = [](TNetBase* ANetBase) { TInstanciateurSequenceGrille::Instancier(ANetBase); };
  contexte.Base->Ouvrir(AProduit, AVersion);
  TNetXi* net = contexte.Base->GetNetXiParNom(u"SEQUENCEGRILLE");
  return net != nullptr ? net->ClassType() : nullptr;
}

}  // namespace

TEST(NetTableTrv_SequenceGrille, ChoixDuFormat) {
  // The rule below 20 is the grades product's only: a timetable base 17
  // reads the current record.
  EXPECT_EQ(SequenceGrilleEssaiClasse(PMK_QEL, {17}), TNetSequenceGrille::StaticClass());
  EXPECT_EQ(SequenceGrilleEssaiClasse(PMK_VIRAMEL, {17}), TNetSequenceGrilleTrvAvant2000::StaticClass());
  EXPECT_EQ(SequenceGrilleEssaiClasse(PMK_VIRAMEL, {10}), TNetSequenceGrilleVLMAvant11_0_0::StaticClass());
  EXPECT_EQ(SequenceGrilleEssaiClasse(PMK_VIRAMEL, {20}), TNetSequenceGrille::StaticClass());
}

}  // namespace NetTableTrv_SequenceGrilleTest
