#pragma once
// What the serialisable objects share when they read themselves: a failed
// read is an error (an object half read is never a success, whatever the
// formatter's raise flag), a count read from the stream is checked against
// the bytes left before anything is read or allocated by it, and the
// meta-information registry is locked while a class is declared.
#include <cstdint>

#include "foundation/Interface.h"
#include "platform/Texte.h"

class IFormatter;
class INetXiBase;
class TCustomFormatSerialisation;

// Raises EReadError "Erreur de lecture du flux" when AResultat (the answer of
// a formatter's read) is a failure.
void ExigerLecture(int32_t AResultat);

// ANombre elements, each taking at least ATailleMinimale bytes, must fit in
// what is left of the formatter's stream; otherwise EReadError "Nombre
// d'éléments invalide dans le flux : %d". A negative count is refused too.
void VerifierNombreElementsLu(IFormatter* AFormatter, int32_t ANombre, int32_t ATailleMinimale);

// Reads one object (nil for "NIL") in AFormat, with the formatter raising on
// failure for the time of the read (restored after): a nested object cut
// short is an error, never a nil. A class without an instanciator, or whose
// instances count no references (an exception, a stream), raises the
// formatter's EReadError naming it; the reference answered is the object's
// only owner.
void LireObjet(IFormatter* AFormatter, const TCustomFormatSerialisation* AFormat, IPtr<IInterface>& AObjet);

// Lets go of an object read and not kept: an object that its class creates
// owned (not free-when-unreferenced), or that is not reference counted, is
// freed with it.
void AbandonnerObjetLu(IPtr<IInterface>& AObjet);

// Holds the meta-information registry's lock for its lifetime.
class TVerrouMetaInfo {
 public:
  TVerrouMetaInfo();
  ~TVerrouMetaInfo();
  TVerrouMetaInfo(const TVerrouMetaInfo&) = delete;
  TVerrouMetaInfo& operator=(const TVerrouMetaInfo&) = delete;
};

// The net table that AFormatter's serialisation context knows under ANom:
// EListError "Elément introuvable" without a context or without that name,
// EInvalidCast when the name is not a net table's. Rows travel as idents
// resolved through it.
IPtr<INetXiBase> NetXiDuContexte(IFormatter* AFormatter, const Chaine& ANom);
