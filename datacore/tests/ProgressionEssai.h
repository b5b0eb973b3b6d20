#pragma once
// A progress that shows nothing and is never interrupted: the tests' doubles
// of a progress window derive from it and record what they look at.
#include <cstdint>

#include "datacore/Progression.h"
#include "foundation/ObjetInterfacable.h"

namespace ProgressionEssai {

class TProgressionMuette : public TObjetInterfacable, public IProgression {
 public:
  explicit TProgressionMuette(bool ACompteReferences) : TObjetInterfacable(ACompteReferences) {}
  bool EstInterrompu() override { return false; }
  void SetTexte(const Chaine&) override {}
  void SetTexteInfoProgression(const Chaine&) override {}
  void SetValeur(uint32_t) override {}
  void SetValeurMin(uint32_t) override {}
  void SetValeurMax(uint32_t) override {}
  void Avancer(uint32_t) override {}
  void SetOptions(TypeOptionsProgression) override {}
  TypeOptionsProgression GetOptions() override { return 0; }
  void Afficher() override {}
  void Masquer() override {}

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TProgressionMuette, IProgression>(this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }
};

}  // namespace ProgressionEssai
