#pragma once
// The reading of the published base's stream into a persistent base, as the
// client data module does it once the stream is downloaded: the base's name
// (a string), then the base as one agglomerated stream. Main thread only.
class IProgression;
class TNetBase;
class TStream;

#include "platform/Texte.h"

namespace EcnPrincipalServeurHttp {

// Reads AFlux from its position into ANetBase; ANom receives the name read.
// With AVerifierVersions, a base whose stored version differs in its first
// three numbers from the base's program format gives false with
// AVersionsIncompatibles set. Any exception gives false.
bool LireBase(TNetBase* ANetBase, TStream* AFlux, bool AVerifierVersions, bool& AVersionsIncompatibles,
              IProgression* AProgression, Chaine& ANom);

}  // namespace EcnPrincipalServeurHttp
