// Absences of resources and chaperones, on the timetable test base (ten
// places a day, Monday to Friday; week 1 starts on Monday 1 September 2025).
#include <gtest/gtest.h>

#include "queries/Requetes_AbsenceRessource.h"
#include "queries/tests/SubstitutsEssai.h"
#include "tables/school-life/TableTrv_AbsenceRessource.h"

namespace Requetes_AbsenceRessourceTest {

namespace {

using G = TypeGenreRessource;
using E_ = TSubstitutsEssai;

class Requetes_AbsenceRessourceTest : public ::testing::Test {
 protected:
  Requetes_AbsenceRessourceTest() {
    Professeur = E.Professeur(u"Martin");
    Classe = E.Classe(u"3A");
    Classe2 = E.Classe(u"3B");
    Sortie = E.Motif(u"Sortie essai", TypeStatutMotif::Accompagnateur);
    Maladie = E.Motif(u"Maladie essai", TypeStatutMotif::Personnel);
  }

  TypeAbsenceRessource Lire(uint32_t AAbsence) {
    TypeAbsenceRessource absence{};
    E.Base->XiAbsenceRessource()->LireArticle(AAbsence, absence);
    return absence;
  }

  TSubstitutsEssai E;
  uint32_t Professeur = 0, Classe = 0, Classe2 = 0, Sortie = 0, Maladie = 0;
};

TEST_F(Requetes_AbsenceRessourceTest, EstAbsentSurPlaces) {
  E.Absence(G::Professeur, Professeur, Maladie, E_::PlaceAbsolue(5, 1, 0), E_::PlaceAbsolue(5, 1, 9));
  EXPECT_TRUE(E.AbsenceRessource->EstAbsentSurPlaces(G::Professeur, Professeur, E_::PlaceAbsolue(5, 1, 5),
                                                     E_::PlaceAbsolue(5, 1, 6), false));
  EXPECT_FALSE(E.AbsenceRessource->EstAbsentSurPlaces(G::Professeur, Professeur, E_::PlaceAbsolue(5, 1, 9),
                                                      E_::PlaceAbsolue(5, 2, 0), false));
  const uint32_t autre = E.Professeur(u"Durand");
  E.Absence(G::Professeur, autre, Maladie, E_::PlaceAbsolue(5, 1, 0), E_::PlaceAbsolue(5, 1, 5));
  // Ends on the course's first place: does not cover a two-place course.
  EXPECT_FALSE(E.AbsenceRessource->EstAbsentSurPlaces(G::Professeur, autre, E_::PlaceAbsolue(5, 1, 5),
                                                      E_::PlaceAbsolue(5, 1, 6), false));

  // A class part is absent when its class is, through the ties only.
  const uint32_t partie = E.Partie(Classe, u"3A1");
  E.Absence(G::Classe, Classe, Sortie, E_::PlaceAbsolue(6, 0, 0), E_::PlaceAbsolue(6, 0, 9));
  EXPECT_FALSE(E.AbsenceRessource->EstAbsentSurPlaces(G::PartieDivision, partie, E_::PlaceAbsolue(6, 0, 2),
                                                      E_::PlaceAbsolue(6, 0, 3), false));
  EXPECT_TRUE(E.AbsenceRessource->EstAbsentSurPlaces(G::PartieDivision, partie, E_::PlaceAbsolue(6, 0, 2),
                                                     E_::PlaceAbsolue(6, 0, 3), true));
}

TEST_F(Requetes_AbsenceRessourceTest, AbsencesDeRessourceEtOrdres) {
  const uint32_t partie = E.Partie(Classe, u"3A1");
  const uint32_t tardive = E.Absence(G::Classe, Classe, Maladie, E_::PlaceAbsolue(9, 0, 0), E_::PlaceAbsolue(9, 0, 9));
  const uint32_t precoce = E.Absence(G::Classe, Classe, Sortie, E_::PlaceAbsolue(3, 0, 0), E_::PlaceAbsolue(3, 0, 9));
  const uint32_t dePartie =
      E.Absence(G::PartieDivision, partie, Sortie, E_::PlaceAbsolue(4, 0, 0), E_::PlaceAbsolue(4, 0, 9));
  TypeListeCardinal absences;
  E.AbsenceRessource->AbsencesDeRessource(G::Classe, Classe, 0, 0, absences);
  ASSERT_EQ(absences.Count(), 2);
  // By reason first: Maladie was created after Sortie.
  EXPECT_EQ(absences.Element(0), Sortie < Maladie ? precoce : tardive);
  E.AbsenceRessource->AbsencesDeRessource(G::Classe, Classe, 1, 0, absences);
  ASSERT_EQ(absences.Count(), 2);
  EXPECT_EQ(absences.Element(0), precoce);
  EXPECT_EQ(absences.Element(1), tardive);
  E.AbsenceRessource->AbsencesDeRessource(G::Classe, Classe, 1, cAbsencesAvecComposants, absences);
  ASSERT_EQ(absences.Count(), 3);
  EXPECT_EQ(absences.Element(2), dePartie);
  E.AbsenceRessource->AbsencesDeRessource(G::PartieDivision, partie, 1, cAbsencesAvecContenants, absences);
  ASSERT_EQ(absences.Count(), 1);
  EXPECT_EQ(absences.Element(0), dePartie);
}

TEST_F(Requetes_AbsenceRessourceTest, AbsencesContigues) {
  const uint32_t vendredi =
      E.Absence(G::Professeur, Professeur, Maladie, E_::PlaceAbsolue(5, 2, 0), E_::PlaceAbsolue(5, 4, 9));
  const uint32_t lundi =
      E.Absence(G::Professeur, Professeur, Maladie, E_::PlaceAbsolue(6, 0, 0), E_::PlaceAbsolue(6, 0, 9));
  const uint32_t mercredi =
      E.Absence(G::Professeur, Professeur, Maladie, E_::PlaceAbsolue(6, 2, 0), E_::PlaceAbsolue(6, 2, 9));
  const uint32_t apres =
      E.Absence(G::Professeur, Professeur, Maladie, E_::PlaceAbsolue(6, 3, 0), E_::PlaceAbsolue(6, 3, 4));
  const uint32_t suite =
      E.Absence(G::Professeur, Professeur, Maladie, E_::PlaceAbsolue(6, 3, 5), E_::PlaceAbsolue(6, 3, 7));
  const uint32_t autreMotif =
      E.Absence(G::Professeur, Professeur, Sortie, E_::PlaceAbsolue(6, 1, 0), E_::PlaceAbsolue(6, 1, 9));
  EXPECT_TRUE(E.AbsenceRessource->AbsencesRessourceContigues(lundi, Lire(vendredi)));
  EXPECT_FALSE(E.AbsenceRessource->AbsencesRessourceContigues(mercredi, Lire(lundi)));
  EXPECT_TRUE(E.AbsenceRessource->AbsencesRessourceContigues(apres, Lire(mercredi)));
  EXPECT_TRUE(E.AbsenceRessource->AbsencesRessourceContigues(suite, Lire(apres)));
  EXPECT_FALSE(E.AbsenceRessource->AbsencesRessourceContigues(autreMotif, Lire(lundi)));
  EXPECT_FALSE(E.AbsenceRessource->AbsencesRessourceContigues(999, Lire(lundi)));
}

TEST_F(Requetes_AbsenceRessourceTest, StatutDomaineEtPlacesOuvrees) {
  const uint32_t absence =
      E.Absence(G::Professeur, Professeur, Sortie, E_::PlaceAbsolue(5, 1, 0), E_::PlaceAbsolue(6, 3, 9));
  EXPECT_EQ(E.AbsenceRessource->StatutMotifAbsence(absence), TypeStatutMotif::Accompagnateur);
  EXPECT_EQ(E.AbsenceRessource->StatutMotifAbsence(999), TypeStatutMotif::SMAucun);
  TypeDomaine semaines;
  E.AbsenceRessource->DomaineAbsence(absence, semaines);
  EXPECT_EQ(semaines, SemainesEssai(5, 6));
  E.AbsenceRessource->DomaineAbsence(999, semaines);
  EXPECT_EQ(semaines, DomaineVide);

  // Monday of week 2 is a holiday.
  E.JourFerie(E_::Lundi(2), E_::Lundi(2));
  EXPECT_EQ(E.AbsenceRessource->PremierePlaceOuvree(E_::PlaceOuverte(1, 3), 2), E_::PlaceAbsolue(2, 1, 3));
  EXPECT_EQ(E.AbsenceRessource->PremierePlaceOuvree(E_::PlaceOuverte(0, 3), 2), E_::PlaceAbsolue(2, 1, 0));
  EXPECT_EQ(E.AbsenceRessource->DernierePlaceOuvree(E_::PlaceOuverte(0, 3), 2), E_::PlaceAbsolue(1, 4, 9));
}

TEST_F(Requetes_AbsenceRessourceTest, Accompagnateurs) {
  const uint32_t sortieClasse =
      E.Absence(G::Classe, Classe, Sortie, E_::PlaceAbsolue(5, 1, 2), E_::PlaceAbsolue(5, 1, 6));
  const uint32_t sortieProf =
      E.Absence(G::Professeur, Professeur, Sortie, E_::PlaceAbsolue(5, 1, 0), E_::PlaceAbsolue(5, 1, 9));
  EXPECT_TRUE(E.AbsenceRessource->AccompagneAbsence(sortieProf, sortieClasse, false));
  // Named for the class absence only once linked.
  EXPECT_FALSE(E.AbsenceRessource->AccompagneAbsence(sortieProf, sortieClasse, true));
  const uint32_t lien = E.LienAccompagnateur(sortieClasse, Professeur);
  EXPECT_TRUE(E.AbsenceRessource->AccompagneAbsence(sortieProf, sortieClasse, true));
  EXPECT_TRUE(E.AbsenceRessource->AccompagneSeulementAbsence(sortieProf, sortieClasse, true));
  EXPECT_TRUE(E.AbsenceRessource->ProfesseurAccompagneAbsence(Professeur, sortieClasse, true));
  TypeListeCardinal accompagnateurs;
  E.AbsenceRessource->AccompagnateursDAbsence(sortieClasse, TypeEnsembleCardinal(), accompagnateurs);
  ASSERT_EQ(accompagnateurs.Count(), 1);
  EXPECT_EQ(accompagnateurs.Element(0), sortieProf);
  TypeEnsembleCardinal exclus;
  exclus.Ajouter(Professeur);
  E.AbsenceRessource->AccompagnateursDAbsence(sortieClasse, exclus, accompagnateurs);
  EXPECT_EQ(accompagnateurs.Count(), 0);
  TypeListeCardinal obsoletes;
  E.AbsenceRessource->LiensAccompagnateurObsoletes(E_::PlaceAbsolue(5, 0, 0), E_::PlaceAbsolue(5, 4, 9), Professeur,
                                                   obsoletes);
  EXPECT_EQ(obsoletes.Count(), 0);

  // A different reason, or a shorter span, does not chaperone.
  const uint32_t autreProf = E.Professeur(u"Durand");
  const uint32_t maladieProf =
      E.Absence(G::Professeur, autreProf, Maladie, E_::PlaceAbsolue(5, 1, 0), E_::PlaceAbsolue(5, 1, 9));
  EXPECT_FALSE(E.AbsenceRessource->AccompagneAbsence(maladieProf, sortieClasse, false));
  const uint32_t troisiemeProf = E.Professeur(u"Petit");
  const uint32_t courte =
      E.Absence(G::Professeur, troisiemeProf, Sortie, E_::PlaceAbsolue(5, 1, 3), E_::PlaceAbsolue(5, 1, 9));
  EXPECT_FALSE(E.AbsenceRessource->AccompagneAbsence(courte, sortieClasse, false));
  // A teacher linked to an absence he does not chaperone: the link is
  // obsolete.
  const uint32_t lienObsolete = E.LienAccompagnateur(sortieClasse, autreProf);
  E.AbsenceRessource->LiensAccompagnateurObsoletes(E_::PlaceAbsolue(5, 1, 4), E_::PlaceAbsolue(5, 1, 4), autreProf,
                                                   obsoletes);
  ASSERT_EQ(obsoletes.Count(), 1);
  EXPECT_EQ(obsoletes.Element(0), lienObsolete);
  E.AbsenceRessource->LiensAccompagnateurObsoletes(E_::PlaceAbsolue(7, 0, 0), E_::PlaceAbsolue(7, 4, 9), autreProf,
                                                   obsoletes);
  EXPECT_EQ(obsoletes.Count(), 0);
  EXPECT_NE(lien, 0u);
}

TEST_F(Requetes_AbsenceRessourceTest, AccompagnateurDeDeuxSortiesNEnAccompagneAucuneSeule) {
  const uint32_t sortie1 = E.Absence(G::Classe, Classe, Sortie, E_::PlaceAbsolue(5, 1, 0), E_::PlaceAbsolue(5, 1, 4));
  const uint32_t sortie2 = E.Absence(G::Classe, Classe2, Sortie, E_::PlaceAbsolue(5, 1, 5), E_::PlaceAbsolue(5, 1, 9));
  const uint32_t prof =
      E.Absence(G::Professeur, Professeur, Sortie, E_::PlaceAbsolue(5, 1, 0), E_::PlaceAbsolue(5, 1, 9));
  E.LienAccompagnateur(sortie1, Professeur);
  E.LienAccompagnateur(sortie2, Professeur);
  EXPECT_TRUE(E.AbsenceRessource->AccompagneAbsence(prof, sortie1, true));
  EXPECT_FALSE(E.AbsenceRessource->AccompagneSeulementAbsence(prof, sortie1, true));
  EXPECT_FALSE(E.AbsenceRessource->AccompagneSeulementAbsence(prof, sortie2, true));
  TypeListeCardinal accompagnateurs;
  E.AbsenceRessource->AccompagnateursDAbsence(sortie1, TypeEnsembleCardinal(), accompagnateurs);
  EXPECT_EQ(accompagnateurs.Count(), 0);
}

// Two reasons that both make teachers chaperones: a teacher out for one of
// them chaperones only the class absences of that same reason, even when his
// absence spans another class's absence of the other reason and he is named
// for it.
TEST_F(Requetes_AbsenceRessourceTest, AccompagnateurSeulementDesAbsencesDeSonMotif) {
  const uint32_t voyage = E.Motif(u"Voyage essai", TypeStatutMotif::Accompagnateur);
  const uint32_t sortie3A = E.Absence(G::Classe, Classe, Sortie, E_::PlaceAbsolue(5, 1, 0), E_::PlaceAbsolue(5, 1, 4));
  const uint32_t voyage3B = E.Absence(G::Classe, Classe2, voyage, E_::PlaceAbsolue(5, 1, 5), E_::PlaceAbsolue(5, 1, 9));
  const uint32_t prof =
      E.Absence(G::Professeur, Professeur, Sortie, E_::PlaceAbsolue(5, 1, 0), E_::PlaceAbsolue(5, 1, 9));
  E.LienAccompagnateur(sortie3A, Professeur);
  const uint32_t lienVoyage = E.LienAccompagnateur(voyage3B, Professeur);

  struct Cas {
    uint32_t AbsenceClasse;
    bool Accompagne;
  };
  for (const Cas& c : {Cas{sortie3A, true}, Cas{voyage3B, false}}) {
    SCOPED_TRACE(c.AbsenceClasse);
    EXPECT_EQ(E.AbsenceRessource->AccompagneAbsence(prof, c.AbsenceClasse, false), c.Accompagne);
    EXPECT_EQ(E.AbsenceRessource->AccompagneAbsence(prof, c.AbsenceClasse, true), c.Accompagne);
    EXPECT_EQ(E.AbsenceRessource->AccompagneSeulementAbsence(prof, c.AbsenceClasse, true), c.Accompagne);
    EXPECT_EQ(E.AbsenceRessource->ProfesseurAccompagneAbsence(Professeur, c.AbsenceClasse, true), c.Accompagne);
    TypeListeCardinal accompagnateurs;
    E.AbsenceRessource->AccompagnateursDAbsence(c.AbsenceClasse, TypeEnsembleCardinal(), accompagnateurs);
    EXPECT_EQ(accompagnateurs.Count(), c.Accompagne ? 1 : 0);
    if (c.Accompagne && accompagnateurs.Count() == 1) {
      EXPECT_EQ(accompagnateurs.Element(0), prof);
    }
  }
  // Naming him for the trip of the other reason is a link to drop.
  TypeListeCardinal obsoletes;
  E.AbsenceRessource->LiensAccompagnateurObsoletes(E_::PlaceAbsolue(5, 0, 0), E_::PlaceAbsolue(5, 4, 9), Professeur,
                                                   obsoletes);
  ASSERT_EQ(obsoletes.Count(), 1);
  EXPECT_EQ(obsoletes.Element(0), lienVoyage);
}

}  // namespace

}  // namespace Requetes_AbsenceRessourceTest
