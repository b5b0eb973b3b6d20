// From one lesson of a teacher to the previous or next one with the same
// subject and pupils.
#include <gtest/gtest.h>

#include "queries/Requetes_EmploiDuTempsJV.h"
#include "queries/tests/SubstitutsEssai.h"
#include "tables/structure/TableTrv_Matiere.h"
#include "tables/reference/tests/LignesEssai.h"

namespace Requetes_EmploiDuTempsJVTest {

namespace {

class TEmploiDuTempsEssai : public TSubstitutsEssai {
 public:
  TEmploiDuTempsEssai() {
    TBaseXiTrvEssai& b = *Base;
    EmploiDuTemps = std::make_unique<TRequetesEmploiDuTempsJV>(b.XiCours(), b.XiRelationCoursRessource(),
                                                               b.XiGroupe(), b.ParametresAnnee(),
                                                               CoursDeRessource.get(), Places.get(),
                                                               Substituts.get());
    TypeMatiere matiere{};
    matiere.Code = u"MATHS";
    Maths = CreerLigne(*b.XiMatiere(), matiere);
    Prof = Professeur(u"Prof");
    ClasseA = Classe(u"A");
    ClasseB = Classe(u"B");
  }
  ~TEmploiDuTempsEssai() { EmploiDuTemps.reset(); }

  // A weekly maths lesson of the teacher with the class on day AJour.
  uint32_t Lecon(uint32_t AJour, uint32_t ATranche, uint32_t AClasse) {
    const uint32_t cours = Cours(PlaceOuverte(AJour, ATranche), 1);
    TypeCours record = LireCours(cours);
    record.NumeroMatiere = Maths;
    ModifierCours(cours, record);
    Lier(cours, TypeGenreRessource::Professeur, Prof, DomaineComplet, Maths);
    Lier(cours, TypeGenreRessource::Classe, AClasse);
    return cours;
  }

