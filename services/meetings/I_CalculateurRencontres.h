#pragma once
// The meeting calculator: the optional extension that places parents'
// meetings in time. The meeting service asks it, through the program-wide
// extension registry, whether a meeting must lose its place after a change
// of guardian or of place, and tells it to unplace one; with none
// registered those steps are skipped and everything else is done. This
// program registers none of its own: a product that places meetings
// registers its calculator under this interface's GUID. Never reached
// through the link. Main thread only.
#include <cstdint>

#include "foundation/Interface.h"

class TBaseXiTrv;

class ICalculateurRencontres : public virtual IInterface {
 public:
  static constexpr TGUID IID = "{7B348012-6BA7-4788-A774-3378E0FFF9ED}"_guid;
  // Whether the meeting, which has just received the guardian, must lose
  // its place.
  virtual bool DoitDepositionnerPourResponsable(TBaseXiTrv& ABase, uint32_t ANumeroRencontre,
                                                uint32_t ANumeroResponsable) = 0;
  // The meeting unplaced, as the calculator sees fit (state, place, best
  // place, reason of failure). The meeting service always passes True.
  virtual void DepositionnerRencontre(TBaseXiTrv& ABase, uint32_t ANumeroRencontre, bool ADefinitif) = 0;
  // Whether the meeting, which has just been moved to APlace (minutes from
  // midnight of its session's day), must lose its place.
  virtual bool DoitDepositionnerPourPlace(TBaseXiTrv& ABase, uint32_t ANumeroRencontre, uint32_t APlace) = 0;

 protected:
  ~ICalculateurRencontres() = default;
};

namespace I_CalculateurRencontres {

// The calculator registered now, nil when none: looked up at each call, so
// that one registered or removed in between is seen.
IPtr<ICalculateurRencontres> CalculateurRencontres();

}  // namespace I_CalculateurRencontres
