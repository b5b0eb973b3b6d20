// The divisions of the import file: a name is unique per base establishment
// and kind (division or part); the defaults take the principal base
// establishment and the built-in contract; the searches by name and the
// walks by contract and main teacher.
#include "tables/administrative-import/TableTrv_DivisionGEP.h"

#include <gtest/gtest.h>

#include "datacore/ExceptionsXi.h"
#include "tables/reference/tests/BaseEtablissementsEssai.h"

namespace TableTrv_DivisionGEPTest {

namespace {

class TableTrv_DivisionGEPTest : public ::testing::Test {
 protected:
  void SetUp() override {
    FContratVide = FBase.CreerContratVide();
    FPrincipal = FBase.CreerEtablissementPrincipal();
    FSecondaire = FBase.CreerEtablissementBase(FBase.CreerEtablissement(u"Lycée", u""), Et_Secondaire);
  }

  TBaseEtablissementsEssai FBase;
  uint32_t FContratVide = 0;
  uint32_t FPrincipal = 0;
  uint32_t FSecondaire = 0;
};

TEST_F(TableTrv_DivisionGEPTest, ValeursParDefaut) {
  TypeDivisionGEP division;
  division.NumeroContrat = 9;
  division.Partie = true;
  FBase.DivisionsGEP->InitialiserArticle(division);
  EXPECT_EQ(division.NumeroEtablissementBase, FPrincipal);
  EXPECT_EQ(division.NumeroContrat, FContratVide);
  EXPECT_FALSE(division.Partie);
  EXPECT_EQ(division.NumeroProfPrincipal, 0u);
}

TEST(TableTrv_DivisionGEP, SansContratNiPrincipal) {
  TBaseEtablissementsEssai base;
  TypeDivisionGEP division;
  base.DivisionsGEP->InitialiserArticle(division);
  EXPECT_EQ(division.NumeroContrat, 0u);
  EXPECT_EQ(division.NumeroEtablissementBase, 0u);
  division.Nom = u"3A";
  EXPECT_THROW(base.DivisionsGEP->Creer(division), EExceptionReferencementInvalide);
}

TEST_F(TableTrv_DivisionGEPTest, NomUniqueParEtablissementEtGenre) {
  EXPECT_EQ(FBase.CreerDivisionGEP(u"3A", false), 1u);
  // A part of division of the same name.
  EXPECT_EQ(FBase.CreerDivisionGEP(u"3A", true), 2u);
  // The same name in another base establishment.
  EXPECT_EQ(FBase.CreerDivisionGEP(u"3A", false, FSecondaire), 3u);
  EXPECT_THROW(FBase.CreerDivisionGEP(u"3A", false), EExceptionCreationImpossible);
  EXPECT_THROW(FBase.CreerDivisionGEP(u"3a", true), EExceptionCreationImpossible);

  const struct {
    uint32_t EtablissementBase;
    bool Partie;
    const char16_t* Nom;
    uint32_t Numero;
  } kCas[] = {{FPrincipal, false, u"3A", 1}, {FPrincipal, true, u"3A", 2},  {FSecondaire, false, u"3A", 3},
              {FSecondaire, true, u"3A", 0}, {FPrincipal, false, u"3B", 0}, {0, false, u"3A", 0}};
  for (const auto& c : kCas)
    EXPECT_EQ(FBase.DivisionsGEP->NumeroDivisionGEPDeNom(c.EtablissementBase, c.Partie, c.Nom), c.Numero)
        << c.EtablissementBase << " " << c.Partie << " " << VersUtf8(c.Nom);
}

TEST_F(TableTrv_DivisionGEPTest, ChercherDivision) {
  FBase.CreerDivisionGEP(u"4B", false, FSecondaire);  // 1
  FBase.CreerDivisionGEP(u"3A", true, FSecondaire);   // 2
  FBase.CreerDivisionGEP(u"3A", false, FSecondaire);  // 3
  FBase.CreerDivisionGEP(u"3A", false, FPrincipal);   // 4
  // Whatever the base establishment; the lowest number when several.
  EXPECT_EQ(FBase.DivisionsGEP->ChercherDivision(u"3A", false), 3u);
  EXPECT_EQ(FBase.DivisionsGEP->ChercherDivision(u"3A", true), 2u);
  EXPECT_EQ(FBase.DivisionsGEP->ChercherDivision(u"4B", false), 1u);
  EXPECT_EQ(FBase.DivisionsGEP->ChercherDivision(u"4B", true), 0u);
  EXPECT_EQ(FBase.DivisionsGEP->ChercherDivision(u"5C", false), 0u);
}

TEST_F(TableTrv_DivisionGEPTest, ParcoursParContratEtProfPrincipal) {
  const uint32_t contrat = FBase.CreerContrat(u"PRI");
  const uint32_t prof = FBase.CreerProfesseurGEP(u"1", u"MARTIN", u"Paul");
  FBase.CreerDivisionGEP(u"6A", false);           // 1: built-in contract, no teacher
  FBase.CreerDivisionGEP(u"6B", false, 0, prof);  // 2
  TypeDivisionGEP division;
  FBase.DivisionsGEP->InitialiserArticle(division);
  division.Nom = u"6C";
  division.NumeroContrat = contrat;
  division.NumeroProfPrincipal = prof;
  ASSERT_EQ(FBase.DivisionsGEP->Creer(division), 3u);
  FBase.CreerDivisionGEP(u"6D", false);  // 4

  TParcoursIndex parcours;
  FBase.DivisionsGEP->InitParcoursParContrat(FContratVide, parcours);
  EXPECT_EQ(
      NumerosParcourusEtablissements(*FBase.DivisionsGEP, parcours, &TypeDivisionGEP::NumeroContrat, FContratVide),
      (std::vector<uint32_t>{1, 2, 4}));
  FBase.DivisionsGEP->InitParcoursParContrat(contrat, parcours);
  EXPECT_EQ(NumerosParcourusEtablissements(*FBase.DivisionsGEP, parcours, &TypeDivisionGEP::NumeroContrat, contrat),
            (std::vector<uint32_t>{3}));
  FBase.DivisionsGEP->InitParcoursParProfPrincipal(prof, parcours);
  EXPECT_EQ(NumerosParcourusEtablissements(*FBase.DivisionsGEP, parcours, &TypeDivisionGEP::NumeroProfPrincipal, prof),
            (std::vector<uint32_t>{2, 3}));
}

TEST_F(TableTrv_DivisionGEPTest, References) {
  TypeDivisionGEP division;
  FBase.DivisionsGEP->InitialiserArticle(division);
  division.Nom = u"6A";
  division.NumeroProfPrincipal = 5;
  EXPECT_THROW(FBase.DivisionsGEP->Creer(division), EExceptionReferencementInvalide);
  division.NumeroProfPrincipal = 0;
  division.NumeroContrat = 0;
  EXPECT_THROW(FBase.DivisionsGEP->Creer(division), EExceptionReferencementInvalide);
  division.NumeroContrat = FContratVide;
  EXPECT_EQ(FBase.DivisionsGEP->Creer(division), 1u);
}

}  // namespace

}  // namespace TableTrv_DivisionGEPTest
