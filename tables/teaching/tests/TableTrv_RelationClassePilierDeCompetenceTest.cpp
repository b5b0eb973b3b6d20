// The class pillars: the unique key and references, the finders by class,
// pillar and level, the pillars and levels of a class and the presence tests.
#include "tables/marks/TableTrv_RelationClassePilierDeCompetence.h"

#include <gtest/gtest.h>

#include "datacore/ExceptionsXi.h"
#include "tables/reference/tests/TexteNumerosEssai.h"
#include "tables/teaching/tests/CompetencesElevesEssai.h"

namespace TableTrv_RelationClassePilierDeCompetenceTest {

TEST(TableTrv_RelationClassePilierDeCompetence, CleUniqueEtReferences) {
  TCompetencesElevesEssai essai;
  const uint32_t classe = essai.Services.CreerClasse(u"3A");
  EXPECT_NE(essai.CreerRelationClasse(classe, essai.PilierMaths, essai.P3), 0u);
  EXPECT_THROW(essai.CreerRelationClasse(classe, essai.PilierMaths, essai.P3), EExceptionCreationImpossible);
  EXPECT_THROW(essai.CreerRelationClasse(0, essai.PilierMaths, essai.P3), EExceptionReferencementInvalide);
  EXPECT_THROW(essai.CreerRelationClasse(classe, 0, essai.P3), EExceptionReferencementInvalide);
  EXPECT_THROW(essai.CreerRelationClasse(classe, essai.PilierMaths, 99), EExceptionReferencementInvalide);
  EXPECT_THROW(essai.Services.Classes->Supprimer(classe), EExceptionReferencementArticleSurSuppression);
}

TEST(TableTrv_RelationClassePilierDeCompetence, Recherches) {
  TCompetencesElevesEssai essai;
  const uint32_t a = essai.Services.CreerClasse(u"3A");
  const uint32_t b = essai.Services.CreerClasse(u"3B");
  const uint32_t c = essai.Services.CreerClasse(u"CM2");
  const uint32_t aMathsP4 = essai.CreerRelationClasse(a, essai.PilierMaths, essai.P4);
  const uint32_t aMathsP3 = essai.CreerRelationClasse(a, essai.PilierMaths, essai.P3);
  const uint32_t aLveP3 = essai.CreerRelationClasse(a, essai.PilierLVE, essai.P3);
  const uint32_t bMathsP3 = essai.CreerRelationClasse(b, essai.PilierMaths, essai.P3);
  const uint32_t cMathsP2 = essai.CreerRelationClasse(c, essai.PilierMaths, essai.P2);
  const uint32_t cFrancaisP2 = essai.CreerRelationClasse(c, essai.PilierFrancais, essai.P2);

  EXPECT_EQ(essai.RelationsClasses->NumeroRelation(a, essai.PilierMaths, essai.P3), aMathsP3);
  EXPECT_EQ(essai.RelationsClasses->NumeroRelation(b, essai.PilierMaths, essai.P4), 0u);
  // By pillar then level.
  EXPECT_EQ(TexteNumerosEssai(essai.RelationsClasses->NumerosRelationsDeClasse(a)),
            TexteNumerosEssai({aLveP3, aMathsP3, aMathsP4}));
  EXPECT_EQ(TexteNumerosEssai(essai.RelationsClasses->NumerosRelationsDeClasseEtPilier(a, essai.PilierMaths)),
            TexteNumerosEssai({aMathsP3, aMathsP4}));
  EXPECT_EQ(TexteNumerosEssai(essai.RelationsClasses->NumerosRelationsDeClasseEtPalier(a, essai.P3)),
            TexteNumerosEssai({aLveP3, aMathsP3}));
  EXPECT_EQ(TexteNumerosEssai(essai.RelationsClasses->NumerosRelationsLVEDeClasse(a)),
            TexteNumerosEssai({aLveP3}));
  EXPECT_EQ(essai.RelationsClasses->NumerosRelationsLVEDeClasse(b).Count(), 0);
  // By level then class.
  EXPECT_EQ(TexteNumerosEssai(essai.RelationsClasses->NumerosRelationsDePilier(essai.PilierMaths)),
            TexteNumerosEssai({cMathsP2, aMathsP3, bMathsP3, aMathsP4}));
  EXPECT_EQ(TexteNumerosEssai(essai.RelationsClasses->NumerosRelationsDePilierEtPalier(essai.PilierMaths, essai.P3)),
            TexteNumerosEssai({aMathsP3, bMathsP3}));
  EXPECT_EQ(TexteNumerosEssai(essai.RelationsClasses->NumerosClassesDePilier(essai.PilierMaths)),
            TexteNumerosEssai({c, a, b}));
  EXPECT_EQ(TexteNumerosEssai(essai.RelationsClasses->NumerosRelationsDePalier(essai.P2)),
            TexteNumerosEssai({cMathsP2, cFrancaisP2}));
  EXPECT_EQ(TexteNumerosEssai(essai.RelationsClasses->NumerosPiliersDeClasse(c)),
            TexteNumerosEssai({essai.PilierFrancais, essai.PilierMaths}));
  EXPECT_EQ(TexteNumerosEssai(essai.RelationsClasses->NumerosPaliersDeClasseEtPilier(a, essai.PilierMaths)),
            TexteNumerosEssai({essai.P3, essai.P4}));

  EXPECT_TRUE(essai.RelationsClasses->ClasseAvecRelation(b));
  EXPECT_FALSE(essai.RelationsClasses->ClasseAvecRelation(99));
  EXPECT_TRUE(essai.RelationsClasses->ClasseAvecPilier(a, essai.PilierLVE));
  EXPECT_FALSE(essai.RelationsClasses->ClasseAvecPilier(b, essai.PilierLVE));
  // A class whose links are all at P2 has none at P3.
  EXPECT_TRUE(essai.RelationsClasses->ClasseAvecPalier(c, essai.P2));
  EXPECT_FALSE(essai.RelationsClasses->ClasseAvecPalier(c, essai.P3));
}

}  // namespace TableTrv_RelationClassePilierDeCompetenceTest
