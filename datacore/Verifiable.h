#pragma once
// Verifiable objects: a base's verifier checks the consistency of its data
// when the application runs the verifiables service, or when a person asks
// for it, with a set of options. Main thread only.
#include <cstdint>

#include "foundation/I_Resultat.h"

enum TypeOptionVerification : uint8_t {
  OV_AvecCorrection,      // every fault found is corrected
  OV_ArretSurErreur,      // the first fault stops the verification
  OV_AvecMessage,         // shown with the options' text
  OV_InvocationManuelle,  // asked for by a person: runs even when switched off
};
// A set of TypeOptionVerification in one byte: member n is bit n.
using TypeOptionsVerification = uint8_t;

class IOptionsVerification : public virtual IInterface {
 public:
  static constexpr TGUID IID = "{937D23DA-24E9-4B8B-BC40-E0A51656AEAC}"_guid;
  virtual TypeOptionsVerification GetOptions() = 0;
  // The stop flag, raised by a check that ends the verification.
  virtual bool GetArret() = 0;
  virtual void SetArret(bool AArret) = 0;

 protected:
  ~IOptionsVerification() = default;
};

class IVerifiable : public virtual IInterface {
 public:
  static constexpr TGUID IID = "{6CF0ACB0-CECC-405E-A38E-A9581C0E9EAF}"_guid;
  // What the verifiable does after a verification that found faults.
  virtual void ErreurDetectee(IOptionsVerification* AOptions, IErreur* AErreur) = 0;
  virtual bool GetVerificationActive() = 0;
  virtual void SetVerificationActive(bool AValue) = 0;
  // AOptions nil: the verifiable's default options. AErreur: nil when
  // nothing was found.
  virtual void Verifier(IOptionsVerification* AOptions, IPtr<IErreur>& AErreur) = 0;

 protected:
  ~IVerifiable() = default;
};
