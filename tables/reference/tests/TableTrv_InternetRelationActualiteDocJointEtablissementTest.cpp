// The documents attached to news items: both references required, a
// document may be linked twice to one item, and the finders.
#include "tables/communication/TableTrv_InternetRelationActualiteDocJointEtablissement.h"

#include <gtest/gtest.h>

#include "datacore/ExceptionsXi.h"
#include "tables/reference/tests/InternetEssai.h"
#include "tables/reference/tests/TexteNumerosEssai.h"

namespace TableTrv_InternetRelationActualiteDocJointEtablissementTest {

TEST(TableTrv_InternetRelationActualiteDocJointEtablissement, LiensEtRecherches) {
  TInternetEssai essai;
  const uint32_t categorie = essai.CreerCategorie(u"Sorties");
  const uint32_t info1 = essai.CreerInfo(u"Musée", categorie);
  const uint32_t info2 = essai.CreerInfo(u"Cinéma", categorie);
  const uint32_t plan = essai.CreerDocJoint(u"Plan");
  const uint32_t tarif = essai.CreerDocJoint(u"Tarifs");
  const uint32_t l1 = essai.CreerLienActualiteDoc(plan, info2);
  const uint32_t l2 = essai.CreerLienActualiteDoc(tarif, info1);
  const uint32_t l3 = essai.CreerLienActualiteDoc(plan, info1);
  const uint32_t l4 = essai.CreerLienActualiteDoc(plan, info1);
  EXPECT_NE(l4, 0u);
  TXiInternetRelationActualiteDocJointEtablissement& liens = *essai.ActualitesDocs;
  EXPECT_EQ(TexteNumerosEssai(liens.NumerosRelationsDeDocJoint(plan)), TexteNumerosEssai({l3, l4, l1}));
  EXPECT_EQ(TexteNumerosEssai(liens.NumerosRelationsDActualite(info1)), TexteNumerosEssai({l2, l3, l4}));
  EXPECT_EQ(liens.NumerosRelationsDActualite(999).Count(), 0);
  EXPECT_THROW(essai.CreerLienActualiteDoc(0, info1), EExceptionReferencementInvalide);
  EXPECT_THROW(essai.CreerLienActualiteDoc(plan, 0), EExceptionReferencementInvalide);
  EXPECT_THROW(essai.CreerLienActualiteDoc(plan, 999), EExceptionReferencementInvalide);
  EXPECT_THROW(essai.DocsJoints->Supprimer(tarif), EExceptionReferencementArticleSurSuppression);
  EXPECT_THROW(essai.Infos->Supprimer(info2), EExceptionReferencementArticleSurSuppression);
}

}  // namespace TableTrv_InternetRelationActualiteDocJointEtablissementTest
