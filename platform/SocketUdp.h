#pragma once
// An event-driven datagram socket on the main loop: bound to a local address
// and port, it tells its owner that a datagram is waiting; sending never
// waits. Failures are the system's codes (errno values; a port name the
// service database does not know is EAI_NONAME); binding reports through the
// error event, as the socket components do, so that the owner turns the code
// into its own exception.
//
// Events run on the main thread; the socket object must stay alive while
// one of its events runs.
#include <cstdint>
#include <functional>
#include <memory>

#include "platform/SockAddrIn.h"
#include "platform/SocketsTcp.h"

class TSocketUdp {
 public:
  TSocketUdp();
  ~TSocketUdp();
  TSocketUdp(const TSocketUdp&) = delete;
  TSocketUdp& operator=(const TSocketUdp&) = delete;

  // Binds AAdresse (network order) and APort (host order; 0: a free port).
  // False after the error event when the system refuses.
  bool Ouvrir(uint32_t AAdresse, uint16_t APort);
  void Fermer();
  bool Ouvert() const;
  // Lets datagrams go to broadcast addresses.
  void AutoriserDiffusion();
  // The bound port (host order), 0 when closed.
  uint16_t PortLocal() const;

  // Sends one datagram to AAdresse:APort (network order, host order). A
  // datagram the system cannot take now is dropped; any other failure
  // raises ESocketError with the system's code.
  void EnvoyerVers(uint32_t AAdresse, uint16_t APort, const void* ABuffer, int32_t ACount);
  // Takes the waiting datagram: its size (cut to ATailleMax) and sender; 0
  // when none is waiting.
  int32_t RecevoirDe(void* ABuffer, int32_t ATailleMax, TSockAddrIn& AExpediteur);

  std::function<void(TSocketUdp*)> OnDonneesDisponibles;
  std::function<void(TSocketUdp*, int32_t)> OnErreur;

 private:
  struct TEtat;
  void AttendreLecture();
  std::shared_ptr<TEtat> FEtat;
};
