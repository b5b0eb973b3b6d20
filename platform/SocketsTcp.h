#pragma once
// Event-driven TCP sockets on the main loop, in the manner of the
// asynchronous socket components the link was designed for: nothing ever
// waits; the socket tells its owner through events that it connected, that
// bytes are waiting (read), that it can take more bytes after a short write
// (write), that it closed (disconnection) or that something failed (error,
// with its kind and the system's code: an errno value, or for a failed name
// lookup the resolver's EAI_ code).
//
// Events run on the main thread. A handler may close the socket; the socket
// object must stay alive while one of its events runs (the owner frees it
// outside its events, or through a posted task).
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/Exceptions.h"
#include "platform/SockAddrIn.h"
#include "platform/Texte.h"

class TContexteServeurTls;
namespace boost::system {
class error_code;
}

// The kind of a socket error, in the order of the socket components.
enum TErrorEvent : uint8_t { eeGeneral, eeSend, eeReceive, eeConnect, eeDisconnect, eeAccept, eeLookup };

// A socket operation that failed outright (not a write that would block).
class ESocketError : public Exception {
  MK_CLASSE(ESocketError);

 public:
  ESocketError(int32_t ACode, const Chaine& AMessage) : Exception(AMessage), FCode(ACode) {}
  int32_t Code() const { return FCode; }

 private:
  int32_t FCode;
};

// A stream socket as the link's byte queues and transports see it.
class TCustomSocketTcp {
 public:
  virtual ~TCustomSocketTcp() = default;

  // Starts connecting to an IPv4 address (network order) and port (host
  // order): the connection event, or the error event (eeConnect), follows.
  virtual void OuvrirAdresse(uint32_t AAdresse, uint16_t APort) = 0;
  // Resolves AHote (on the resolver's own thread; the result comes back to
  // the main loop) and connects to its first IPv4 address; a failed lookup
  // fires the error event (eeLookup).
  virtual void OuvrirHote(const AnsiString& AHote, uint16_t APort) = 0;

  // Bytes waiting to be read (0 when none, or when the socket is closed).
  virtual int32_t ReceiveLength() = 0;
  // Reads at most ACount bytes: how many were read, -1 when none was
  // waiting. A failure fires the error event (eeReceive), closes the socket
  // and raises ESocketError.
  virtual int32_t ReceiveBuf(void* ABuffer, int32_t ACount) = 0;
  // Writes at most ACount bytes without waiting: how many the system took,
  // -1 when it took none (a write event follows once it can take more). A
  // failure fires the error event (eeSend), closes the socket and raises
  // ESocketError.
  virtual int32_t SendBuf(const void* ABuffer, int32_t ACount) = 0;

  // A system socket exists (connecting or connected).
  virtual bool HandleValide() const = 0;
  virtual bool Connecte() const = 0;
  // Closes the system socket; when one existed, fires the disconnection
  // event first. Pending events of the closed socket never run.
  virtual void Fermer() = 0;
  // Closes the socket for its owner as Fermer does (disconnection event
  // first, no event after), but lets the connection end in order behind
  // the owner's back: ARestant and what the system still holds are sent,
  // the peer is told the sending is over, and the system socket closes once
  // the peer closes too (what it still sends is read and dropped, so that
  // the closing never turns into a reset that could lose the last bytes) or
  // after a few seconds. Nothing waits: the rest runs on the main loop, and
  // the socket object may be freed at once.
  virtual void FermerApresEnvoi(std::vector<uint8_t> ARestant) = 0;
  // The peer's address and port; zero when not connected.
  virtual TSockAddrIn AdresseDistante() const = 0;

  std::function<void(TCustomSocketTcp*)> OnConnexion;
  std::function<void(TCustomSocketTcp*)> OnLecture;
  std::function<void(TCustomSocketTcp*)> OnEcriture;
  std::function<void(TCustomSocketTcp*)> OnDeconnexion;
  std::function<void(TCustomSocketTcp*, TErrorEvent, int32_t)> OnErreur;
};

// A client socket, or a connection accepted by a TSocketServeurTcp.
class TSocketClientTcp : public TCustomSocketTcp {
 public:
  TSocketClientTcp();
  ~TSocketClientTcp() override;

