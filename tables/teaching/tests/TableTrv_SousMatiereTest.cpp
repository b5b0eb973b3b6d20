#include "tables/structure/TableTrv_SousMatiere.h"

#include <gtest/gtest.h>

#include "datacore/ExceptionsXi.h"
#include "tables/teaching/tests/ServicesEtPeriodesEssai.h"

namespace TableTrv_SousMatiereTest {

TEST(TableTrv_SousMatiere, RefusDoublonEtMatiereInvalide) {
  TServicesEtPeriodesEssai essai;
  const uint32_t anglais = essai.CreerMatiere(u"ANG");
  const uint32_t allemand = essai.CreerMatiere(u"ALL");
  essai.CreerSousMatiere(anglais, u"Oral");
  EXPECT_THROW(essai.CreerSousMatiere(anglais, u"ORAL"), EExceptionCreationImpossible);
  EXPECT_NE(essai.CreerSousMatiere(allemand, u"Oral"), 0u);
  EXPECT_THROW(essai.CreerSousMatiere(0, u"Écrit"), EExceptionReferencementInvalide);
  EXPECT_THROW(essai.CreerSousMatiere(99, u"Écrit"), EExceptionReferencementInvalide);
}

TEST(TableTrv_SousMatiere, NumeroSousMatiere) {
  TServicesEtPeriodesEssai essai;
  const uint32_t anglais = essai.CreerMatiere(u"ANG");
  const uint32_t allemand = essai.CreerMatiere(u"ALL");
  const uint32_t ecrit = essai.CreerSousMatiere(anglais, u"Écrit");
  const uint32_t oral = essai.CreerSousMatiere(anglais, u"Oral");
  const uint32_t oralAllemand = essai.CreerSousMatiere(allemand, u"Oral");
  EXPECT_EQ(essai.SousMatieres->NumeroSousMatiere(anglais, u"oral", false), oral);
  EXPECT_EQ(essai.SousMatieres->NumeroSousMatiere(allemand, u"Oral", false), oralAllemand);
  EXPECT_EQ(essai.SousMatieres->NumeroSousMatiere(anglais, u"Ecrit", false), 0u);
  EXPECT_EQ(essai.SousMatieres->NumeroSousMatiere(anglais, u"Écrit", false), ecrit);
  // Without accents: the first sub-subject of the subject at or after the
  // plain label, when its label matches ignoring case and accents.
  EXPECT_EQ(essai.SousMatieres->NumeroSousMatiere(anglais, u"ORAL", true), oral);
  EXPECT_EQ(essai.SousMatieres->NumeroSousMatiere(anglais, u"Ecrit", true), ecrit);
  EXPECT_EQ(essai.SousMatieres->NumeroSousMatiere(anglais, u"Pratique", true), 0u);
  EXPECT_EQ(essai.SousMatieres->NumeroSousMatiere(allemand, u"Écrit", true), 0u);
  EXPECT_EQ(essai.SousMatieres->NumeroSousMatiere(99, u"Oral", true), 0u);
}

TEST(TableTrv_SousMatiere, NumerosSousMatieresDeMatiere) {
  TServicesEtPeriodesEssai essai;
  const uint32_t anglais = essai.CreerMatiere(u"ANG");
  const uint32_t oral = essai.CreerSousMatiere(anglais, u"Oral");
  const uint32_t ecrit = essai.CreerSousMatiere(anglais, u"Ecrit");
  essai.CreerSousMatiere(essai.CreerMatiere(u"ALL"), u"Oral");
  EXPECT_EQ(TexteNumerosServices(essai.SousMatieres->NumerosSousMatieresDeMatiere(anglais)),
            TexteNumerosServices({ecrit, oral}));
  EXPECT_EQ(essai.SousMatieres->NumerosSousMatieresDeMatiere(99).Count(), 0);
}

}  // namespace TableTrv_SousMatiereTest
