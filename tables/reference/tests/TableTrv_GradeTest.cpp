// The teacher grades: the built-in grades are recognised by their origin.
#include "tables/people/TableTrv_Grade.h"

#include <gtest/gtest.h>

#include "datacore/ExceptionsXi.h"
#include "tables/common/RessourcesTablesReference.h"
#include "tables/reference/tests/BaseNiveauxEssai.h"

namespace TableTrv_GradeTest {

namespace {

TEST(TableTrv_Grade, LesGradesPredefinisNeChangentPas) {
  TBaseNiveauxEssai base;
  const uint32_t pegc = base.CreerGrade(u"PEGC", OCG_Pre_PEGC);
  const uint32_t agrege = base.CreerGrade(u"AGREGE", OCG_Pre_AGREGE);
  const uint32_t ae = base.CreerGrade(u"AE", OCG_Pre_AE);
  const uint32_t certifie = base.CreerGrade(u"CERTIFIE");
  for (uint32_t numero : {pegc, agrege, ae}) {
    EXPECT_TRUE(base.Grades->EstGradePredefini(numero));
    EXPECT_FALSE(base.Grades->EstModifiable(numero));
    EXPECT_FALSE(base.Grades->EstSupprimable(numero));
  }
  EXPECT_FALSE(base.Grades->EstGradePredefini(certifie));
  EXPECT_TRUE(base.Grades->EstModifiable(certifie));
  EXPECT_TRUE(base.Grades->EstSupprimable(certifie));
  // A number that designates no grade.
  EXPECT_FALSE(base.Grades->EstGradePredefini(40));
  EXPECT_TRUE(base.Grades->EstModifiable(40));
  EXPECT_TRUE(base.Grades->EstSupprimable(0));
  EXPECT_EQ(NumerosIndexNiveaux(base.Grades->FIndexOrigineCreation), "[1, 2, 3]");
  EXPECT_THROW(base.CreerGrade(u"AE bis", OCG_Pre_AE), EExceptionCreationImpossible);
  EXPECT_THROW(base.CreerGrade(u"CERTIFIE"), EExceptionCreationImpossible);
}

TEST(TableTrv_Grade, UnGradeQuiPerdSonOrigineDevientModifiable) {
  TBaseNiveauxEssai base;
  const uint32_t pegc = base.CreerGrade(u"PEGC", OCG_Pre_PEGC);
  TypeGrade grade;
  base.Grades->LireArticle(pegc, grade);
  grade.OrigineCreation = OCG_Utilisateur;
  base.Grades->Modifier(pegc, grade);
  EXPECT_TRUE(base.Grades->EstModifiable(pegc));
  EXPECT_EQ(NumerosIndexNiveaux(base.Grades->FIndexOrigineCreation), "[]");
}

TEST(TableTrv_Grade, DefautsEtLibellesPredefinis) {
  TBaseNiveauxEssai base;
  TypeGrade grade;
  grade.OrigineCreation = OCG_Pre_AE;
  base.Grades->InitialiserArticle(grade);
  EXPECT_EQ(grade.OrigineCreation, OCG_Utilisateur);
  EXPECT_EQ(Utf8Niveaux(LoadResString(rsGradePEGC)), "PEGC");
  EXPECT_EQ(Utf8Niveaux(LoadResString(rsGradeAGREGE)), "AGREGE");
  EXPECT_EQ(Utf8Niveaux(LoadResString(rsGradeAE)), "AE");
}

}  // namespace

}  // namespace TableTrv_GradeTest
