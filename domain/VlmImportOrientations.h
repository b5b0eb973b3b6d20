#pragma once
// The default orientations of a new school base, read from
// "Orientations.xml" in the program's folder: the levels, orientations,
// specialities, options and natures the file names are looked up by label
// and created when missing, and each orientation is linked to its level,
// all through the services of the base. The initial-articles provider of
// the orientations calls it (storage/forecast/ServiceTrv_RelationOrientationNiveau.h).
// Main thread, during the creation of a new base.
#include "platform/Texte.h"
#include "tables/forecast/TableTrv_Orientation.h"

class TBaseXiTrv;
class IXMLORIENTATIONS;

namespace VlmImportOrientations {

inline constexpr char16_t cNomFichierOrientations[] = u"Orientations.xml";

// "C" CycleCourt, "L" CycleLong (whatever the case), any other text
// CycleIndetermine.
TypeCycle CycleDeTexte(const Chaine& ACycle);

// Loads the file; never raises: the first failure (no file, a file not well
// formed, a missing attribute, a refused creation) ends the loading, what
// was created before it stays, and the failure is journaled with its text.
void ChargerOrientationsParDefaut(TBaseXiTrv* ABaseXi);
// The same from bound orientations; raises at the first failure.
void ChargerOrientations(TBaseXiTrv* ABaseXi, IXMLORIENTATIONS* AOrientations);

// Declares the loading routine to the orientations' initial-articles
// provider.
void Declarer();

}  // namespace VlmImportOrientations
