// The courses of a pupil through his classes and groups, on the timetable
// test base (ten places a day from 8:00, Monday to Friday; week 1 starts on
// Monday 1 September 2025).
#include <gtest/gtest.h>

#include "queries/Requetes_CoursDEleve.h"
#include "queries/tests/SubstitutsEssai.h"

namespace Requetes_CoursDEleveTest {

namespace {

using G = TypeGenreRessource;
using E_ = TSubstitutsEssai;

const TypeEnsembleStatutsCours kNormaux{EnseignementNormal};

TypeEnsembleCardinal Ensemble(std::initializer_list<uint32_t> ANumeros) {
  TypeEnsembleCardinal ensemble;
  for (uint32_t numero : ANumeros) ensemble.Ajouter(numero);
  return ensemble;
}

class Requetes_CoursDEleveTest : public ::testing::Test {
 protected:
  Requetes_CoursDEleveTest() {
    Classe = E.Classe(u"3A");
    Groupe1 = E.Groupe(u"G1");
    Groupe2 = E.Groupe(u"G2");
    Eleve = E.Eleve(u"Leroy");
    E.Inscrire(Eleve, G::Classe, Classe, E_::Lundi(1), E_::Lundi(44));
    // From group G1 to group G2 at week 20.
    E.Inscrire(Eleve, G::Groupe, Groupe1, E_::Lundi(1), E_::Lundi(20) - 3);
    E.Inscrire(Eleve, G::Groupe, Groupe2, E_::Lundi(20), E_::Lundi(44));
    CoursClasse = E.Cours(E_::PlaceOuverte(0, 2), 1);
    E.Lier(CoursClasse, G::Classe, Classe);
    CoursG1 = E.Cours(E_::PlaceOuverte(1, 5), 2);
    E.Lier(CoursG1, G::Groupe, Groupe1);
    CoursG2 = E.Cours(E_::PlaceOuverte(1, 5), 2);
    E.Lier(CoursG2, G::Groupe, Groupe2);
    const uint32_t autreClasse = E.Classe(u"3B");
    AutreCours = E.Cours(E_::PlaceOuverte(2, 0), 1);
    E.Lier(AutreCours, G::Classe, autreClasse);
  }

