// The violations: the identity as unique key (ordered by its own comparer),
// the finders, the references by kind and to the subject constraints, the
// forbidden empty resources by kind, and the weekly amounts carried whole.
#include "tables/timetable/TableTrv_Violation.h"

#include <gtest/gtest.h>

#include "datacore/ExceptionsXi.h"
#include "platform/Conversions.h"
#include "tables/reference/tests/VecteursNumeros.h"
#include "tables/teaching/tests/ContraintesEssai.h"

namespace TableTrv_ViolationTest {

namespace {

class TableTrv_ViolationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    F6A = FEssai.CreerClasse(u"6A");
    F6B = FEssai.CreerClasse(u"6B");
    FMaths = FEssai.CreerMatiere(u"MATHS");
    FFrancais = FEssai.CreerMatiere(u"FRANC");
    FContrainte =
        FEssai.CreerContrainte(F6A, FMaths, FFrancais, TypeIncompatibiliteMatiereClasse::SuccessionInterdite);
  }

  TContraintesEssai FEssai;
  uint32_t F6A = 0, F6B = 0, FMaths = 0, FFrancais = 0, FContrainte = 0;
};

}  // namespace

TEST_F(TableTrv_ViolationTest, IdentiteUnique) {
  const uint32_t v = FEssai.CreerViolation(TypeGenreRessource::Classe, F6A, DiagSuccessionMatiere, FContrainte);
  EXPECT_NE(v, 0u);
  // Other weeks or amounts do not make another violation.
  EXPECT_THROW(FEssai.CreerViolation(TypeGenreRessource::Classe, F6A, DiagSuccessionMatiere, FContrainte,
                                     [](TypeViolation& AViolation) {
                                       AViolation.FDomaineViole.Inclure(3);
                                       AViolation.FQuantiteHebdo[2].SetPlaces(4);
                                       AViolation.FNbComplicesHebdo[2] = 2;
                                     }),
               EExceptionCreationImpossible);
  // Another day does.
  EXPECT_NE(FEssai.CreerViolation(TypeGenreRessource::Classe, F6A, DiagSuccessionMatiere, FContrainte,
                                  [](TypeViolation& AViolation) { AViolation.FIdentite.FDernierJour = 4; }),
            0u);
}

TEST_F(TableTrv_ViolationTest, OrdreDeLIdentiteEtRessources) {
  // Classes 1 and 256: the identity orders resources by their low byte first.
  uint32_t classe256 = 0;
  for (int i = 0; classe256 < 256; ++i) classe256 = FEssai.CreerClasse((u"C" + IntToStr(i)).c_str());
  ASSERT_EQ(classe256, 256u);
  const uint32_t classe1 = 1;
  ASSERT_TRUE(FEssai.Classes->ArticleExiste(classe1));
  const uint32_t v1 = FEssai.CreerViolation(TypeGenreRessource::Classe, classe1, DiagOccupe);
  const uint32_t v256 = FEssai.CreerViolation(TypeGenreRessource::Classe, classe256, DiagOccupe);
  const uint32_t v1Bis = FEssai.CreerViolation(TypeGenreRessource::Classe, classe1, DiagVoeuCours);
  TDynArray<uint32_t> ordre;
  FEssai.Violations->FIndexIdentite->GetNumeros(ordre);
  EXPECT_EQ(Vecteur(ordre), (std::vector<uint32_t>{v256, v1Bis, v1}));
  // Each resource's violations only, by diagnostic.
  EXPECT_EQ(Vecteur(FEssai.Violations->NumerosViolationsDeRessource(classe1, TypeGenreRessource::Classe)),
            (std::vector<uint32_t>{v1Bis, v1}));
  EXPECT_EQ(Vecteur(FEssai.Violations->NumerosViolationsDeRessource(classe256, TypeGenreRessource::Classe)),
            std::vector<uint32_t>{v256});
  EXPECT_EQ(FEssai.Violations->NumerosViolationsDeRessource(classe1, TypeGenreRessource::Groupe).Count(), 0);
}

TEST_F(TableTrv_ViolationTest, ContrainteMatiere) {
  EXPECT_NE(FEssai.CreerViolation(TypeGenreRessource::Classe, F6A, DiagOccupe, 0), 0u);
  EXPECT_THROW(FEssai.CreerViolation(TypeGenreRessource::Classe, F6A, DiagSuccessionMatiere, FContrainte + 1),
               EExceptionReferencementInvalide);
  const uint32_t v1 = FEssai.CreerViolation(TypeGenreRessource::Classe, F6A, DiagSuccessionMatiere, FContrainte);
  const uint32_t v2 = FEssai.CreerViolation(TypeGenreRessource::Classe, F6B, DiagSuccessionMatiere, FContrainte);
  EXPECT_EQ(Vecteur(FEssai.Violations->NumerosViolationsDeContrainteMatiere(FContrainte)),
            (std::vector<uint32_t>{v1, v2}));
  EXPECT_THROW(FEssai.Contraintes->Supprimer(FContrainte), EExceptionReferencementArticleSurSuppression);
}

