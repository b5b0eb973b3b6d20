#include "platform/SocketsTcp.h"

#include <netdb.h>

#include <algorithm>
#include <array>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/write.hpp>
#include <cerrno>
#include <cstring>
#include <string>

#include "platform/BoucleMessages.h"
#include "platform/ContexteTls.h"
#include "platform/ErreurSysteme.h"

namespace {

using boost::asio::ip::tcp;

// The resolver's errors in the system's EAI_ terms; other codes as they are.
int32_t CodeErreur(const boost::system::error_code& AErreur) {
  if (AErreur == boost::asio::error::host_not_found) return EAI_NONAME;
  if (AErreur == boost::asio::error::host_not_found_try_again) return EAI_AGAIN;
  if (AErreur == boost::asio::error::service_not_found) return EAI_SERVICE;
  if (AErreur == boost::asio::error::no_data) return EAI_NODATA;
  if (AErreur == boost::asio::error::no_recovery) return EAI_FAIL;
  return AErreur.value() != 0 ? AErreur.value() : EIO;
}

TSockAddrIn VersSockAddrIn(const tcp::endpoint& APoint) {
  TSockAddrIn adresse{};
  if (!APoint.address().is_v4()) return adresse;
  const sockaddr* systeme = APoint.data();
  std::memcpy(&adresse, systeme, sizeof(adresse));
  return adresse;
}

// A TLS failure has no errno of its own: it is a protocol error.
int32_t CodeErreurTls(const boost::system::error_code& AErreur) {
  if (AErreur.category() == boost::asio::error::get_ssl_category() ||
      AErreur.category() == boost::asio::ssl::error::get_stream_category())
    return EPROTO;
  return CodeErreur(AErreur);
}

// What a TLS connection queues before SendBuf answers that it takes no more.
constexpr size_t kSortieTlsMax = 256 * 1024;

tcp::endpoint PointIPv4(uint32_t AAdresse, uint16_t APort) {
  // The value is in network order: its bytes are the address's.
  boost::asio::ip::address_v4::bytes_type octets;
  std::memcpy(octets.data(), &AAdresse, 4);
  return tcp::endpoint(boost::asio::ip::address_v4(octets), APort);
}

}  // namespace

MK_DEFINIR_CLASSE(ESocketError, Exception, nullptr)

Chaine TexteErreurSocket(int32_t ACode) {
  if (ACode < 0) return DepuisUtf8(gai_strerror(ACode));
  return SysErrorMessage(ACode);
}

// ---------------------------------------------------------------------------

struct TSocketClientTcp::TEtat {
  TEtat()
      : Socket(ContexteBouclePrincipale()),
        Resolveur(ContexteBouclePrincipale()),
        EcheanceFermeture(ContexteBouclePrincipale()) {}
  tcp::socket Socket;
  tcp::resolver Resolveur;
  // The ordered closing (FermerApresEnvoi): what is left to send, how much
  // of it went, and the instant it is given up.
  bool EnFermeture = false;
  std::vector<uint8_t> Restant;
  size_t Envoye = 0;
  boost::asio::steady_timer EcheanceFermeture;
  TSocketClientTcp* Proprietaire = nullptr;
  bool Ouvert = false;
  bool Connecte = false;
  bool AttenteEcriture = false;
  bool AttenteLecture = false;
  bool LectureSuspendue = false;
  // The peer ended its sending and the owner asked to hear of it.
  bool FinLecture = false;
  // Bumped at each closing: a wait armed before it finds another number
  // and does nothing.
  uint64_t Generation = 0;
  // A connection accepted with TLS. The stream is kept to the end of the
  // state: the operations under way refer to it, and hold the state.
  std::shared_ptr<TContexteServeurTls> ContexteTls;
  std::unique_ptr<boost::asio::ssl::stream<tcp::socket&>> Tls;
  bool TlsPret = false;
  bool TlsLecture = false;
  bool TlsEcriture = false;
  bool TlsNotification = false;
  bool TlsEcritureAttendue = false;
  bool TlsArretEnvoye = false;
  std::array<char, 16384> TlsTampon;
  // The clear bytes read and not taken yet, and those queued to go.
  std::string TlsEntree;
  size_t TlsDebut = 0;
  std::string TlsSortie;
  std::string TlsEnVol;
};

