// The teachers' AHE durations: one row per teacher and entry, the
// placeholder teacher refused, the duration kept, and the finders.
#include "tables/people/TableTrv_RelationProfAHE.h"

#include <gtest/gtest.h>

#include "datacore/ExceptionsXi.h"
#include "tables/teaching/tests/RelationsProfesseursEssai.h"

namespace TableTrv_RelationProfAHETest {

TEST(TableTrv_RelationProfAHE, ListesEtRefus) {
  TRelationsProfesseursEssai essai;
  const uint32_t a = essai.CreerProfesseur(u"A");
  const uint32_t b = essai.CreerProfesseur(u"B");
  const uint32_t chorale = essai.CreerAHE(u"A01", u"Chorale");
  const uint32_t club = essai.CreerAHE(u"A02", u"Club");
  const uint32_t r1 = essai.CreerProfAHE(b, chorale);
  const uint32_t r2 = essai.CreerProfAHE(a, club);
  const uint32_t r3 = essai.CreerProfAHE(a, chorale);
  EXPECT_THROW(essai.CreerProfAHE(a, chorale), EExceptionCreationImpossible);
  EXPECT_THROW(essai.CreerProfAHE(a, 0), EExceptionReferencementInvalide);
  EXPECT_THROW(essai.CreerProfAHE(essai.P.ProfesseurVide, chorale), EExceptionReferencementInvalide);
  TCardinalDynArray numeros;
  essai.ProfsAHE->NumerosRelationsDAHE(chorale, numeros);
  EXPECT_EQ(TexteTableauProfs(numeros), TexteTableauProfs({r1, r3}));
  essai.ProfsAHE->NumerosRelationsDeProfesseur(a, numeros);
  EXPECT_EQ(TexteTableauProfs(numeros), TexteTableauProfs({r3, r2}));
  EXPECT_THROW(essai.AHE->Supprimer(club), EExceptionReferencementArticleSurSuppression);

  TypeRelationProfAHE relation;
  essai.ProfsAHE->LireArticle(r2, relation);
  relation.DureeAHE.FValeur = 1.5 / 24;
  essai.ProfsAHE->Modifier(r2, relation);
  essai.ProfsAHE->LireArticle(r2, relation);
  EXPECT_EQ(relation.DureeAHE.FValeur, 1.5 / 24);
}

}  // namespace TableTrv_RelationProfAHETest
