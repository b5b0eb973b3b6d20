// The rooms of the administrative import: a name is unique (compared without
// regard to case) and found by the name finder.
#include "tables/administrative-import/TableTrv_SalleGEP.h"

#include <gtest/gtest.h>

#include "datacore/ExceptionsXi.h"
#include "tables/reference/tests/ImportGEPEssai.h"

namespace TableTrv_SalleGEPTest {

TEST(TableTrv_SalleGEP, NomUniqueEtRecherche) {
  TImportGEPEssai essai;
  const uint32_t b12 = essai.CreerSalleGEP(u"B12");
  const uint32_t cdi = essai.CreerSalleGEP(u"CDI");
  EXPECT_EQ(essai.SallesGEP->NumeroSalleGEPDeNom(u"B12"), b12);
  EXPECT_EQ(essai.SallesGEP->NumeroSalleGEPDeNom(u"cdi"), cdi);
  EXPECT_EQ(essai.SallesGEP->NumeroSalleGEPDeNom(u"B13"), 0u);
  EXPECT_THROW(essai.CreerSalleGEP(u"B12"), EExceptionCreationImpossible);
  EXPECT_EQ(essai.SallesGEP->NbArticles(), 2u);
}

TEST(TableTrv_SalleGEP, ValeursParDefautEffacees) {
  TImportGEPEssai essai;
  TypeSalleGEP salle;
  salle.Nom = u"X";
  salle.Traite = true;
  essai.SallesGEP->InitialiserArticle(salle);
  EXPECT_TRUE(salle.Nom.empty());
  EXPECT_FALSE(salle.Traite);
}

}  // namespace TableTrv_SalleGEPTest
