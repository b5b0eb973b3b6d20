// The parent-child links of forecast services: one parent per child, the
// children and descendants, the sum of a duration over the children, the
// first child with hours and the test of children made by hand.
#include "tables/forecast/TableTrv_RelationServicesPrevisionnels.h"

#include <gtest/gtest.h>

#include <memory>

#include "datacore/ExceptionsXi.h"
#include "tables/reference/tests/TexteNumerosEssai.h"
#include "tables/teaching/tests/PrevisionnelEssai.h"

namespace TableTrv_RelationServicesPrevisionnelsTest {

namespace {

class TableTrv_RelationServicesPrevisionnelsTest : public ::testing::Test {
 protected:
  TableTrv_RelationServicesPrevisionnelsTest() { FLiens->DeclarerReferences(); }

  uint32_t Lier(uint32_t APere, uint32_t AFils) {
    TypeRelationServicesPrevisionnels lien;
    FLiens->InitialiserArticle(lien);
    lien.NumeroServicePere = APere;
    lien.NumeroServiceFils = AFils;
    return FLiens->Creer(lien);
  }
  // A child service (not a parent) with these hours.
  uint32_t CreerFils(double AClasse, double ADedoublee, double AReduite, bool AManuel = false) {
    return F.CreerService(FClasse, FMaths, [&](TypeServicePrevisionnel& S) {
      S.EstPere = false;
      S.DureeClasse = HeuresPrevisionnelEssai(AClasse);
      S.DureeDedoublee = HeuresPrevisionnelEssai(ADedoublee);
      S.DureeReduite = HeuresPrevisionnelEssai(AReduite);
      S.CreationManuelle = AManuel;
    });
  }

