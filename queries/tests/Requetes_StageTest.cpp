// Internships: their date ranges, the internships of a session within a
// resource, of a pupil under a master, and their supervising teachers.
#include "queries/Requetes_Stage.h"

#include <gtest/gtest.h>

#include "platform/DateHeure.h"
#include "queries/tests/ElevesEssai.h"
#include "tables/reference/tests/LignesEssai.h"
#include "tables/internships/TableTrv_DatesStage.h"
#include "tables/internships/TableTrv_RelationStageMaitreDeStage.h"
#include "tables/internships/TableTrv_RelationStageProfesseur.h"
#include "tables/internships/TableTrv_SessionDeStage.h"
#include "tables/internships/TableTrv_Stage.h"

namespace Requetes_StageTest {

namespace {

class Requetes_StageTest : public ::testing::Test {
 protected:
  Requetes_StageTest() {
    TBaseXiTrvEssai& b = *FEssai.Base;
    FStages = std::make_unique<TRequetesStage>(
        b.XiStage(), b.XiSessionDeStage(), b.XiRelationStageMaitreDeStage(), b.XiRelationStageProfesseur(),
        b.XiDatesStage(), b.XiRelationSessionDeStageRessource(), b.ParametresAnnee(), FEssai.Eleves.get(), nullptr);
    FSession = CreerLigneAvec(*b.XiSessionDeStage(), &TypeSessionDeStage::Libelle, Chaine(u"Stage de 3e"));
  }
  ~Requetes_StageTest() override { FStages.reset(); }

  uint32_t Stage(uint32_t AEleve, uint32_t ASession = 0) {
    TypeStage stage{};
    stage.NumeroEleve = AEleve;
    stage.NumeroSessionDeStage = ASession == 0 ? FSession : ASession;
    return CreerLigne(*FEssai.Base->XiStage(), stage);
  }
  void Dates(uint32_t AStage, TDateTime ADebut, TDateTime AFin) {
    TypeDatesStage dates{};
    dates.NumeroStage = AStage;
    dates.DateDebut = ADebut;
    dates.DateFin = AFin;
    CreerLigne(*FEssai.Base->XiDatesStage(), dates);
  }
  static TDateTime Mars(int ADay) { return EncodeDate(2026, 3, ADay); }

