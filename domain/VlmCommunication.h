#pragma once
// The communications with a pupil's family on the current base: the list of
// a pupil's (by date), whether one went out as a letter, and the call that
// empties the table through the main server's communication service.
// Never instantiated; main thread only.
#include <cstdint>

#include "foundation/TypeListe.h"

struct TypeCommunication;

class TCommunication {
 public:
  TCommunication() = delete;

  // The pupil's communications in (pupil, date) order; with
  // AQuePublipostage only those that belong to a mail merge (a sent letter).
  static void ListeCommunicationsDEleve(uint32_t ANumeroEleve, bool AQuePublipostage, TypeListeCardinal& AListe);
  // The communication's medium is the built-in letter medium; False for an
  // unknown communication.
  static bool EstUnEnvoiCourrier(uint32_t ANumero);
  static bool EstUnEnvoiCourrier(const TypeCommunication& ACommunication);
};

namespace ServiceTrv_Communication {

// Asks the communication service of the current base to delete every
// communication, going on past a refused row; False when the call raised
// or answered an error.
bool SupprimerToutesLesCommunications();

}  // namespace ServiceTrv_Communication
