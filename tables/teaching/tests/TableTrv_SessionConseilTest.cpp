// The council sessions: defaults of a new session from the clock, the
// school year and the grid, the unique label, the grading period reference
// and the sessions of a period.
#include "tables/meetings/TableTrv_SessionConseil.h"

#include <gtest/gtest.h>

#include "datacore/ExceptionsXi.h"
#include "tables/teaching/tests/ConseilsEtRencontresEssai.h"

namespace TableTrv_SessionConseilTest {

namespace {

struct TSessionsEssai : TConseilsEtRencontresEssai {
  TSessionsEssai() {
    Services.Annee->SetPremiereEtDerniereDate(EncodeDate(2026, 9, 1), EncodeDate(2027, 7, 4), true);
    Services.Grille->SetPlacesParSequence(2);
    Services.Grille->SetSequencesParJour(10);
  }
};

}  // namespace

TEST(TableTrv_SessionConseil, NouvelleSessionDansLAnnee) {
  TSessionsEssai essai;
  THorlogeConseilsEssai horloge(EncodeDate(2026, 11, 12) + 0.6);
  TypeSessionConseil session;
  essai.Sessions->InitialiserArticle(session);
  EXPECT_EQ(session.DateDebut, EncodeDate(2026, 11, 12));
  EXPECT_EQ(session.DateFin, EncodeDate(2026, 11, 19));
  EXPECT_EQ(session.PlaceRelativeAQeL, 20u);
  EXPECT_EQ(session.PlacesParSequence, 2u);
  EXPECT_EQ(session.DureeParJour, 4u);
  EXPECT_EQ(session.PlacesDansSession, 4u);
  EXPECT_EQ(session.DureeParDefaut, 2u);
  EXPECT_EQ(session.JoursDansSession, 0u);
  EXPECT_EQ(session.NbMaxConseils, 0u);
  EXPECT_TRUE(session.ProfsObligatoiresSurAjoutConseil);
  EXPECT_TRUE(session.Libelle.empty());
  EXPECT_NE(session.NumeroPeriodeNotation, 0u);
  EXPECT_EQ(session.NumeroPeriodeNotation, essai.Periodes->NumeroPeriodePredefinie(pnAnnuelle));
}

TEST(TableTrv_SessionConseil, NouvelleSessionHorsDeLAnnee) {
  TSessionsEssai essai;
  const TDateTime instants[] = {EncodeDate(2026, 8, 31), EncodeDate(2027, 7, 5) + 0.25};
  for (TDateTime instant : instants) {
    THorlogeConseilsEssai horloge(instant);
    TypeSessionConseil session;
    essai.Sessions->InitialiserArticle(session);
    EXPECT_EQ(session.DateDebut, EncodeDate(2026, 9, 1));
    EXPECT_EQ(session.DateFin, EncodeDate(2026, 9, 8));
  }
}

TEST(TableTrv_SessionConseil, LibelleUniqueSansEgardALaCasse) {
  TSessionsEssai essai;
  const uint32_t premiere = essai.CreerSession(u"Conseils T1");
  EXPECT_NE(premiere, 0u);
  EXPECT_THROW(essai.CreerSession(u"CONSEILS t1"), EExceptionCreationImpossible);
  EXPECT_NE(essai.CreerSession(u"Conseils T2"), 0u);
}

TEST(TableTrv_SessionConseil, LaPeriodeDeNotationEstObligatoire) {
  TSessionsEssai essai;
  TypeSessionConseil session;
  essai.Sessions->InitialiserArticle(session);
  session.Libelle = u"S";
  session.NumeroPeriodeNotation = 0;
  EXPECT_THROW(essai.Sessions->Creer(session), EExceptionReferencementInvalide);
  session.NumeroPeriodeNotation = 999;
  EXPECT_THROW(essai.Sessions->Creer(session), EExceptionReferencementInvalide);
}

TEST(TableTrv_SessionConseil, SessionsDePeriode) {
  TSessionsEssai essai;
  const uint32_t annuelle = essai.Periodes->NumeroPeriodePredefinie(pnAnnuelle);
  const uint32_t trimestre = essai.Periodes->NumeroPeriodePredefinie(pnTrimestre1);
  const uint32_t a = essai.CreerSession(u"A");
  TypeSessionConseil session;
  essai.Sessions->InitialiserArticle(session);
  session.Libelle = u"B";
  session.NumeroPeriodeNotation = trimestre;
  const uint32_t b = essai.Sessions->Creer(session);
  const uint32_t c = essai.CreerSession(u"C");
  EXPECT_EQ(Vecteur(essai.Sessions->NumerosSessionsDePeriode(annuelle)), (std::vector<uint32_t>{a, c}));
  EXPECT_EQ(Vecteur(essai.Sessions->NumerosSessionsDePeriode(trimestre)), (std::vector<uint32_t>{b}));
  EXPECT_TRUE(Vecteur(essai.Sessions->NumerosSessionsDePeriode(999)).empty());
  // A referred period cannot be deleted.
  EXPECT_THROW(essai.Periodes->Supprimer(trimestre), EExceptionReferencementArticleSurSuppression);
}

}  // namespace TableTrv_SessionConseilTest
