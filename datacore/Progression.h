#pragma once
// The progress of a long base operation (reading, writing, creating a base),
// as the persistent base and its files report it: a title, a number of steps,
// one advance per step, an end. A screen shows it; the server passes none
// (every operation takes a nil progress). Main thread only.
#include <cstdint>

#include "foundation/Interface.h"
#include "platform/Texte.h"

class IProgression : public virtual IInterface {
 public:
  static constexpr TGUID IID = "{ABD48861-2A41-47A4-A619-59A86005CFD3}"_guid;
  virtual void SetTitre(const Chaine& ATitre) = 0;
  // The number of steps that the operation will announce.
  virtual void SetTotal(int32_t ATotal) = 0;
  virtual void Commencer() = 0;
  // One step done.
  virtual void Avancer() = 0;
  virtual void Terminer() = 0;

 protected:
  ~IProgression() = default;
};
