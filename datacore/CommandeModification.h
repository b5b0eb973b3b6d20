#pragma once
// TCommandeModification: a change command addressed to one persistent datum
// of a base (a stored table, the parameter block), as base files keep them
// in their command sections and as the main server sends them. Executing it
// applies it to its target (TCustomNetDonnee::AppliquerModification); the
// kinds of change (articles, parameters) derive from it with their payload.
// Owned by whoever read or built it. Main thread only.
#include "foundation/I_Resultat.h"
#include "foundation/ObjetSerialisable.h"

class TCustomNetDonnee;

class TCommandeModification : public TObjetSerialisable {
  MK_CLASSE(TCommandeModification);

 public:
  // The target is not owned; a base outlives the commands on its data.
  explicit TCommandeModification(TCustomNetDonnee* ANetDonnee = nullptr, bool ALiberationAuto = false);

  TCustomNetDonnee* GetNetDonnee() const { return FNetDonnee; }
  void SetNetDonnee(TCustomNetDonnee* ANetDonnee) { FNetDonnee = ANetDonnee; }

  // The target's AppliquerModification with this command; its error, if
  // any, in AErreur. A command without target changes nothing.
  virtual void Executer(IPtr<IResultat>& AErreur);

 protected:
  TCustomNetDonnee* FNetDonnee;
};
