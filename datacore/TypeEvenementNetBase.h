#pragma once
// The events of a persistent base, delivered to the subscribers of its
// TEvenementNetBase multicast event (TNetBase::EvenementNetBase) with the base
// and the event. Main thread only.
#include <cstdint>

#include "foundation/Methode.h"

class TNetBase;

enum TypeEvenementNetBase : uint8_t {
  evt_NomBaseChange,                      // the base path changed
  evt_ChargementBaseChange,               // the base became loaded, or was closed
  evt_FinLectureDonnees,                  // all files read and post-read conversions run
  evt_FinLectureBase,                     // the base is open
  evt_FinLectureParametresUtilisateurs,   // user parameters read or defaulted
  evt_DestructionBase,                    // the base is being destroyed
};

using TEvenementNetBase = TMethode<void(TNetBase* ANetBase, TypeEvenementNetBase AEvenement), struct EtiquetteEvenementNetBase>;
