#pragma once
// The reading side of a connection: frames taken off its reception queue
// (DecoderTrame), each decoded message checked against the component's code
// table and handed to its handler (TraiterOrdreReseau), in a loop run after
// every arrival of bytes (TraiterDonneesRecues).
//
// A frame may arrive in pieces or with others in one segment: an incomplete
// frame is left in the queue, read position untouched, until its last byte
// comes. A stream that cannot be read on (bad version, unknown format, a
// size out of bounds, a corrupt or oversized stream, an enciphered block
// that fails its checks, a plain frame where the reception is enciphered, a
// queue past its ceiling) empties the queue, is reported through the
// component, and tells the transport that the link must close.
//
// The reports and the "Reseau" trace carry codes, names and sizes only:
// never a key text, a payload or cipher settings. Main thread only.
#include <cstdint>
#include <functional>

#include "link/BufferDynamique.h"
#include "link/ChiffreurClientServeur.h"
#include "link/TrameReseau.h"
#include "link/XiOrdreReseau.h"
#include "platform/SockAddrIn.h"
#include "platform/Texte.h"

// What the reception needs of the communication component that owns the
// connection.
class IComposantMessages {
 public:
  // Only an active component decodes what it receives.
  virtual bool ComposantActif() const = 0;
  // A bad frame or message, with its exact text.
  virtual void SignalerMauvaisFormat(const TSockAddrIn& AAdresseDistant, const Chaine& ANomDistant,
                                     const Chaine& ARaison) = 0;
  // Called first for every decoded message.
  virtual void AvantTraitementOrdre(const TSockAddrIn& AAdresseDistant, const TypeInfosEchange& AInfosEchange,
                                    uint32_t AOrdreId) = 0;
  // "UDP" or "TCP", for the trace lines.
  virtual Chaine NomProtocole() const = 0;

 protected:
  ~IComposantMessages() = default;
};

// The reception's settings.
struct TypeParametresReception {
  // Ceiling of one decompressed message, header included; past it the
  // stream is refused. No code accepts a payload above TailleMaxTrame, so
  // the default loses nothing a handler could take.
  uint32_t TailleMaxMessage = TailleEnteteMessage + TailleMaxTrame;
  // Ceiling of the bytes waiting in a reception queue: two of the largest
  // frames.
  uint64_t TailleMaxFileReception = 2 * static_cast<uint64_t>(TailleEnteteTrame + TailleMaxTrame);
  // Takes plain frames while the reception is enciphered. Only for a main
  // server known to send them: such a frame escapes the cipher's checks.
  bool AccepterTramesClairesSurReceptionChiffree = false;
};

enum TypeResultatDecodage : uint8_t {
  // Too few bytes yet: the queue is as it was.
  RDT_Attente,
  // A message, consumed from the queue.
  RDT_Message,
  // A frame consumed that carries nothing for this reception (enciphered
  // while the reception is plain): the message is code 0, size 0.
  RDT_Ignore,
  // The stream cannot be read on: the queue is empty, the report is given.
  RDT_Erreur
};

enum TypeIssueReception : uint8_t {
  // Everything complete was handled; the rest waits for more bytes.
  IR_Attente,
  // A handler answered false, or the component is not active: the frames
  // after stay queued until more bytes come.
  IR_Arret,
  // The stream was reported broken and the queue emptied: the transport
  // closes the link.
  IR_Rupture
};

namespace ReceptionMessages {

// Reads at most one frame. RDT_Erreur gives the report's exact text in
// ARapport; out of memory empties the queue and goes on as std::bad_alloc.
TypeResultatDecodage DecoderTrame(TBufferDynamique& AFile, const TypeParametresChiffrement& AReception,
                                  const TypeParametresReception& AParametres, TypeMessageOrdre& AMessage,
                                  Chaine& ARapport);

// The dispatch of one decoded message; false stops the reading loop. Code 0
// without payload passes in silence; code 0 with one, an unknown code or a
// size out of the code's bounds are reported and dropped (true). A handler's
// exception gives false.
bool TraiterOrdreReseau(IComposantMessages& AComposant, const TXiOrdreReseau& AOrdres,
                        const TSockAddrIn& AAdresseDistant, const Chaine& ANomDistant,
                        const TypeInfosEchange& AInfosEchange, uint32_t AOrdreId, const uint8_t* AParametre,
                        uint32_t ATaille);

// The connection's reception cipher settings as they stand now.
using TLectureParametresReception = std::function<TypeParametresChiffrement()>;

// The reading loop, run by the transport after new bytes were appended to
// the queue. The caller holds a count on the queue while it runs: a handler
// may close the connection. AReception is asked again before each frame: a
// handler may change the reception's mode (the authentication reply
// enciphers the link, a logout makes it plain again), and the frames behind
// it in the same arrival are read in the new mode.
TypeIssueReception TraiterDonneesRecues(IComposantMessages& AComposant, const TXiOrdreReseau& AOrdres,
                                        const TypeParametresReception& AParametres, TBufferDynamique& AFile,
                                        const TSockAddrIn& AAdresseDistant, const Chaine& ANomDistant,
                                        const TLectureParametresReception& AReception);
// The same for a reception whose settings no handler changes.
TypeIssueReception TraiterDonneesRecues(IComposantMessages& AComposant, const TXiOrdreReseau& AOrdres,
                                        const TypeParametresReception& AParametres, TBufferDynamique& AFile,
                                        const TSockAddrIn& AAdresseDistant, const Chaine& ANomDistant,
                                        const TypeParametresChiffrement& AReception);

}  // namespace ReceptionMessages
