// The teaching services of the administrative import: the group number is
// checked in the table of its kind; the seven-field key and the registration
// code are unique per establishment; the finders by subject, modality,
// teacher, group and division, and the discipline of a subject.
#include "tables/administrative-import/TableTrv_ServiceGEP.h"

#include <gtest/gtest.h>

#include "datacore/ExceptionsXi.h"
#include "tables/reference/tests/ImportGEPEssai.h"

namespace TableTrv_ServiceGEPTest {

namespace {

class TableTrv_ServiceGEPTest : public ::testing::Test {
 protected:
  void SetUp() override {
    FMaths = FEssai.CreerMatiereGEP(u"MATHS", u"0613");
    FPhysique = FEssai.CreerMatiereGEP(u"PHYS", u"0620");
    FCours = FEssai.CreerModaliteGEP(u"CG");
    FTp = FEssai.CreerModaliteGEP(u"TP");
    FDivision = FEssai.CreerDivisionGEP(u"3A");
    FAutreDivision = FEssai.CreerDivisionGEP(u"3B");
    FGroupe = FEssai.CreerGroupeGEP(u"LATIN");
    FDiscipline = FEssai.Etablissements.CreerDisciplineGEP(u"L1300");
    FProfesseur = FEssai.Etablissements.CreerProfesseurGEP(u"123", u"MARTIN", u"Anne");
  }

