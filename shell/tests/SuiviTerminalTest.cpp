#include "shell/SuiviTerminal.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace SuiviTerminalTest {

// The lines written while it lives, in place of the terminal.
class SortieEssai {
 public:
  SortieEssai() {
    SuiviTerminal::DefinirSortie([this](const Chaine& ALigne) { Lignes.push_back(VersUtf8(ALigne)); });
  }
  ~SortieEssai() { SuiviTerminal::DefinirSortie(nullptr); }
  std::vector<std::string> Lignes;
};

TEST(SuiviTerminal, UneBoucleDEssaisSEcritUneFois) {
  SortieEssai sortie;
  EXPECT_TRUE(SuiviTerminal::Actif());
  // An attempt and its refusal, repeated: written once, then the line that
  // ends the loop.
  for (int i = 0; i < 4; ++i) {
    SuiviTerminal::Ecrire(u"Connexion...");
    SuiviTerminal::Ecrire(u"Refusée");
  }
  SuiviTerminal::Ecrire(u"Connecté");
  // Past the last two lines, a line is written again; empty ones never.
  SuiviTerminal::Ecrire(u"Base chargée");
  SuiviTerminal::Ecrire(u"");
  SuiviTerminal::Ecrire(u"Connexion...");
  SuiviTerminal::Ecrire(u"Connexion...");
  EXPECT_EQ(sortie.Lignes,
            (std::vector<std::string>{"Connexion...", "Refusée", "Connecté", "Base chargée", "Connexion..."}));
}

TEST(SuiviTerminal, UneNouvelleSortieOublieLesLignesEcrites) {
  {
    SortieEssai sortie;
    SuiviTerminal::Ecrire(u"Connecté");
  }
  SortieEssai sortie;
  SuiviTerminal::Ecrire(u"Connecté");
  EXPECT_EQ(sortie.Lignes, std::vector<std::string>{"Connecté"});
}

}  // namespace SuiviTerminalTest
