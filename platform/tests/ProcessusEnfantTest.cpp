#include "platform/ProcessusEnfant.h"

#include <gtest/gtest.h>

namespace ProcessusEnfantTest {

using namespace std::chrono_literals;

TEST(ProcessusEnfant, LignesEchangeesEtCodeDeSortie) {
  TProcessusEnfant processus;
  ASSERT_TRUE(processus.Lancer({"/bin/sh", "-c", "echo PRET; read ligne; echo \"lu $ligne\"; exit 3"}));
  EXPECT_GT(processus.Pid(), 0);
  std::string ligne;
  ASSERT_TRUE(processus.LireLigne(ligne, 10s));
  EXPECT_EQ(ligne, "PRET");
  EXPECT_TRUE(processus.EcrireLigne("bonjour"));
  ASSERT_TRUE(processus.LireLigne(ligne, 10s));
  EXPECT_EQ(ligne, "lu bonjour");
  EXPECT_FALSE(processus.LireLigne(ligne, 10s)) << "the output ended";
  EXPECT_EQ(processus.Terminer(), 3);
  EXPECT_EQ(processus.Pid(), -1);
}

TEST(ProcessusEnfant, TerminerParLeNumeroDeProcessus) {
  TProcessusEnfant processus;
  ASSERT_TRUE(processus.Lancer({"/bin/sh", "-c", "echo PRET; exec sleep 600"}));
  std::string ligne;
  ASSERT_TRUE(processus.LireLigne(ligne, 10s));
  EXPECT_EQ(processus.Terminer(), -1) << "ended by its signal";
}

TEST(ProcessusEnfant, ProgrammeIntrouvable) {
  TProcessusEnfant processus;
  EXPECT_FALSE(processus.Lancer({"/chemin/qui/n/existe/pas"}));
  EXPECT_EQ(processus.Pid(), -1);
}

}  // namespace ProcessusEnfantTest
