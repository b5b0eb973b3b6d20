// The medical files: a new file is empty; files are found by ident only.
#include <gtest/gtest.h>

#include "tables/people/TableTrv_DossierMedical.h"
#include "tables/reference/tests/BaseListesEssai.h"

namespace TableTrv_DossierMedicalTest {

TEST(TableTrv_DossierMedical, UnNouveauDossierEstVide) {
  TBaseListesEssai base;
  TXiDossierMedical* table = base.B->Dossiers;
  TypeDossierMedical r;
  r.Ident = 4;
  r.NomMedecin = r.TelephoneMedecin = r.Commentaire = r.CommentaireParent = u"x";
  r.HospitatlisationAutorise = true;
  table->InitialiserArticle(r);
  EXPECT_EQ(r.Ident, 0u);
  EXPECT_TRUE(r.NomMedecin.empty());
  EXPECT_TRUE(r.TelephoneMedecin.empty());
  EXPECT_TRUE(r.Commentaire.empty());
  EXPECT_TRUE(r.CommentaireParent.empty());
  EXPECT_FALSE(r.HospitatlisationAutorise);

  // Two identical files coexist: nothing but the ident is indexed.
  r.NomMedecin = u"Dr Martin";
  const uint32_t premier = table->Creer(r);
  const uint32_t second = table->Creer(r);
  EXPECT_NE(premier, second);
  EXPECT_EQ(table->GetNumeroDIdent(table->GetIdentDeNumero(second)), second);
  EXPECT_TRUE(table->EstModifiable(premier));
  EXPECT_TRUE(table->EstSupprimable(premier));
}

}  // namespace TableTrv_DossierMedicalTest
