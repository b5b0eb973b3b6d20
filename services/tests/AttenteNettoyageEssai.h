#pragma once
// The wait screen that a new-year cleaning over the simulated main server
// opens, recording its texts in order, and the file-management screen that
// hands it out. Shared by the cleaning's tests over the simulated server.
#include <string>
#include <vector>

#include "datacore/Progression.h"
#include "datacore/tests/ProgressionEssai.h"
#include "foundation/ObjetInterfacable.h"
#include "link/GestionnaireFichier.h"
#include "platform/Conversions.h"

namespace AttenteNettoyageEssai {

class TAttente : public ProgressionEssai::TProgressionMuette {
 public:
  TAttente() : TProgressionMuette(true) {}
  void SetTexte(const Chaine& ATexte) override { Textes.push_back(VersUtf8(ATexte)); }
  std::vector<std::string> Textes;
};

// ANoterOuverture: the screen's opening text is recorded too, as
// "attente <texte>".
class TIHM : public TIHMGestionFichierJournal {
 public:
  explicit TIHM(bool ANoterOuverture) : FNoterOuverture(ANoterOuverture) {}
  IPtr<IProgression> CreerProgression(const Chaine& ATexte, uint32_t) override {
    if (FNoterOuverture) Attente->Textes.push_back("attente " + VersUtf8(ATexte));
    return IPtr<IProgression>(static_cast<IProgression*>(Attente.get()));
  }
  IPtr<TAttente> Attente{new TAttente()};

 private:
  bool FNoterOuverture;
};

}  // namespace AttenteNettoyageEssai
