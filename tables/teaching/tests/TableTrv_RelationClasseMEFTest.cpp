// The MEF codes of the classes: one link per class and MEF, the finders and
// the forbidden empty class.
#include "tables/structure/TableTrv_RelationClasseMEF.h"

#include <gtest/gtest.h>

#include "datacore/ExceptionsXi.h"
#include "tables/reference/tests/VecteursNumeros.h"
#include "tables/teaching/tests/RelationsMatieresElevesEssai.h"

namespace TableTrv_RelationClasseMEFTest {

TEST(TableTrv_RelationClasseMEF, LiensEtRecherches) {
  TRelationsMatieresElevesEssai essai;
  const uint32_t c6A = essai.CreerClasse(u"6A");
  const uint32_t c6B = essai.CreerClasse(u"6B");
  const uint32_t m1 = essai.CreerMEF(u"10010012110");
  const uint32_t m2 = essai.CreerMEF(u"10010012111");
  const uint32_t l1 = essai.CreerClasseMEF(c6A, m2);
  EXPECT_THROW(essai.CreerClasseMEF(c6A, m2), EExceptionCreationImpossible);
  const uint32_t l2 = essai.CreerClasseMEF(c6A, m1);
  const uint32_t l3 = essai.CreerClasseMEF(c6B, m2);
  EXPECT_EQ(Vecteur(essai.ClassesMEF->NumerosRelationsDeClasse(c6A)), (std::vector<uint32_t>{l2, l1}));
  EXPECT_EQ(Vecteur(essai.ClassesMEF->NumerosRelationsDeMEF(m2)), (std::vector<uint32_t>{l1, l3}));
  EXPECT_THROW(essai.CreerClasseMEF(c6B, m2 + 1), EExceptionReferencementInvalide);
  essai.DeclarerValeursInterdites();
  EXPECT_THROW(essai.CreerClasseMEF(essai.ClasseVide, m1), EExceptionReferencementInvalide);
}

}  // namespace TableTrv_RelationClasseMEFTest
