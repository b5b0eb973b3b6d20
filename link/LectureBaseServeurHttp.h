#pragma once
// The reading of the published base's stream into a persistent base, as the
// client data module does it once the stream is downloaded: the base's name
// (a string), then the base as one agglomerated stream. Main thread only.
class IProgression;
class IResultat;
class TMemoryStream;
class TNetBase;
class TStream;

#include "foundation/Interface.h"
#include "platform/Texte.h"

namespace EcnPrincipalServeurHttp {

// Reads AFlux from its position into ANetBase; ANom receives the name read,
// which ANetBase takes as its file name before its files are read.
// With AVerifierVersions, a base whose stored version differs in its first
// three numbers from the base's program format gives false with
// AVersionsIncompatibles set. Any exception gives false. On false, AErreur
// says why in one line (the reading's errors and their causes), and a base
// whose files began to be read is closed again: no longer published, its
// tables empty, ready to be freed.
bool LireBase(TNetBase* ANetBase, TStream* AFlux, bool AVerifierVersions, bool& AVersionsIncompatibles,
              IProgression* AProgression, Chaine& ANom, Chaine& AErreur);

// Writes every file of ANetBase into AFlux through a size-carrying
// formatter, as the main server reads an uploaded base, the base marked as
// being written meanwhile (the mark always removed). A failed write is
// reported in AErreur or raised, never passed off as a whole stream: the
// caller reports it and sends nothing.
void EcrireBaseCouranteDansFlux(TNetBase* ANetBase, TMemoryStream* AFlux, IProgression* AProgression,
                                IPtr<IResultat>& AErreur);

}  // namespace EcnPrincipalServeurHttp