  std::unique_ptr<TRequetesEmploiDuTempsJV> EmploiDuTemps;
  uint32_t Maths = 0;
  uint32_t Prof = 0;
  uint32_t ClasseA = 0;
  uint32_t ClasseB = 0;
};

}  // namespace

TEST(Requetes_EmploiDuTempsJV, SeancesPrecedentes) {
  TEmploiDuTempsEssai e;
  const uint32_t lundi = e.Lecon(0, 2, e.ClasseA);
  const uint32_t mercredi = e.Lecon(2, 3, e.ClasseA);
  uint32_t cours = 0;
  int32_t semaine = 0;
  EXPECT_EQ(e.EmploiDuTemps->SeancePrecedente(e.Prof, 3, mercredi, false, false, cours, semaine),
            TSubstitutsEssai::Lundi(3));
  EXPECT_EQ(cours, lundi);
  EXPECT_EQ(semaine, 3);
  EXPECT_EQ(e.EmploiDuTemps->SeancePrecedente(e.Prof, 3, lundi, false, false, cours, semaine),
            TSubstitutsEssai::Lundi(2) + 2);
  EXPECT_EQ(cours, mercredi);
  EXPECT_EQ(semaine, 2);
  // The first lesson of the year has none before it.
  EXPECT_EQ(e.EmploiDuTemps->SeancePrecedente(e.Prof, 1, lundi, false, false, cours, semaine), 0.0);
  EXPECT_EQ(cours, 0u);
  EXPECT_EQ(e.EmploiDuTemps->SeancePrecedente(e.Prof, 0, lundi, false, false, cours, semaine), 0.0);
}

TEST(Requetes_EmploiDuTempsJV, SeancesSuivantesAvecLesMemesEleves) {
  TEmploiDuTempsEssai e;
  const uint32_t lundi = e.Lecon(0, 2, e.ClasseA);
  e.Lecon(1, 1, e.ClasseB);
  const uint32_t mercredi = e.Lecon(2, 3, e.ClasseA);
  uint32_t cours = 0;
  int32_t semaine = 0;
  EXPECT_EQ(e.EmploiDuTemps->SeanceSuivante(e.Prof, 3, lundi, false, false, cours, semaine),
            TSubstitutsEssai::Lundi(3) + 2);
  EXPECT_EQ(cours, mercredi);
  EXPECT_EQ(semaine, 3);
  EXPECT_EQ(e.EmploiDuTemps->DateSeanceSuivante(e.Prof, 3, mercredi, false, false), TSubstitutsEssai::Lundi(4));
  EXPECT_EQ(e.EmploiDuTemps->DateSeanceSuivante(e.Prof, 60, mercredi, false, false), 0.0);
}

TEST(Requetes_EmploiDuTempsJV, SeanceAnnuleeSautee) {
  TEmploiDuTempsEssai e;
  const uint32_t lundi = e.Lecon(0, 2, e.ClasseA);
  const uint32_t mercredi = e.Lecon(2, 3, e.ClasseA);
  e.Annulation(lundi, cacManuelle, 0, TSubstitutsEssai::Semaine(3));
  uint32_t cours = 0;
  int32_t semaine = 0;
  EXPECT_EQ(e.EmploiDuTemps->SeancePrecedente(e.Prof, 3, mercredi, false, false, cours, semaine),
            TSubstitutsEssai::Lundi(2) + 2);
  EXPECT_EQ(cours, mercredi);
  EXPECT_EQ(e.EmploiDuTemps->SeancePrecedente(e.Prof, 3, mercredi, false, true, cours, semaine),
            TSubstitutsEssai::Lundi(3));
  EXPECT_EQ(cours, lundi);
}

TEST(Requetes_EmploiDuTempsJV, MemeJourSeulementSiDemande) {
  TEmploiDuTempsEssai e;
  const uint32_t matin = e.Lecon(0, 1, e.ClasseA);
  const uint32_t apresMidi = e.Lecon(0, 6, e.ClasseA);
  uint32_t cours = 0;
  int32_t semaine = 0;
  EXPECT_EQ(e.EmploiDuTemps->SeancePrecedente(e.Prof, 3, apresMidi, false, false, cours, semaine),
            TSubstitutsEssai::Lundi(2));
  EXPECT_EQ(cours, apresMidi);
  EXPECT_EQ(e.EmploiDuTemps->SeancePrecedente(e.Prof, 3, apresMidi, true, false, cours, semaine),
            TSubstitutsEssai::Lundi(3));
  EXPECT_EQ(cours, matin);
}

TEST(Requetes_EmploiDuTempsJV, SemaineOuCoursInexistants) {
  TEmploiDuTempsEssai e;
  const uint32_t lundi = e.Lecon(0, 2, e.ClasseA);
  uint32_t cours = 7;
  int32_t semaine = 7;
  struct Cas {
    const char* nom;
    int32_t semaine;
    uint32_t cours;
  };
  const Cas cas[] = {{"semaine negative", -3, lundi}, {"semaine zero", 0, lundi}, {"cours inexistant", 5, 999}};
  for (const Cas& c : cas) {
    EXPECT_EQ(e.EmploiDuTemps->SeanceSuivante(e.Prof, c.semaine, c.cours, false, false, cours, semaine), 0.0)
        << c.nom;
    EXPECT_EQ(cours, 0u) << c.nom;
    EXPECT_EQ(semaine, 0) << c.nom;
    EXPECT_EQ(e.EmploiDuTemps->SeancePrecedente(e.Prof, c.semaine, c.cours, false, false, cours, semaine), 0.0)
        << c.nom;
  }
}

TEST(Requetes_EmploiDuTempsJV, DateDuCoursDuProfesseur) {
  TEmploiDuTempsEssai e;
  const uint32_t mercredi = e.Lecon(2, 3, e.ClasseA);
  // Taught by the teacher from week 4 only, held weeks 1 to 10.
  TypeDomaine semaines;
  semaines.InclurePlage(1, 10);
  TypeDomaine depuis4;
  depuis4.InclurePlage(4, 10);
  const uint32_t jeudi = e.Cours(TSubstitutsEssai::PlaceOuverte(3, 1), 1, semaines);
  e.Lier(jeudi, TypeGenreRessource::Professeur, e.Prof, depuis4);
  const uint32_t nonPlace = e.Cours(TSubstitutsEssai::PlaceOuverte(1, 1), 1, DomaineComplet, SemaineAB,
                                    TypeEtatCours::APoser);
  e.Lier(nonPlace, TypeGenreRessource::Professeur, e.Prof);
  const uint32_t autreProf = e.Professeur(u"Autre");
  struct Cas {
    const char* nom;
    uint32_t professeur;
    int32_t semaine;
    uint32_t cours;
    TDateTime date;
  };
  const Cas cas[] = {
      {"mercredi semaine 3", e.Prof, 3, mercredi, TSubstitutsEssai::Lundi(3) + 2},
      {"jeudi semaine 5", e.Prof, 5, jeudi, TSubstitutsEssai::Lundi(5) + 3},
      {"pas encore son cours", e.Prof, 3, jeudi, 0},
      {"semaine hors du cours", e.Prof, 12, jeudi, 0},
      {"autre professeur", autreProf, 3, mercredi, 0},
      {"cours non place", e.Prof, 3, nonPlace, 0},
      {"cours inexistant", e.Prof, 3, 999, 0},
      {"semaine zero", e.Prof, 0, mercredi, 0},
      {"semaine 56", e.Prof, 56, mercredi, 0},
  };
  for (const Cas& c : cas)
    EXPECT_EQ(e.EmploiDuTemps->DateCoursDeProfesseur(c.professeur, c.semaine, c.cours), c.date) << c.nom;
}

}  // namespace Requetes_EmploiDuTempsJVTest
