// The composition of the import's divisions and groups: the group side is
// checked in the table of the row's kind; the parts of a division and the
// division of a part; one row per kind, group and division.
#include "tables/administrative-import/TableTrv_RelationGroupeDivisionGEP.h"

#include <gtest/gtest.h>

#include "datacore/ExceptionsXi.h"
#include "tables/reference/tests/ImportGEPEssai.h"

namespace TableTrv_RelationGroupeDivisionGEPTest {

namespace {

class TableTrv_RelationGroupeDivisionGEPTest : public ::testing::Test {
 protected:
  void SetUp() override {
    FDivision = FEssai.CreerDivisionGEP(u"3A");
    FPartie1 = FEssai.CreerDivisionGEP(u"3A1", true);
    FPartie2 = FEssai.CreerDivisionGEP(u"3A2", true);
    FOrpheline = FEssai.CreerDivisionGEP(u"3B1", true);
    FGroupe = FEssai.CreerGroupeGEP(u"LATIN");
  }

  TImportGEPEssai FEssai;
  uint32_t FDivision = 0, FPartie1 = 0, FPartie2 = 0, FOrpheline = 0, FGroupe = 0;
};

}  // namespace

TEST_F(TableTrv_RelationGroupeDivisionGEPTest, PartiesDeDivisionSansLesComposantes) {
  // The group has the same number as the division: its composition rows
  // must not count as parts of the division.
  ASSERT_EQ(FGroupe, FDivision);
  const uint32_t r2 = FEssai.CreerRelationGroupeDivision(tgr_ClassePartie, FDivision, FPartie2);
  const uint32_t r1 = FEssai.CreerRelationGroupeDivision(tgr_ClassePartie, FDivision, FPartie1);
  const uint32_t composante = FEssai.CreerRelationGroupeDivision(tgr_GroupeComposante, FGroupe, FOrpheline);
  EXPECT_EQ(VecteurDe(FEssai.RelationsGroupeDivision->NumerosPartiesDeDivision(FDivision)),
            (std::vector<uint32_t>{FPartie1, FPartie2}));
  EXPECT_EQ(VecteurDe(FEssai.RelationsGroupeDivision->NumerosRelationsDeGroupe(FDivision, tgr_ClassePartie)),
            (std::vector<uint32_t>{r1, r2}));
  EXPECT_EQ(VecteurDe(FEssai.RelationsGroupeDivision->NumerosRelationsDeGroupe(FGroupe, tgr_GroupeComposante)),
            std::vector<uint32_t>{composante});
  EXPECT_TRUE(FEssai.RelationsGroupeDivision->NumerosPartiesDeDivision(FPartie1).Count() == 0);
}

TEST_F(TableTrv_RelationGroupeDivisionGEPTest, DivisionDePartie) {
  FEssai.CreerRelationGroupeDivision(tgr_ClassePartie, FDivision, FPartie1);
  FEssai.CreerRelationGroupeDivision(tgr_GroupeComposante, FGroupe, FOrpheline);
  EXPECT_EQ(FEssai.RelationsGroupeDivision->NumeroDivisionDePartie(FPartie1), FDivision);
  // A part with only a composition row has no division.
  EXPECT_EQ(FEssai.RelationsGroupeDivision->NumeroDivisionDePartie(FOrpheline), 0u);
  EXPECT_EQ(FEssai.RelationsGroupeDivision->NumeroDivisionDePartie(FPartie2), 0u);
}

TEST_F(TableTrv_RelationGroupeDivisionGEPTest, RelationsDeDivisionToutesSortes) {
  const uint32_t partie = FEssai.CreerRelationGroupeDivision(tgr_ClassePartie, FDivision, FPartie1);
  const uint32_t composante = FEssai.CreerRelationGroupeDivision(tgr_GroupeComposante, FGroupe, FPartie1);
  EXPECT_EQ(VecteurDe(FEssai.RelationsGroupeDivision->NumerosRelationsDeDivision(FPartie1)),
            (std::vector<uint32_t>{partie, composante}));
  EXPECT_EQ(FEssai.RelationsGroupeDivision->NumerosRelationsDeDivision(FDivision).Count(), 0);
}

TEST_F(TableTrv_RelationGroupeDivisionGEPTest, UniciteEtReferences) {
  FEssai.CreerRelationGroupeDivision(tgr_ClassePartie, FDivision, FPartie1);
  EXPECT_THROW(FEssai.CreerRelationGroupeDivision(tgr_ClassePartie, FDivision, FPartie1), EExceptionCreationImpossible);
  // The same pair under the other kind is another row.
  EXPECT_NO_THROW(FEssai.CreerRelationGroupeDivision(tgr_GroupeComposante, FGroupe, FPartie1));
  // No group 2: a composition row naming it is refused, a part row naming
  // division 2 is not.
  EXPECT_THROW(FEssai.CreerRelationGroupeDivision(tgr_GroupeComposante, FPartie1, FPartie2),
               EExceptionReferencementInvalide);
  EXPECT_NO_THROW(FEssai.CreerRelationGroupeDivision(tgr_ClassePartie, FPartie1, FPartie2));
  EXPECT_THROW(FEssai.CreerRelationGroupeDivision(tgr_ClassePartie, FDivision, 0), EExceptionReferencementInvalide);
  EXPECT_THROW(FEssai.Etablissements.DivisionsGEP->Supprimer(FPartie2), EExceptionReferencementArticleSurSuppression);
}

}  // namespace TableTrv_RelationGroupeDivisionGEPTest