TSocketClientTcp::TSocketClientTcp() : FEtat(std::make_shared<TEtat>()) { FEtat->Proprietaire = this; }

TSocketClientTcp::~TSocketClientTcp() {
  FEtat->Proprietaire = nullptr;
  ++FEtat->Generation;
  // An ordered closing goes on by itself.
  if (FEtat->EnFermeture) return;
  boost::system::error_code ignoree;
  FEtat->Resolveur.cancel();
  FEtat->Socket.close(ignoree);
}

bool TSocketClientTcp::HandleValide() const { return FEtat->Ouvert; }

bool TSocketClientTcp::Connecte() const { return FEtat->Connecte; }

void TSocketClientTcp::OuvrirAdresse(uint32_t AAdresse, uint16_t APort) {
  Fermer();
  boost::system::error_code erreur;
  FEtat->Socket.open(tcp::v4(), erreur);
  if (erreur) {
    Erreur(eeGeneral, CodeErreur(erreur));
    return;
  }
  FEtat->Ouvert = true;
  Connecter(AAdresse, APort);
}

void TSocketClientTcp::OuvrirHote(const AnsiString& AHote, uint16_t APort) {
  Fermer();
  boost::system::error_code erreur;
  FEtat->Socket.open(tcp::v4(), erreur);
  if (erreur) {
    Erreur(eeGeneral, CodeErreur(erreur));
    return;
  }
  FEtat->Ouvert = true;
  std::weak_ptr<TEtat> faible = FEtat;
  const uint64_t generation = FEtat->Generation;
  FEtat->Resolveur.async_resolve(
      tcp::v4(), AHote, std::to_string(APort), tcp::resolver::numeric_service,
      [faible, generation, APort](const boost::system::error_code& AErreur, tcp::resolver::results_type AResultats) {
        std::shared_ptr<TEtat> etat = faible.lock();
        if (!etat || etat->Generation != generation || etat->Proprietaire == nullptr) return;
        if (AErreur || AResultats.empty()) {
          etat->Proprietaire->Erreur(eeLookup, AErreur ? CodeErreur(AErreur) : EAI_NONAME);
          return;
        }
        const tcp::endpoint point = AResultats.begin()->endpoint();
        uint32_t adresse = 0;
        std::memcpy(&adresse, point.address().to_v4().to_bytes().data(), 4);
        etat->Proprietaire->Connecter(adresse, APort);
      });
}

void TSocketClientTcp::Connecter(uint32_t AAdresse, uint16_t APort) {
  std::weak_ptr<TEtat> faible = FEtat;
  const uint64_t generation = FEtat->Generation;
  FEtat->Socket.async_connect(PointIPv4(AAdresse, APort), [faible, generation](const boost::system::error_code& AErreur) {
    std::shared_ptr<TEtat> etat = faible.lock();
    if (!etat || etat->Generation != generation || etat->Proprietaire == nullptr) return;
    if (AErreur) {
      etat->Proprietaire->Erreur(eeConnect, CodeErreur(AErreur));
      return;
    }
    etat->Proprietaire->ApresConnexion();
    if (etat->Proprietaire != nullptr && etat->Generation == generation && etat->Connecte &&
        etat->Proprietaire->OnConnexion)
      etat->Proprietaire->OnConnexion(etat->Proprietaire);
  });
}

void TSocketClientTcp::ApresConnexion() {
  boost::system::error_code ignoree;
  FEtat->Socket.non_blocking(true, ignoree);
  FEtat->Socket.set_option(tcp::no_delay(true), ignoree);
  FEtat->Connecte = true;
  if (FEtat->Tls) {
    NegocierTls(FEtat);
    return;
  }
  AttendreLecture();
}

