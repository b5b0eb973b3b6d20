#pragma once
// TGardeCurseur: saves the position of a table's cursor and puts it back when
// the scope ends, whatever the way out. Domain routines move the cursors of
// the current base, which every caller shares; a walk's callback may raise,
// and the caller's current article must still be current afterwards. Guards
// of several tables end in the reverse order of their creation.
#include "datacore/XiCourant.h"

class TGardeCurseur {
 public:
  // A nil table, or one without cursor, is left alone.
  explicit TGardeCurseur(TXiCourant* AXi) : FCurseur(AXi != nullptr ? AXi->GestionCourant() : nullptr) {
    if (FCurseur != nullptr) FCurseur->Sauver();
  }
  ~TGardeCurseur() {
    if (FCurseur != nullptr) FCurseur->Restaurer();
  }
  TGardeCurseur(const TGardeCurseur&) = delete;
  TGardeCurseur& operator=(const TGardeCurseur&) = delete;

 private:
  TGestionCourant_* FCurseur;
};

// TGardeCurseur that also makes an article current for the scope (nothing
// moves for number 0 or a table without cursor).
class TGardeCurseurSurArticle {
 public:
  TGardeCurseurSurArticle(TXiCourant* AXi, uint32_t ANumero) : FGarde(AXi) {
    if (AXi != nullptr && AXi->GestionCourant() != nullptr && ANumero != 0) AXi->GestionCourant()->Acceder(ANumero);
  }
  TGardeCurseurSurArticle(const TGardeCurseurSurArticle&) = delete;
  TGardeCurseurSurArticle& operator=(const TGardeCurseurSurArticle&) = delete;

 private:
  TGardeCurseur FGarde;
};
