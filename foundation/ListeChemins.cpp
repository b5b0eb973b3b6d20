#include "foundation/ListeChemins.h"

#include "foundation/CheminFichier.h"
#include "foundation/Fichier.h"

MK_DEFINIR_CLASSE(TListeChemins, TStringList, nullptr)

Chaine TListeChemins::GetEnChaine() const {
  Chaine texte;
  for (int32_t i = 0; i < Count(); ++i) {
    const Chaine& dossier = Strings(i);
    if (i > 0) texte += kDelimiteur;
    if (dossier.find_first_of(u"; \"") == Chaine::npos) {
      texte += dossier;
      continue;
    }
    texte += u'"';
    for (Char c : dossier) {
      if (c == u'"') texte += u'"';
      texte += c;
    }
    texte += u'"';
  }
  return texte;
}

void TListeChemins::SetEnChaine(const Chaine& AValeur) {
  Clear();
  if (AValeur.empty()) return;
  size_t position = 0;
  for (;;) {
    Chaine dossier;
    if (position < AValeur.size() && AValeur[position] == u'"') {
      ++position;
      while (position < AValeur.size()) {
        if (AValeur[position] == u'"') {
          if (position + 1 < AValeur.size() && AValeur[position + 1] == u'"') {
            dossier += u'"';
            position += 2;
            continue;
          }
          ++position;
          break;
        }
        dossier += AValeur[position++];
      }
    }
    while (position < AValeur.size() && AValeur[position] != kDelimiteur) dossier += AValeur[position++];
    Add(dossier);
    if (position >= AValeur.size()) break;
    ++position;
  }
}

bool TListeChemins::TrouverFichier(const Chaine& aNomRelatif, Chaine& aNomComplet) const {
  aNomComplet.clear();
  if (!TPath::EstNomConfine(aNomRelatif)) return false;
  for (int32_t i = 0; i < Count(); ++i) {
    if (Strings(i).empty()) continue;
    const Chaine candidat = TPath::Make(Strings(i), aNomRelatif);
    if (TFile::Exists(candidat)) {
      aNomComplet = candidat;
      return true;
    }
  }
  return false;
}
