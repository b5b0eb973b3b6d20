// The imported services carried out by the courses: one row per (course,
// service), found from either side; both references are required.
#include "tables/timetable/TableTrv_RelationCoursServiceGEP.h"

#include <gtest/gtest.h>

#include "datacore/ExceptionsXi.h"
#include "tables/reference/tests/ImportGEPEssai.h"
#include "tables/teaching/tests/BaseCoursEssai.h"

namespace TableTrv_RelationCoursServiceGEPTest {

namespace {

class TableTrv_RelationCoursServiceGEPTest : public ::testing::Test {
 protected:
  void SetUp() override {
    FCours.CreerLignesInitiales();
    FRelations->DeclarerReferences();
    const uint32_t matiere = FImport.CreerMatiereGEP(u"MATHS", u"0613");
    const uint32_t modalite = FImport.CreerModaliteGEP(u"CG");
    const uint32_t division = FImport.CreerDivisionGEP(u"3A");
    FService1 = FImport.CreerServiceGEP(u"S1", matiere, modalite, EstUneDivisionGEP, division);
    FService2 = FImport.CreerServiceGEP(u"S2", matiere, modalite, EstUneDivisionGEP, division, 0, 0,
                                        TypeModaliteDElection::Facultative);
    FCours1 = FCours.CreerCours();
    FCours2 = FCours.CreerCours();
  }

  uint32_t Creer(uint32_t ACours, uint32_t AService) {
    TypeRelationCoursServiceGEP relation;
    FRelations->InitialiserArticle(relation);
    relation.NumeroCoursQel = ACours;
    relation.NumeroServiceGEP = AService;
    return FRelations->Creer(relation);
  }

  TBaseCoursEssai FCours;
  TImportGEPEssai FImport;
  std::unique_ptr<TXiRelationCoursServiceGEP> FRelations{
      new TXiRelationCoursServiceGEP(FCours.Cours, FImport.ServicesGEP.get())};
  uint32_t FService1 = 0, FService2 = 0, FCours1 = 0, FCours2 = 0;
};

}  // namespace

TEST_F(TableTrv_RelationCoursServiceGEPTest, RecherchesEtUnicite) {
  const uint32_t c2s1 = Creer(FCours2, FService1);
  const uint32_t c1s2 = Creer(FCours1, FService2);
  const uint32_t c1s1 = Creer(FCours1, FService1);
  EXPECT_EQ(VecteurDe(FRelations->NumerosRelationsDeCours(FCours1)), (std::vector<uint32_t>{c1s1, c1s2}));
  EXPECT_EQ(VecteurDe(FRelations->NumerosRelationsDeServiceGEP(FService1)), (std::vector<uint32_t>{c1s1, c2s1}));
  EXPECT_EQ(FRelations->NumerosRelationsDeCours(FCours2 + 1).Count(), 0);
  EXPECT_THROW(Creer(FCours1, FService1), EExceptionCreationImpossible);
}

TEST_F(TableTrv_RelationCoursServiceGEPTest, ReferencesObligatoires) {
  EXPECT_THROW(Creer(0, FService1), EExceptionReferencementInvalide);
  EXPECT_THROW(Creer(FCours1, 0), EExceptionReferencementInvalide);
  EXPECT_THROW(Creer(FCours2 + 1, FService1), EExceptionReferencementInvalide);
  Creer(FCours1, FService2);
  EXPECT_THROW(FImport.ServicesGEP->Supprimer(FService2), EExceptionReferencementArticleSurSuppression);
  EXPECT_THROW(FCours.Cours->Supprimer(FCours1), EExceptionReferencementArticleSurSuppression);
}

}  // namespace TableTrv_RelationCoursServiceGEPTest
