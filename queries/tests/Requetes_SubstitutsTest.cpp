// Substitutes compared with their normal course, and the weeks in which a
// course is affected, on the timetable test base (ten places a day, Monday
// to Friday; week 1 starts on Monday 1 September 2025).
#include <gtest/gtest.h>

#include "queries/Requetes_Substituts.h"
#include "queries/tests/SubstitutsEssai.h"
#include "tables/timetable/TableTrv_Cours.h"

namespace Requetes_SubstitutsTest {

namespace {

using G = TypeGenreRessource;
using E_ = TSubstitutsEssai;

class Requetes_SubstitutsTest : public ::testing::Test {
 protected:
  Requetes_SubstitutsTest() {
    Classe = E.Classe(u"3A");
    Prof1 = E.Professeur(u"Martin");
    Prof2 = E.Professeur(u"Durand");
    Salle1 = E.Salle(u"S1");
    Salle2 = E.Salle(u"S2");
    // The normal course: Tuesday, places 5 and 6, every week.
    Normal = E.Cours(E_::PlaceOuverte(1, 5), 2);
    E.Lier(Normal, G::Classe, Classe);
    E.Lier(Normal, G::Professeur, Prof1);
    E.Lier(Normal, G::Salle, Salle1);
  }

  // A substitute of the normal course for week 5, with the class, one
  // teacher and one room.
  uint32_t Substitut(uint32_t APlace, uint32_t ADuree, uint32_t AProfesseur, uint32_t ASalle,
                     TypeStatutCours AStatut = EnseignementRemplacement) {
    const uint32_t cours = E.Cours(APlace, ADuree, E_::Semaine(5), SemaineAB, TypeEtatCours::Pose, AStatut);
    E.Lier(cours, G::Classe, Classe);
    if (AProfesseur != 0) E.Lier(cours, G::Professeur, AProfesseur);
    if (ASalle != 0) E.Lier(cours, G::Salle, ASalle);
    E.Substitution(Normal, cours, E_::Semaine(5));
    return cours;
  }

