#include "platform/SocketUdp.h"

#include <boost/asio/ip/udp.hpp>
#include <cstring>

#include "platform/BoucleMessages.h"

namespace {

using boost::asio::ip::udp;

udp::endpoint PointIPv4Udp(uint32_t AAdresse, uint16_t APort) {
  boost::asio::ip::address_v4::bytes_type octets;
  std::memcpy(octets.data(), &AAdresse, 4);
  return udp::endpoint(boost::asio::ip::address_v4(octets), APort);
}

}  // namespace

struct TSocketUdp::TEtat {
  TEtat() : Socket(ContexteBouclePrincipale()) {}
  udp::socket Socket;
  TSocketUdp* Proprietaire = nullptr;
  uint64_t Generation = 0;
};

TSocketUdp::TSocketUdp() : FEtat(std::make_shared<TEtat>()) { FEtat->Proprietaire = this; }

TSocketUdp::~TSocketUdp() {
  FEtat->Proprietaire = nullptr;
  Fermer();
}

bool TSocketUdp::Ouvrir(uint32_t AAdresse, uint16_t APort) {
  Fermer();
  boost::system::error_code erreur;
  FEtat->Socket.open(udp::v4(), erreur);
  if (!erreur) FEtat->Socket.bind(PointIPv4Udp(AAdresse, APort), erreur);
  if (!erreur) FEtat->Socket.non_blocking(true, erreur);
  if (erreur) {
    boost::system::error_code ignoree;
    FEtat->Socket.close(ignoree);
    if (OnErreur) OnErreur(this, erreur.value());
    return false;
  }
  AttendreLecture();
  return true;
}

void TSocketUdp::Fermer() {
  ++FEtat->Generation;
  boost::system::error_code ignoree;
  FEtat->Socket.close(ignoree);
}

bool TSocketUdp::Ouvert() const { return FEtat->Socket.is_open(); }

void TSocketUdp::AutoriserDiffusion() {
  boost::system::error_code ignoree;
  FEtat->Socket.set_option(boost::asio::socket_base::broadcast(true), ignoree);
}

uint16_t TSocketUdp::PortLocal() const {
  boost::system::error_code erreur;
  const udp::endpoint point = FEtat->Socket.local_endpoint(erreur);
  return erreur ? 0 : point.port();
}

void TSocketUdp::EnvoyerVers(uint32_t AAdresse, uint16_t APort, const void* ABuffer, int32_t ACount) {
  boost::system::error_code erreur;
  FEtat->Socket.send_to(boost::asio::buffer(ABuffer, static_cast<size_t>(ACount)), PointIPv4Udp(AAdresse, APort),
                        0, erreur);
  // A datagram may be lost anyway: one the system cannot queue now is.
  if (!erreur || erreur == boost::asio::error::would_block) return;
  throw ESocketError(erreur.value(), TexteErreurSocket(erreur.value()));
}

int32_t TSocketUdp::RecevoirDe(void* ABuffer, int32_t ATailleMax, TSockAddrIn& AExpediteur) {
  AExpediteur = TSockAddrIn{};
  if (!FEtat->Socket.is_open()) return 0;
  udp::endpoint expediteur;
  boost::system::error_code erreur;
  const size_t lus = FEtat->Socket.receive_from(boost::asio::buffer(ABuffer, static_cast<size_t>(ATailleMax)),
                                                expediteur, 0, erreur);
  // A datagram longer than the buffer arrives cut; the system drops the rest.
  if (erreur && erreur != boost::asio::error::message_size) return 0;
  if (expediteur.address().is_v4()) std::memcpy(&AExpediteur, expediteur.data(), sizeof(AExpediteur));
  return static_cast<int32_t>(lus);
}

void TSocketUdp::AttendreLecture() {
  std::weak_ptr<TEtat> faible = FEtat;
  const uint64_t generation = FEtat->Generation;
  FEtat->Socket.async_wait(udp::socket::wait_read, [faible, generation](const boost::system::error_code& AErreur) {
    std::shared_ptr<TEtat> etat = faible.lock();
    if (!etat || etat->Generation != generation || etat->Proprietaire == nullptr) return;
    TSocketUdp* socket = etat->Proprietaire;
    if (AErreur) {
      if (socket->OnErreur) socket->OnErreur(socket, AErreur.value());
      return;
    }
    // The next wait is armed first: a handler that raises does not leave
    // the socket deaf, and one that closes the socket cancels it.
    socket->AttendreLecture();
    if (socket->OnDonneesDisponibles) {
      socket->OnDonneesDisponibles(socket);
    } else {
      // Nobody reads: the datagram is dropped rather than waking the loop
      // again and again.
      char octet;
      TSockAddrIn expediteur;
      socket->RecevoirDe(&octet, 1, expediteur);
    }
  });
}
