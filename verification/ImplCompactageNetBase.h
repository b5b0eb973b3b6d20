#pragma once
// TCompactageNetBase: the compaction service a persistent base hands a base
// file to when the file holds change commands that only a conversion can
// apply. It converts nothing itself: it tries the conversion libraries beside
// the program in turn (ConversionBase.h), lets the first that handles the
// file's version convert the file in memory, keeps the file as it was in a
// backup copy beside it, then puts the converted content in its place.
//
// Libraries are loaded for one call and unloaded before it returns, on every
// path. A library that could have been written, or put in place, by another
// account than the owners of the file and its folder is never loaded: the
// event journal says so. The converted content goes to a temporary file of
// the base's folder, flushed to disk, renamed over the base only once the
// backup is on disk, so that no failure leaves a half-written base.
// Main thread only.
#include <vector>

#include "datacore/CompactageNetBase.h"
#include "foundation/ObjetInterfacable.h"

class TCompactageNetBase : public TObjetInterfacable, public ICompactageNetBase {
  MK_CLASSE(TCompactageNetBase);

 public:
  // Freed when its last reference goes.
  TCompactageNetBase();

  // True once a library converted the file and the file was rewritten.
  // Raises EExceptionAbandonLecture otherwise: with the cause
  // CommandeSurConversion when no library handles the version (the file
  // untouched), with ErreurInconnue when the one that does fails.
  bool Compacter(const Chaine& AFichier, bool AAttribut, const TypeVersion& AVersion,
                 IProgression* AProgression) override;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;
};

namespace ImplCompactageNetBase {

// The libraries to try, in order: the files of the program's folder whose
// names match "ConvBase*.so", in the listing's order, then the value of the
// switch "DllConvBase" when the command line gives one.
std::vector<Chaine> BibliothequesCandidates();

// The name of the next backup copy of AFichier, in its folder: its name
// without folder and extension followed by "_CMD", then by nothing for the
// first copy and by 1, 2, ... after, and ".bak"; the first such name that
// nothing holds yet.
Chaine NomSauvegarde(const Chaine& AFichier);

}  // namespace ImplCompactageNetBase
