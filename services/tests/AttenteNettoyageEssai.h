#pragma once
// The wait screen that a new-year cleaning over the simulated main server
// opens, recording its texts in order, and the file-management screen that
// hands it out. Shared by the cleaning's tests over the simulated server.
#include <string>
#include <vector>

#include "datacore/Progression.h"
#include "foundation/ObjetInterfacable.h"
#include "link/GestionnaireFichier.h"
#include "platform/Conversions.h"

namespace AttenteNettoyageEssai {

class TAttente : public TObjetInterfacable, public IProgression {
 public:
  TAttente() : TObjetInterfacable(true) {}
  bool EstInterrompu() override { return false; }
  void SetTexte(const Chaine& ATexte) override { Textes.push_back(VersUtf8(ATexte)); }
  void SetTexteInfoProgression(const Chaine&) override {}
  void SetValeur(uint32_t) override {}
  void SetValeurMin(uint32_t) override {}
  void SetValeurMax(uint32_t) override {}
  void Avancer(uint32_t) override {}
  void SetOptions(TypeOptionsProgression) override {}
  TypeOptionsProgression GetOptions() override { return 0; }
  void Afficher() override {}
  void Masquer() override {}
  std::vector<std::string> Textes;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TAttente, IProgression>(this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }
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
