#include "link/ProgressionTerminal.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/SuiviTerminal.h"

namespace ProgressionTerminalTest {

class ProgressionTerminal : public ::testing::Test {
 protected:
  void SetUp() override {
    SuiviTerminal::DefinirSortie([this](const Chaine& ALigne) { FLignes.push_back(VersUtf8(ALigne)); });
  }
  void TearDown() override { SuiviTerminal::DefinirSortie(nullptr); }
  std::vector<std::string> FLignes;
};

TEST_F(ProgressionTerminal, UneLigneParQuartAtteint) {
  IPtr<TProgressionTerminal> progression(new TProgressionTerminal(Chaine()));
  // Without a text, nothing is said.
  progression->SetValeurMax(100);
  progression->SetValeur(60);
  EXPECT_TRUE(FLignes.empty());
  // A download: a value that jumps over a quarter says the one reached.
  progression->SetTexte(u"Transfert de la base en cours ...");
  progression->SetValeurMax(1000);
  progression->SetValeur(0);
  progression->SetValeur(100);
  progression->SetValeur(260);
  progression->SetValeur(270);
  progression->SetValeur(800);
  progression->SetValeur(1000);
  progression->SetValeur(1000);
  // A reading, step by step from a minimum; past the maximum it stays there.
  progression->SetTexte(u"Lecture de la base...");
  progression->SetValeurMin(10);
  progression->SetValeurMax(14);
  progression->SetValeur(10);
  for (int i = 0; i < 6; ++i) progression->Avancer(1);
  EXPECT_EQ(FLignes, (std::vector<std::string>{
                         "Transfert de la base en cours ... 25 %", "Transfert de la base en cours ... 75 %",
                         "Transfert de la base en cours ... 100 %", "Lecture de la base... 25 %",
                         "Lecture de la base... 50 %", "Lecture de la base... 75 %", "Lecture de la base... 100 %"}));
  EXPECT_FALSE(progression->EstInterrompu());
}

TEST_F(ProgressionTerminal, UneNouvellePlageRecommence) {
  IPtr<TProgressionTerminal> progression(new TProgressionTerminal(u"Transfert en cours ..."));
  progression->SetValeurMax(4);
  progression->SetValeur(4);
  // The next stream under the same text: counted again (the terminal
  // leaves out a line that it has just written).
  progression->SetValeurMax(8);
  progression->SetValeur(0);
  progression->SetValeur(2);
  progression->SetValeur(8);
  EXPECT_EQ(FLignes, (std::vector<std::string>{"Transfert en cours ... 100 %", "Transfert en cours ... 25 %"}));
}

}  // namespace ProgressionTerminalTest
