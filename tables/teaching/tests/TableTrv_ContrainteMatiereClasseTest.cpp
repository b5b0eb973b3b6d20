// The subject constraints: the unique key, the finders by class and subject,
// the twin of a symmetric constraint, the defaults and the forbidden empty
// class and blank subject.
#include "tables/timetable/TableTrv_ContrainteMatiereClasse.h"

#include <gtest/gtest.h>

#include "datacore/ExceptionsXi.h"
#include "tables/reference/tests/VecteursNumeros.h"
#include "tables/teaching/tests/ContraintesEssai.h"

namespace TableTrv_ContrainteMatiereClasseTest {

namespace {

using K = TypeIncompatibiliteMatiereClasse;

class TableTrv_ContrainteMatiereClasseTest : public ::testing::Test {
 protected:
  void SetUp() override {
    F6A = FEssai.CreerClasse(u"6A");
    F6B = FEssai.CreerClasse(u"6B");
    FMaths = FEssai.CreerMatiere(u"MATHS");
    FFrancais = FEssai.CreerMatiere(u"FRANC");
    FEps = FEssai.CreerMatiere(u"EPS");
  }

  TContraintesEssai FEssai;
  uint32_t F6A = 0, F6B = 0, FMaths = 0, FFrancais = 0, FEps = 0;
};

}  // namespace

TEST_F(TableTrv_ContrainteMatiereClasseTest, ValeursParDefaut) {
  TypeContrainteMatiereClasse contrainte;
  FEssai.Contraintes->InitialiserArticle(contrainte);
  EXPECT_EQ(contrainte.Incompatibilite, K::Rien);
  EXPECT_EQ(contrainte.GenreSuccessionImposee, gsiAucune);
  EXPECT_EQ(contrainte.NumeroClasse, 0u);
  EXPECT_EQ(contrainte.MaxHeures, 0u);
}

TEST_F(TableTrv_ContrainteMatiereClasseTest, CleUniqueEtRecherche) {
  const uint32_t c = FEssai.CreerContrainte(F6A, FMaths, FFrancais, K::MemeJournee);
  EXPECT_THROW(FEssai.CreerContrainte(F6A, FMaths, FFrancais, K::MemeJournee), EExceptionCreationImpossible);
  // Another kind, class or order of the subjects is another constraint.
  FEssai.CreerContrainte(F6A, FMaths, FFrancais, K::DeuxJours);
  FEssai.CreerContrainte(F6B, FMaths, FFrancais, K::MemeJournee);
  FEssai.CreerContrainte(F6A, FFrancais, FMaths, K::MemeJournee);
  uint32_t numero = 99;
  EXPECT_TRUE(FEssai.Contraintes->ChercherContrainte(F6A, FMaths, FFrancais, K::MemeJournee, numero));
  EXPECT_EQ(numero, c);
  EXPECT_TRUE(FEssai.Contraintes->EstContrainte(F6A, FMaths, FFrancais, K::MemeJournee));
  EXPECT_FALSE(FEssai.Contraintes->ChercherContrainte(F6A, FMaths, FEps, K::MemeJournee, numero));
  EXPECT_EQ(numero, 0u);
  EXPECT_FALSE(FEssai.Contraintes->EstContrainte(F6B, FMaths, FFrancais, K::DeuxJours));
}

TEST_F(TableTrv_ContrainteMatiereClasseTest, ContraintesDeClasseEtDeMatiere) {
  const uint32_t c1 = FEssai.CreerContrainte(F6A, FMaths, FEps, K::MemeJournee);
  const uint32_t c2 = FEssai.CreerContrainte(F6A, FFrancais, FMaths, K::SuccessionInterdite);
  const uint32_t c3 = FEssai.CreerContrainte(F6A, FMaths, FMaths, K::MaxHJournee, 3);
  const uint32_t c4 = FEssai.CreerContrainte(F6B, FMaths, FFrancais, K::OrdreHebdo);
  // Ordered by second subject (Maths before Français before EPS by number),
  // then kind.
  ASSERT_LT(FMaths, FFrancais);
  ASSERT_LT(FFrancais, FEps);
  EXPECT_EQ(Vecteur(FEssai.Contraintes->NumerosContraintesDeClasse(F6A)), (std::vector<uint32_t>{c2, c3, c1}));
  EXPECT_EQ(Vecteur(FEssai.Contraintes->NumerosContraintesDeClasse(0)), std::vector<uint32_t>{});
  EXPECT_EQ(Vecteur(FEssai.Contraintes->NumerosContraintesDeMatiere1(FMaths)), (std::vector<uint32_t>{c3, c4, c1}));
  EXPECT_EQ(Vecteur(FEssai.Contraintes->NumerosContraintesDeMatiere2(FMaths)), (std::vector<uint32_t>{c2, c3}));
  // c3 names Maths twice and is listed once.
  EXPECT_EQ(Vecteur(FEssai.Contraintes->NumerosContraintesDeMatiere(FMaths)), (std::vector<uint32_t>{c1, c2, c3, c4}));
  EXPECT_EQ(Vecteur(FEssai.Contraintes->NumerosContraintesDeMatiere(FEps)), std::vector<uint32_t>{c1});
}

TEST_F(TableTrv_ContrainteMatiereClasseTest, ContrainteSymetrique) {
  const uint32_t aller = FEssai.CreerContrainte(F6A, FMaths, FFrancais, K::MemeDemiJournee);
  const uint32_t retour = FEssai.CreerContrainte(F6A, FFrancais, FMaths, K::MemeDemiJournee);
  FEssai.CreerContrainte(F6A, FMaths, FFrancais, K::SuccessionInterdite);
  FEssai.CreerContrainte(F6A, FFrancais, FMaths, K::SuccessionInterdite);
  FEssai.CreerContrainte(F6A, FEps, FEps, K::MemeJournee);
  TypeContrainteMatiereClasse contrainte;
  FEssai.Contraintes->LireArticle(aller, contrainte);
  uint32_t numero = 99;
  EXPECT_TRUE(FEssai.Contraintes->ChercherContrainteSymetrique(contrainte, numero));
  EXPECT_EQ(numero, retour);
  // An oriented kind has no twin, even when the swapped row exists.
  contrainte.Incompatibilite = K::SuccessionInterdite;
  EXPECT_FALSE(FEssai.Contraintes->ChercherContrainteSymetrique(contrainte, numero));
  EXPECT_EQ(numero, 0u);
  // Nor does a constraint on one subject, whatever its kind.
  contrainte.NumeroMatiere1 = FEps;
  contrainte.NumeroMatiere2 = FEps;
  for (uint8_t genre = 0; genre <= static_cast<uint8_t>(K::Rien); ++genre) {
    contrainte.Incompatibilite = static_cast<K>(genre);
    numero = 99;
    EXPECT_FALSE(FEssai.Contraintes->ChercherContrainteSymetrique(contrainte, numero)) << int(genre);
    EXPECT_EQ(numero, 0u);
  }
  // A symmetric kind whose twin is missing.
  contrainte.NumeroMatiere1 = FMaths;
  contrainte.NumeroMatiere2 = FEps;
  contrainte.Incompatibilite = K::DeuxJours;
  EXPECT_FALSE(FEssai.Contraintes->ChercherContrainteSymetrique(contrainte, numero));
}

TEST_F(TableTrv_ContrainteMatiereClasseTest, ReferencesEtValeursInterdites) {
  FEssai.DeclarerValeursInterdites();
  // No class is allowed; the empty class and the blank subject are not.
  EXPECT_NE(FEssai.CreerContrainte(0, FMaths, FFrancais, K::MemeJournee), 0u);
  EXPECT_THROW(FEssai.CreerContrainte(FEssai.ClasseVide(), FMaths, FFrancais, K::MemeJournee),
               EExceptionReferencementInvalide);
  EXPECT_THROW(FEssai.CreerContrainte(F6A, FEssai.MatiereVide(), FFrancais, K::MemeJournee),
               EExceptionReferencementInvalide);
  EXPECT_THROW(FEssai.CreerContrainte(F6A, FMaths, FEssai.MatiereVide(), K::MemeJournee),
               EExceptionReferencementInvalide);
  EXPECT_THROW(FEssai.CreerContrainte(F6A, 0, FFrancais, K::MemeJournee), EExceptionReferencementInvalide);
  EXPECT_THROW(FEssai.CreerContrainte(F6A, FMaths, FEps + 1, K::MemeJournee), EExceptionReferencementInvalide);
  FEssai.CreerContrainte(F6A, FMaths, FFrancais, K::MemeJournee);
  EXPECT_THROW(FEssai.Matieres->Supprimer(FFrancais), EExceptionReferencementArticleSurSuppression);
}

}  // namespace TableTrv_ContrainteMatiereClasseTest
