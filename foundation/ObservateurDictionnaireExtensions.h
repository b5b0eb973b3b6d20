#pragma once
// Who watches the extension registry's removals: the application's stop
// removes its shared objects in a fixed order, and its tests follow that
// order here. One observer at a time. Main thread only.
#include <functional>

#include "platform/Guid.h"

namespace ObservateurDictionnaireExtensions {

// Called with the GUID asked for, after each removal that found it (the
// object's other GUIDs go with it unannounced).
using TObservateurSuppression = std::function<void(const TGUID& AGuid)>;

// Installs AObservateur in place of the previous one (empty: none).
void Definir(TObservateurSuppression AObservateur);

}  // namespace ObservateurDictionnaireExtensions