  TSubstitutsEssai E;
  uint32_t Classe = 0, Prof1 = 0, Prof2 = 0, Salle1 = 0, Salle2 = 0, Normal = 0;
};

TEST_F(Requetes_SubstitutsTest, SubstitutIdentiqueEstDuGenre0) {
  const uint32_t s = Substitut(E_::PlaceOuverte(1, 5), 2, Prof1, Salle1);
  const TypeComparaisonSubstitut flags = E.Substituts->ComparerSubstitut(s, E_::Semaine(5));
  EXPECT_EQ(flags, 1 | 2 | 4 | 8 | 16 | 32 | 256 | 512 | 2048 | 4096 | 8192 | 16384 | 32768);
  EXPECT_EQ(TRequetesSubstituts::GenreSubstitution(flags), 0);
  EXPECT_TRUE(E.Substituts->EstSubstitutDeGenre(s, E_::Semaine(5), TypeGenresSubstitution{0}));
  EXPECT_FALSE(E.Substituts->EstSubstitutDeplaceDansCreneau(s, E_::Semaine(5)));
}

TEST_F(Requetes_SubstitutsTest, SubstitutDeplaceMemeDureeEstDuGenre2) {
  const uint32_t s = Substitut(E_::PlaceOuverte(3, 2), 2, Prof1, Salle1);
  const TypeComparaisonSubstitut flags = E.Substituts->ComparerSubstitut(s, E_::Semaine(5));
  EXPECT_EQ(flags & (1 | 2 | 1024), 0);
  EXPECT_EQ(TRequetesSubstituts::GenreSubstitution(flags), 2);
  // Moved inside its slot (kind 1): a one-place substitute within the two
  // places of the normal course.
  const uint32_t dedans = Substitut(E_::PlaceOuverte(1, 6), 1, Prof1, Salle1);
  EXPECT_EQ(TRequetesSubstituts::GenreSubstitution(E.Substituts->ComparerSubstitut(dedans, E_::Semaine(5))), 1);
  EXPECT_TRUE(E.Substituts->EstSubstitutDeplaceDansCreneau(dedans, E_::Semaine(5)));
  // A normal course is never a substitute of any kind.
  EXPECT_FALSE(
      E.Substituts->EstSubstitutDeGenre(Normal, E_::Semaine(5), TypeGenresSubstitution{0, 1, 2, 3, 4, 5, 6, 7, 8}));
}

TEST_F(Requetes_SubstitutsTest, AutreSalleMemeCreneau) {
  const uint32_t s = Substitut(E_::PlaceOuverte(1, 5), 2, Prof1, Salle2);
  const TypeComparaisonSubstitut flags = E.Substituts->ComparerSubstitut(s, E_::Semaine(5));
  EXPECT_EQ(flags & (16 | 8192 | 16384), 0);
  EXPECT_EQ(flags & (32 | 256 | 4096), 32 | 256 | 4096);
  EXPECT_EQ(TRequetesSubstituts::GenreSubstitution(flags), 4);
}

TEST_F(Requetes_SubstitutsTest, RemplacementDeProfesseur) {
  // The normal course is co-taught; the substitute keeps the slot and the
  // pupils with one of the two teachers.
  E.Lier(Normal, G::Professeur, Prof2);
  const uint32_t s = Substitut(E_::PlaceOuverte(1, 5), 2, Prof1, Salle1);
  const TypeComparaisonSubstitut flags = E.Substituts->ComparerSubstitut(s, E_::Semaine(5));
  EXPECT_EQ(flags & (32 | 256 | 16), 32 | 256);
  EXPECT_EQ(flags & 4096, 0);
  EXPECT_EQ(TRequetesSubstituts::GenreSubstitution(flags), 7);
  EXPECT_TRUE(E.Substituts->EstRemplacementDeProfesseur(Normal, E_::Semaine(5), false, -1));
  EXPECT_TRUE(E.Substituts->EstRemplacementDeProfesseur(Normal, E_::Semaine(5), true, int32_t(E_::PlaceOuverte(1, 6))));
  EXPECT_FALSE(
      E.Substituts->EstRemplacementDeProfesseur(Normal, E_::Semaine(5), false, int32_t(E_::PlaceOuverte(1, 7))));
  EXPECT_FALSE(E.Substituts->EstRemplacementDeProfesseur(Normal, E_::Semaine(6), false, -1));

  TypeEnsembleCardinal communs;
  E.Substituts->ProfesseursCommunsAuCoursNormal(s, E_::Semaine(5), communs);
  ASSERT_EQ(communs.Count(), 1);
  EXPECT_EQ(communs.Element(0), Prof1);
}

TEST_F(Requetes_SubstitutsTest, UnProfesseurChange) {
  const uint32_t s = Substitut(E_::PlaceOuverte(1, 5), 2, Prof2, Salle1);
  const TypeComparaisonSubstitut flags = E.Substituts->ComparerSubstitut(s, E_::Semaine(5));
  EXPECT_EQ(flags & (64 | 256 | 16), 64);
  EXPECT_FALSE(E.Substituts->EstRemplacementDeProfesseur(Normal, E_::Semaine(5), false, -1));
  TypeEnsembleCardinal communs;
  E.Substituts->ProfesseursCommunsAuCoursNormal(s, E_::Semaine(5), communs);
  EXPECT_EQ(communs.Count(), 0);
}

TEST_F(Requetes_SubstitutsTest, SansCoursNormal) {
  const uint32_t seul =
      E.Cours(E_::PlaceOuverte(2, 0), 1, E_::Semaine(5), SemaineAB, TypeEtatCours::Pose, EnseignementRemplacement);
  EXPECT_EQ(E.Substituts->ComparerSubstitut(seul, E_::Semaine(5)), 128);
  EXPECT_EQ(TRequetesSubstituts::GenreSubstitution(128), 6);
  EXPECT_EQ(E.Substituts->ComparerSubstitut(999, E_::Semaine(5)), 0);
}

TEST_F(Requetes_SubstitutsTest, ElevesPartagesParUnGroupe) {
  // The normal course is given to a group whose pupil is in class 3B in
  // week 5; the substitute is given to 3B.
  const uint32_t groupe = E.Groupe(u"G1");
  const uint32_t classe3B = E.Classe(u"3B");
  const uint32_t eleve = E.Eleve(u"Leroy");
  E.Inscrire(eleve, G::Groupe, groupe, E_::Lundi(1), E_::Lundi(40));
  E.Inscrire(eleve, G::Classe, classe3B, E_::Lundi(1), E_::Lundi(40));
  const uint32_t normal = E.Cours(E_::PlaceOuverte(4, 0), 1);
  E.Lier(normal, G::Groupe, groupe);
  const uint32_t s =
      E.Cours(E_::PlaceOuverte(4, 0), 1, E_::Semaine(5), SemaineAB, TypeEtatCours::Pose, EnseignementRemplacement);
  E.Lier(s, G::Classe, classe3B);
  E.Substitution(normal, s, E_::Semaine(5));
  EXPECT_EQ(E.Substituts->ComparerSubstitut(s, E_::Semaine(5)) & (32 | 2048 | 32768), 32768);

  // Without a pupil in common, no sharing.
  const uint32_t s2 =
      E.Cours(E_::PlaceOuverte(4, 0), 1, E_::Semaine(5), SemaineAB, TypeEtatCours::Pose, EnseignementRemplacement);
  E.Lier(s2, G::Classe, Classe);
  E.Substitution(normal, s2, E_::Semaine(5));
  EXPECT_EQ(E.Substituts->ComparerSubstitut(s2, E_::Semaine(5)) & 32768, 0);
}

TEST_F(Requetes_SubstitutsTest, SubstitutsDeCoursEtPermanences) {
  const uint32_t dedans = Substitut(E_::PlaceOuverte(1, 6), 1, Prof1, Salle1);
  const uint32_t permanence = Substitut(E_::PlaceOuverte(1, 5), 1, 0, Salle1, EnseignementPermanence);
  TypeListeCardinal substituts;
  E.Substituts->SubstitutsDeCours(Normal, E_::Semaine(5), 0, substituts);
  EXPECT_EQ(substituts.Count(), 2);
  E.Substituts->SubstitutsDeCours(Normal, E_::Semaine(5), cExclureSubstitutsDeplacesDansCreneau, substituts);
  ASSERT_EQ(substituts.Count(), 1);
  EXPECT_EQ(substituts.Element(0), permanence);
  E.Substituts->SubstitutsDeCours(Normal, E_::Semaine(5), cExclureSubstitutsPermanences, substituts);
  ASSERT_EQ(substituts.Count(), 1);
  EXPECT_EQ(substituts.Element(0), dedans);
  E.Substituts->SubstitutsDeCours(Normal, E_::Semaine(6), 0, substituts);
  EXPECT_EQ(substituts.Count(), 0);

  EXPECT_TRUE(E.Substituts->EstRemplaceParPermanence(Normal, E_::Semaine(5), false, -1));
  EXPECT_TRUE(E.Substituts->EstRemplaceParPermanence(Normal, E_::Semaine(5), true, -1));
  EXPECT_FALSE(E.Substituts->EstRemplaceParPermanence(Normal, E_::Semaine(5), false, int32_t(E_::PlaceOuverte(1, 6))));
  // With Tous, one covering substitute that is not a study period is enough
  // to answer false.
  Substitut(E_::PlaceOuverte(1, 5), 1, Prof2, Salle2);
  EXPECT_TRUE(E.Substituts->EstRemplaceParPermanence(Normal, E_::Semaine(5), false, -1));
  EXPECT_FALSE(E.Substituts->EstRemplaceParPermanence(Normal, E_::Semaine(5), true, -1));
}

TEST_F(Requetes_SubstitutsTest, SemainesModifieesSelonLesCauses) {
  const uint32_t motif = E.Motif(u"Maladie essai", TypeStatutMotif::Personnel);
  const uint32_t absence = E.Absence(G::Professeur, Prof1, motif, E_::PlaceAbsolue(4, 1, 0), E_::PlaceAbsolue(4, 1, 9));
  E.Annulation(Normal, cacManuelle, 0, E_::Semaine(3));
  E.Annulation(Normal, cacAbsence, absence, E_::Semaine(4));
  Substitut(E_::PlaceOuverte(1, 5), 2, Prof2, Salle1);
  E.JourFerie(E_::Lundi(6) + 1, E_::Lundi(6) + 1);
  // A council session from Wednesday of week 8 to Friday of week 9 whose
  // council takes the teacher (compulsory) and the class on the Tuesday of
  // week 9; the session cancels the course.
  const uint32_t session = E.Session(E_::Lundi(8) + 2, E_::Lundi(9) + 4, 4, 1, 6);
  const uint32_t coursConseil = E.Cours(4 * 6 + 1, 2, DomaineComplet, SemaineAB, TypeEtatCours::Pose, ConseilDeClasse);
  E.Lier(coursConseil, G::Classe, Classe);
  E.LierObligatoire(coursConseil, G::Professeur, Prof1);
  E.Conseil(session, coursConseil);
  E.CoursGenant(session, Normal, pcgAnnule);

  struct Cas {
    const char* nom;
    TypeCausesModificationCours causes;
    TypeDomaine attendu;
  };
  TypeDomaine toutes = E_::Semaine(3) + E_::Semaine(4) + E_::Semaine(5) + E_::Semaine(6) + E_::Semaine(9);
  const Cas cas[] = {
      {"annulations", cCausesModifAnnulations, E_::Semaine(3) + E_::Semaine(4)},
      {"manuelle", cCauseModifManuelle, E_::Semaine(3)},
      {"substitut", cCauseModifSubstitut, E_::Semaine(5)},
      {"sessions", cCauseModifSessionConseil, E_::Semaine(9)},
      {"conseils", cCauseModifConseilDeClasse, E_::Semaine(9)},
      {"sessions et conseils", cCausesModifConseils, E_::Semaine(9)},
      {"feries", cCauseModifJourFerie, E_::Semaine(6)},
      {"toutes", cCausesModifToutes, toutes},
  };
  for (const Cas& c : cas) {
    TypeDomaine semaines;
    E.Substituts->SemainesModifiees(Normal, DomaineComplet, c.causes, semaines);
    EXPECT_EQ(semaines, c.attendu) << c.nom;
  }
  TypeDomaine semaines;
  E.Substituts->SemainesModifiees(Normal, SemainesEssai(4, 5), cCausesModifToutes, semaines);
  EXPECT_EQ(semaines, SemainesEssai(4, 5));
  EXPECT_TRUE(E.Substituts->CoursModifieDansDomaine(Normal, E_::Semaine(9), cCausesModifConseils));
  EXPECT_FALSE(E.Substituts->CoursModifieDansDomaine(Normal, E_::Semaine(7), cCausesModifToutes));
  EXPECT_FALSE(E.Substituts->CoursModifieDansDomaine(999, DomaineComplet, cCausesModifToutes));
}

}  // namespace

}  // namespace Requetes_SubstitutsTest
