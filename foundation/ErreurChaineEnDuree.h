#pragma once
// The error a duration parser answers: "Impossible de convertir en durée la
// chaîne "<text>"." followed, when the failure has a detail, by a blank and
// the detail. An error result (TErreur): it can be raised with Lever or added
// to a result tree. Created free-when-unreferenced: the caller holds it
// through the returned reference.
#include "foundation/Erreur.h"

class TErreurChaineEnDuree : public TErreur {
  MK_OBJET_SERIALISABLE(TErreurChaineEnDuree, TErreur);

 public:
  // AChaine is the whole text that failed; ADetail may be empty.
  static IPtr<TErreurChaineEnDuree> Creer(ChaineVue AChaine, const Chaine& ADetail);

 private:
  TErreurChaineEnDuree() = default;
  explicit TErreurChaineEnDuree(const Chaine& AMessage);
};
