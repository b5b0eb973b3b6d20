// Closed weeks of the year and their cache, open weeks of a domain, domains
// widened to calendar periods and fortnight weeks shifted to a new first
// week.
#include "queries/Requetes_Domaines.h"

#include <gtest/gtest.h>

#include <barrier>
#include <thread>
#include <vector>

#include "platform/DateHeure.h"
#include "queries/tests/CalendrierRequetesEssai.h"

namespace Requetes_DomainesTest {

namespace {

TDateTime DateDomaines(int AAnnee, int AMois, int AJour) { return EncodeDate(AAnnee, AMois, AJour); }

class Requetes_DomainesTest : public ::testing::Test {
 protected:
  TRequetesDomaines* Requetes() {
    if (!FRequetes)
      FRequetes = std::make_unique<TRequetesDomaines>(
          FEssai.Base->Calendriers, FEssai.Base->PeriodesCalendrier, FEssai.Base->Relations, FEssai.Base->JoursFeries,
          &FEssai.Annee, &FEssai.Grille, nullptr);
    return FRequetes.get();
  }

  TCalendrierRequetesEssai FEssai;
  std::unique_ptr<TRequetesDomaines> FRequetes;
};

TEST_F(Requetes_DomainesTest, SemainesApresLaFinDeLAnneeFermees) {
  EXPECT_EQ(Requetes()->SemainesFermees().VersChaineCourte(), u"[45..52]");
  EXPECT_EQ(Requetes()->NombreSemainesOuvrees(DomaineComplet), 44);
  EXPECT_EQ(Requetes()->NombreSemainesOuvrees(SemainesEssai(40, 52)), 5);
  EXPECT_EQ(Requetes()->NombreSemainesOuvrees(DomaineVide), 0);
}

TEST_F(Requetes_DomainesTest, SemaineEntierementFerieeFermee) {
  FEssai.CreerJourFerie(DateDomaines(2025, 9, 8), DateDomaines(2025, 9, 12));   // week 2, Monday to Friday
  FEssai.CreerJourFerie(DateDomaines(2025, 9, 15), DateDomaines(2025, 9, 18));  // week 3, Friday stays open
  FEssai.CreerJourFerie(DateDomaines(2025, 9, 27), DateDomaines(2025, 9, 28));  // the week-end of week 4
  EXPECT_EQ(Requetes()->SemainesFermees().VersChaineCourte(), u"[2,45..52]");
  EXPECT_EQ(Requetes()->NombreSemainesOuvrees(SemainesEssai(1, 4)), 3);
}

TEST_F(Requetes_DomainesTest, PremiereSemaineSelonLaPremiereDate) {
  struct Cas {
    const char* nom;
    TDateTime premiere;
    const char16_t* fermees;
  };
  const Cas cas[] = {
      {"mercredi", DateDomaines(2025, 9, 3), u"[45..52]"},
      {"vendredi", DateDomaines(2025, 9, 5), u"[45..52]"},
      {"samedi", DateDomaines(2025, 9, 6), u"[1,45..52]"},
  };
  for (const Cas& c : cas) {
    FEssai.Annee.SetPremiereEtDerniereDate(c.premiere, DateDomaines(2026, 7, 3), Boolean(true));
    TRequetesDomaines requetes(FEssai.Base->Calendriers, FEssai.Base->PeriodesCalendrier, FEssai.Base->Relations,
                               FEssai.Base->JoursFeries, &FEssai.Annee, &FEssai.Grille, nullptr);
    EXPECT_EQ(requetes.SemainesFermees().VersChaineCourte(), c.fermees) << c.nom;
  }
}

TEST_F(Requetes_DomainesTest, DerniereDateEnMilieuDeSemaine) {
  // The year ends on Monday 2026-06-29: week 44 keeps its Monday.
  FEssai.Annee.SetPremiereEtDerniereDate(DateDomaines(2025, 9, 1), DateDomaines(2026, 6, 29), Boolean(true));
  EXPECT_EQ(Requetes()->SemainesFermees().VersChaineCourte(), u"[45..52]");
  FEssai.CreerJourFerie(DateDomaines(2026, 6, 29), DateDomaines(2026, 6, 29));
  EXPECT_TRUE(Requetes()->InvaliderSemainesFermees());
  EXPECT_EQ(Requetes()->SemainesFermees().VersChaineCourte(), u"[44..52]");
}

TEST_F(Requetes_DomainesTest, CacheJusquALInvalidation) {
  EXPECT_FALSE(Requetes()->InvaliderSemainesFermees());
  EXPECT_EQ(Requetes()->SemainesFermees().VersChaineCourte(), u"[45..52]");
  FEssai.CreerJourFerie(DateDomaines(2025, 9, 8), DateDomaines(2025, 9, 14));
  EXPECT_EQ(Requetes()->SemainesFermees().VersChaineCourte(), u"[45..52]");
  EXPECT_TRUE(Requetes()->InvaliderSemainesFermees());
  EXPECT_FALSE(Requetes()->InvaliderSemainesFermees());
  EXPECT_EQ(Requetes()->SemainesFermees().VersChaineCourte(), u"[2,45..52]");
  EXPECT_EQ(Requetes()->NombreSemainesOuvrees(DomaineComplet), 43);
}

// Pages built on several request threads ask for the closed weeks at
// once, the cache empty: each gets the whole domain, and it is computed
// once for all.
TEST_F(Requetes_DomainesTest, CacheDemandeParPlusieursFilsALaFois) {
  FEssai.CreerJourFerie(DateDomaines(2025, 9, 8), DateDomaines(2025, 9, 12));
  TRequetesDomaines* requetes = Requetes();
  for (int essai = 0; essai < 10; ++essai) {
    requetes->InvaliderSemainesFermees();
    constexpr int kFils = 6;
    std::barrier depart(kFils);
    std::vector<Chaine> vues(kFils);
    std::vector<std::thread> fils;
    for (int i = 0; i < kFils; ++i)
      fils.emplace_back([&, i] {
        depart.arrive_and_wait();
        vues[i] = requetes->SemainesFermees().VersChaineCourte();
      });
    for (std::thread& f : fils) f.join();
    for (int i = 0; i < kFils; ++i) EXPECT_EQ(vues[i], u"[2,45..52]") << essai << " " << i;
    EXPECT_TRUE(requetes->InvaliderSemainesFermees()) << essai;
  }
}

TEST_F(Requetes_DomainesTest, JourFerieHorsDeLaGrilleIgnore) {
  FEssai.CreerJourFerie(DateDomaines(2020, 1, 1), DateDomaines(2020, 1, 5));
  FEssai.CreerJourFerie(DateDomaines(2030, 1, 1), DateDomaines(2099, 12, 31));
  EXPECT_EQ(Requetes()->SemainesFermees().VersChaineCourte(), u"[45..52]");
}

class Requetes_DomainesPeriodesTest : public Requetes_DomainesTest {
 protected:
  void SetUp() override {
    FAnnee = FEssai.CreerPeriodeAnneeComplete();
    FT1 = FEssai.CreerPeriode(u"T1", SemainesEssai(1, 13));
    FT2 = FEssai.CreerPeriode(u"T2", SemainesEssai(14, 26));
    FT3 = FEssai.CreerPeriode(u"T3", SemainesEssai(27, 44));
  }
  uint32_t FAnnee = 0, FT1 = 0, FT2 = 0, FT3 = 0;
};

TEST_F(Requetes_DomainesPeriodesTest, SansCalendrier) {
  struct Cas {
    const char* nom;
    TypeDomaine domaine;
    const char16_t* attendu;
  };
  const Cas cas[] = {
      {"vide", DomaineVide, u"[]"},
      {"une semaine du premier trimestre", SemainesDeListeEssai({5}), u"[1..13]"},
      {"deux trimestres", SemainesDeListeEssai({13, 14}), u"[1..26]"},
      {"hors des trimestres", SemainesDeListeEssai({50}), u"[]"},
      {"toute l'année scolaire", SemainesDeListeEssai({1, 20, 40}), u"[1..52]"},
  };
  for (const Cas& c : cas) EXPECT_EQ(Requetes()->EtendreAuxPeriodes(c.domaine, 0).VersChaineCourte(), c.attendu) << c.nom;
}

TEST_F(Requetes_DomainesPeriodesTest, AvecCalendrier) {
  const uint32_t c1 = FEssai.CreerCalendrier(u"C1", 1);
  const uint32_t c2 = FEssai.CreerCalendrier(u"C2", 2);
  const uint32_t alternance = FEssai.CreerAlternance(u"X", DomaineComplet, {TypeFrequencePlace::H});
  FEssai.CreerRelation(alternance, FT1, c1);
  FEssai.CreerRelation(alternance, FT2, c1);
  FEssai.CreerRelation(alternance, FT3, c2);
  EXPECT_EQ(Requetes()->EtendreAuxPeriodes(SemainesDeListeEssai({20}), c1).VersChaineCourte(), u"[14..26]");
  EXPECT_EQ(Requetes()->EtendreAuxPeriodes(SemainesDeListeEssai({30}), c1).VersChaineCourte(), u"[]");
  // A calendar of one period stands for the whole year.
  EXPECT_EQ(Requetes()->EtendreAuxPeriodes(SemainesDeListeEssai({1}), c2).VersChaineCourte(), u"[1..52]");
  EXPECT_EQ(Requetes()->EtendreAuxPeriodes(DomaineVide, c2).VersChaineCourte(), u"[]");
  // A calendar without links touches nothing.
  EXPECT_EQ(Requetes()->EtendreAuxPeriodes(SemainesDeListeEssai({1}), 99).VersChaineCourte(), u"[]");
}

TEST_F(Requetes_DomainesTest, SeulePeriodeAnneeComplete) {
  FEssai.CreerPeriodeAnneeComplete();
  EXPECT_EQ(Requetes()->EtendreAuxPeriodes(SemainesDeListeEssai({3}), 0).VersChaineCourte(), u"[1..52]");
}

class Requetes_DomainesDecalageTest : public Requetes_DomainesTest {
 protected:
  void SetUp() override {
    FEssai.Annee.SetDomaineFrequence(TypeFrequencePlace::QZ1, SemainesUneSurDeuxEssai(1, 43));
    FEssai.Annee.SetDomaineFrequence(TypeFrequencePlace::QZ2, SemainesUneSurDeuxEssai(2, 44));
  }
  void Decaler(int32_t AP, int32_t AF, int32_t AN, const TypeDomaine& AA, const TypeDomaine& AB) {
    Requetes()->DecalerSemainesAB(AP, AF, AN, AA, AB, FA, FB);
  }
  TypeDomaine FA, FB;
};

TEST_F(Requetes_DomainesDecalageTest, VersLAvantAvecFinDecouverte) {
  Decaler(3, 52, 44, SemainesUneSurDeuxEssai(1, 43), SemainesUneSurDeuxEssai(2, 44));
  EXPECT_TRUE(FA.Contient(1));
  EXPECT_TRUE(FB.Contient(2));
  EXPECT_EQ(FA, SemainesUneSurDeuxEssai(1, 49));
  EXPECT_EQ(FB, SemainesUneSurDeuxEssai(2, 50));
}

TEST_F(Requetes_DomainesDecalageTest, VersLArriereDebutDecouvert) {
  Decaler(0, 44, 44, SemainesUneSurDeuxEssai(1, 43), SemainesUneSurDeuxEssai(2, 44));
  EXPECT_EQ(FA, SemainesUneSurDeuxEssai(2, 44));
  EXPECT_EQ(FB, SemainesUneSurDeuxEssai(1, 45));
}

TEST_F(Requetes_DomainesDecalageTest, SemainesDecouvertesSeulementSiLAnneeLesPrend) {
  // Input A weeks without the year's first A week: the uncovered A-kind
  // week is not filled; B weeks without the first B week, neither.
  Decaler(0, 44, 44, SemainesDeListeEssai({3}), SemainesDeListeEssai({4}));
  EXPECT_EQ(FA.VersChaineCourte(), u"[4]");
  EXPECT_EQ(FB.VersChaineCourte(), u"[5]");
}

TEST_F(Requetes_DomainesDecalageTest, DerniereSemaineConcernee) {
  Decaler(1, 10, 44, SemainesUneSurDeuxEssai(1, 43), SemainesUneSurDeuxEssai(2, 44));
  EXPECT_EQ(FA, SemainesUneSurDeuxEssai(1, 9));
  EXPECT_EQ(FB, SemainesUneSurDeuxEssai(2, 10));
}

TEST_F(Requetes_DomainesTest, DecalageSansSemainesABDansLAnnee) {
  TypeDomaine a, b;
  Requetes()->DecalerSemainesAB(-1, 52, 40, SemainesUneSurDeuxEssai(1, 39), SemainesUneSurDeuxEssai(2, 40), a, b);
  // Input week 1 lands on week 3; nothing fills weeks 1, 2 nor 43 onwards.
  EXPECT_EQ(a, SemainesUneSurDeuxEssai(3, 41));
  EXPECT_EQ(b, SemainesUneSurDeuxEssai(4, 42));
}

TEST_F(Requetes_DomainesTest, DecalageBornesExtremes) {
  TypeDomaine a, b;
  Requetes()->DecalerSemainesAB(2147483647, 2147483647, 2147483647, DomaineComplet, DomaineComplet, a, b);
  EXPECT_EQ(a, DomaineVide);
  Requetes()->DecalerSemainesAB(-2147483647 - 1, 52, 52, DomaineComplet, DomaineComplet, a, b);
  EXPECT_EQ(a, DomaineVide);
  EXPECT_EQ(b, DomaineVide);
}

}  // namespace

}  // namespace Requetes_DomainesTest
