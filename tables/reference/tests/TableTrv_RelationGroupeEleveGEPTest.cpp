// The imported pupils of imported groups: the unique pair, the references
// and the finders.
#include "tables/administrative-import/TableTrv_RelationGroupeEleveGEP.h"

#include <gtest/gtest.h>

#include "datacore/ExceptionsXi.h"
#include "tables/reference/tests/MiroirsElevesGEPEssai.h"
#include "tables/reference/tests/TexteNumerosEssai.h"

namespace TableTrv_RelationGroupeEleveGEPTest {

TEST(TableTrv_RelationGroupeEleveGEP, PaireUniqueReferencesEtRecherches) {
  TMiroirsElevesGEPEssai essai;
  const uint32_t durand = essai.CreerEleveGEP(u"DURAND");
  const uint32_t martin = essai.CreerEleveGEP(u"MARTIN");
  const uint32_t latin = essai.GEP.CreerGroupeGEP(u"LATIN");
  const uint32_t grec = essai.GEP.CreerGroupeGEP(u"GREC");
  const uint32_t m1 = essai.CreerMembre(martin, latin);
  const uint32_t m2 = essai.CreerMembre(durand, grec);
  const uint32_t m3 = essai.CreerMembre(durand, latin);
  EXPECT_THROW(essai.CreerMembre(durand, latin), EExceptionCreationImpossible);
  EXPECT_THROW(essai.CreerMembre(0, latin), EExceptionReferencementInvalide);
  EXPECT_THROW(essai.CreerMembre(durand, 0), EExceptionReferencementInvalide);
  EXPECT_THROW(essai.CreerMembre(999, latin), EExceptionReferencementInvalide);
  EXPECT_THROW(essai.GEP.GroupesGEP->Supprimer(grec), EExceptionReferencementArticleSurSuppression);
  EXPECT_THROW(essai.ElevesGEP->Supprimer(martin), EExceptionReferencementArticleSurSuppression);
  // By group, then by pupil.
  EXPECT_EQ(TexteNumerosEssai(essai.Membres->NumerosRelationsDEleveGEP(durand)), TexteNumerosEssai({m3, m2}));
  EXPECT_EQ(TexteNumerosEssai(essai.Membres->NumerosRelationsDeGroupeGEP(latin)), TexteNumerosEssai({m3, m1}));
  EXPECT_EQ(essai.Membres->NumerosRelationsDeGroupeGEP(999).Count(), 0);
}

}  // namespace TableTrv_RelationGroupeEleveGEPTest
