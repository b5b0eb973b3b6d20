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
// Bytes read and not taken by the owner past which no read is armed before
// its read event (it takes them first).
constexpr size_t kAttenteLectureMax = 64 * 1024;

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
  bool LectureSuspendue = false;
  // The peer ended its sending and the owner asked to hear of it; the end
  // came while bytes before it still waited for the owner.
  bool FinLecture = false;
  bool FinEnAttente = false;
  // Bumped at each closing: a wait armed before it finds another number
  // and does nothing.
  uint64_t Generation = 0;
  // Bumped each time the system socket itself closes: a read armed on it
  // finds another number and leaves the state alone. A socket closing in
  // order keeps its number, and its read goes on as the drain.
  uint64_t GenerationSocket = 0;
  // The peer's and the local address, asked of the system once (the peer's
  // comes with the accepted connection, the local one with the listener's
  // address when it is not the wildcard).
  tcp::endpoint PointAccepte;
  TSockAddrIn Distante{};
  TSockAddrIn Locale{};
  bool DistanteConnue = false;
  bool LocaleConnue = false;
  // Reading: one read at a time into Tampon, kept with the system's
  // registration of the socket (no new registration and no count of
  // waiting bytes at each read); the bytes read and not taken yet wait in
  // Entree from Debut on, and bytes still waiting for an owner that resumes
  // are told again from the loop.
  bool LectureEnCours = false;
  bool Notification = false;
  std::array<char, 16384> Tampon;
  std::string Entree;
  size_t Debut = 0;
  // A connection accepted with TLS. The stream is kept to the end of the
  // state: the operations under way refer to it, and hold the state.
  std::shared_ptr<TContexteServeurTls> ContexteTls;
  std::unique_ptr<boost::asio::ssl::stream<tcp::socket&>> Tls;
  bool TlsPret = false;
  bool TlsEcriture = false;
  bool TlsEcritureAttendue = false;
  bool TlsArretEnvoye = false;
  // The clear bytes queued to go.
  std::string TlsSortie;
  std::string TlsEnVol;
};

TSocketClientTcp::TSocketClientTcp() : FEtat(std::make_shared<TEtat>()) { FEtat->Proprietaire = this; }

TSocketClientTcp::~TSocketClientTcp() {
  FEtat->Proprietaire = nullptr;
  ++FEtat->Generation;
  // An ordered closing goes on by itself.
  if (FEtat->EnFermeture) return;
  ++FEtat->GenerationSocket;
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
    // A connection made by this side does not inherit the option from a
    // listener.
    boost::system::error_code ignoree;
    etat->Socket.set_option(tcp::no_delay(true), ignoree);
    etat->Proprietaire->ApresConnexion();
    if (etat->Proprietaire != nullptr && etat->Generation == generation && etat->Connecte &&
        etat->Proprietaire->OnConnexion)
      etat->Proprietaire->OnConnexion(etat->Proprietaire);
  });
}

