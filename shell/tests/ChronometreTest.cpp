#include "shell/Chronometre.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace ChronometreTest {

namespace {

// A counter that answers the given values in turn (the last one again
// afterwards).
class CompteurEssaiChronometre {
 public:
  explicit CompteurEssaiChronometre(std::vector<int64_t> AValeurs) : FValeurs(std::move(AValeurs)) {}
  TChronometre::TLectureCompteur Lecture() {
    return [this]() { return FValeurs[FIndice < FValeurs.size() - 1 ? FIndice++ : FIndice]; };
  }

 private:
  std::vector<int64_t> FValeurs;
  size_t FIndice = 0;
};

struct CasDureeChronometre {
  int64_t Tops;
  const char16_t* Texte;
};

struct CasFrequenceChronometre {
  int64_t Frequence;
  int64_t NanosecondesParTop;
  int64_t FrequenceReduite;
};

}  // namespace

TEST(Chronometre, DureesDansLUniteLaPlusLisible) {
  // A counter of 10^9 Hz: one tick is one nanosecond.
  TChronometre chronometre(u"c", 1000000000, [] { return int64_t{0}; });
  const CasDureeChronometre cas[] = {
      {0, u"0,000 ns"},
      {999, u"999,000 ns"},
      {1000, u"1,000 \u00B5s"},
      {1234567, u"1,235 ms"},
      {1500000000, u"1,500 s"},
      {7200000000000, u"7200,000 s"},
  };
  for (const CasDureeChronometre& c : cas) EXPECT_EQ(chronometre.FormaterDuree(c.Tops), c.Texte) << c.Tops;
}

TEST(Chronometre, RapportReduitParLesPuissancesDeDix) {
  const CasFrequenceChronometre cas[] = {
      {1000000000, 1, 1}, {10000000, 100, 1}, {3579545, 1000000000, 3579545}, {0, 1000000000, 0}};
  for (const CasFrequenceChronometre& c : cas) {
    TChronometre chronometre(u"c", c.Frequence, [] { return int64_t{0}; });
    EXPECT_EQ(chronometre.NanosecondesParTop(), c.NanosecondesParTop) << c.Frequence;
    EXPECT_EQ(chronometre.Frequence(), c.FrequenceReduite) << c.Frequence;
  }
  TChronometre sansCompteur(u"c", 0, [] { return int64_t{0}; });
  EXPECT_EQ(sansCompteur.FormaterDuree(1000), u"");
  // 3,579,545 ticks are one second.
  TChronometre acpi(u"c", 3579545, [] { return int64_t{0}; });
  EXPECT_EQ(acpi.FormaterDuree(3579545), u"1,000 s");
  // 10^10 ticks at that frequency: the product leaves 64 bits, not the
  // result (2793.57 s).
  EXPECT_EQ(acpi.FormaterDuree(10000000000), u"2793,651 s");
}

TEST(Chronometre, ResumeEtPremiersDemarrageEtArretGardes) {
  // 10 MHz: one tick is 100 ns.
  CompteurEssaiChronometre compteur({1000, 5000, 121000, 200000, 300000});
  TChronometre chronometre(u"Requete", 10000000, compteur.Lecture());
  chronometre.Demarrer();
  chronometre.Demarrer();
  EXPECT_EQ(chronometre.CompteurDebut(), 1000);
  // While running: the time so far, still running.
  EXPECT_EQ(chronometre.Resume(), u"Total = 400,000 \u00B5s (Requete)");
  EXPECT_TRUE(chronometre.Demarre());
  EXPECT_EQ(chronometre.Resume(), u"Total = 12,000 ms (Requete)");
  chronometre.Arreter();
  chronometre.Arreter();
  EXPECT_FALSE(chronometre.Demarre());
  EXPECT_EQ(chronometre.CompteurFin(), 200000);
  EXPECT_EQ(chronometre.Resume(), u"Total = 19,900 ms (Requete)");
}

TEST(Chronometre, TraceCoupeeTextesVides) {
  CompteurEssaiChronometre compteur({10, 20});
  TChronometre chronometre(u"Requete", 1000000000, compteur.Lecture());
  chronometre.Demarrer();
  chronometre.Arreter();
  TCustomTraceur traceur;
  EXPECT_EQ(chronometre.TracerAttributs(&traceur),
            u"Name = Requete\r\nStarted = False\r\nPerfCountOnStart = 10\r\nPerfCountOnStop = 20\r\n");
  chronometre.SetTraceActive(false);
  EXPECT_EQ(chronometre.Resume(), u"");
  EXPECT_EQ(chronometre.TracerAttributs(&traceur), u"");
}

TEST(Chronometre, CompteurDuSysteme) {
  TChronometre chronometre(u"systeme");
  EXPECT_EQ(chronometre.NanosecondesParTop(), 1);
  EXPECT_EQ(chronometre.Frequence(), 1);
  chronometre.Demarrer();
  chronometre.Arreter();
  EXPECT_GE(chronometre.CompteurFin(), chronometre.CompteurDebut());
}

}  // namespace ChronometreTest
