// The courses, links, subjects, alternations and weekly durations of a
// resource.
#include <gtest/gtest.h>

#include <vector>

#include "queries/Requetes_CoursDeRessource.h"
#include "queries/tests/CoursRessourceEssai.h"
#include "tables/reference/tests/LignesEssai.h"
#include "tables/timetable/TableTrv_Alternance.h"
#include "tables/timetable/TableTrv_RelationAlternancePeriodeCalendrierCalendrier.h"

namespace Requetes_CoursDeRessourceTest {

namespace {

using G = TypeGenreRessource;
const TypeEnsembleStatutsCours cNormaux{EnseignementNormal};

std::vector<uint32_t> Valeurs(const TypeEnsembleCardinal& AEnsemble) {
  std::vector<uint32_t> valeurs;
  for (int32_t i = 0; i < AEnsemble.Count(); ++i) valeurs.push_back(AEnsemble.Element(i));
  return valeurs;
}

class Requetes_CoursDeRessourceTest : public ::testing::Test {
 protected:
  TRequetesCoursDeRessource& Q() { return *E.CoursDeRessource; }
  std::vector<uint32_t> CoursDe(G AGenre, uint32_t ANumero, bool AFamille = false,
                                const TypeDomaine& ADomaine = DomaineComplet) {
    TypeEnsembleCardinal cours;
    cours.Ajouter(4242);  // emptied first
    Q().CoursDeRessource(AGenre, ANumero, cNormaux, ADomaine, AFamille, cours);
    return Valeurs(cours);
  }
  uint32_t Alternance(const char16_t* ACode, uint32_t ANumerateur) {
    TypeAlternance alternance{};
    alternance.Code = ACode;
    alternance.Numerateur = ANumerateur;
    return CreerLigne(*E.Base->XiAlternance(), alternance);
  }
  // A weekly alternation of the domain, linked to no calendar.
  uint32_t AlternanceHebdomadaire(const char16_t* ACode, const TypeDomaine& ADomaine, uint32_t ANumerateur) {
    TypeAlternance alternance{};
    alternance.Code = ACode;
    alternance.Numerateur = ANumerateur;
    alternance.ChoixFrequence = TypeChoixFrequencePlace{TypeFrequencePlace::H};
    alternance.DomaineAlternance = ADomaine;
    const uint32_t numero = CreerLigne(*E.Base->XiAlternance(), alternance);
    TypeRelationAlternancePeriodeCalendrierCalendrier relation{};
    relation.NumeroAlternance = numero;
    CreerLigne(*E.Base->XiRelationAlternancePeriodeCalendrierCalendrier(), relation);
    return numero;
  }
  TCoursRessourceEssai E;
};

TEST_F(Requetes_CoursDeRessourceTest, CoursDUneClasseEtDeSesParties) {
  const uint32_t classe = E.Classe(u"6A");
  const uint32_t partie = E.Partie(classe, u"G1");
  const uint32_t groupe = E.Groupe(u"LV2");
  E.Composer(groupe, G::Classe, classe);
  const uint32_t deClasse = E.Cours(0, 1);
  E.Lier(deClasse, G::Classe, classe);
  const uint32_t dePartie = E.Cours(1, 1);
  E.Lier(dePartie, G::PartieDivision, partie);
  const uint32_t deGroupe = E.Cours(2, 1);
  E.Lier(deGroupe, G::Groupe, groupe);
  const uint32_t annule = E.Cours(3, 1, DomaineComplet, SemaineAB, TypeEtatCours::Pose, EnseignementAnnule);
  E.Lier(annule, G::Classe, classe);
  const uint32_t tard = E.Cours(4, 1);
  E.Lier(tard, G::Classe, classe, SemainesEssai(20, 30));
  EXPECT_EQ(CoursDe(G::Classe, classe), (std::vector<uint32_t>{deClasse, dePartie, tard}));
  EXPECT_EQ(CoursDe(G::Classe, classe, false, SemainesEssai(1, 10)), (std::vector<uint32_t>{deClasse, dePartie}));
  // A part's courses include its class's.
  EXPECT_EQ(CoursDe(G::PartieDivision, partie), (std::vector<uint32_t>{deClasse, dePartie, tard}));
  // A group's courses are its components' (not the components' parts).
  EXPECT_EQ(CoursDe(G::Groupe, groupe), (std::vector<uint32_t>{deClasse, tard}));
  EXPECT_TRUE(CoursDe(G::Classe, 999).empty());
  TypeEnsembleCardinal relations;
  Q().RelationsDeRessource(G::Classe, classe, TypeEnsembleStatutsCours{EnseignementAnnule}, DomaineComplet, false,
                           relations);
  EXPECT_EQ(relations.Count(), 1);
}

TEST_F(Requetes_CoursDeRessourceTest, FamilleDeSalles) {
  const uint32_t groupe = E.Salle(u"Labos", 2);
  const uint32_t s1 = E.Salle(u"Labo1");
  const uint32_t s2 = E.Salle(u"Labo2");
  E.LierSalle(groupe, s1);
  E.LierSalle(groupe, s2);
  const uint32_t c0 = E.Cours(0, 1);
  E.Lier(c0, G::Salle, groupe);
  const uint32_t c1 = E.Cours(1, 1);
  E.Lier(c1, G::Salle, s1);
  const uint32_t c2 = E.Cours(2, 1);
  E.Lier(c2, G::Salle, s2);
  const std::vector<uint32_t> tous{c0, c1, c2};
  EXPECT_EQ(CoursDe(G::Salle, s1, true), tous);
  EXPECT_EQ(CoursDe(G::Salle, s2, true), tous);
  EXPECT_EQ(CoursDe(G::Salle, s1, false), (std::vector<uint32_t>{c1}));
}

TEST_F(Requetes_CoursDeRessourceTest, RelationsDansUnCours) {
  const uint32_t prof = E.Professeur(u"P");
  const uint32_t cours = E.Cours(0, 1);
  const uint32_t r1 = E.Lier(cours, G::Professeur, prof, SemainesEssai(1, 5));
  const uint32_t r2 = E.Lier(cours, G::Professeur, prof, SemainesEssai(3, 8));
  uint32_t relation = 99;
  EXPECT_TRUE(Q().RelationDeRessourceDansCours(G::Professeur, prof, cours, SemainesEssai(4, 4), {}, relation));
  EXPECT_EQ(relation, r1);
  TypeListeCardinal exclues;
  exclues.Ajouter(r1);
  EXPECT_TRUE(Q().RelationDeRessourceDansCours(G::Professeur, prof, cours, SemainesEssai(4, 4), exclues, relation));
  EXPECT_EQ(relation, r2);
  EXPECT_FALSE(Q().RelationDeRessourceDansCours(G::Professeur, prof, cours, SemainesEssai(10, 12), {}, relation));
  EXPECT_EQ(relation, 0u);
}

TEST_F(Requetes_CoursDeRessourceTest, RessourceDansCoursParSesLiees) {
  const uint32_t classe = E.Classe(u"6A");
  const uint32_t partie = E.Partie(classe, u"G1");
  const uint32_t pere = E.Cours(0, 2);
  const uint32_t fils = E.CoursFilsDe(pere, 0, 1);
  const uint32_t lien = E.Lier(fils, G::PartieDivision, partie);
  EXPECT_FALSE(Q().RessourceDansCours(G::Classe, classe, pere, DomaineComplet, false, {}));
  EXPECT_TRUE(Q().RessourceDansCours(G::Classe, classe, pere, DomaineComplet, true, {}));
  uint32_t relation = 0;
  EXPECT_FALSE(
      Q().RessourceOuLieeDansCours(relation, G::Classe, classe, pere, DomaineComplet, false, false, false, {}));
  EXPECT_TRUE(Q().RessourceOuLieeDansCours(relation, G::Classe, classe, pere, DomaineComplet, false, false, true, {}));
  EXPECT_EQ(relation, lien);
  // From the part, its class is a container: found in the child by the class.
  const uint32_t deClasse = E.Cours(3, 1);
  const uint32_t lienClasse = E.Lier(deClasse, G::Classe, classe);
  EXPECT_TRUE(Q().RessourceOuLieeDansCours(relation, G::PartieDivision, partie, deClasse, DomaineComplet, false, false,
                                           false, {}));
  EXPECT_EQ(relation, lienClasse);
  EXPECT_FALSE(
      Q().RessourceOuLieeDansCours(relation, G::PartieDivision, partie, 999, DomaineComplet, true, false, true, {}));
  TypeEnsembleGenresRessource sansClasses;
  sansClasses.Inclure(G::Classe);
  EXPECT_FALSE(Q().RessourceDansCoursSelonLiens(relation, deClasse, partie, G::PartieDivision, DomaineComplet, true,
                                                true, false, false, sansClasses, {}));
  EXPECT_TRUE(Q().RessourceDansCoursSelonLiens(relation, deClasse, partie, G::PartieDivision, DomaineComplet, true,
                                               true, false, false, {}, {}));
}

TEST_F(Requetes_CoursDeRessourceTest, NombreMaxCoursParSemaine) {
  const uint32_t prof = E.Professeur(u"P");
  const uint32_t cours = E.Cours(0, 1);
  E.Lier(cours, G::Professeur, prof, SemainesEssai(3, 3));
  E.Lier(cours, G::Professeur, prof, SemainesEssai(3, 4));
  E.Lier(cours, G::Professeur, E.Professeur(u"Q"), SemainesEssai(3, 3));
  EXPECT_EQ(Q().NombreMaxCoursParSemaine(G::Professeur, prof, cours, DomaineVide, false), 0);
  EXPECT_EQ(Q().NombreMaxCoursParSemaine(G::Professeur, prof, cours, DomaineComplet, false), 2);
  EXPECT_EQ(Q().NombreMaxCoursParSemaine(G::Professeur, prof, cours, SemainesEssai(4, 10), false), 1);
  // Linked rooms count with ParLiees.
  const uint32_t groupe = E.Salle(u"Labos", 2);
  const uint32_t s1 = E.Salle(u"Labo1");
  E.LierSalle(groupe, s1);
  E.Lier(cours, G::Salle, groupe, SemainesEssai(5, 5));
  E.Lier(cours, G::Salle, s1, SemainesEssai(5, 5));
  EXPECT_EQ(Q().NombreMaxCoursParSemaine(G::Salle, groupe, cours, DomaineComplet, false), 1);
  EXPECT_EQ(Q().NombreMaxCoursParSemaine(G::Salle, groupe, cours, DomaineComplet, true), 2);
}

TEST_F(Requetes_CoursDeRessourceTest, GroupeChevauchant) {
  const uint32_t classe = E.Classe(u"6A");
  const uint32_t g1 = E.Groupe(u"LV1");
  const uint32_t g2 = E.Groupe(u"LV2");
  const uint32_t g3 = E.Groupe(u"LV3");
  E.Composer(g1, G::Classe, classe);
  E.Composer(g2, G::Classe, classe);
  E.Composer(g3, G::Classe, E.Classe(u"6B"));
  const uint32_t cours = E.Cours(0, 1);
  E.Lier(cours, G::Groupe, g1);
  E.Lier(cours, G::Groupe, g3);
  EXPECT_FALSE(Q().CoursAvecGroupeChevauchant(g1, cours, DomaineComplet));
  E.Lier(cours, G::Groupe, g2, SemainesEssai(10, 12));
  EXPECT_TRUE(Q().CoursAvecGroupeChevauchant(g1, cours, DomaineComplet));
  EXPECT_FALSE(Q().CoursAvecGroupeChevauchant(g1, cours, SemainesEssai(1, 9)));
}

TEST_F(Requetes_CoursDeRessourceTest, MatieresDUnProfesseur) {
  const uint32_t prof = E.Professeur(u"P");
  const uint32_t cours = E.Cours(0, 1);
  TypeCours record = E.LireCours(cours);
  record.NumeroMatiere = 50;
  E.ModifierCours(cours, record);
  // The blank subject (0 here) is the course's.
  E.Lier(cours, G::Professeur, prof);
  EXPECT_EQ(Q().MatiereDeCoursPourRessource(cours, G::Professeur, prof, DomaineComplet), 50u);
  const uint32_t autre = E.Professeur(u"Q");
  E.Lier(cours, G::Professeur, autre, DomaineComplet, 61);
  EXPECT_EQ(Q().MatiereDeCoursPourRessource(cours, G::Professeur, autre, DomaineComplet), 61u);
  E.Lier(cours, G::Professeur, autre, DomaineComplet, 62);
  EXPECT_EQ(Q().MatiereDeCoursPourRessource(cours, G::Professeur, autre, DomaineComplet), 50u);
  TypeEnsembleCardinal matieres;
  Q().MatieresDeCoursPourRessource(cours, G::Professeur, autre, true, DomaineComplet, matieres);
  EXPECT_EQ(Valeurs(matieres), (std::vector<uint32_t>{50, 61, 62}));
  // A class sees the course's subject; a teacher who is not there none.
  const uint32_t classe = E.Classe(u"6A");
  E.Lier(cours, G::Classe, classe);
  EXPECT_EQ(Q().MatiereDeCoursPourRessource(cours, G::Classe, classe, DomaineComplet), 50u);
  EXPECT_EQ(Q().MatiereDeCoursPourRessource(cours, G::Professeur, E.Professeur(u"R"), DomaineComplet), 0u);
  EXPECT_EQ(Q().MatiereDeCoursPourRessource(999, G::Professeur, prof, DomaineComplet), 0u);
}

TEST_F(Requetes_CoursDeRessourceTest, AlternanceEvidenteDUnCoursDeQuinzaine) {
  const uint32_t q1 = Alternance(u"Q1", 1);
  E.Base->XiAlternance()->SetNumeroAlternancePredefinie(OCA_Pre_Q1, q1);
  const uint32_t prof = E.Professeur(u"P");
  const uint32_t cours = E.Cours(0, 1, DomaineComplet, SemaineA);
  TypeCours record = E.LireCours(cours);
  record.NumeroAlternance = q1;
  E.ModifierCours(cours, record);
  E.Lier(cours, G::Professeur, prof, DomaineComplet, 0, q1);
  EXPECT_EQ(Q().AlternanceDeCoursPourRessource(cours, G::Professeur, prof, DomaineComplet, false), q1);
  EXPECT_EQ(Q().AlternanceDeCoursPourRessource(cours, G::Professeur, prof, DomaineComplet, true), 0u);
  // Over part of the year the alternation says something.
  record.DomainePotentiel = SemainesEssai(1, 20);
  E.ModifierCours(cours, record);
  EXPECT_EQ(Q().AlternanceDeCoursPourRessource(cours, G::Professeur, prof, DomaineComplet, true), q1);
}

TEST_F(Requetes_CoursDeRessourceTest, DureeHebdomadaireParSemaines) {
  const uint32_t prof = E.Professeur(u"P");
  const uint32_t cours = E.Cours(0, 2, SemainesEssai(1, 10));
  E.Lier(cours, G::Professeur, prof, SemainesEssai(1, 10));
  const TypeDuree heure = TypeDuree::DepuisUnites(1, 24);
  TypeDuree duree;
  // No numerator: 10 weeks of 10, 4 of 4.
  EXPECT_EQ(
      Q().DureeHebdomadaireDeCours(cours, G::Professeur, prof, heure, SemainesEssai(1, 4), DomaineComplet, -1, duree),
      heure);
  EXPECT_EQ(duree, heure);
  // Half the period's weeks in the course.
  EXPECT_EQ(
      Q().DureeHebdomadaireDeCours(cours, G::Professeur, prof, heure, SemainesEssai(7, 14), DomaineComplet, -1, duree),
      heure * 0.5);
  // No open week in the period.
  EXPECT_EQ(
      Q().DureeHebdomadaireDeCours(cours, G::Professeur, prof, heure, SemainesEssai(46, 50), DomaineComplet, -1, duree),
      0.0);
  EXPECT_EQ(
      Q().DureeHebdomadaireDeCours(999, G::Professeur, prof, heure, SemainesEssai(1, 4), DomaineComplet, -1, duree),
      0.0);
}

TEST_F(Requetes_CoursDeRessourceTest, DureeHebdomadaireParNumerateurs) {
  const uint32_t prof = E.Professeur(u"P");
  const uint32_t cours = E.Cours(0, 2, SemainesEssai(1, 10));
  E.Lier(cours, G::Professeur, prof, SemainesEssai(1, 10));
  const uint32_t alternance = Alternance(u"A", 1);
  AlternanceHebdomadaire(u"D10", SemainesEssai(1, 10), 10);
  AlternanceHebdomadaire(u"D4", SemainesEssai(1, 4), 4);
  const TypeDuree heure = TypeDuree::DepuisUnites(1, 24);
  TypeDuree duree;
  // Numerators 1 of 10 for the course, 4 of 4 for the period.
  EXPECT_EQ(Q().DureeHebdomadaireDeCours(cours, G::Professeur, prof, heure, SemainesEssai(1, 4), DomaineComplet,
                                         alternance, duree),
            heure * 0.1);
  // The resource over the whole course: both numerators count as one.
  EXPECT_EQ(Q().DureeHebdomadaireDeCours(cours, G::Professeur, prof, heure, SemainesEssai(1, 10), DomaineComplet,
                                         alternance, duree),
            heure * 0.1);
  // A period without a weekly alternation falls back to week counts.
  EXPECT_EQ(Q().DureeHebdomadaireDeCours(cours, G::Professeur, prof, heure, SemainesEssai(1, 5), DomaineComplet,
                                         alternance, duree),
            heure);
}

TEST_F(Requetes_CoursDeRessourceTest, RessourcesVuesDUneClasse) {
  const uint32_t prof = E.Professeur(u"P");
  const uint32_t classe = E.Classe(u"6A");
  const uint32_t partie = E.Partie(classe, u"G1");
  const uint32_t groupe = E.Groupe(u"LV2");
  E.Composer(groupe, G::PartieDivision, partie);
  const uint32_t salle = E.Salle(u"S1");
  const uint32_t cours = E.Cours(0, 1);
  E.Lier(cours, G::Professeur, prof);
  E.Lier(cours, G::Groupe, groupe);
  E.Lier(cours, G::Salle, salle, SemainesEssai(1, 2));
  TypeEnsemblesParGenreRessource vues;
  Q().RessourcesDeCoursVuesDeRessource(G::Professeur, false, cours, G::PartieDivision, partie, true, true, true, false,
                                       DomaineComplet, false, vues);
  EXPECT_EQ(Valeurs(vues[G::Professeur]), (std::vector<uint32_t>{prof}));
  Q().RessourcesDeCoursVuesDeRessource(G::Salle, false, cours, G::PartieDivision, partie, true, true, true, false,
                                       DomaineComplet, true, vues);
  EXPECT_EQ(Valeurs(vues[G::Professeur]), (std::vector<uint32_t>{prof}));
  EXPECT_EQ(Valeurs(vues[G::Salle]), (std::vector<uint32_t>{salle}));
  Q().RessourcesDeCoursVuesDeRessource(G::Groupe, true, cours, G::PartieDivision, partie, true, true, true, false,
                                       DomaineComplet, false, vues);
  EXPECT_TRUE(Valeurs(vues[G::Professeur]).empty());
  EXPECT_EQ(Valeurs(vues[G::Groupe]), (std::vector<uint32_t>{groupe}));
  EXPECT_EQ(Valeurs(vues[G::PartieDivision]), (std::vector<uint32_t>{partie}));
  // Seen as classes, the group's components leave without AvecComposants.
  Q().RessourcesDeCoursVuesDeRessource(G::Classe, false, cours, G::PartieDivision, partie, true, true, true, false,
                                       DomaineComplet, false, vues);
  EXPECT_EQ(Valeurs(vues[G::Groupe]), (std::vector<uint32_t>{groupe}));
  EXPECT_TRUE(Valeurs(vues[G::PartieDivision]).empty());
}

}  // namespace

}  // namespace Requetes_CoursDeRessourceTest
