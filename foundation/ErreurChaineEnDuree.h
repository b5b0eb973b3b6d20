#pragma once
// The error a duration parser answers: "Impossible de convertir en durée la
// chaîne "<text>"." followed, when the failure has a detail, by a blank and
// the detail. Created free-when-unreferenced: the caller holds it through the
// returned reference.
#include "foundation/Interface.h"
#include "foundation/ObjetInterfacable.h"
#include "platform/Texte.h"

class TErreurChaineEnDuree : public TObjetInterfacable {
  MK_CLASSE(TErreurChaineEnDuree);

 public:
  // AChaine is the whole text that failed; ADetail may be empty.
  static IPtr<TErreurChaineEnDuree> Creer(ChaineVue AChaine, const Chaine& ADetail);

  const Chaine& GetMessage() const { return FMessage; }

 private:
  explicit TErreurChaineEnDuree(const Chaine& AMessage);

  Chaine FMessage;
};
