// The parent-meeting sessions: defaults of a new session from the clock and
// the school year, the unique label, the calendar period and the day.
#include "tables/meetings/TableTrv_SessionRencontre.h"

#include <gtest/gtest.h>

#include "datacore/ExceptionsXi.h"
#include "tables/teaching/tests/ConseilsEtRencontresEssai.h"

namespace TableTrv_SessionRencontreTest {

namespace {

struct TSessionsRencontreEssai : TConseilsEtRencontresEssai {
  TSessionsRencontreEssai() {
    Services.Annee->SetPremiereEtDerniereDate(EncodeDate(2026, 9, 1), EncodeDate(2027, 7, 4), true);
  }
};

}  // namespace

TEST(TableTrv_SessionRencontre, NouvelleSession) {
  TSessionsRencontreEssai essai;
  struct Cas {
    const char* nom;
    TDateTime maintenant;
    TDateTime jour;
  };
  const Cas cas[] = {
      {"dans l'annee", EncodeDate(2027, 2, 3) + 0.7, EncodeDate(2027, 2, 3)},
      {"apres l'annee", EncodeDate(2027, 8, 1), EncodeDate(2027, 7, 4)},
      {"avant l'annee", EncodeDate(2026, 6, 1), EncodeDate(2026, 9, 1)},
  };
  for (const Cas& c : cas) {
    THorlogeConseilsEssai horloge(c.maintenant);
    TypeSessionRencontre session;
    session.DureeInterRencontresProfesseurs = 9;
    essai.SessionsRencontre->InitialiserArticle(session);
    EXPECT_EQ(session.Jour, c.jour) << c.nom;
    EXPECT_EQ(session.DebutSession, 1020u) << c.nom;
    EXPECT_EQ(session.Duree, 120u) << c.nom;
    EXPECT_EQ(session.DureeRencontreParDefaut, 5u) << c.nom;
    EXPECT_EQ(session.NumeroPeriodeCalendrier, essai.Cours.PeriodesCalendrier->NumeroPeriodeAnneeComplete()) << c.nom;
    EXPECT_NE(session.NumeroPeriodeCalendrier, 0u) << c.nom;
    EXPECT_EQ(session.ChoixMatiereRencontre, GCMR_LaPlusEnseignee) << c.nom;
    EXPECT_EQ(session.DureeInterRencontresProfesseurs, 0u) << c.nom;
    EXPECT_FALSE(session.DoublerDureeRencontreParDefaut) << c.nom;
    EXPECT_TRUE(session.Libelle.empty()) << c.nom;
  }
}

TEST(TableTrv_SessionRencontre, LibelleUniqueEtPeriode) {
  TSessionsRencontreEssai essai;
  const uint32_t a = essai.CreerSessionRencontre(u"Réunion 6e");
  EXPECT_THROW(essai.CreerSessionRencontre(u"RÉUNION 6E"), EExceptionCreationImpossible);
  const uint32_t b = essai.CreerSessionRencontre(u"Réunion 5e");
  const uint32_t annee = essai.Cours.PeriodesCalendrier->NumeroPeriodeAnneeComplete();
  EXPECT_EQ(Vecteur(essai.SessionsRencontre->NumerosSessionsDePeriodeCalendrier(annee)),
            (std::vector<uint32_t>{a, b}));
  EXPECT_TRUE(Vecteur(essai.SessionsRencontre->NumerosSessionsDePeriodeCalendrier(999)).empty());
  TypeSessionRencontre session;
  essai.SessionsRencontre->InitialiserArticle(session);
  session.Libelle = u"Sans période";
  session.NumeroPeriodeCalendrier = 0;
  EXPECT_THROW(essai.SessionsRencontre->Creer(session), EExceptionReferencementInvalide);
}

TEST(TableTrv_SessionRencontre, JourDeSession) {
  TSessionsRencontreEssai essai;
  THorlogeConseilsEssai horloge(EncodeDate(2026, 10, 6));
  const uint32_t session = essai.CreerSessionRencontre(u"S");
  EXPECT_EQ(essai.SessionsRencontre->JourDeSession(session), EncodeDate(2026, 10, 6));
  EXPECT_THROW(essai.SessionsRencontre->JourDeSession(999), EExceptionArticleInexistant);
}

}  // namespace TableTrv_SessionRencontreTest
