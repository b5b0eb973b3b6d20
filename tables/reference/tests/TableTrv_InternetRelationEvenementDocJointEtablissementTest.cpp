// The documents attached to agenda events: both references required, a
// document may be linked twice to one event, and the finders.
#include "tables/communication/TableTrv_InternetRelationEvenementDocJointEtablissement.h"

#include <gtest/gtest.h>

#include "datacore/ExceptionsXi.h"
#include "tables/reference/tests/InternetEssai.h"
#include "tables/reference/tests/TexteNumerosEssai.h"

namespace TableTrv_InternetRelationEvenementDocJointEtablissementTest {

TEST(TableTrv_InternetRelationEvenementDocJointEtablissement, LiensEtRecherches) {
  TInternetEssai essai;
  const uint32_t ev1 = essai.CreerEvenement(u"Conseil", 45000);
  const uint32_t ev2 = essai.CreerEvenement(u"Fête", 45001);
  const uint32_t plan = essai.CreerDocJoint(u"Plan");
  const uint32_t menu = essai.CreerDocJoint(u"Menu");
  const uint32_t l1 = essai.CreerLienEvenementDoc(plan, ev2);
  const uint32_t l2 = essai.CreerLienEvenementDoc(menu, ev1);
  const uint32_t l3 = essai.CreerLienEvenementDoc(plan, ev1);
  const uint32_t l4 = essai.CreerLienEvenementDoc(plan, ev1);
  TXiInternetRelationEvenementDocJointEtablissement& liens = *essai.EvenementsDocs;
  EXPECT_EQ(TexteNumerosEssai(liens.NumerosRelationsDeDocJoint(plan)), TexteNumerosEssai({l3, l4, l1}));
  EXPECT_EQ(TexteNumerosEssai(liens.NumerosRelationsDEvenement(ev1)), TexteNumerosEssai({l2, l3, l4}));
  EXPECT_EQ(liens.NumerosRelationsDEvenement(999).Count(), 0);
  EXPECT_THROW(essai.CreerLienEvenementDoc(0, ev1), EExceptionReferencementInvalide);
  EXPECT_THROW(essai.CreerLienEvenementDoc(plan, 0), EExceptionReferencementInvalide);
  EXPECT_THROW(essai.CreerLienEvenementDoc(menu + 5, ev1), EExceptionReferencementInvalide);
  EXPECT_THROW(essai.Evenements->Supprimer(ev2), EExceptionReferencementArticleSurSuppression);
}

}  // namespace TableTrv_InternetRelationEvenementDocJointEtablissementTest
