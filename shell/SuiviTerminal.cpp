#include "shell/SuiviTerminal.h"

#include <array>
#include <cstdio>
#include <utility>

#include "platform/EchoTerminal.h"
#include "platform/Texte.h"

namespace {

struct TEtatSuivi {
  std::function<void(const Chaine&)> Sortie;
  // -1 not asked yet; then whether the standard output is a terminal.
  int Terminal = -1;
  std::array<Chaine, 2> Derniers;
  size_t Suivant = 0;
};

TEtatSuivi& EtatSuivi() {
  static TEtatSuivi etat;
  return etat;
}

void EcrireSurTerminal(const Chaine& ALigne) {
  // A terminal gone away (its session ended) loses the line: nothing else
  // depends on it.
  std::fputs((VersUtf8(ALigne) + "\n").c_str(), stdout);
  std::fflush(stdout);
}

}  // namespace

namespace SuiviTerminal {

bool Actif() {
  TEtatSuivi& etat = EtatSuivi();
  if (etat.Sortie) return true;
  if (etat.Terminal < 0) etat.Terminal = SortieStandardEstTerminal() ? 1 : 0;
  return etat.Terminal == 1;
}

void Ecrire(const Chaine& ALigne) {
  if (ALigne.empty() || !Actif()) return;
  TEtatSuivi& etat = EtatSuivi();
  for (const Chaine& ligne : etat.Derniers)
    if (ligne == ALigne) return;
  etat.Derniers[etat.Suivant] = ALigne;
  etat.Suivant = (etat.Suivant + 1) % etat.Derniers.size();
  if (etat.Sortie)
    etat.Sortie(ALigne);
  else
    EcrireSurTerminal(ALigne);
}

void DefinirSortie(std::function<void(const Chaine& ALigne)> ASortie) {
  TEtatSuivi& etat = EtatSuivi();
  etat.Sortie = std::move(ASortie);
  etat.Derniers = {};
  etat.Suivant = 0;
}

}  // namespace SuiviTerminal