  void OuvrirAdresse(uint32_t AAdresse, uint16_t APort) override;
  void OuvrirHote(const AnsiString& AHote, uint16_t APort) override;
  // The bytes a read brought and the owner has not taken yet: what its read
  // event may take at once.
  int32_t ReceiveLength() override;
  // Those bytes first; once they are taken, what the system holds, unless
  // a read under way will bring it.
  int32_t ReceiveBuf(void* ABuffer, int32_t ACount) override;
  int32_t SendBuf(const void* ABuffer, int32_t ACount) override;
  // APremier then ASecond in one system call, as SendBuf writes one piece:
  // how many bytes of both the system took, counted from APremier's first.
  int32_t SendBuf(std::string_view APremier, std::string_view ASecond);
  bool HandleValide() const override;
  bool Connecte() const override;
  void Fermer() override;
  void FermerApresEnvoi(std::vector<uint8_t> ARestant) override;
  TSockAddrIn AdresseDistante() const override;
  // The local address and port of a connected socket; zero otherwise.
  TSockAddrIn AdresseLocale() const;

  // While suspended the socket does not wait for bytes: what the peer sends
  // stays in the system, and past its buffers holds the peer back. Resuming
  // fires the read event again when bytes wait.
  void SetLectureSuspendue(bool ASuspendue);
  bool LectureSuspendue() const;
  // When set, the peer ending its sending (nothing left to read) fires this
  // instead of closing the socket, and reading stops: a server can still
  // answer what it read, then close.
  std::function<void(TCustomSocketTcp*)> OnFinLecture;

 private:
  friend class TSocketServeurTcp;
  struct TEtat;
  void Connecter(uint32_t AAdresse, uint16_t APort);
  void ApresConnexion();
  void AttendreLecture();
  void AttendreEcriture();
  void Erreur(TErrorEvent AGenre, int32_t ACode);
  // One read into the state's buffer, in clear or through TLS, whose bytes
  // ReceiveBuf hands out; its end (the peer closed, or the link broke)
  // fires the events. During an ordered closing it drains what the peer
  // still sends.
  static void Lire(const std::shared_ptr<TEtat>& AEtat);
  // Lire unless a read is under way, the owner holds back, or enough bytes
  // already wait for it.
  static void ArmerLecture(const std::shared_ptr<TEtat>& AEtat);
  static void ApresLecture(const std::shared_ptr<TEtat>& AEtat, uint64_t AGeneration, uint64_t AGenerationSocket,
                           const boost::system::error_code& AErreur, size_t ALus);
  // The peer's end, once no byte before it waits for the owner any more.
  static void SignalerFin(const std::shared_ptr<TEtat>& AEtat, uint64_t AGeneration);
  // Arms the next read once an owner's read event is over, even when it
  // raised, unless the socket closed meanwhile.
  struct TRearmementLecture {
    const std::shared_ptr<TEtat>& Etat;
    uint64_t Generation;
    ~TRearmementLecture();
  };
  // The steps of an ordered closing, which outlives the object.
  static void PoursuivreFermeture(const std::shared_ptr<TEtat>& AEtat);
  static void TerminerFermeture(const std::shared_ptr<TEtat>& AEtat);
  // A connection accepted with TLS: the handshake, then the reads, and
  // writes of what SendBuf queued; its ordered closing ends with the TLS
  // closing message.
  static void NegocierTls(const std::shared_ptr<TEtat>& AEtat);
  static void EcrireTls(const std::shared_ptr<TEtat>& AEtat);
  static void PoursuivreFermetureTls(const std::shared_ptr<TEtat>& AEtat);
  std::shared_ptr<TEtat> FEtat;
};

// A listening socket: each connection it accepts is handed to the accept
// event, which owns it from then on (dropping it closes it).
class TSocketServeurTcp {
 public:
  TSocketServeurTcp();
  ~TSocketServeurTcp();
  TSocketServeurTcp(const TSocketServeurTcp&) = delete;
  TSocketServeurTcp& operator=(const TSocketServeurTcp&) = delete;

  // Binds AAdresse (network order) and APort (0: a free port) and listens;
  // raises ESocketError when the system refuses.
  void Ouvrir(uint32_t AAdresse, uint16_t APort);
  void Fermer();
  bool Ouvert() const;
  // The connections accepted from now on speak TLS with these settings
  // (null: in clear). An accepted connection is handed over at once; its
  // read events come once the handshake is over, and a failed handshake
  // is its error event (eeConnect), then its closing.
  void DefinirTls(std::shared_ptr<TContexteServeurTls> AContexte);
  // The bound port (host order), 0 when closed.
  uint16_t Port() const;

  std::function<void(std::unique_ptr<TSocketClientTcp>)> OnAcceptation;
  std::function<void(TErrorEvent, int32_t)> OnErreur;

 private:
  struct TEtat;
  void Accepter();
  std::shared_ptr<TEtat> FEtat;
};

// The text of a system error code of these sockets (errno or EAI_ value).
Chaine TexteErreurSocket(int32_t ACode);