void TSocketClientTcp::NegocierTls(const std::shared_ptr<TEtat>& AEtat) {
  const uint64_t generation = AEtat->Generation;
  AEtat->Tls->async_handshake(boost::asio::ssl::stream_base::server,
                              [AEtat, generation](const boost::system::error_code& AErreur) {
                                if (AEtat->Generation != generation || AEtat->Proprietaire == nullptr) return;
                                TSocketClientTcp* socket = AEtat->Proprietaire;
                                if (AErreur) {
                                  if (AErreur == boost::asio::error::operation_aborted) return;
                                  socket->Erreur(eeConnect, CodeErreurTls(AErreur));
                                  // The owner may have freed the socket on its error.
                                  if (AEtat->Generation == generation && AEtat->Proprietaire != nullptr)
                                    AEtat->Proprietaire->Fermer();
                                  return;
                                }
                                AEtat->TlsPret = true;
                                socket->AttendreLecture();
                                EcrireTls(AEtat);
                              });
}

void TSocketClientTcp::AttendreLectureTls() {
  const std::shared_ptr<TEtat>& etat = FEtat;
  if (!etat->TlsPret || !etat->Connecte || etat->LectureSuspendue || etat->FinLecture) return;
  if (etat->TlsDebut < etat->TlsEntree.size()) {
    // Clear bytes wait for the owner (it had no room, or was suspended):
    // it hears of them again from the loop.
    if (etat->TlsNotification) return;
    etat->TlsNotification = true;
    const uint64_t generation = etat->Generation;
    PosterSurThreadPrincipal([etat, generation]() {
      etat->TlsNotification = false;
      if (etat->Generation != generation || etat->Proprietaire == nullptr || etat->LectureSuspendue) return;
      if (etat->Proprietaire->OnLecture) etat->Proprietaire->OnLecture(etat->Proprietaire);
    });
    return;
  }
  if (etat->TlsLecture) return;
  LireTls(etat);
}

void TSocketClientTcp::LireTls(const std::shared_ptr<TEtat>& AEtat) {
  AEtat->TlsLecture = true;
  const uint64_t generation = AEtat->Generation;
  AEtat->Tls->async_read_some(
      boost::asio::buffer(AEtat->TlsTampon), [AEtat, generation](const boost::system::error_code& AErreur, size_t ALus) {
        AEtat->TlsLecture = false;
        if (AEtat->Generation != generation || AEtat->Proprietaire == nullptr) return;
        TSocketClientTcp* socket = AEtat->Proprietaire;
        if (AErreur) {
          if (AErreur == boost::asio::error::operation_aborted) return;
          // The peer's closing message, or its end of the stream without it.
          if (AErreur == boost::asio::error::eof || AErreur == boost::asio::ssl::error::stream_truncated) {
            if (socket->OnFinLecture) {
              AEtat->FinLecture = true;
              socket->OnFinLecture(socket);
              return;
            }
            socket->Fermer();
            return;
          }
          socket->Erreur(eeReceive, CodeErreurTls(AErreur));
          return;
        }
        if (AEtat->TlsDebut == AEtat->TlsEntree.size()) {
          AEtat->TlsEntree.clear();
          AEtat->TlsDebut = 0;
        }
        AEtat->TlsEntree.append(AEtat->TlsTampon.data(), ALus);
        if (!socket->OnLecture) return;
        // The next read is armed after the handler, even when it raises.
        struct TRearmer {
          const std::shared_ptr<TEtat>& Etat;
          uint64_t Generation;
          ~TRearmer() {
            if (Etat->Generation == Generation && Etat->Proprietaire != nullptr) Etat->Proprietaire->AttendreLecture();
          }
        } rearmer{AEtat, generation};
        socket->OnLecture(socket);
      });
}

