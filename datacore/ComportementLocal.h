#pragma once
// TComportementLocal: the behaviour with which a command is run in the
// calling thread rather than sent, as a base replays the commands appended
// to its files: the command is executed at once and its result kept for the
// caller.
#include "foundation/I_Resultat.h"

class TCommandeModification;

class TComportementLocal {
 public:
  TComportementLocal() = delete;

  // Executes ACommande here; its result (nil when the command succeeded) in
  // AResultat.
  static void Executer(TCommandeModification* ACommande, IPtr<IResultat>& AResultat);
};
