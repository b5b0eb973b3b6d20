#pragma once
// TImplOptionsVerification: the options of one verification asked for by
// the program (a set of TypeOptionVerification) and its stop flag, false at
// the start. Freed with its last reference. Main thread only.
#include <initializer_list>

#include "datacore/Verifiable.h"
#include "foundation/ObjetInterfacable.h"

class TImplOptionsVerification : public TObjetInterfacable, public IOptionsVerification {
  MK_CLASSE(TImplOptionsVerification);

 public:
  explicit TImplOptionsVerification(TypeOptionsVerification AOptions)
      : TObjetInterfacable(true), FOptions(AOptions) {}

  TypeOptionsVerification GetOptions() override { return FOptions; }
  bool GetArret() override { return FArret; }
  void SetArret(bool AArret) override { FArret = AArret; }

  // The set of the given options.
  static constexpr TypeOptionsVerification Ensemble(std::initializer_list<TypeOptionVerification> AOptions) {
    TypeOptionsVerification ensemble = 0;
    for (const TypeOptionVerification option : AOptions)
      ensemble = static_cast<TypeOptionsVerification>(ensemble | (1u << option));
    return ensemble;
  }

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  TypeOptionsVerification FOptions;
  bool FArret = false;
};