TEST_F(TableTrv_ViolationTest, RessourcesVidesInterditesParGenre) {
  FEssai.DeclarerValeursInterdites();
  const uint32_t classeVide = FEssai.ClasseVide();
  ASSERT_NE(classeVide, 0u);
  EXPECT_THROW(FEssai.CreerViolation(TypeGenreRessource::Classe, classeVide, DiagOccupe),
               EExceptionReferencementInvalide);
  EXPECT_THROW(FEssai.CreerViolation(TypeGenreRessource::Professeur,
                                     FEssai.Base.Professeurs.Professeurs->GetNumeroProfesseurVide(), DiagOccupe),
               EExceptionReferencementInvalide);
  EXPECT_THROW(FEssai.CreerViolation(TypeGenreRessource::PartieDivision,
                                     FEssai.Base.GroupesEtParties.Parties->NumeroPartieDeClasseVide(), DiagOccupe),
               EExceptionReferencementInvalide);
  EXPECT_THROW(FEssai.CreerViolation(TypeGenreRessource::Salle, FEssai.Base.Salles->NumeroSalleVide(), DiagOccupe),
               EExceptionReferencementInvalide);
  EXPECT_THROW(FEssai.CreerViolation(TypeGenreRessource::Classe, 0, DiagOccupe), EExceptionReferencementInvalide);
  // The empty class's number under the kind Groupe meets no forbidden value.
  const uint32_t groupe = FEssai.Base.CreerGroupe(u"G1");
  uint32_t numero = 0;
  while (numero < classeVide) numero = FEssai.Base.CreerGroupe((u"G" + IntToStr(numero + 2)).c_str());
  ASSERT_TRUE(FEssai.Base.GroupesEtParties.Groupes->ArticleExiste(classeVide));
  EXPECT_NE(FEssai.CreerViolation(TypeGenreRessource::Groupe, classeVide, DiagOccupe), 0u);
  EXPECT_NE(FEssai.CreerViolation(TypeGenreRessource::Groupe, groupe, DiagOccupe), 0u);
}

TEST_F(TableTrv_ViolationTest, QuantitesPorteesTelles) {
  TypeQuantiteViolation quantite{};
  TypeNbCoursParJour jours{};
  jours[0] = {1, 2, 3};
  jours[6] = {-1, 0, 7};
  quantite.SetDemiJours(jours);
  EXPECT_EQ(quantite.Octets[0], 1);
  EXPECT_EQ(quantite.Octets[18], 0xFF);
  EXPECT_EQ(quantite.Octets[20], 7);
  EXPECT_EQ(quantite.Places(), 1);
  EXPECT_EQ(quantite.DemiJours()[6].TotalSoir, 7);
  // The occupied services are the first four bytes.
  BitSet services;
  services.Inclure(0).Inclure(9).Inclure(31);
  quantite.SetServicesOqp(services);
  EXPECT_EQ(quantite.Octets[0], 0x01);
  EXPECT_EQ(quantite.Octets[1], 0x02);
  EXPECT_EQ(quantite.Octets[2], 0x00);
  EXPECT_EQ(quantite.Octets[3], 0x80);
  EXPECT_EQ(quantite.Octets[4], 0);
  EXPECT_TRUE(quantite.ServicesOqp().Contient(9));
  EXPECT_FALSE(quantite.ServicesOqp().Contient(8));
  TypeNbCoursParJourParlimiteAuPlus limites = quantite.LimitesAuPlus();
  EXPECT_EQ(limites[0].TotalAuPlusTot, 1);
  EXPECT_EQ(limites[1].TotalAuPlusTard, -128);
  limites[6].TotalAuPlusTard = -2;
  quantite.SetLimitesAuPlus(limites);
  EXPECT_EQ(quantite.Octets[13], 0xFE);
  EXPECT_EQ(quantite.Octets[20], 7);

  const uint32_t v = FEssai.CreerViolation(TypeGenreRessource::Classe, F6A, DiagOccupe, 0,
                                           [&](TypeViolation& AViolation) {
                                             AViolation.FQuantiteHebdo[51] = quantite;
                                             AViolation.FNbComplicesHebdo[51] = -3;
                                             AViolation.FDebutDP = 10;
                                             AViolation.FDureeDP = 4;
                                           });
  TypeViolation lue;
  FEssai.Violations->LireArticle(v, lue);
  EXPECT_EQ(std::vector<uint8_t>(lue.FQuantiteHebdo[51].Octets, lue.FQuantiteHebdo[51].Octets + 21),
            std::vector<uint8_t>(quantite.Octets, quantite.Octets + 21));
  EXPECT_EQ(lue.FNbComplicesHebdo[51], -3);
  EXPECT_EQ(lue.FDebutDP, 10u);
  EXPECT_EQ(lue.FDureeDP, 4u);
}

TEST(TableTrv_Violation, DiagnosticsDeContrainteMatiere) {
  int nombre = 0;
  for (int d = DiagAucun; d <= DiagChangementSemaineGAEV; ++d)
    if (EstDiagnosticContrainteMatiere(static_cast<TypeDiagnostic>(d))) ++nombre;
  EXPECT_EQ(nombre, 6 + 8 + 1 + 2);
  EXPECT_TRUE(EstDiagnosticContrainteMatiere(DiagSuccessionMatiere));
  EXPECT_TRUE(EstDiagnosticContrainteMatiere(DiagMatieresIncompatiblesDeuxJours));
  EXPECT_FALSE(EstDiagnosticContrainteMatiere(DiagRecreation));
  EXPECT_TRUE(EstDiagnosticContrainteMatiere(DiagOrdreHebdo));
  EXPECT_TRUE(EstDiagnosticContrainteMatiere(DiagEnchainementImposeDemiJournee));
  EXPECT_FALSE(EstDiagnosticContrainteMatiere(DiagChangementSemaineGAEV));
}

}  // namespace TableTrv_ViolationTest
