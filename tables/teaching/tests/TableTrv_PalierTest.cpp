// The levels of the common base: unique labels, codes and orders, the
// conditional index of external identifiers, the finders by code and order
// and the tests of the built-in codes.
#include "tables/marks/TableTrv_Palier.h"

#include <gtest/gtest.h>

#include "datacore/ExceptionsXi.h"
#include "tables/teaching/tests/BaseCompetencesEssai.h"

namespace TableTrv_PalierTest {

TEST(TableTrv_Palier, ClesUniques) {
  TBaseCompetencesEssai essai;
  const uint32_t p1 = essai.CreerPalier(u"P1", 1, u"LPC-1");
  EXPECT_NE(p1, 0u);
  // Same code (compared without case), same order, same label, same IdLPC.
  EXPECT_THROW(essai.CreerPalier(u"p1", 2), EExceptionCreationImpossible);
  EXPECT_THROW(essai.CreerPalier(u"P2", 1), EExceptionCreationImpossible);
  EXPECT_THROW(essai.CreerPalier(u"P2", 2, u"LPC-1"), EExceptionCreationImpossible);
  TypePalier palier;
  essai.Paliers->InitialiserArticle(palier);
  palier.Code = u"P9";
  palier.Ordre = 9;
  palier.Libelle = u"Palier P1";
  EXPECT_THROW(essai.Paliers->Creer(palier), EExceptionCreationImpossible);
  // Rows without IdLPC stay out of its index: several may exist.
  EXPECT_NE(essai.CreerPalier(u"P2", 2), 0u);
  EXPECT_NE(essai.CreerPalier(u"P3", 3), 0u);
  EXPECT_EQ(essai.Paliers->NbArticles(), 3u);
  EXPECT_EQ(essai.Paliers->FIndexIdLPC->NbArticles(), 1);
}

TEST(TableTrv_Palier, ModifiableSeulementSiExistant) {
  TBaseCompetencesEssai essai;
  const uint32_t p1 = essai.CreerPalier(u"P1", 1);
  const uint32_t p2 = essai.CreerPalier(u"P2", 2);
  EXPECT_TRUE(essai.Paliers->EstModifiable(p1));
  EXPECT_FALSE(essai.Paliers->EstModifiable(0));
  EXPECT_FALSE(essai.Paliers->EstModifiable(7));
  EXPECT_TRUE(essai.Paliers->EstSupprimable(p2));
  EXPECT_TRUE(essai.Paliers->Supprimer(p2));
  EXPECT_FALSE(essai.Paliers->EstModifiable(p2));
}

TEST(TableTrv_Palier, RecherchesParCodeEtOrdre) {
  TBaseCompetencesEssai essai;
  const uint32_t p3 = essai.CreerPalier(u"P3", 30);
  const uint32_t p1 = essai.CreerPalier(u"P1", 10);
  const uint32_t autre = essai.CreerPalier(u"CECRL", 5);
  const uint32_t p2 = essai.CreerPalier(u"P2", 20);
  EXPECT_EQ(essai.Paliers->NumeroPalierDeCode(u"P3"), p3);
  EXPECT_EQ(essai.Paliers->NumeroPalierDeCode(u"P4"), 0u);
  EXPECT_EQ(essai.Paliers->NumeroPalierDOrdre(5), autre);
  EXPECT_EQ(essai.Paliers->NumeroPalierDOrdre(6), 0u);
  EXPECT_EQ(essai.Paliers->NumeroPalierP1(), p1);
  EXPECT_EQ(essai.Paliers->NumeroPalierP2(), p2);
  EXPECT_EQ(essai.Paliers->NumeroPalierP3(), p3);
  EXPECT_EQ(essai.Paliers->NumeroPalierP4(), 0u);
  EXPECT_EQ(essai.Paliers->NumeroPalierP5(), 0u);
  EXPECT_EQ(essai.Paliers->LibellePalier(p3), u"Palier P3");
  EXPECT_EQ(essai.Paliers->LibellePalier(0), u"");
  EXPECT_EQ(essai.Paliers->LibellePalier(99), u"");
  EXPECT_EQ(NumerosCompetences(essai.Paliers->GetNumerosPaliersParOrdre()), "[3, 2, 4, 1]");
}

TEST(TableTrv_Palier, PaliersDeCode) {
  TBaseCompetencesEssai essai;
  // No level coded "P1": 0 must not pass for it.
  EXPECT_FALSE(essai.Paliers->EstPalierP1(0));
  const uint32_t p2 = essai.CreerPalier(u"P2", 2);
  const uint32_t p3 = essai.CreerPalier(u"P3", 3);
  const uint32_t p4 = essai.CreerPalier(u"P4", 4);
  const uint32_t p5 = essai.CreerPalier(u"P5", 5);
  EXPECT_FALSE(essai.Paliers->EstPalierP1(0));
  EXPECT_FALSE(essai.Paliers->EstPalierP1(p2));
  EXPECT_TRUE(essai.Paliers->EstPalierP2(p2));
  EXPECT_TRUE(essai.Paliers->EstPalierP3(p3));
  EXPECT_FALSE(essai.Paliers->EstPalierP3(p4));
  EXPECT_TRUE(essai.Paliers->EstPalierP4(p4));
  EXPECT_FALSE(essai.Paliers->EstPalierP3(99));
  EXPECT_TRUE(essai.Paliers->EstPalierP2P3OuP4(p2));
  EXPECT_TRUE(essai.Paliers->EstPalierP2P3OuP4(p3));
  EXPECT_TRUE(essai.Paliers->EstPalierP2P3OuP4(p4));
  EXPECT_FALSE(essai.Paliers->EstPalierP2P3OuP4(p5));
  EXPECT_FALSE(essai.Paliers->EstPalierP2P3OuP4(0));
}

}  // namespace TableTrv_PalierTest
