// Council sessions on a grid of ten one-place sequences a day, Monday to
// Friday; week 1 starts on Monday 1 September 2025.
#include <gtest/gtest.h>

#include "queries/Requetes_SessionsConseil.h"
#include "queries/tests/SubstitutsEssai.h"
#include "tables/structure/TableTrv_Classe.h"

namespace Requetes_SessionsConseilTest {

namespace {

using G = TypeGenreRessource;

class Requetes_SessionsConseilTest : public ::testing::Test {
 protected:
  TSubstitutsEssai E;
};

struct CasConversion {
  const char* nom;
  uint32_t placeRelative, placesParSequence, dureeParJour;
  uint32_t place, duree;
  bool resultat;
  uint32_t placeAttendue, dureeAttendue;
};

const CasConversion kConversions[] = {
    {"commence avant la session, la chevauche", 4, 1, 6, 2, 4, true, 0, 2},
    {"finit au debut de la session", 4, 1, 6, 2, 2, false, 2, 0},
    {"dans la session", 4, 1, 6, 5, 3, true, 1, 3},
    {"coupe a la fin du jour de session", 4, 1, 6, 9, 3, true, 5, 1},
    {"apres le jour de session", 4, 1, 6, 10, 1, false, 6, 0},
    {"resolution double", 0, 2, 8, 3, 1, true, 6, 2},
};

TEST_F(Requetes_SessionsConseilTest, ConvertirPlaceVersSession) {
  for (const CasConversion& c : kConversions) {
    const uint32_t session = E.Session(TSubstitutsEssai::Lundi(3), TSubstitutsEssai::Lundi(3) + 4, c.placeRelative,
                                       c.placesParSequence, c.dureeParJour);
    uint32_t place = c.place, duree = c.duree;
    EXPECT_EQ(E.SessionsConseil->ConvertirPlaceVersSession(session, place, duree), c.resultat) << c.nom;
    if (c.resultat) {
      EXPECT_EQ(place, c.placeAttendue) << c.nom;
    }
    EXPECT_EQ(duree, c.dureeAttendue) << c.nom;
  }
  uint32_t place = 3, duree = 2;
  EXPECT_FALSE(E.SessionsConseil->ConvertirPlaceVersSession(99, place, duree));
  EXPECT_EQ(duree, 0u);
}

TEST_F(Requetes_SessionsConseilTest, NombresDePlaces) {
  EXPECT_FALSE(E.SessionsConseil->EstMultipleDeSequence(0));
  EXPECT_TRUE(E.SessionsConseil->EstMultipleDeSequence(3));
  // One place per sequence: (C div 1) x (A - D).
  EXPECT_EQ(E.SessionsConseil->ConvertirNombrePlaces(5, 2, 1), 8);
}

TEST_F(Requetes_SessionsConseilTest, SemainesDeSession) {
  const uint32_t session = E.Session(TSubstitutsEssai::Lundi(3) + 2, TSubstitutsEssai::Lundi(4) + 4, 4, 1, 6);
  EXPECT_EQ(E.SessionsConseil->SemainesDeSession(session), SemainesEssai(3, 4));
  EXPECT_EQ(E.SessionsConseil->SemainesDeSession(42), DomaineVide);
}

TEST_F(Requetes_SessionsConseilTest, UnMardiDansUneSessionDuMercrediAuVendrediSuivant) {
  // Wednesday of week 3 to Friday of week 4: only the Tuesday of week 4, the
  // fifth open day of the session.
  const uint32_t session = E.Session(TSubstitutsEssai::Lundi(3) + 2, TSubstitutsEssai::Lundi(4) + 4, 4, 1, 6);
  TypePlacementsSession placements;
  E.SessionsConseil->PlacesDeCoursDansSession(
      session, TypePlaceEtDuree::Create(TSubstitutsEssai::PlaceOuverte(1, 5), 2, SemaineAB, DomaineComplet),
      placements);
  ASSERT_EQ(placements.size(), 1u);
  EXPECT_EQ(placements[0].Place, 4u * 6 + 1);
  EXPECT_EQ(placements[0].Duree, 2u);
  EXPECT_EQ(placements[0].Domaine, TSubstitutsEssai::Semaine(4));

  // Outside the course's weeks, nothing.
  E.SessionsConseil->PlacesDeCoursDansSession(
      session, TypePlaceEtDuree::Create(TSubstitutsEssai::PlaceOuverte(1, 5), 2, SemaineAB, SemainesEssai(5, 9)),
      placements);
  EXPECT_TRUE(placements.empty());
  // A course that ends before the session day starts, nothing.
  E.SessionsConseil->PlacesDeCoursDansSession(
      session, TypePlaceEtDuree::Create(TSubstitutsEssai::PlaceOuverte(1, 1), 2, SemaineAB, DomaineComplet),
      placements);
  EXPECT_TRUE(placements.empty());
}

TEST_F(Requetes_SessionsConseilTest, SemainesAnnuleesParSessionsSelonPriorite) {
  const uint32_t classe = E.Classe(u"3A");
  const uint32_t session = E.Session(TSubstitutsEssai::Lundi(3) + 2, TSubstitutsEssai::Lundi(4) + 4, 4, 1, 6);
  const uint32_t coursConseil = E.Cours(25, 2, DomaineComplet, SemaineAB, TypeEtatCours::Pose, ConseilDeClasse);
  E.Lier(coursConseil, G::Classe, classe);
  E.Conseil(session, coursConseil);
  const uint32_t cours = E.Cours(TSubstitutsEssai::PlaceOuverte(1, 5), 2);
  E.Lier(cours, G::Classe, classe);
  const uint32_t autre = E.Cours(TSubstitutsEssai::PlaceOuverte(1, 5), 2);
  E.Lier(autre, G::Classe, E.Classe(u"3B"));

  const uint32_t genant = E.CoursGenant(session, cours, pcgObligatoire);
  EXPECT_EQ(E.SessionsConseil->SemainesAnnuleesParSessions(cours), DomaineVide);
  TypeCoursGenantSession ligne{};
  E.Base->XiCoursGenantSession()->LireArticle(genant, ligne);
  ligne.Priorite = pcgNonObligatoire;
  E.Base->XiCoursGenantSession()->ModifierArticle(genant, ligne);
  EXPECT_EQ(E.SessionsConseil->SemainesAnnuleesParSessions(cours), DomaineVide);
  ligne.Priorite = pcgAnnule;
  E.Base->XiCoursGenantSession()->ModifierArticle(genant, ligne);
  EXPECT_EQ(E.SessionsConseil->SemainesAnnuleesParSessions(cours), TSubstitutsEssai::Semaine(4));

  // A course that shares no resource with the councils is not hindered.
  E.CoursGenant(session, autre, pcgAnnule);
  TypePlacementsSession placements;
  EXPECT_FALSE(E.SessionsConseil->CoursGeneParConseil(autre, session, placements));
  EXPECT_EQ(placements.size(), 1u);
  EXPECT_EQ(E.SessionsConseil->SemainesAnnuleesParSessions(autre), DomaineVide);
  EXPECT_EQ(E.SessionsConseil->SemainesAnnuleesParSessions(999), DomaineVide);
}

TEST_F(Requetes_SessionsConseilTest, ConseilsHorsDates) {
  // Monday of week 3 to Friday of week 3, six session places a day.
  const uint32_t session = E.Session(TSubstitutsEssai::Lundi(3), TSubstitutsEssai::Lundi(3) + 4, 4, 1, 6);
  // Session place 13: the third open day (Wednesday).
  const uint32_t mercrediPose =
      E.Conseil(session, E.Cours(13, 1, DomaineComplet, SemaineAB, TypeEtatCours::Pose, ConseilDeClasse));
  const uint32_t mercrediImpose =
      E.Conseil(session, E.Cours(14, 1, DomaineComplet, SemaineAB, TypeEtatCours::Impose, ConseilDeClasse));
  const uint32_t lundi =
      E.Conseil(session, E.Cours(1, 1, DomaineComplet, SemaineAB, TypeEtatCours::Pose, ConseilDeClasse));
  E.Conseil(session, E.Cours(20, 1, DomaineComplet, SemaineAB, TypeEtatCours::APoser, ConseilDeClasse));

  TypeListesConseilsHorsDates listes;
  listes.DateDebut = TSubstitutsEssai::Lundi(3);
  listes.DateFin = TSubstitutsEssai::Lundi(3) + 1;
  E.SessionsConseil->ConseilsHorsDates(listes, session, false);
  ASSERT_EQ(listes.Conseils.Count(), 1);
  EXPECT_EQ(listes.Conseils.Element(0), mercrediPose);
  ASSERT_EQ(listes.ConseilsImposes.Count(), 1);
  EXPECT_EQ(listes.ConseilsImposes.Element(0), mercrediImpose);

  E.SessionsConseil->ConseilsHorsDates(listes, session, true);
  EXPECT_EQ(listes.Conseils.Count(), 2);
  EXPECT_EQ(listes.ConseilsImposes.Count(), 0);
  EXPECT_FALSE(listes.Conseils.Contient(lundi));
}

}  // namespace

}  // namespace Requetes_SessionsConseilTest