  TSubstitutsEssai E;
  uint32_t Classe = 0, Groupe1 = 0, Groupe2 = 0, Eleve = 0, CoursClasse = 0, CoursG1 = 0, CoursG2 = 0, AutreCours = 0;
};

TEST_F(Requetes_CoursDEleveTest, UnChangementDeGroupeEnCoursDAnnee) {
  TypeEnsembleCardinal cours;
  E.CoursDEleve->CoursDEleve(Eleve, kNormaux, E_::Lundi(5), E_::Lundi(5) + 4, TypeEnsembleParentesCours{}, 0, cours);
  EXPECT_TRUE(cours.EstEgal(Ensemble({CoursClasse, CoursG1})));
  E.CoursDEleve->CoursDEleve(Eleve, kNormaux, E_::Lundi(25), E_::Lundi(25) + 4, TypeEnsembleParentesCours{}, 0, cours);
  EXPECT_TRUE(cours.EstEgal(Ensemble({CoursClasse, CoursG2})));
  E.CoursDEleve->CoursDEleveDansDomaine(Eleve, DomaineComplet, kNormaux, TypeEnsembleParentesCours{}, 0, cours);
  EXPECT_TRUE(cours.EstEgal(Ensemble({CoursClasse, CoursG1, CoursG2})));
  // A course of G1 only in weeks 25 to 30 is not the pupil's.
  const uint32_t tardif = E.Cours(E_::PlaceOuverte(3, 0), 1, SemainesEssai(25, 30));
  E.Lier(tardif, G::Groupe, Groupe1, SemainesEssai(25, 30));
  E.CoursDEleve->CoursDEleveDansDomaine(Eleve, DomaineComplet, kNormaux, TypeEnsembleParentesCours{}, 0, cours);
  EXPECT_FALSE(cours.Contient(tardif));
  // Statuses filter.
  E.CoursDEleve->CoursDEleveDansDomaine(Eleve, DomaineComplet, TypeEnsembleStatutsCours{EnseignementPermanence},
                                        TypeEnsembleParentesCours{}, 0, cours);
  EXPECT_EQ(cours.Count(), 0);

  EXPECT_TRUE(E.CoursDEleve->EleveDansCoursALaDate(Eleve, CoursG1, E_::Lundi(5) + 1));
  EXPECT_FALSE(E.CoursDEleve->EleveDansCoursALaDate(Eleve, CoursG1, E_::Lundi(25) + 1));
  EXPECT_TRUE(E.CoursDEleve->EleveDansCoursALaDate(Eleve, CoursG2, E_::Lundi(25) + 1));
  EXPECT_FALSE(E.CoursDEleve->EleveDansCoursALaDate(Eleve, AutreCours, E_::Lundi(5) + 1));
}

TEST_F(Requetes_CoursDEleveTest, CoursDansPeriodeSansLaSemaineAnnulee) {
  const TDateTime debut = E_::Lundi(5);
  const TDateTime fin = E_::Lundi(5) + 4 + EncodeTime(23, 0, 0, 0);
  TypeListeCardinal cours;
  E.CoursDEleve->CoursDEleveDansPeriode(Eleve, false, debut, fin, kNormaux, TypeEnsembleParentesCours{}, 0, cours);
  EXPECT_EQ(cours.Count(), 2);
  EXPECT_TRUE(cours.Contient(CoursG1));
  E.Annulation(CoursG1, cacManuelle, 0, E_::Semaine(5));
  E.CoursDEleve->CoursDEleveDansPeriode(Eleve, false, debut, fin, kNormaux, TypeEnsembleParentesCours{}, 0, cours);
  ASSERT_EQ(cours.Count(), 1);
  EXPECT_EQ(cours.Element(0), CoursClasse);
  E.CoursDEleve->CoursDEleveDansPeriode(Eleve, true, debut, fin, kNormaux, TypeEnsembleParentesCours{}, 0, cours);
  EXPECT_EQ(cours.Count(), 2);

  // Tuesday only, from 10:00 (third place): the Monday course is out.
  TypeListeCardinal source;
  source.Ajouter(CoursClasse);
  source.Ajouter(CoursG1);
  E.CoursDEleve->CoursPlacesDansPeriode(source, E_::Lundi(6) + 1 + EncodeTime(10, 0, 0, 0),
                                        E_::Lundi(6) + 1 + EncodeTime(17, 0, 0, 0), false, cours);
  ASSERT_EQ(cours.Count(), 1);
  EXPECT_EQ(cours.Element(0), CoursG1);
  // A course that is not placed never takes place.
  TypeCours record = E.LireCours(CoursG1);
  record.Etat = TypeEtatCours::APoser;
  E.ModifierCours(CoursG1, record);
  E.CoursDEleve->CoursPlacesDansPeriode(source, E_::Lundi(6) + 1 + EncodeTime(10, 0, 0, 0),
                                        E_::Lundi(6) + 1 + EncodeTime(17, 0, 0, 0), false, cours);
  EXPECT_EQ(cours.Count(), 0);
}

TEST_F(Requetes_CoursDEleveTest, PeriodeSansFin) {
  // A period reaching far past the year is walked over the year's weeks.
  TypeListeCardinal source;
  source.Ajouter(CoursG1);
  TypeListeCardinal cours;
  E.CoursDEleve->CoursPlacesDansPeriode(source, E_::Lundi(3), EncodeDate(2400, 1, 1), false, cours);
  ASSERT_EQ(cours.Count(), 1);
  EXPECT_EQ(cours.Element(0), CoursG1);
}

TEST_F(Requetes_CoursDEleveTest, CoursALieuEntrePlaces) {
  // The Tuesday course of G1 holds places 5 and 6.
  EXPECT_FALSE(
      E.CoursDEleve->CoursALieuEntrePlaces(CoursG1, E_::PlaceAbsolue(5, 1, 0), E_::PlaceAbsolue(5, 1, 4), false));
  EXPECT_TRUE(
      E.CoursDEleve->CoursALieuEntrePlaces(CoursG1, E_::PlaceAbsolue(5, 1, 0), E_::PlaceAbsolue(5, 1, 5), false));
  EXPECT_TRUE(
      E.CoursDEleve->CoursALieuEntrePlaces(CoursG1, E_::PlaceAbsolue(5, 1, 6), E_::PlaceAbsolue(5, 2, 0), false));
  EXPECT_FALSE(
      E.CoursDEleve->CoursALieuEntrePlaces(CoursG1, E_::PlaceAbsolue(5, 1, 7), E_::PlaceAbsolue(5, 4, 9), false));
  // Over several weeks, every week in between counts.
  EXPECT_TRUE(
      E.CoursDEleve->CoursALieuEntrePlaces(CoursG1, E_::PlaceAbsolue(5, 1, 7), E_::PlaceAbsolue(7, 0, 0), false));
  E.Annulation(CoursG1, cacManuelle, 0, E_::Semaine(5));
  EXPECT_FALSE(
      E.CoursDEleve->CoursALieuEntrePlaces(CoursG1, E_::PlaceAbsolue(5, 1, 0), E_::PlaceAbsolue(5, 1, 9), false));
  EXPECT_TRUE(
      E.CoursDEleve->CoursALieuEntrePlaces(CoursG1, E_::PlaceAbsolue(5, 1, 0), E_::PlaceAbsolue(5, 1, 9), true));
  EXPECT_FALSE(E.CoursDEleve->CoursALieuEntrePlaces(999, 0, 100, true));

  TypeEnsembleCardinal cours;
  E.CoursDEleve->CoursDEleveEntrePlaces(Eleve, E_::PlaceAbsolue(6, 0, 0), E_::PlaceAbsolue(6, 0, 9), false, kNormaux,
                                        TypeEnsembleParentesCours{}, 0, cours);
  ASSERT_EQ(cours.Count(), 1);
  EXPECT_EQ(cours.Element(0), CoursClasse);
}

TEST_F(Requetes_CoursDEleveTest, RessourceDEleveDansCours) {
  const uint32_t groupe3 = E.Groupe(u"G3");
  E.Inscrire(Eleve, G::Groupe, groupe3, E_::Lundi(1), E_::Lundi(44));
  const uint32_t commun = E.Cours(E_::PlaceOuverte(4, 0), 1);
  E.Lier(commun, G::Groupe, Groupe1);
  E.Lier(commun, G::Groupe, groupe3);

  TypeEnsemblesParGenreRessource ressources;
  EXPECT_TRUE(E.CoursDEleve->RessourcesDEleveDansCours(commun, Eleve, SemainesEssai(1, 10), ressources, 0));
  EXPECT_EQ(ressources[G::Groupe].Count(), 2);
  TypeDomaine semaines;
  TypeGenreRessourceEtNumero ressource;
  EXPECT_TRUE(
      E.CoursDEleve->RessourceDEleveDansCours(commun, Eleve, SemainesEssai(1, 10), semaines, ressource, 0, false));
  EXPECT_EQ(ressource.Genre, G::Groupe);
  EXPECT_EQ(ressource.Numero, Groupe1);
  EXPECT_FALSE(
      E.CoursDEleve->RessourceDEleveDansCours(commun, Eleve, SemainesEssai(1, 10), semaines, ressource, 0, true));
  // The class wins over the groups; the weeks are the pupil's in it.
  E.Lier(commun, G::Classe, Classe);
  EXPECT_TRUE(
      E.CoursDEleve->RessourceDEleveDansCours(commun, Eleve, SemainesEssai(1, 10), semaines, ressource, 0, false));
  EXPECT_EQ(ressource.Genre, G::Classe);
  EXPECT_EQ(ressource.Numero, Classe);
  EXPECT_EQ(semaines, SemainesEssai(1, 10));
  // G1 ends in week 19.
  EXPECT_TRUE(E.CoursDEleve->RessourceDEleveDansCours(CoursG1, Eleve, DomaineComplet, semaines, ressource, 0, true));
  EXPECT_EQ(semaines, SemainesEssai(1, 19));
  EXPECT_FALSE(
      E.CoursDEleve->RessourceDEleveDansCours(AutreCours, Eleve, DomaineComplet, semaines, ressource, 0, false));

  TypeCours record = E.LireCours(CoursClasse);
  record.NumeroMatiere = 7;
  E.ModifierCours(CoursClasse, record);
  EXPECT_EQ(E.CoursDEleve->MatiereDeCoursPourEleve(CoursClasse, Eleve, DomaineComplet, 0), record.NumeroMatiere);
  EXPECT_EQ(E.CoursDEleve->MatiereDeCoursPourEleve(AutreCours, Eleve, DomaineComplet, 0), 0u);

  // The teachers the class's course shows to the pupil.
  const uint32_t professeur = E.Professeur(u"Martin");
  E.Lier(CoursClasse, G::Professeur, professeur);
  E.CoursDEleve->RessourcesDeCoursVuesDEleve(G::Professeur, false, CoursClasse, Eleve, DomaineComplet, false, 0,
                                             ressources);
  ASSERT_EQ(ressources[G::Professeur].Count(), 1);
  EXPECT_EQ(ressources[G::Professeur].Element(0), professeur);
  E.CoursDEleve->RessourcesDeCoursVuesDEleve(G::Professeur, false, AutreCours, Eleve, DomaineComplet, false, 0,
                                             ressources);
  EXPECT_EQ(ressources[G::Professeur].Count(), 0);
}

}  // namespace

}  // namespace Requetes_CoursDEleveTest