  TPrevisionnelEssai F;
  std::unique_ptr<TXiRelationServicesPrevisionnels> FLiens{new TXiRelationServicesPrevisionnels(F.Services.get())};
  uint32_t FMaths = F.CreerMatiere(u"MATHS");
  uint32_t FClasse = F.CreerClassePrev(u"2A");
};

TEST_F(TableTrv_RelationServicesPrevisionnelsTest, UnPereParFils) {
  const uint32_t pere1 = F.CreerService(FClasse, FMaths);
  const uint32_t pere2 = F.CreerService(FClasse, FMaths);
  const uint32_t fils = CreerFils(1, 0, 0);
  const uint32_t lien = Lier(pere1, fils);
  EXPECT_THROW(Lier(pere2, fils), EExceptionCreationImpossible);
  EXPECT_THROW(Lier(0, pere2), EExceptionReferencementInvalide);
  EXPECT_THROW(Lier(pere2, 0), EExceptionReferencementInvalide);
  EXPECT_EQ(FLiens->NumeroRelationDeServiceFils(fils), lien);
  EXPECT_EQ(FLiens->NumeroServicePere(fils), pere1);
  EXPECT_EQ(FLiens->NumeroServicePere(pere2), 0u);
  EXPECT_EQ(FLiens->NumeroRelationDeServiceFils(99), 0u);
  EXPECT_THROW(F.Services->Supprimer(fils), EExceptionReferencementArticleSurSuppression);
}

TEST_F(TableTrv_RelationServicesPrevisionnelsTest, FilsEtDescendants) {
  const uint32_t racine = F.CreerService(FClasse, FMaths);
  const uint32_t f2 = F.CreerService(FClasse, FMaths);
  const uint32_t f1 = CreerFils(1, 0, 0);
  const uint32_t pf1 = CreerFils(1, 0, 0);
  const uint32_t pf2 = CreerFils(1, 0, 0);
  Lier(racine, f2);
  Lier(racine, f1);
  Lier(f2, pf2);
  Lier(f2, pf1);
  TypeEnsembleCardinal ensemble;
  ensemble.Ajouter(77);
  FLiens->NumerosServicesFils(racine, false, ensemble);
  EXPECT_EQ(TexteNumerosEssai(ensemble), TexteNumerosEssai({f2, f1}));
  FLiens->NumerosServicesFils(racine, true, ensemble);
  EXPECT_EQ(TexteNumerosEssai(ensemble), TexteNumerosEssai({f2, f1, pf1, pf2}));
  FLiens->NumerosServicesFils(pf1, true, ensemble);
  EXPECT_EQ(ensemble.Count(), 0);
}

TEST_F(TableTrv_RelationServicesPrevisionnelsTest, LiensQuiBouclent) {
  const uint32_t s1 = F.CreerService(FClasse, FMaths);
  const uint32_t s2 = F.CreerService(FClasse, FMaths);
  const uint32_t s3 = F.CreerService(FClasse, FMaths);
  Lier(s1, s2);
  Lier(s2, s3);
  Lier(s3, s1);
  TypeEnsembleCardinal ensemble;
  FLiens->NumerosServicesFils(s1, true, ensemble);
  EXPECT_EQ(TexteNumerosEssai(ensemble), TexteNumerosEssai({s1, s2, s3}));
}

TEST_F(TableTrv_RelationServicesPrevisionnelsTest, DureeDesFils) {
  const uint32_t pere = F.CreerService(FClasse, FMaths);
  Lier(pere, CreerFils(2, 1, 0.5));
  Lier(pere, CreerFils(1, 0, 0, true));
  // A child that is itself a parent is left out.
  const uint32_t filsPere = F.CreerService(FClasse, FMaths, [](auto& S) { S.DureeClasse = HeuresPrevisionnelEssai(9); });
  Lier(pere, filsPere);
  const uint32_t regroupement = F.CreerService(FClasse, FMaths, [](auto& S) { S.EstRegroupement = true; });
  Lier(regroupement, CreerFils(4, 0, 0));
  const uint32_t nonPere = CreerFils(0, 0, 0);
  Lier(nonPere, CreerFils(4, 0, 0));
  const struct {
    const char* Nom;
    uint32_t Service;
    TypeGenreDureePrev Genre;
    double Heures;
  } kCas[] = {
      {"classe", pere, gdpClasse, 3},
      {"dedoublee", pere, gdpDedoublee, 1},
      {"reduite", pere, gdpReduite, 0.5},
      {"regroupement", regroupement, gdpClasse, 0},
      {"non pere", nonPere, gdpClasse, 0},
      {"inexistant", 99, gdpClasse, 0},
  };
  for (const auto& c : kCas) {
    TypeDuree duree = HeuresPrevisionnelEssai(7);
    FLiens->DureeDesFils(c.Service, c.Genre, duree);
    EXPECT_TRUE(TypeDuree::EstEgale(duree, HeuresPrevisionnelEssai(c.Heures))) << c.Nom;
  }
}

TEST_F(TableTrv_RelationServicesPrevisionnelsTest, PremierFilsAvecDuree) {
  const uint32_t pere = F.CreerService(FClasse, FMaths);
  const uint32_t manuel = CreerFils(2, 2, 0, true);
  const uint32_t sansHeures = CreerFils(0, 0, 0);
  const uint32_t classe = CreerFils(2, 0, 0);
  const uint32_t dedoublee = CreerFils(0, 1, 0);
  for (const uint32_t fils : {dedoublee, classe, sansHeures, manuel}) Lier(pere, fils);
  const struct {
    TypeGenreDureePrev Genre;
    bool Trouve;
    uint32_t Fils;
  } kCas[] = {{gdpClasse, true, classe}, {gdpDedoublee, true, dedoublee}, {gdpReduite, false, 0}};
  for (const auto& c : kCas) {
    uint32_t fils = 77;
    EXPECT_EQ(FLiens->PremierFilsAvecDuree(pere, c.Genre, fils), c.Trouve) << int(c.Genre);
    EXPECT_EQ(fils, c.Fils) << int(c.Genre);
  }
  uint32_t fils = 77;
  EXPECT_FALSE(FLiens->PremierFilsAvecDuree(99, gdpClasse, fils));
  EXPECT_EQ(fils, 0u);
  EXPECT_FALSE(FLiens->PremierFilsAvecDuree(classe, gdpClasse, fils));
}

TEST_F(TableTrv_RelationServicesPrevisionnelsTest, PereSansFilsManuel) {
  const uint32_t sansFils = F.CreerService(FClasse, FMaths);
  const uint32_t avecAuto = F.CreerService(FClasse, FMaths);
  Lier(avecAuto, CreerFils(1, 0, 0));
  const uint32_t avecManuel = F.CreerService(FClasse, FMaths);
  Lier(avecManuel, CreerFils(1, 0, 0));
  Lier(avecManuel, CreerFils(1, 0, 0, true));
  const uint32_t regroupement = F.CreerService(FClasse, FMaths, [](auto& S) { S.EstRegroupement = true; });
  const uint32_t nonPere = CreerFils(1, 0, 0);
  EXPECT_TRUE(FLiens->EstPereSansFilsManuel(sansFils));
  EXPECT_TRUE(FLiens->EstPereSansFilsManuel(avecAuto));
  EXPECT_FALSE(FLiens->EstPereSansFilsManuel(avecManuel));
  EXPECT_FALSE(FLiens->EstPereSansFilsManuel(regroupement));
  EXPECT_FALSE(FLiens->EstPereSansFilsManuel(nonPere));
  EXPECT_FALSE(FLiens->EstPereSansFilsManuel(99));
}

}  // namespace

}  // namespace TableTrv_RelationServicesPrevisionnelsTest
