// The progressions: required subject and level, the empty subject forbidden
// once a base is read, and the lookups by subject and level.
#include <gtest/gtest.h>

#include "datacore/ExceptionsXi.h"
#include "tables/reference/tests/VecteursNumeros.h"
#include "tables/lesson-book/TableTrv_Progression.h"
#include "tables/teaching/tests/ProgressionsEssai.h"

namespace TableTrv_ProgressionTest {

using V = std::vector<uint32_t>;

TEST(TableTrv_Progression, References) {
  TProgressionsEssai essai;
  const uint32_t niveau = essai.CreerNiveau(u"2NDE");
  const uint32_t maths = essai.CreerMatiere(u"MATHS");
  EXPECT_THROW(essai.CreerProgression(u"Alg\u00e8bre", 0, maths), EExceptionReferencementInvalide);
  EXPECT_THROW(essai.CreerProgression(u"Alg\u00e8bre", niveau, 0), EExceptionReferencementInvalide);
  // The empty subject is a plain subject until the base is read.
  const uint32_t surVide = essai.CreerProgression(u"Vide", niveau, essai.Pr.MatiereVide);
  EXPECT_TRUE(essai.Progressions->Supprimer(surVide));
  essai.DeclarerValeursInterdites();
  EXPECT_THROW(essai.CreerProgression(u"Vide", niveau, essai.Pr.MatiereVide), EExceptionReferencementInvalide);
  EXPECT_NE(essai.CreerProgression(u"Alg\u00e8bre", niveau, maths), 0u);
  // Titles may repeat.
  EXPECT_NE(essai.CreerProgression(u"Alg\u00e8bre", niveau, maths), 0u);
}

TEST(TableTrv_Progression, ProgressionsDeMatiereEtDeNiveau) {
  TProgressionsEssai essai;
  const uint32_t seconde = essai.CreerNiveau(u"2NDE");
  const uint32_t premiere = essai.CreerNiveau(u"1ERE");
  const uint32_t maths = essai.CreerMatiere(u"MATHS");
  const uint32_t physique = essai.CreerMatiere(u"PHYS");
  const uint32_t p1 = essai.CreerProgression(u"A", seconde, physique);
  const uint32_t p2 = essai.CreerProgression(u"B", premiere, maths);
  const uint32_t p3 = essai.CreerProgression(u"C", seconde, maths);
  const uint32_t p4 = essai.CreerProgression(u"D", seconde, physique);
  ASSERT_LT(maths, physique);
  EXPECT_EQ(Vecteur(essai.Progressions->NumerosProgressionsDeMatiere(maths)), (V{p2, p3}));
  // By subject within the level.
  EXPECT_EQ(Vecteur(essai.Progressions->NumerosProgressionsDeNiveau(seconde)), (V{p3, p1, p4}));
  EXPECT_EQ(Vecteur(essai.Progressions->NumerosProgressionsDeNiveauEtMatiere(seconde, physique)), (V{p1, p4}));
  EXPECT_EQ(essai.Progressions->NumerosProgressionsDeNiveauEtMatiere(premiere, physique).Length(), 0);
  EXPECT_EQ(essai.Progressions->NumeroMatiereDeProgression(p2), maths);
  EXPECT_EQ(essai.Progressions->NumeroMatiereDeProgression(999), 0u);
}

}  // namespace TableTrv_ProgressionTest
