#pragma once
// The journal "Saisie" of a test: every line kept in memory, none written,
// registered under that name while it lives.
#include <string>
#include <vector>

#include "platform/Conversions.h"
#include "shell/CustomJournal.h"

class TJournalSaisieEnMemoire : public TCustomJournal {
 public:
  TJournalSaisieEnMemoire() : TCustomJournal(u"Saisie", u"/inexistant/Journaux/Saisies/.log", true, 0, false) {}
  Chaine GetTypeMime() override { return u"text/plain"; }
  void Ecrire(const Chaine& ATexte) override { Lignes.push_back(VersUtf8(ATexte)); }
  // The first line holding AMorceau; empty when none.
  std::string Ligne(const std::string& AMorceau) const {
    for (const std::string& ligne : Lignes)
      if (ligne.find(AMorceau) != std::string::npos) return ligne;
    return {};
  }
  // The lines holding AMorceau.
  size_t Nombre(const std::string& AMorceau) const {
    size_t n = 0;
    for (const std::string& ligne : Lignes) n += ligne.find(AMorceau) != std::string::npos;
    return n;
  }

  std::vector<std::string> Lignes;
};
