#pragma once
// The loading of the default orientations of a new base (the file
// "Orientations.xml" beside the program, with the levels, specialities,
// options and natures it names). The loader belongs to the layer of the
// link to the main server, above this one: it declares itself here when the
// program starts, and the orientations' default-row manager calls it
// through this unit. Main thread only.

class TBaseXiTrv;

namespace ServiceTrv_RelationOrientationNiveau {

// The loading routine; it never raises (its failures end the loading
// silently).
using TChargeurOrientationsParDefaut = void (*)(TBaseXiTrv* ABaseXi);

// Declares (or, with nil, withdraws) the loading routine.
void DeclarerChargeurOrientationsParDefaut(TChargeurOrientationsParDefaut AChargeur);
// Loads the default orientations into ABaseXi with the declared routine;
// nothing when none is declared or without a base. Never raises.
void ChargerOrientationsParDefaut(TBaseXiTrv* ABaseXi);

}  // namespace ServiceTrv_RelationOrientationNiveau