void TSocketClientTcp::EcrireTls(const std::shared_ptr<TEtat>& AEtat) {
  if (!AEtat->TlsPret || AEtat->TlsEcriture || AEtat->TlsSortie.empty()) return;
  AEtat->TlsEcriture = true;
  AEtat->TlsEnVol.swap(AEtat->TlsSortie);
  AEtat->TlsSortie.clear();
  const uint64_t generation = AEtat->Generation;
  boost::asio::async_write(
      *AEtat->Tls, boost::asio::buffer(AEtat->TlsEnVol), [AEtat, generation](const boost::system::error_code& AErreur, size_t) {
        AEtat->TlsEcriture = false;
        AEtat->TlsEnVol.clear();
        if (AEtat->EnFermeture) {
          if (AErreur) return TerminerFermeture(AEtat);
          return PoursuivreFermetureTls(AEtat);
        }
        if (AEtat->Generation != generation || AEtat->Proprietaire == nullptr) return;
        TSocketClientTcp* socket = AEtat->Proprietaire;
        if (AErreur) {
          if (AErreur == boost::asio::error::operation_aborted) return;
          socket->Erreur(eeSend, CodeErreurTls(AErreur));
          if (AEtat->Generation == generation && AEtat->Proprietaire != nullptr) AEtat->Proprietaire->Fermer();
          return;
        }
        if (!AEtat->TlsSortie.empty()) return EcrireTls(AEtat);
        if (AEtat->TlsEcritureAttendue) {
          AEtat->TlsEcritureAttendue = false;
          if (socket->OnEcriture) socket->OnEcriture(socket);
        }
      });
}

// Sends what is left, then the closing message; the socket closes when the
// peer answers it, or at the deadline.
void TSocketClientTcp::PoursuivreFermetureTls(const std::shared_ptr<TEtat>& AEtat) {
  if (!AEtat->EnFermeture || AEtat->TlsEcriture) return;
  if (!AEtat->TlsSortie.empty()) return EcrireTls(AEtat);
  if (AEtat->TlsArretEnvoye) return;
  AEtat->TlsArretEnvoye = true;
  AEtat->Tls->async_shutdown([AEtat](const boost::system::error_code&) {
    if (AEtat->EnFermeture) TerminerFermeture(AEtat);
  });
}

void TSocketClientTcp::AttendreLecture() {
  if (FEtat->Tls) {
    AttendreLectureTls();
    return;
  }
  if (FEtat->AttenteLecture || FEtat->LectureSuspendue || FEtat->FinLecture) return;
  FEtat->AttenteLecture = true;
  std::weak_ptr<TEtat> faible = FEtat;
  const uint64_t generation = FEtat->Generation;
  FEtat->Socket.async_wait(tcp::socket::wait_read, [faible, generation](const boost::system::error_code& AErreur) {
    std::shared_ptr<TEtat> etat = faible.lock();
    if (!etat || etat->Generation != generation || etat->Proprietaire == nullptr) return;
    etat->AttenteLecture = false;
    TSocketClientTcp* socket = etat->Proprietaire;
    // Resuming arms a new wait.
    if (etat->LectureSuspendue && !AErreur) return;
    if (AErreur) {
      socket->Erreur(eeReceive, CodeErreur(AErreur));
      return;
    }
    boost::system::error_code erreur;
    if (etat->Socket.available(erreur) == 0 && !erreur) {
      // Readable with nothing to read: the peer closed, or the link broke.
      char octet;
      const size_t lus = etat->Socket.receive(boost::asio::buffer(&octet, 1), tcp::socket::message_peek, erreur);
      if (erreur == boost::asio::error::would_block) {
        socket->AttendreLecture();
        return;
      }
      if (erreur == boost::asio::error::eof || (!erreur && lus == 0)) {
        if (socket->OnFinLecture) {
          etat->FinLecture = true;
          socket->OnFinLecture(socket);
          return;
        }
        socket->Fermer();
        return;
      }
    }
    if (erreur) {
      socket->Erreur(eeDisconnect, CodeErreur(erreur));
      return;
    }
    // Nobody to read: waiting again would wake the loop without end.
    if (!socket->OnLecture) return;
    // The next wait is armed first: a handler that raises does not leave
    // the socket deaf, and one that closes the socket cancels it.
    socket->AttendreLecture();
    socket->OnLecture(socket);
  });
}

void TSocketClientTcp::AttendreEcriture() {
  if (FEtat->AttenteEcriture) return;
  FEtat->AttenteEcriture = true;
  std::weak_ptr<TEtat> faible = FEtat;
  const uint64_t generation = FEtat->Generation;
  FEtat->Socket.async_wait(tcp::socket::wait_write, [faible, generation](const boost::system::error_code& AErreur) {
    std::shared_ptr<TEtat> etat = faible.lock();
    if (!etat || etat->Generation != generation || etat->Proprietaire == nullptr) return;
    etat->AttenteEcriture = false;
    TSocketClientTcp* socket = etat->Proprietaire;
    if (AErreur) {
      socket->Erreur(eeSend, CodeErreur(AErreur));
      return;
    }
    if (socket->OnEcriture) socket->OnEcriture(socket);
  });
}

