// The natures of orientation decisions: labels unique, built-in natures held
// once and protected, user natures free, the origins of old stored labels.
#include <gtest/gtest.h>

#include "datacore/ExceptionsXi.h"
#include "tables/school-life/TableTrv_Nature.h"

namespace TableTrv_NatureTest {

namespace {

using O = TypeOrigineCreationNature;

uint32_t Creer(TXiNature& ATable, const char16_t* ALibelle, O AOrigine = O::OCN_Utilisateur) {
  TypeNature nature;
  ATable.InitialiserArticle(nature);
  nature.Libelle = ALibelle;
  nature.OrigineCreation = AOrigine;
  return ATable.Creer(nature);
}

}  // namespace

TEST(TableTrv_Nature, NouvelleLigne) {
  TXiNature table;
  TypeNature nature;
  nature.OrigineCreation = O::OCN_Pre_Passage;
  nature.Ordre = 3;
  table.InitialiserArticle(nature);
  EXPECT_EQ(nature.OrigineCreation, O::OCN_Utilisateur);
  EXPECT_EQ(uint32_t{nature.Ordre}, 0u);
}

TEST(TableTrv_Nature, PredefiniesEtProtection) {
  TXiNature table;
  const uint32_t passage = Creer(table, u"Passage", O::OCN_Pre_Passage);
  EXPECT_THROW(Creer(table, u"Passage anticipé", O::OCN_Pre_Passage), EExceptionCreationImpossible);
  EXPECT_THROW(Creer(table, u"PASSAGE"), EExceptionCreationImpossible);
  const uint32_t stage = Creer(table, u"Stage");
  const uint32_t service = Creer(table, u"Service civique");
  EXPECT_FALSE(table.EstModifiable(passage));
  EXPECT_FALSE(table.EstSupprimable(passage));
  EXPECT_TRUE(table.EstModifiable(stage));
  EXPECT_TRUE(table.EstSupprimable(service));
  EXPECT_FALSE(table.EstModifiable(99));
  EXPECT_EQ(table.NumeroDeLibelle(u"service CIVIQUE"), service);
  EXPECT_EQ(table.NumeroDeLibelle(u"Redoublement"), 0u);
}

TEST(TableTrv_Nature, OrigineCreationDeLibelle) {
  const struct {
    const char16_t* libelle;
    O origine;
  } cas[] = {{u"Apprentissage", O::OCN_Pre_Apprentissage},
             {u" passage ", O::OCN_Pre_Passage},
             {u"REDOUBLEMENT", O::OCN_Pre_Redoublement},
             {u"Réorientation", O::OCN_Pre_ReOrientation},
             {u"vie active", O::OCN_Pre_VieActive},
             {u"Vie", O::OCN_Utilisateur},
             {u"", O::OCN_Utilisateur}};
  for (const auto& c : cas) EXPECT_EQ(TXiNature::OrigineCreationDeLibelle(c.libelle), c.origine) << int(c.origine);
}

}  // namespace TableTrv_NatureTest
