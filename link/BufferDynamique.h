#pragma once
// The growable byte queue of a connection: what it received and has not
// decoded yet, or what it could not send yet. Received bytes are never moved
// to make room: each arrival is appended as one piece, reading walks across
// pieces, and pieces are freed only once a read is confirmed, so that a frame
// that is not complete yet can be read again from its start when more bytes
// come (Sauver, then Restaurer or ReInitSauvegarde).
//
// Reference counted by hand (AddRef, ReleaseRef): an event handler keeps the
// queue alive while the connection that owns it closes under it. Created with
// new; freed by the last ReleaseRef, never deleted directly. Main thread only.
#include <cstddef>
#include <cstdint>

// The socket a queue reads from and writes to: the few operations of the
// platform's asynchronous socket that the queue uses. The transport adapts
// its socket to it.
class ISocketFlux {
 public:
  // Bytes waiting to be received; 0 or less when none (or on error).
  virtual int32_t ReceiveLength() = 0;
  // Receives at most ACount bytes; the number received, 0 or less on failure.
  virtual int32_t ReceiveBuf(void* ABuf, int32_t ACount) = 0;
  // Sends at most ACount bytes; the number taken by the socket, negative when
  // it would block.
  virtual int32_t SendBuf(const void* ABuf, int32_t ACount) = 0;

 protected:
  ~ISocketFlux() = default;
};

// One piece: one allocation holding the link, the size, then the bytes.
struct TypeBufferAvecEntete {
  TypeBufferAvecEntete* Suivant;
  int32_t Taille;

  uint8_t* Octets() { return reinterpret_cast<uint8_t*>(this + 1); }
};
using TypePtrBufferAvecEntete = TypeBufferAvecEntete*;

class TBufferDynamique {
 public:
  // The size hint has no effect; the count starts at 1.
  explicit TBufferDynamique(int32_t ATailleIndicative = 512);
  TBufferDynamique(const TBufferDynamique&) = delete;
  TBufferDynamique& operator=(const TBufferDynamique&) = delete;

  void AddRef();
  // Frees the queue and all its pieces when the count reaches 0.
  void ReleaseRef();

  // Appends a copy of ACount bytes as one piece (nothing for 0). True.
  bool Put(const void* ABytes, int32_t ACount);
  // False, reading nothing, when fewer than ACount bytes are available.
  bool Get(void* ABuffer, int32_t ACount);
  // Bytes available from the read position.
  uint64_t GetSize() const { return FDisponible; }

  // Saves the read position (a position saved earlier is confirmed first).
  void Sauver();
  // Goes back to the saved position and forgets it.
  void Restaurer();
  // Confirms the reads since Sauver: the pieces read are freed.
  void ReInitSauvegarde();
  // Frees every piece and resets every position.
  void Clear();
  bool EstVide() const { return FSauvePremier == nullptr; }

  // Appends what the socket has waiting as one piece. False when nothing is
  // waiting; true otherwise (a failed receive appends nothing).
  bool LireSocket(ISocketFlux& ASocket);
  // Sends from the read position in pieces of at most 1,024 bytes and stops
  // at the first piece the socket does not take whole; what was taken is
  // consumed, the rest stays queued for the next write event. True.
  bool EcrireSocket(ISocketFlux& ASocket);

 private:
  ~TBufferDynamique();
  void Ajouter(TypeBufferAvecEntete* APiece);
  // Frees the pieces before FPremier and, when everything is read, the rest.
  void LibererPiecesLues();
  bool Sauvegarde() const { return FSauveSrc >= 0; }

  // Current read piece and offset in it.
  TypePtrBufferAvecEntete FPremier = nullptr;
  // Last piece, where Put appends.
  TypePtrBufferAvecEntete FDernier = nullptr;
  // First piece still owned by the queue: the saved read position's piece
  // while a position is saved.
  TypePtrBufferAvecEntete FSauvePremier = nullptr;
  // Offset saved in FSauvePremier; -1 when nothing is saved.
  int32_t FSauveSrc = -1;
  uint32_t FSrc = 0;
  int32_t FRefCount = 1;
  uint64_t FDisponible = 0;
  // Bytes read since Sauver, given back by Restaurer.
  uint64_t FLuDepuisSauvegarde = 0;
};
