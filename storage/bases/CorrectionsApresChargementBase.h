#pragma once
// The sequence of corrections that brings a school base just read up to
// what the program expects (conversion of older data, removal of rows the
// program cannot use, default extraction criteria recomputed). It belongs
// to the layers above storage, which reach the base's services and the
// program-wide criteria: the layer that holds it registers its object in the
// extension registry under the interface's GUID when the program starts.
// The product's client-server base calls it after reading a base, before it
// ends the conversion operation; without a registered object nothing is
// called. Main thread only.
#include "foundation/Interface.h"

class IProgression;
class TNetBase;
struct TypeVersion;

class ICorrectionsApresChargement : public virtual IInterface {
 public:
  static constexpr TGUID IID = "{76000EB6-75BD-4E12-9E33-386C6883BD6F}"_guid;
  // AVersion: the version of the data read; AProgression may be nil.
  virtual void Executer(const TypeVersion& AVersion, TNetBase* ANetBase, IProgression* AProgression) = 0;

 protected:
  ~ICorrectionsApresChargement() = default;
};

namespace CorrectionsApresChargementBase {

// Runs the registered sequence; nothing when none is registered.
void Executer(const TypeVersion& AVersion, TNetBase* ANetBase, IProgression* AProgression);

}  // namespace CorrectionsApresChargementBase