void TSocketClientTcp::SetLectureSuspendue(bool ASuspendue) {
  FEtat->LectureSuspendue = ASuspendue;
  if (!ASuspendue && FEtat->Connecte) AttendreLecture();
}

bool TSocketClientTcp::LectureSuspendue() const { return FEtat->LectureSuspendue; }

int32_t TSocketClientTcp::ReceiveLength() {
  if (!FEtat->Connecte) return 0;
  if (FEtat->Tls) return static_cast<int32_t>(std::min<size_t>(FEtat->TlsEntree.size() - FEtat->TlsDebut, INT32_MAX));
  boost::system::error_code erreur;
  const size_t disponibles = FEtat->Socket.available(erreur);
  if (erreur) return 0;
  return static_cast<int32_t>(std::min<size_t>(disponibles, INT32_MAX));
}

int32_t TSocketClientTcp::ReceiveBuf(void* ABuffer, int32_t ACount) {
  if (!FEtat->Connecte || ACount <= 0) return 0;
  if (FEtat->Tls) {
    TEtat& etat = *FEtat;
    const size_t disponibles = etat.TlsEntree.size() - etat.TlsDebut;
    if (disponibles == 0) return -1;
    const size_t lus = std::min(disponibles, static_cast<size_t>(ACount));
    std::memcpy(ABuffer, etat.TlsEntree.data() + etat.TlsDebut, lus);
    etat.TlsDebut += lus;
    if (etat.TlsDebut == etat.TlsEntree.size()) {
      etat.TlsEntree.clear();
      etat.TlsDebut = 0;
      AttendreLecture();
    }
    return static_cast<int32_t>(lus);
  }
  boost::system::error_code erreur;
  const size_t lus = FEtat->Socket.read_some(boost::asio::buffer(ABuffer, static_cast<size_t>(ACount)), erreur);
  if (erreur == boost::asio::error::would_block) return -1;
  if (erreur == boost::asio::error::eof) return 0;
  if (erreur) {
    const int32_t code = CodeErreur(erreur);
    Erreur(eeReceive, code);
    Fermer();
    throw ESocketError(code, TexteErreurSocket(code));
  }
  return static_cast<int32_t>(lus);
}

int32_t TSocketClientTcp::SendBuf(const void* ABuffer, int32_t ACount) {
  if (!FEtat->Connecte || ACount <= 0) return 0;
  if (FEtat->Tls) {
    if (FEtat->TlsSortie.size() >= kSortieTlsMax) {
      FEtat->TlsEcritureAttendue = true;
      return -1;
    }
    FEtat->TlsSortie.append(static_cast<const char*>(ABuffer), static_cast<size_t>(ACount));
    EcrireTls(FEtat);
    return ACount;
  }
  boost::system::error_code erreur;
  const size_t ecrits =
      FEtat->Socket.write_some(boost::asio::buffer(ABuffer, static_cast<size_t>(ACount)), erreur);
  if (erreur == boost::asio::error::would_block) {
    AttendreEcriture();
    return -1;
  }
  if (erreur) {
    const int32_t code = CodeErreur(erreur);
    Erreur(eeSend, code);
    Fermer();
    throw ESocketError(code, TexteErreurSocket(code));
  }
  // A short write: the rest goes at the next write event.
  if (static_cast<int32_t>(ecrits) < ACount) AttendreEcriture();
  return static_cast<int32_t>(ecrits);
}

void TSocketClientTcp::Fermer() {
  if (!FEtat->Ouvert) return;
  // The socket counts as closed from here on, so that a disconnection
  // handler that closes it again (a deactivation) does not fire a second
  // event.
  std::shared_ptr<TEtat> etat = FEtat;
  ++etat->Generation;
  etat->Ouvert = false;
  etat->Connecte = false;
  etat->AttenteEcriture = false;
  etat->AttenteLecture = false;
  etat->FinLecture = false;
  if (OnDeconnexion) OnDeconnexion(this);
  boost::system::error_code ignoree;
  etat->Resolveur.cancel();
  etat->Socket.close(ignoree);
}

