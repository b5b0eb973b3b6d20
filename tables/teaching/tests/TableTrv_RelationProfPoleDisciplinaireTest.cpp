// The teachers of the poles: one row per pole and teacher, the placeholder
// teacher refused, and the lists.
#include "tables/people/TableTrv_RelationProfPoleDisciplinaire.h"

#include <gtest/gtest.h>

#include "datacore/ExceptionsXi.h"
#include "tables/teaching/tests/RelationsProfesseursEssai.h"

namespace TableTrv_RelationProfPoleDisciplinaireTest {

TEST(TableTrv_RelationProfPoleDisciplinaire, ListesEtRefus) {
  TRelationsProfesseursEssai essai;
  const uint32_t a = essai.CreerProfesseur(u"A");
  const uint32_t b = essai.CreerProfesseur(u"B");
  const uint32_t langues = essai.CreerPole(u"Langues");
  const uint32_t sciences = essai.CreerPole(u"Sciences");
  const uint32_t r1 = essai.CreerProfPole(b, langues);
  const uint32_t r2 = essai.CreerProfPole(a, sciences);
  const uint32_t r3 = essai.CreerProfPole(a, langues);
  EXPECT_THROW(essai.CreerProfPole(a, langues), EExceptionCreationImpossible);
  EXPECT_THROW(essai.CreerProfPole(a, 0), EExceptionReferencementInvalide);
  EXPECT_THROW(essai.CreerProfPole(essai.P.ProfesseurVide, langues), EExceptionReferencementInvalide);
  TCardinalDynArray numeros;
  essai.ProfsPoles->NumerosRelationsDePole(langues, numeros);
  EXPECT_EQ(TexteTableauProfs(numeros), TexteTableauProfs({r3, r1}));
  essai.ProfsPoles->NumerosRelationsDeProfesseur(a, numeros);
  EXPECT_EQ(TexteTableauProfs(numeros), TexteTableauProfs({r3, r2}));
  EXPECT_THROW(essai.Poles->Supprimer(sciences), EExceptionReferencementArticleSurSuppression);
}

}  // namespace TableTrv_RelationProfPoleDisciplinaireTest
