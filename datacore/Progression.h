#pragma once
// The progress of a long base operation (reading, writing, creating, compacting
// a base), as the persistent base and its files report it: a title, a number
// of steps, one advance per step, an end. A progress window also has display
// options (a byte of flags that choose what the window shows), a main text,
// and can be shown and hidden. A screen shows it; the server passes none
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

  // The window's part. A progress that is no window (a wait indicator, a
  // step counter) has no options (0), no main text, nothing to show or hide:
  // these do nothing unless it overrides them.
  virtual uint8_t GetOptionsAffichage() { return 0; }
  virtual void SetOptionsAffichage(uint8_t) {}
  virtual void SetTextePrincipal(const Chaine&) {}
  virtual void Afficher() {}
  virtual void Masquer() {}

 protected:
  ~IProgression() = default;
};