namespace {

// The longest an ordered closing waits for its peer.
constexpr std::chrono::seconds kDelaiFermeture{10};

}  // namespace

void TSocketClientTcp::TerminerFermeture(const std::shared_ptr<TEtat>& AEtat) {
  boost::system::error_code ignoree;
  AEtat->EcheanceFermeture.cancel();
  AEtat->Socket.close(ignoree);
  AEtat->EnFermeture = false;
}

// Reads and drops what the peer still sends until it closes.
void TSocketClientTcp::VidangerFermeture(const std::shared_ptr<TEtat>& AEtat) {
  AEtat->Socket.async_wait(tcp::socket::wait_read, [AEtat](const boost::system::error_code& AErreur) {
    if (!AEtat->EnFermeture) return;
    if (AErreur) return TerminerFermeture(AEtat);
    char tampon[4096];
    boost::system::error_code erreur;
    for (;;) {
      const size_t lus = AEtat->Socket.read_some(boost::asio::buffer(tampon), erreur);
      if (erreur == boost::asio::error::would_block) return VidangerFermeture(AEtat);
      if (erreur || lus == 0) return TerminerFermeture(AEtat);
    }
  });
}

// Sends the rest, then ends the sending.
void TSocketClientTcp::PoursuivreFermeture(const std::shared_ptr<TEtat>& AEtat) {
  boost::system::error_code erreur;
  while (AEtat->Envoye < AEtat->Restant.size()) {
    const size_t ecrits = AEtat->Socket.write_some(
        boost::asio::buffer(AEtat->Restant.data() + AEtat->Envoye, AEtat->Restant.size() - AEtat->Envoye), erreur);
    if (erreur == boost::asio::error::would_block) {
      AEtat->Socket.async_wait(tcp::socket::wait_write, [AEtat](const boost::system::error_code& AErreur) {
        if (!AEtat->EnFermeture) return;
        if (AErreur) return TerminerFermeture(AEtat);
        PoursuivreFermeture(AEtat);
      });
      return;
    }
    if (erreur) return TerminerFermeture(AEtat);
    AEtat->Envoye += ecrits;
  }
  AEtat->Socket.shutdown(tcp::socket::shutdown_send, erreur);
  if (erreur) return TerminerFermeture(AEtat);
  VidangerFermeture(AEtat);
}

void TSocketClientTcp::FermerApresEnvoi(std::vector<uint8_t> ARestant) {
  if (!FEtat->Connecte) {
    Fermer();
    return;
  }
  std::shared_ptr<TEtat> etat = FEtat;
  ++etat->Generation;
  etat->Ouvert = false;
  etat->Connecte = false;
  etat->AttenteEcriture = false;
  etat->AttenteLecture = false;
  etat->FinLecture = false;
  etat->EnFermeture = true;
  etat->Restant = std::move(ARestant);
  etat->Envoye = 0;
  if (OnDeconnexion) OnDeconnexion(this);
  etat->EcheanceFermeture.expires_after(kDelaiFermeture);
  etat->EcheanceFermeture.async_wait([etat](const boost::system::error_code& AErreur) {
    if (!AErreur && etat->EnFermeture) TerminerFermeture(etat);
  });
  if (etat->Tls) {
    // Before the handshake is over there is nobody to tell.
    if (!etat->TlsPret) return TerminerFermeture(etat);
    etat->TlsSortie.append(etat->Restant.begin(), etat->Restant.end());
    etat->Restant.clear();
    PoursuivreFermetureTls(etat);
    return;
  }
  PoursuivreFermeture(etat);
}

TSockAddrIn TSocketClientTcp::AdresseDistante() const {
  boost::system::error_code erreur;
  const tcp::endpoint point = FEtat->Socket.remote_endpoint(erreur);
  return erreur ? TSockAddrIn{} : VersSockAddrIn(point);
}

