// The establishment documents: unique published label, the stored file and
// the folder of new files.
#include "tables/communication/TableTrv_DocJointEtablissement.h"

#include <gtest/gtest.h>

#include "datacore/ExceptionsXi.h"
#include "tables/common/CleIndex.h"
#include "tables/reference/tests/InternetEssai.h"

namespace TableTrv_DocJointEtablissementTest {

TEST(TableTrv_DocJointEtablissement, LibelleUniqueEtFichier) {
  TInternetEssai essai;
  const uint32_t fichier = essai.CreerFichier(u"reglement.pdf");
  const uint32_t reglement = essai.CreerDocJoint(u"Règlement", DJ_Fichier, fichier);
  const uint32_t site = essai.CreerDocJoint(u"Site du collège", DJ_URL);
  EXPECT_NE(site, 0u);
  EXPECT_THROW(essai.CreerDocJoint(u"Règlement", DJ_URL), EExceptionCreationImpossible);
  EXPECT_THROW(essai.CreerDocJoint(u"Autre", DJ_Fichier, fichier + 1), EExceptionReferencementInvalide);
  EXPECT_EQ(NumeroDeCle(essai.DocsJoints->FIndexNumeroFichierExterne, {fichier}), reglement);
  EXPECT_EQ(NumeroDeCle(essai.DocsJoints->FIndexLibellePublie, {u"Règlement"}), reglement);
  EXPECT_THROW(essai.Fichiers->Supprimer(fichier), EExceptionReferencementArticleSurSuppression);
  EXPECT_EQ(essai.DocsJoints->GetRepertoire(), u"");
}

}  // namespace TableTrv_DocJointEtablissementTest
