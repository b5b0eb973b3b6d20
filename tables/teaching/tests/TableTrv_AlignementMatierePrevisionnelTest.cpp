// The subjects of the forecast alignments: a subject once per alignment,
// the finders of both indexes, the references and the empty subject refused
// once a base is read.
#include "tables/forecast/TableTrv_AlignementMatierePrevisionnel.h"

#include <gtest/gtest.h>

#include "datacore/ExceptionsXi.h"
#include "tables/reference/tests/TexteNumerosEssai.h"
#include "tables/teaching/tests/PrevisionnelEssai.h"

namespace TableTrv_AlignementMatierePrevisionnelTest {

namespace {

class TableTrv_AlignementMatierePrevisionnelTest : public ::testing::Test {
 protected:
  TPrevisionnelEssai F;
  uint32_t FMaths = F.CreerMatiere(u"MATHS");
  uint32_t FAnglais = F.CreerMatiere(u"ANGLAIS");
  uint32_t FAlignement1 = F.CreerAlignement(FMaths);
  uint32_t FAlignement2 = F.CreerAlignement(FAnglais);
};

TEST_F(TableTrv_AlignementMatierePrevisionnelTest, UneMatiereUneFoisParAlignement) {
  F.CreerAlignementMatiere(FMaths, FAlignement1);
  EXPECT_THROW(F.CreerAlignementMatiere(FMaths, FAlignement1), EExceptionCreationImpossible);
  EXPECT_NE(F.CreerAlignementMatiere(FMaths, FAlignement2), 0u);
}

TEST_F(TableTrv_AlignementMatierePrevisionnelTest, Trouveurs) {
  const uint32_t l1 = F.CreerAlignementMatiere(FAnglais, FAlignement1);
  const uint32_t l2 = F.CreerAlignementMatiere(FMaths, FAlignement2);
  const uint32_t l3 = F.CreerAlignementMatiere(FMaths, FAlignement1);
  // By subject: MATHS (created first) before ANGLAIS.
  EXPECT_EQ(TexteNumerosEssai(F.AlignementsMatieres->NumerosAlignementsMatiereDAlignement(FAlignement1)),
            TexteNumerosEssai({l3, l1}));
  EXPECT_EQ(TexteNumerosEssai(F.AlignementsMatieres->NumerosAlignementsMatiereDeMatiere(FMaths)),
            TexteNumerosEssai({l3, l2}));
  EXPECT_EQ(F.AlignementsMatieres->NumeroAlignementMatiere(FMaths, FAlignement2), l2);
  EXPECT_EQ(F.AlignementsMatieres->NumeroAlignementMatiere(FAnglais, FAlignement2), 0u);
  EXPECT_EQ(F.AlignementsMatieres->NumerosAlignementsMatiereDAlignement(99).Count(), 0);
}

TEST_F(TableTrv_AlignementMatierePrevisionnelTest, References) {
  EXPECT_THROW(F.CreerAlignementMatiere(0, FAlignement1), EExceptionReferencementInvalide);
  EXPECT_THROW(F.CreerAlignementMatiere(FMaths, 0), EExceptionReferencementInvalide);
  EXPECT_THROW(F.CreerAlignementMatiere(FMaths, 99), EExceptionReferencementInvalide);
  F.CreerAlignementMatiere(FMaths, FAlignement2);
  EXPECT_THROW(F.Alignements->Supprimer(FAlignement2), EExceptionReferencementArticleSurSuppression);
}

TEST_F(TableTrv_AlignementMatierePrevisionnelTest, MatiereVideRefuseeApresLecture) {
  EXPECT_NE(F.CreerAlignementMatiere(F.MatiereVide, FAlignement1), 0u);
  F.DeclarerValeursInterdites();
  EXPECT_THROW(F.CreerAlignementMatiere(F.MatiereVide, FAlignement2), EExceptionReferencementInvalide);
}

}  // namespace

}  // namespace TableTrv_AlignementMatierePrevisionnelTest
