#pragma once
// A TCP client that blocks its caller, for exchanges as short as one request
// and its answer (the anti-virus scan): connect, send and receive each end by
// a deadline, so that a peer that does not answer holds the caller for a
// bounded time only. A failed step keeps the system's reason (an errno
// value; ETIMEDOUT when its deadline passed) for the caller's report.
//
// One object per connection; the socket is closed by Fermer or the
// destructor. Any thread, one at a time.
#include <cstddef>
#include <cstdint>
#include <string_view>

class TClientTcpBloquant {
 public:
  TClientTcpBloquant() = default;
  ~TClientTcpBloquant();
  TClientTcpBloquant(const TClientTcpBloquant&) = delete;
  TClientTcpBloquant& operator=(const TClientTcpBloquant&) = delete;

  // Opens an IPv4 stream socket and connects it to AAdresse (network order)
  // and APort (host order) within ADelaiMs. False: Erreur() says why, and
  // the socket is closed.
  bool Connecter(uint32_t AAdresse, uint16_t APort, int32_t ADelaiMs);
  // Sends the whole of ADonnees. The deadline bounds each wait for the
  // peer to take more, not the whole send, so that a large content that
  // keeps flowing is not cut. False: Erreur() says why.
  bool Envoyer(const void* ADonnees, size_t ATaille, int32_t ADelaiMs);
  // Receives into ATampon until AFin has come, the peer has ended its
  // sending, ATaille bytes have come or ADelaiMs has passed since the call,
  // whichever is first; answers the count received. When it is 0,
  // Erreur() says why (0 for a peer that ended without sending anything).
  size_t Recevoir(void* ATampon, size_t ATaille, std::string_view AFin, int32_t ADelaiMs);
  // The errno value of the last failed step, 0 when none failed.
  int32_t Erreur() const { return FErreur; }
  // Closes the socket; nothing when it is not open.
  void Fermer();

 private:
  // Waits until the socket is ready for AEvenements or AAttenteMs passes;
  // False with FErreur set otherwise.
  bool Attendre(short AEvenements, int32_t AAttenteMs);

  int FSocket = -1;
  int32_t FErreur = 0;
};
