// The options of imported pupils: the unique pupil, rank and subject, the
// references, and the options by rank.
#include "tables/administrative-import/TableTrv_RelationMatiereEleveGEP.h"

#include <gtest/gtest.h>

#include "datacore/ExceptionsXi.h"
#include "tables/reference/tests/MiroirsElevesGEPEssai.h"
#include "tables/reference/tests/TexteNumerosEssai.h"

namespace TableTrv_RelationMatiereEleveGEPTest {

TEST(TableTrv_RelationMatiereEleveGEP, OptionsParRang) {
  TMiroirsElevesGEPEssai essai;
  const uint32_t durand = essai.CreerEleveGEP(u"DURAND");
  const uint32_t martin = essai.CreerEleveGEP(u"MARTIN");
  const uint32_t latin = essai.GEP.CreerMatiereGEP(u"LATIN", u"020700");
  const uint32_t grec = essai.GEP.CreerMatiereGEP(u"GREC", u"020600");
  const uint32_t allemand = essai.GEP.CreerMatiereGEP(u"ALL2", u"030202");
  const uint32_t o2grec = essai.CreerOption(durand, 2, grec);
  const uint32_t o1allemand = essai.CreerOption(durand, 1, allemand);
  const uint32_t o2latin = essai.CreerOption(durand, 2, latin);
  const uint32_t oMartin = essai.CreerOption(martin, 1, latin);
  EXPECT_THROW(essai.CreerOption(durand, 2, latin), EExceptionCreationImpossible);
  // The same subject at another rank.
  EXPECT_NE(essai.CreerOption(martin, 3, latin), 0u);
  EXPECT_THROW(essai.CreerOption(0, 1, latin), EExceptionReferencementInvalide);
  EXPECT_THROW(essai.CreerOption(durand, 4, 0), EExceptionReferencementInvalide);
  EXPECT_THROW(essai.CreerOption(durand, 4, 999), EExceptionReferencementInvalide);
  EXPECT_THROW(essai.GEP.MatieresGEP->Supprimer(grec), EExceptionReferencementArticleSurSuppression);

  // By rank, then subject number for equal ranks.
  ASSERT_LT(latin, grec);
  EXPECT_EQ(TexteNumerosEssai(essai.Options->NumerosRelationsDEleveGEP(durand)),
            TexteNumerosEssai({o1allemand, o2latin, o2grec}));
  EXPECT_EQ(TexteNumerosEssai(essai.Options->NumerosRelationsDeMatiereGEP(latin)),
            TexteNumerosEssai({o2latin, oMartin, 5}));
  EXPECT_EQ(essai.Options->NumerosRelationsDeMatiereGEP(999).Count(), 0);

  TypeRelationMatiereEleveGEP vide;
  vide.Rang = 3;
  vide.ModaliteDElection = TypeModaliteDElection::Obligatoire;
  essai.Options->InitialiserArticle(vide);
  EXPECT_EQ(vide.Rang, 0u);
  EXPECT_EQ(vide.ModaliteDElection, TypeModaliteDElection::SansModalite);
}

}  // namespace TableTrv_RelationMatiereEleveGEPTest
