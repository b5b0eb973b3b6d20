#pragma once
// The correction after a base is read of the grid parameters, whose own
// unit holds none: they are read whole with the base and need no change,
// and the sequence of corrections (CorrectionsApresChargement.h) keeps the
// step in its place. Main thread only.

namespace ServiceTrv_ParametresGrille {
void CorrigerApresChargement();
}  // namespace ServiceTrv_ParametresGrille