  TElevesEssai FEssai;
  std::unique_ptr<TRequetesStage> FStages;
  uint32_t FSession = 0;
};

TEST_F(Requetes_StageTest, PeriodesEtBornes) {
  const uint32_t eleve = FEssai.Eleve(u"Leroy");
  const uint32_t stage = Stage(eleve);
  // A long range that starts first and ends last, then two short ones.
  Dates(stage, Mars(1), Mars(20));
  Dates(stage, Mars(2), Mars(5));
  Dates(stage, Mars(10), Mars(12));
  TIntervalDatetimeDynArray periodes;
  FStages->PeriodeValiditeStage(stage, periodes);
  ASSERT_EQ(periodes.Length(), 3);
  EXPECT_EQ(periodes[0].DateFin, Mars(5));
  EXPECT_EQ(periodes[1].DateFin, Mars(12));
  EXPECT_EQ(periodes[2].DateFin, Mars(20));
  TypeIntervalDatetime bornes;
  FStages->BornesValiditeStage(stage, bornes);
  EXPECT_EQ(bornes.DateDebut, Mars(2));
  EXPECT_EQ(bornes.DateFin, Mars(20));
}

TEST_F(Requetes_StageTest, BornesEtPresenceEnStage) {
  const uint32_t eleve = FEssai.Eleve(u"Leroy");
  const uint32_t stage = Stage(eleve);
  Dates(stage, Mars(1), Mars(5));
  Dates(stage, Mars(10), Mars(12));
  TypeIntervalDatetime bornes;
  FStages->BornesValiditeStage(stage, bornes);
  EXPECT_EQ(bornes.DateDebut, Mars(1));
  EXPECT_EQ(bornes.DateFin, Mars(12));
  EXPECT_TRUE(FStages->EstEnStageALaDate(eleve, Mars(11)));
  EXPECT_TRUE(FStages->EstEnStageALaDate(eleve, Mars(5)));
  EXPECT_FALSE(FStages->EstEnStageALaDate(eleve, Mars(7)));
  EXPECT_FALSE(FStages->EstEnStageALaDate(FEssai.Eleve(u"Autre"), Mars(11)));
  // Without range: both bounds 0.
  FStages->BornesValiditeStage(Stage(eleve), bornes);
  EXPECT_EQ(bornes.DateDebut, 0);
  EXPECT_EQ(bornes.DateFin, 0);
}

TEST_F(Requetes_StageTest, StageDansPeriodeBornesComprises) {
  const uint32_t stage = Stage(FEssai.Eleve(u"Leroy"));
  Dates(stage, Mars(1), Mars(5));
  EXPECT_TRUE(FStages->StageDansPeriode(stage, Mars(5), Mars(9)));
  EXPECT_TRUE(FStages->StageDansPeriode(stage, EncodeDate(2026, 2, 20), Mars(1)));
  EXPECT_FALSE(FStages->StageDansPeriode(stage, Mars(6), Mars(9)));
  EXPECT_FALSE(FStages->StageDansPeriode(999, Mars(1), Mars(9)));
}

TEST_F(Requetes_StageTest, StagesDeSessionDansUneClasse) {
  const uint32_t classe = FEssai.Classe(u"3A");
  const uint32_t autre = FEssai.Classe(u"3B");
  const uint32_t dedans = FEssai.Eleve(u"Dedans");
  const uint32_t dehors = FEssai.Eleve(u"Dehors");
  FEssai.Inscrire(dedans, TypeGenreRessource::Classe, classe, FEssai.Debut(), FEssai.Fin());
  FEssai.Inscrire(dehors, TypeGenreRessource::Classe, autre, FEssai.Debut(), FEssai.Fin());
  const uint32_t stage2 = Stage(dedans);
  const uint32_t stage1 = Stage(dedans);
  const uint32_t horsPeriode = Stage(dedans);
  const uint32_t horsClasse = Stage(dehors);
  Dates(stage1, Mars(1), Mars(5));
  Dates(stage2, Mars(3), Mars(6));
  Dates(horsPeriode, Mars(20), Mars(25));
  Dates(horsClasse, Mars(1), Mars(5));
  TCardinalDynArray stages;
  FStages->StagesDeSessionDansRessource(FSession, classe, 2, Mars(1), Mars(10), stages);
  ASSERT_EQ(stages.Length(), 2);
  EXPECT_EQ(stages[0], std::min(stage1, stage2));
  EXPECT_EQ(stages[1], std::max(stage1, stage2));
  // Another kind of resource: none.
  FStages->StagesDeSessionDansRessource(FSession, classe, 4, Mars(1), Mars(10), stages);
  EXPECT_EQ(stages.Length(), 0);
}

// Asked with A and C: a range that begins by A and ends from C on, both
// bounds included; the pupil must be in the resource during the year.
TEST_F(Requetes_StageTest, StagesDeSessionPourRessourceDebutEtFin) {
  const uint32_t classe = FEssai.Classe(u"3A");
  const uint32_t dedans = FEssai.Eleve(u"Dedans");
  const uint32_t dehors = FEssai.Eleve(u"Dehors");
  FEssai.Inscrire(dedans, TypeGenreRessource::Classe, classe, FEssai.Debut(), FEssai.Fin());
  const uint32_t stage = Stage(dedans);
  Dates(stage, Mars(5), Mars(10));
  Dates(Stage(dehors), Mars(5), Mars(10));
  struct Cas {
    const char* nom;
    TDateTime a;
    TDateTime c;
    bool trouve;
  };
  const Cas cas[] = {
      {"begins on A, ends on C", Mars(5), Mars(10), true},
      {"begins before A, ends after C", Mars(6), Mars(9), true},
      {"begins after A", Mars(4), Mars(1), false},
      {"ends before C", Mars(20), Mars(11), false},
  };
  for (const Cas& c : cas) {
    TCardinalDynArray stages;
    FStages->StagesDeSessionPourRessource(FSession, TypeGenreRessource::Classe, classe, c.a, c.c, stages);
    ASSERT_EQ(stages.Length(), c.trouve ? 1 : 0) << c.nom;
    if (c.trouve) EXPECT_EQ(stages[0], stage) << c.nom;
  }
  TCardinalDynArray stages;
  FStages->StagesDeSessionPourRessource(FSession, TypeGenreRessource::Groupe, classe, Mars(6), Mars(9), stages);
  EXPECT_EQ(stages.Length(), 0);
}

TEST_F(Requetes_StageTest, StagesDUnEleveSousUnMaitre) {
  const uint32_t eleve = FEssai.Eleve(u"Leroy");
  const uint32_t premier = Stage(eleve);
  const uint32_t second = Stage(eleve);
  const uint32_t autreEleve = Stage(FEssai.Eleve(u"Autre"));
  const uint32_t maitre = 7;
  for (uint32_t stage : {premier, autreEleve, second}) {
    TypeRelationStageMaitreDeStage relation{};
    relation.NumeroStage = stage;
    relation.NumeroMaitreDeStage = maitre;
    CreerLigne(*FEssai.Base->XiRelationStageMaitreDeStage(), relation);
  }
  TCardinalDynArray stages;
  FStages->StagesDEleveDeMaitreDeStage(maitre, eleve, stages);
  ASSERT_EQ(stages.Length(), 2);
  EXPECT_EQ(stages[0], premier);
  EXPECT_EQ(stages[1], second);
  FStages->StagesDEleveDeMaitreDeStage(maitre + 1, eleve, stages);
  EXPECT_EQ(stages.Length(), 0);
}

TEST_F(Requetes_StageTest, ClasseEtProfesseurDuStage) {
  const uint32_t classe = FEssai.Classe(u"3A");
  const uint32_t eleve = FEssai.Eleve(u"Leroy");
  FEssai.Inscrire(eleve, TypeGenreRessource::Classe, classe, FEssai.Debut(), FEssai.Fin());
  const uint32_t stage = Stage(eleve);
  EXPECT_EQ(FStages->ClasseDeStage(stage), classe);
  EXPECT_EQ(FStages->ClasseDeStage(999), 0u);
  const uint32_t professeur = FEssai.Professeur(u"Tuteur");
  TypeRelationStageProfesseur relation{};
  relation.NumeroStage = stage;
  relation.NumeroProfesseur = professeur;
  CreerLigne(*FEssai.Base->XiRelationStageProfesseur(), relation);
  EXPECT_TRUE(FStages->EstProfesseurDeStageDEleve(eleve, professeur));
  EXPECT_FALSE(FStages->EstProfesseurDeStageDEleve(eleve, FEssai.Professeur(u"Autre")));
  EXPECT_FALSE(FStages->EstProfesseurDeStageDEleve(FEssai.Eleve(u"Sans"), professeur));
}

}  // namespace

}  // namespace Requetes_StageTest
