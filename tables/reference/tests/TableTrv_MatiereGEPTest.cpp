// The subjects of the administrative import: a new subject belongs to the
// principal base establishment; code and registration code are unique within
// one establishment only; the establishment reference is required.
#include "tables/administrative-import/TableTrv_MatiereGEP.h"

#include <gtest/gtest.h>

#include "datacore/ExceptionsXi.h"
#include "tables/reference/tests/ImportGEPEssai.h"

namespace TableTrv_MatiereGEPTest {

namespace {

class TableTrv_MatiereGEPTest : public ::testing::Test {
 protected:
  void SetUp() override {
    FSecondaire = FEssai.Etablissements.CreerEtablissementBase(
        FEssai.Etablissements.CreerEtablissement(u"Lycée", u"0750002B"), Et_Secondaire);
  }

  TImportGEPEssai FEssai;
  uint32_t FSecondaire = 0;
};

}  // namespace

TEST_F(TableTrv_MatiereGEPTest, EtablissementPrincipalParDefaut) {
  TypeMatiereGEP matiere;
  matiere.NumeroEtablissementBase = FSecondaire;
  matiere.ETP = true;
  FEssai.MatieresGEP->InitialiserArticle(matiere);
  EXPECT_EQ(matiere.NumeroEtablissementBase, FEssai.EtablissementPrincipal);
  EXPECT_FALSE(matiere.ETP);
  const uint32_t numero = FEssai.CreerMatiereGEP(u"MATHS", u"0613");
  TypeMatiereGEP lue;
  FEssai.MatieresGEP->LireArticle(numero, lue);
  EXPECT_EQ(lue.NumeroEtablissementBase, FEssai.EtablissementPrincipal);
}

TEST_F(TableTrv_MatiereGEPTest, CodeEtMatriculeUniquesParEtablissement) {
  const uint32_t principal = FEssai.CreerMatiereGEP(u"MATHS", u"0613");
  const uint32_t secondaire = FEssai.CreerMatiereGEP(u"MATHS", u"0613", FSecondaire);
  EXPECT_NE(principal, secondaire);
  EXPECT_THROW(FEssai.CreerMatiereGEP(u"MATHS", u"9999"), EExceptionCreationImpossible);
  EXPECT_THROW(FEssai.CreerMatiereGEP(u"PHYS", u"0613"), EExceptionCreationImpossible);
  EXPECT_EQ(FEssai.MatieresGEP->NumeroMatiereGEPDeCode(FEssai.EtablissementPrincipal, u"MATHS"), principal);
  EXPECT_EQ(FEssai.MatieresGEP->NumeroMatiereGEPDeCode(FSecondaire, u"maths"), secondaire);
  EXPECT_EQ(FEssai.MatieresGEP->NumeroMatiereGEPDeMatricule(FSecondaire, u"0613"), secondaire);
  EXPECT_EQ(FEssai.MatieresGEP->NumeroMatiereGEPDeMatricule(FSecondaire, u"0614"), 0u);
  EXPECT_EQ(FEssai.MatieresGEP->NumeroMatiereGEPDeCode(FSecondaire + 10, u"MATHS"), 0u);
}

TEST_F(TableTrv_MatiereGEPTest, EtablissementObligatoireEtProtege) {
  TypeMatiereGEP matiere;
  FEssai.MatieresGEP->InitialiserArticle(matiere);
  matiere.Code = u"HIST";
  matiere.NumeroEtablissementBase = 0;
  EXPECT_THROW(FEssai.MatieresGEP->Creer(matiere), EExceptionReferencementInvalide);
  matiere.NumeroEtablissementBase = FSecondaire + 10;
  EXPECT_THROW(FEssai.MatieresGEP->Creer(matiere), EExceptionReferencementInvalide);
  FEssai.CreerMatiereGEP(u"HIST", u"0400", FSecondaire);
  EXPECT_THROW(FEssai.Etablissements.EtablissementsBase->Supprimer(FSecondaire),
               EExceptionReferencementArticleSurSuppression);
}

}  // namespace TableTrv_MatiereGEPTest