void TSocketClientTcp::ApresConnexion() {
  boost::system::error_code ignoree;
  FEtat->Socket.non_blocking(true, ignoree);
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

void TSocketClientTcp::AttendreLecture() {
  const std::shared_ptr<TEtat>& etat = FEtat;
  if (!etat->Connecte || etat->LectureSuspendue || etat->FinLecture) return;
  if (etat->Tls && !etat->TlsPret) return;
  if (etat->Debut < etat->Entree.size()) {
    // Bytes read wait for the owner (it took only part of them, or was
    // suspended): it hears of them again from the loop.
    if (etat->Notification) return;
    etat->Notification = true;
    const uint64_t generation = etat->Generation;
    PosterSurThreadPrincipal([etat, generation]() {
      etat->Notification = false;
      if (etat->Generation != generation || etat->Proprietaire == nullptr || etat->LectureSuspendue) return;
      TSocketClientTcp* socket = etat->Proprietaire;
      if (!socket->OnLecture) return;
      ArmerLecture(etat);
      const TRearmementLecture rearmer{etat, generation};
      socket->OnLecture(socket);
    });
    return;
  }
  if (etat->FinEnAttente) {
    // Every byte before the end is taken: the end is told from the loop.
    const uint64_t generation = etat->Generation;
    PosterSurThreadPrincipal([etat, generation]() { SignalerFin(etat, generation); });
    return;
  }
  ArmerLecture(etat);
}

void TSocketClientTcp::ArmerLecture(const std::shared_ptr<TEtat>& AEtat) {
  if (!AEtat->Connecte || AEtat->LectureSuspendue || AEtat->FinLecture || AEtat->FinEnAttente || AEtat->LectureEnCours)
    return;
  if (AEtat->Tls && !AEtat->TlsPret) return;
  if (AEtat->Entree.size() - AEtat->Debut >= kAttenteLectureMax) return;
  Lire(AEtat);
}

void TSocketClientTcp::Lire(const std::shared_ptr<TEtat>& AEtat) {
  AEtat->LectureEnCours = true;
  const uint64_t generation = AEtat->Generation;
  const uint64_t generationSocket = AEtat->GenerationSocket;
  auto suite = [AEtat, generation, generationSocket](const boost::system::error_code& AErreur, size_t ALus) {
    ApresLecture(AEtat, generation, generationSocket, AErreur, ALus);
  };
  // The read is tried at once and otherwise waits on the registration the
  // socket got when it opened: nothing is asked of the system for it but
  // the read itself.
  if (AEtat->Tls)
    AEtat->Tls->async_read_some(boost::asio::buffer(AEtat->Tampon), std::move(suite));
  else
    AEtat->Socket.async_read_some(boost::asio::buffer(AEtat->Tampon), std::move(suite));
}

void TSocketClientTcp::ApresLecture(const std::shared_ptr<TEtat>& AEtat, uint64_t AGeneration,
                                    uint64_t AGenerationSocket, const boost::system::error_code& AErreur, size_t ALus) {
  // A read armed on a system socket closed since: nothing of it is ours.
  if (AEtat->GenerationSocket != AGenerationSocket) return;
  AEtat->LectureEnCours = false;
  if (AEtat->EnFermeture) {
    // The TLS closing reads the peer's answer itself.
    if (AEtat->Tls) return;
    // What the peer still sends is dropped until it closes too.
    if (AErreur) return TerminerFermeture(AEtat);
    return Lire(AEtat);
  }
  if (AEtat->Generation != AGeneration || AEtat->Proprietaire == nullptr) return;
  TSocketClientTcp* socket = AEtat->Proprietaire;
  if (AErreur) {
    if (AErreur == boost::asio::error::operation_aborted) return;
    // The peer ended its sending (with TLS: its closing message, or the end
    // of the stream without it).
    if (AErreur == boost::asio::error::eof || (AEtat->Tls && AErreur == boost::asio::ssl::error::stream_truncated)) {
      // Told once the owner took the bytes that came before it, and does not
      // hold back (the system tells the end once only).
      AEtat->FinEnAttente = true;
      SignalerFin(AEtat, AGeneration);
      return;
    }
    // The link broke while waiting; the owner decides what follows.
    if (AEtat->Tls)
      socket->Erreur(eeReceive, CodeErreurTls(AErreur));
    else
      socket->Erreur(eeDisconnect, CodeErreur(AErreur));
    return;
  }
  if (AEtat->Debut == AEtat->Entree.size()) {
    AEtat->Entree.clear();
    AEtat->Debut = 0;
  }
  AEtat->Entree.append(AEtat->Tampon.data(), ALus);
  // Held back, or nobody to read: the bytes wait, and nothing more is read.
  if (AEtat->LectureSuspendue || !socket->OnLecture) return;
  // The next read is armed before the handler, so that one that runs the
  // main loop until an answer comes on this socket gets it; and again after
  // it, even when it raises, once the bytes are taken.
  ArmerLecture(AEtat);
  const TRearmementLecture rearmer{AEtat, AGeneration};
  socket->OnLecture(socket);
}

void TSocketClientTcp::SignalerFin(const std::shared_ptr<TEtat>& AEtat, uint64_t AGeneration) {
  if (AEtat->Generation != AGeneration || AEtat->Proprietaire == nullptr || !AEtat->FinEnAttente) return;
  if (AEtat->LectureSuspendue || AEtat->Debut < AEtat->Entree.size()) return;
  AEtat->FinEnAttente = false;
  TSocketClientTcp* socket = AEtat->Proprietaire;
  if (socket->OnFinLecture) {
    AEtat->FinLecture = true;
    socket->OnFinLecture(socket);
    return;
  }
  socket->Fermer();
}

TSocketClientTcp::TRearmementLecture::~TRearmementLecture() {
  if (Etat->Generation == Generation && Etat->Proprietaire != nullptr) Etat->Proprietaire->AttendreLecture();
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
  if (!ASuspendue) AttendreLecture();
}

bool TSocketClientTcp::LectureSuspendue() const { return FEtat->LectureSuspendue; }

int32_t TSocketClientTcp::ReceiveLength() {
  if (!FEtat->Connecte) return 0;
  return static_cast<int32_t>(std::min<size_t>(FEtat->Entree.size() - FEtat->Debut, INT32_MAX));
}

int32_t TSocketClientTcp::ReceiveBuf(void* ABuffer, int32_t ACount) {
  if (!FEtat->Connecte || ACount <= 0) return 0;
  TEtat& etat = *FEtat;
  const size_t disponibles = etat.Entree.size() - etat.Debut;
  if (disponibles > 0) {
    const size_t lus = std::min(disponibles, static_cast<size_t>(ACount));
    std::memcpy(ABuffer, etat.Entree.data() + etat.Debut, lus);
    etat.Debut += lus;
    if (etat.Debut == etat.Entree.size()) {
      etat.Entree.clear();
      etat.Debut = 0;
    }
    return static_cast<int32_t>(lus);
  }
  // A read under way holds the next bytes (TLS's always): taking others
  // from the system now would put them before it.
  if (etat.Tls || etat.LectureEnCours) {
    AttendreLecture();
    return -1;
  }
  boost::system::error_code erreur;
  const size_t lus = etat.Socket.read_some(boost::asio::buffer(ABuffer, static_cast<size_t>(ACount)), erreur);
  if (erreur == boost::asio::error::would_block) {
    AttendreLecture();
    return -1;
  }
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
  if (ACount <= 0) return 0;
  return SendBuf(std::string_view(static_cast<const char*>(ABuffer), static_cast<size_t>(ACount)), {});
}

int32_t TSocketClientTcp::SendBuf(std::string_view APremier, std::string_view ASecond) {
  const size_t total = APremier.size() + ASecond.size();
  if (!FEtat->Connecte || total == 0) return 0;
  const int32_t demandes = static_cast<int32_t>(std::min<size_t>(total, INT32_MAX));
  if (FEtat->Tls) {
    if (FEtat->TlsSortie.size() >= kSortieTlsMax) {
      FEtat->TlsEcritureAttendue = true;
      return -1;
    }
    FEtat->TlsSortie.append(APremier);
    FEtat->TlsSortie.append(ASecond.substr(0, static_cast<size_t>(demandes) - APremier.size()));
    EcrireTls(FEtat);
    return demandes;
  }
  boost::system::error_code erreur;
  const std::array<boost::asio::const_buffer, 2> morceaux = {
      boost::asio::buffer(APremier),
      boost::asio::buffer(ASecond.substr(0, static_cast<size_t>(demandes) - APremier.size()))};
  const size_t ecrits = FEtat->Socket.write_some(morceaux, erreur);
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
  if (static_cast<int32_t>(ecrits) < demandes) AttendreEcriture();
  return static_cast<int32_t>(ecrits);
}

void TSocketClientTcp::Fermer() {
  if (!FEtat->Ouvert) return;
  // The socket counts as closed from here on, so that a disconnection
  // handler that closes it again (a deactivation) does not fire a second
  // event.
  std::shared_ptr<TEtat> etat = FEtat;
  ++etat->Generation;
  ++etat->GenerationSocket;
  etat->Ouvert = false;
  etat->Connecte = false;
  etat->AttenteEcriture = false;
  etat->LectureEnCours = false;
  etat->FinLecture = false;
  etat->FinEnAttente = false;
  etat->Entree.clear();
  etat->Debut = 0;
  etat->DistanteConnue = false;
  etat->LocaleConnue = false;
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
  ++AEtat->GenerationSocket;
  AEtat->LectureEnCours = false;
  AEtat->DistanteConnue = false;
  AEtat->LocaleConnue = false;
  AEtat->Socket.close(ignoree);
  AEtat->EnFermeture = false;
}

// Sends the rest, then ends the sending and reads what the peer still sends
// until it closes.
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
  // The peer already ended its sending: nothing of it is left to read.
  if (erreur || AEtat->FinLecture || AEtat->FinEnAttente) return TerminerFermeture(AEtat);
  // A read still armed goes on as the drain.
  if (!AEtat->LectureEnCours) Lire(AEtat);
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
  etat->EnFermeture = true;
  etat->Restant = std::move(ARestant);
  etat->Envoye = 0;
  etat->Entree.clear();
  etat->Debut = 0;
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

namespace {

// An address asked of the system once, kept until the socket closes.
template <typename TDemander>
TSockAddrIn AdresseGardee(bool& AConnue, TSockAddrIn& AAdresse, TDemander ADemander) {
  if (!AConnue) {
    boost::system::error_code erreur;
    const tcp::endpoint point = ADemander(erreur);
    if (erreur) return TSockAddrIn{};
    AAdresse = VersSockAddrIn(point);
    AConnue = true;
  }
  return AAdresse;
}

}  // namespace

TSockAddrIn TSocketClientTcp::AdresseDistante() const {
  TEtat& etat = *FEtat;
  return AdresseGardee(etat.DistanteConnue, etat.Distante,
                       [&etat](boost::system::error_code& AErreur) { return etat.Socket.remote_endpoint(AErreur); });
}

TSockAddrIn TSocketClientTcp::AdresseLocale() const {
  TEtat& etat = *FEtat;
  return AdresseGardee(etat.LocaleConnue, etat.Locale,
                       [&etat](boost::system::error_code& AErreur) { return etat.Socket.local_endpoint(AErreur); });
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
  // The address listened on; the wildcard leaves each connection's own
  // local address to ask of the system. The port bound (host order), 0
  // when closed: asked once.
  TSockAddrIn Locale{};
  uint16_t Port = 0;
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
  // Answers go out as soon as they are written, each in one piece; the
  // connections accepted inherit the option, so that none needs a call of
  // its own.
  if (!erreur) FEtat->Accepteur.set_option(tcp::no_delay(true), erreur);
  if (!erreur) FEtat->Accepteur.bind(point, erreur);
  if (!erreur) FEtat->Accepteur.listen(boost::asio::socket_base::max_listen_connections, erreur);
  if (erreur) {
    const int32_t code = CodeErreur(erreur);
    boost::system::error_code ignoree;
    FEtat->Accepteur.close(ignoree);
    throw ESocketError(code, TexteErreurSocket(code));
  }
  const tcp::endpoint lie = FEtat->Accepteur.local_endpoint(erreur);
  FEtat->Port = erreur ? 0 : lie.port();
  FEtat->Locale = AAdresse != 0 && !erreur ? VersSockAddrIn(lie) : TSockAddrIn{};
  Accepter();
}

void TSocketServeurTcp::Fermer() {
  ++FEtat->Generation;
  FEtat->Port = 0;
  FEtat->Locale = TSockAddrIn{};
  boost::system::error_code ignoree;
  FEtat->Accepteur.close(ignoree);
}

bool TSocketServeurTcp::Ouvert() const { return FEtat->Accepteur.is_open(); }

void TSocketServeurTcp::DefinirTls(std::shared_ptr<TContexteServeurTls> AContexte) {
  FEtat->ContexteTls = std::move(AContexte);
}

uint16_t TSocketServeurTcp::Port() const { return FEtat->Accepteur.is_open() ? FEtat->Port : 0; }

void TSocketServeurTcp::Accepter() {
  auto client = std::make_unique<TSocketClientTcp>();
  tcp::socket& socket = client->FEtat->Socket;
  // The peer's address comes with the connection.
  tcp::endpoint& pair = client->FEtat->PointAccepte;
  std::weak_ptr<TEtat> faible = FEtat;
  const uint64_t generation = FEtat->Generation;
  FEtat->Accepteur.async_accept(
      socket, pair, [faible, generation, client = std::move(client)](const boost::system::error_code& AErreur) mutable {
        std::shared_ptr<TEtat> etat = faible.lock();
        if (!etat || etat->Generation != generation || etat->Proprietaire == nullptr) return;
        TSocketServeurTcp* serveur = etat->Proprietaire;
        if (AErreur == boost::asio::error::operation_aborted) return;
        if (AErreur) {
          if (serveur->OnErreur) serveur->OnErreur(eeAccept, CodeErreur(AErreur));
        } else {
          TSocketClientTcp::TEtat& accepte = *client->FEtat;
          accepte.Ouvert = true;
          accepte.Distante = VersSockAddrIn(accepte.PointAccepte);
          accepte.DistanteConnue = true;
          if (etat->Locale.sin_addr != 0) {
            accepte.Locale = etat->Locale;
            accepte.LocaleConnue = true;
          }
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
