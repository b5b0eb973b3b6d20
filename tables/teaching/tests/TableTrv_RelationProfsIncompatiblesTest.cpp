// Incompatible teachers: (A, B) and (B, A) are two rows, the placeholder
// teacher is refused, and the lists on either side.
#include "tables/timetable/TableTrv_RelationProfsIncompatibles.h"

#include <gtest/gtest.h>

#include "datacore/ExceptionsXi.h"
#include "tables/teaching/tests/RelationsProfesseursEssai.h"

namespace TableTrv_RelationProfsIncompatiblesTest {

TEST(TableTrv_RelationProfsIncompatibles, PairesEtListes) {
  TRelationsProfesseursEssai essai;
  const uint32_t a = essai.CreerProfesseur(u"A");
  const uint32_t b = essai.CreerProfesseur(u"B");
  const uint32_t c = essai.CreerProfesseur(u"C");
  const uint32_t ab = essai.CreerIncompatibilite(a, b);
  const uint32_t ba = essai.CreerIncompatibilite(b, a);
  const uint32_t ca = essai.CreerIncompatibilite(c, a);
  const uint32_t ac = essai.CreerIncompatibilite(a, c);
  EXPECT_THROW(essai.CreerIncompatibilite(a, b), EExceptionCreationImpossible);
  EXPECT_THROW(essai.CreerIncompatibilite(a, 0), EExceptionReferencementInvalide);
  EXPECT_THROW(essai.CreerIncompatibilite(0, a), EExceptionReferencementInvalide);
  const uint32_t vide = essai.P.ProfesseurVide;
  ASSERT_NE(vide, 0u);
  EXPECT_THROW(essai.CreerIncompatibilite(vide, a), EExceptionReferencementInvalide);
  EXPECT_THROW(essai.CreerIncompatibilite(a, vide), EExceptionReferencementInvalide);

  TCardinalDynArray numeros;
  essai.Incompatibilites->NumerosRelationsDeProf1(a, numeros);
  EXPECT_EQ(TexteTableauProfs(numeros), TexteTableauProfs({ab, ac}));
  essai.Incompatibilites->NumerosRelationsDeProf2(a, numeros);
  EXPECT_EQ(TexteTableauProfs(numeros), TexteTableauProfs({ba, ca}));
  essai.Incompatibilites->NumerosRelationsDeProfesseur(a, numeros);
  EXPECT_EQ(TexteTableauProfs(numeros), TexteTableauProfs({ab, ac, ba, ca}));
  essai.Incompatibilites->NumerosRelationsDeProfesseur(vide, numeros);
  EXPECT_EQ(numeros.Length(), 0);
  EXPECT_THROW(essai.P.Professeurs->Supprimer(c), EExceptionReferencementArticleSurSuppression);
}

}  // namespace TableTrv_RelationProfsIncompatiblesTest