  TImportGEPEssai FEssai;
  uint32_t FMaths = 0, FPhysique = 0, FCours = 0, FTp = 0, FDivision = 0, FAutreDivision = 0, FGroupe = 0,
           FDiscipline = 0, FProfesseur = 0;
};

}  // namespace

TEST(TableTrv_ServiceGEP, GenreGroupeEnBooleen) {
  TypeServiceGEP service{};
  EXPECT_FALSE(EstServiceDeGroupeGEP(service));
  SetServiceDeGroupeGEP(service, true);
  EXPECT_EQ(service.GenreGroupe, EstUnGroupeGEP);
  EXPECT_TRUE(EstServiceDeGroupeGEP(service));
  SetServiceDeGroupeGEP(service, false);
  EXPECT_EQ(service.GenreGroupe, EstUneDivisionGEP);
}

TEST_F(TableTrv_ServiceGEPTest, GroupeVerifieDansLaTableDeSonGenre) {
  // The group's number is 1, like the first division's: as a group it
  // passes, a division number that no group has is refused.
  const uint32_t deuxiemeDivision = FAutreDivision;
  ASSERT_GT(deuxiemeDivision, FGroupe);
  EXPECT_NO_THROW(FEssai.CreerServiceGEP(u"S1", FMaths, FCours, EstUnGroupeGEP, FGroupe));
  EXPECT_THROW(FEssai.CreerServiceGEP(u"S2", FMaths, FCours, EstUnGroupeGEP, deuxiemeDivision),
               EExceptionReferencementInvalide);
  EXPECT_NO_THROW(FEssai.CreerServiceGEP(u"S3", FMaths, FCours, EstUneDivisionGEP, deuxiemeDivision));
  EXPECT_THROW(FEssai.CreerServiceGEP(u"S4", FMaths, FCours, EstUneDivisionGEP, 0), EExceptionReferencementInvalide);
  EXPECT_THROW(FEssai.CreerServiceGEP(u"S5", 0, FCours, EstUneDivisionGEP, FDivision),
               EExceptionReferencementInvalide);
  EXPECT_THROW(FEssai.CreerServiceGEP(u"S6", FMaths, 0, EstUneDivisionGEP, FDivision),
               EExceptionReferencementInvalide);
  EXPECT_THROW(FEssai.CreerServiceGEP(u"S7", FMaths, FCours, EstUneDivisionGEP, FDivision, FProfesseur + 5),
               EExceptionReferencementInvalide);
  EXPECT_EQ(FEssai.ServicesGEP->NbArticles(), 2u);
  EXPECT_THROW(FEssai.GroupesGEP->Supprimer(FGroupe), EExceptionReferencementArticleSurSuppression);
}

TEST_F(TableTrv_ServiceGEPTest, ClesUniques) {
  FEssai.CreerServiceGEP(u"S1", FMaths, FCours, EstUneDivisionGEP, FDivision, FProfesseur);
  // Same seven fields, another registration code.
  EXPECT_THROW(FEssai.CreerServiceGEP(u"S2", FMaths, FCours, EstUneDivisionGEP, FDivision, FProfesseur),
               EExceptionCreationImpossible);
  // Same registration code in the same establishment.
  EXPECT_THROW(FEssai.CreerServiceGEP(u"S1", FPhysique, FCours, EstUneDivisionGEP, FDivision, FProfesseur),
               EExceptionCreationImpossible);
  // One field differs: the election modality.
  EXPECT_NO_THROW(FEssai.CreerServiceGEP(u"S3", FMaths, FCours, EstUneDivisionGEP, FDivision, FProfesseur, 0,
                                         TypeModaliteDElection::Facultative));
}

TEST_F(TableTrv_ServiceGEPTest, ServicesDeGroupeEtDeDivisionDisjoints) {
  // FGroupe and FDivision are both number 1 in their tables.
  ASSERT_EQ(FGroupe, FDivision);
  const uint32_t deGroupe = FEssai.CreerServiceGEP(u"S1", FMaths, FCours, EstUnGroupeGEP, FGroupe);
  const uint32_t deDivision = FEssai.CreerServiceGEP(u"S2", FMaths, FCours, EstUneDivisionGEP, FDivision);
  const uint32_t autre = FEssai.CreerServiceGEP(u"S3", FPhysique, FCours, EstUneDivisionGEP, FDivision);
  FEssai.CreerServiceGEP(u"S4", FPhysique, FCours, EstUneDivisionGEP, FAutreDivision);
  EXPECT_EQ(VecteurDe(FEssai.ServicesGEP->NumerosServicesDeGroupeGEP(FGroupe)), std::vector<uint32_t>{deGroupe});
  EXPECT_EQ(VecteurDe(FEssai.ServicesGEP->NumerosServicesDeDivisionGEP(FDivision)),
            (std::vector<uint32_t>{deDivision, autre}));
  EXPECT_EQ(FEssai.ServicesGEP->NumerosServicesDeGroupeGEP(FAutreDivision).Count(), 0);
}

TEST_F(TableTrv_ServiceGEPTest, RecherchesParMatiereModaliteProfesseur) {
  const uint32_t s1 = FEssai.CreerServiceGEP(u"S1", FMaths, FTp, EstUneDivisionGEP, FDivision, FProfesseur);
  const uint32_t s2 = FEssai.CreerServiceGEP(u"S2", FMaths, FCours, EstUneDivisionGEP, FAutreDivision);
  const uint32_t s3 = FEssai.CreerServiceGEP(u"S3", FPhysique, FCours, EstUneDivisionGEP, FDivision, FProfesseur);
  // By (subject, modality, kind, group, election modality): the CG modality
  // (number 1) comes before TP.
  EXPECT_EQ(VecteurDe(FEssai.ServicesGEP->NumerosServicesDeMatiereGEP(FMaths)), (std::vector<uint32_t>{s2, s1}));
  EXPECT_EQ(VecteurDe(FEssai.ServicesGEP->NumerosServicesDeModaliteGEP(FCours)), (std::vector<uint32_t>{s2, s3}));
  EXPECT_EQ(VecteurDe(FEssai.ServicesGEP->NumerosServicesDeProfesseurGEP(FProfesseur)),
            (std::vector<uint32_t>{s1, s3}));
  EXPECT_EQ(VecteurDe(FEssai.ServicesGEP->NumerosServicesDeProfesseurGEP(0)), std::vector<uint32_t>{s2});
  EXPECT_EQ(FEssai.ServicesGEP->NumerosServicesDeMatiereGEP(FMaths + 10).Count(), 0);
}

TEST_F(TableTrv_ServiceGEPTest, DisciplineDuPremierServiceDeLaMatiere) {
  EXPECT_EQ(FEssai.ServicesGEP->NumeroDisciplineDeMatiereGEP(FMaths), 0u);
  // Created first, but its key (division 2) comes after the other's.
  FEssai.CreerServiceGEP(u"S1", FMaths, FCours, EstUneDivisionGEP, FAutreDivision, 0, FDiscipline);
  EXPECT_EQ(FEssai.ServicesGEP->NumeroDisciplineDeMatiereGEP(FMaths), FDiscipline);
  FEssai.CreerServiceGEP(u"S2", FMaths, FTp, EstUneDivisionGEP, FDivision);
  // The first service by (kind, group) has no discipline: 0, although the
  // other service of the subject has one.
  EXPECT_EQ(FEssai.ServicesGEP->NumeroDisciplineDeMatiereGEP(FMaths), 0u);
  // A group service comes after the division ones (kind 1 after 0).
  FEssai.CreerServiceGEP(u"S3", FPhysique, FCours, EstUnGroupeGEP, FGroupe, 0, FDiscipline);
  EXPECT_EQ(FEssai.ServicesGEP->NumeroDisciplineDeMatiereGEP(FPhysique), FDiscipline);
}

}  // namespace TableTrv_ServiceGEPTest