TSockAddrIn TSocketClientTcp::AdresseLocale() const {
  boost::system::error_code erreur;
  const tcp::endpoint point = FEtat->Socket.local_endpoint(erreur);
  return erreur ? TSockAddrIn{} : VersSockAddrIn(point);
}

void TSocketClientTcp::Erreur(TErrorEvent AGenre, int32_t ACode) {
  if (OnErreur) OnErreur(this, AGenre, ACode);
}

// ---------------------------------------------------------------------------

struct TSocketServeurTcp::TEtat {
  TEtat() : Accepteur(ContexteBouclePrincipale()) {}
  tcp::acceptor Accepteur;
  std::shared_ptr<TContexteServeurTls> ContexteTls;
  TSocketServeurTcp* Proprietaire = nullptr;
  uint64_t Generation = 0;
};

TSocketServeurTcp::TSocketServeurTcp() : FEtat(std::make_shared<TEtat>()) { FEtat->Proprietaire = this; }

TSocketServeurTcp::~TSocketServeurTcp() {
  FEtat->Proprietaire = nullptr;
  Fermer();
}

void TSocketServeurTcp::Ouvrir(uint32_t AAdresse, uint16_t APort) {
  Fermer();
  boost::system::error_code erreur;
  const tcp::endpoint point = PointIPv4(AAdresse, APort);
  FEtat->Accepteur.open(point.protocol(), erreur);
  // Without it a listener restarted at once would find its port held by
  // the connections that closed a moment ago.
  if (!erreur) FEtat->Accepteur.set_option(tcp::acceptor::reuse_address(true), erreur);
  if (!erreur) FEtat->Accepteur.bind(point, erreur);
  if (!erreur) FEtat->Accepteur.listen(boost::asio::socket_base::max_listen_connections, erreur);
  if (erreur) {
    const int32_t code = CodeErreur(erreur);
    boost::system::error_code ignoree;
    FEtat->Accepteur.close(ignoree);
    throw ESocketError(code, TexteErreurSocket(code));
  }
  Accepter();
}

void TSocketServeurTcp::Fermer() {
  ++FEtat->Generation;
  boost::system::error_code ignoree;
  FEtat->Accepteur.close(ignoree);
}

bool TSocketServeurTcp::Ouvert() const { return FEtat->Accepteur.is_open(); }

void TSocketServeurTcp::DefinirTls(std::shared_ptr<TContexteServeurTls> AContexte) {
  FEtat->ContexteTls = std::move(AContexte);
}

uint16_t TSocketServeurTcp::Port() const {
  boost::system::error_code erreur;
  const tcp::endpoint point = FEtat->Accepteur.local_endpoint(erreur);
  return erreur ? 0 : point.port();
}

void TSocketServeurTcp::Accepter() {
  auto client = std::make_unique<TSocketClientTcp>();
  tcp::socket& socket = client->FEtat->Socket;
  std::weak_ptr<TEtat> faible = FEtat;
  const uint64_t generation = FEtat->Generation;
  FEtat->Accepteur.async_accept(
      socket, [faible, generation, client = std::move(client)](const boost::system::error_code& AErreur) mutable {
        std::shared_ptr<TEtat> etat = faible.lock();
        if (!etat || etat->Generation != generation || etat->Proprietaire == nullptr) return;
        TSocketServeurTcp* serveur = etat->Proprietaire;
        if (AErreur == boost::asio::error::operation_aborted) return;
        if (AErreur) {
          if (serveur->OnErreur) serveur->OnErreur(eeAccept, CodeErreur(AErreur));
        } else {
          client->FEtat->Ouvert = true;
          if (etat->ContexteTls) {
            client->FEtat->ContexteTls = etat->ContexteTls;
            client->FEtat->Tls = std::make_unique<boost::asio::ssl::stream<tcp::socket&>>(
                client->FEtat->Socket, etat->ContexteTls->Contexte());
          }
          client->ApresConnexion();
          if (serveur->OnAcceptation) serveur->OnAcceptation(std::move(client));
        }
        if (etat->Proprietaire != nullptr && etat->Generation == generation) etat->Proprietaire->Accepter();
      });
}
