#include "platform/ClientTcpBloquant.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>

namespace {

using THorloge = std::chrono::steady_clock;

int32_t ResteMs(THorloge::time_point AEcheance) {
  const auto reste = std::chrono::duration_cast<std::chrono::milliseconds>(AEcheance - THorloge::now()).count();
  return reste > 0 ? static_cast<int32_t>(reste) : 0;
}

}  // namespace

TClientTcpBloquant::~TClientTcpBloquant() { Fermer(); }

void TClientTcpBloquant::Fermer() {
  if (FSocket < 0) return;
  ::close(FSocket);
  FSocket = -1;
}

bool TClientTcpBloquant::Attendre(short AEvenements, int32_t AAttenteMs) {
  const auto echeance = THorloge::now() + std::chrono::milliseconds(AAttenteMs);
  for (;;) {
    pollfd attente{FSocket, AEvenements, 0};
    const int pret = ::poll(&attente, 1, ResteMs(echeance));
    if (pret > 0) return true;
    if (pret == 0) {
      FErreur = ETIMEDOUT;
      return false;
    }
    if (errno != EINTR) {
      FErreur = errno;
      return false;
    }
  }
}

bool TClientTcpBloquant::Connecter(uint32_t AAdresse, uint16_t APort, int32_t ADelaiMs) {
  Fermer();
  FErreur = 0;
  // Non-blocking from the start: a connection that the peer neither
  // accepts nor refuses must not hold the caller for the system's own
  // time-out of a minute or more.
  FSocket = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  if (FSocket < 0) {
    FErreur = errno;
    return false;
  }
  sockaddr_in adresse{};
  adresse.sin_family = AF_INET;
  adresse.sin_addr.s_addr = AAdresse;
  adresse.sin_port = htons(APort);
  if (::connect(FSocket, reinterpret_cast<const sockaddr*>(&adresse), sizeof(adresse)) == 0) return true;
  if (errno != EINPROGRESS && errno != EINTR) {
    FErreur = errno;
  } else if (Attendre(POLLOUT, ADelaiMs)) {
    int erreur = 0;
    socklen_t taille = sizeof(erreur);
    if (::getsockopt(FSocket, SOL_SOCKET, SO_ERROR, &erreur, &taille) != 0) erreur = errno;
    FErreur = erreur;
  }
  if (FErreur == 0) return true;
  // A socket that is not connected serves nothing more.
  Fermer();
  return false;
}

bool TClientTcpBloquant::Envoyer(const void* ADonnees, size_t ATaille, int32_t ADelaiMs) {
  FErreur = 0;
  if (FSocket < 0) {
    FErreur = ENOTCONN;
    return false;
  }
  const auto* octets = static_cast<const uint8_t*>(ADonnees);
  size_t envoye = 0;
  while (envoye < ATaille) {
    // MSG_NOSIGNAL: a peer that closed makes the send fail with EPIPE
    // rather than end the program.
    const ssize_t n = ::send(FSocket, octets + envoye, ATaille - envoye, MSG_NOSIGNAL);
    if (n > 0) {
      envoye += static_cast<size_t>(n);
      continue;
    }
    if (n < 0 && errno == EINTR) continue;
    if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
      if (!Attendre(POLLOUT, ADelaiMs)) return false;
      continue;
    }
    FErreur = n < 0 ? errno : EPIPE;
    return false;
  }
  return true;
}

size_t TClientTcpBloquant::Recevoir(void* ATampon, size_t ATaille, std::string_view AFin, int32_t ADelaiMs) {
  FErreur = 0;
  if (FSocket < 0) {
    FErreur = ENOTCONN;
    return 0;
  }
  auto* octets = static_cast<char*>(ATampon);
  const auto echeance = THorloge::now() + std::chrono::milliseconds(ADelaiMs);
  size_t recu = 0;
  while (recu < ATaille) {
    const ssize_t n = ::recv(FSocket, octets + recu, ATaille - recu, 0);
    if (n > 0) {
      // The end may straddle two pieces: look again from just before the
      // new bytes.
      const size_t debut = recu >= AFin.size() ? recu - AFin.size() + 1 : 0;
      recu += static_cast<size_t>(n);
      if (!AFin.empty() && std::string_view(octets + debut, recu - debut).find(AFin) != std::string_view::npos) break;
      continue;
    }
    if (n == 0) break;
    if (errno == EINTR) continue;
    if (errno == EAGAIN || errno == EWOULDBLOCK) {
      const int32_t reste = ResteMs(echeance);
      if (reste > 0 && Attendre(POLLIN, reste)) continue;
      if (reste == 0) FErreur = ETIMEDOUT;
      break;
    }
    FErreur = errno;
    break;
  }
  // What came before a later failure is still the answer.
  if (recu > 0) FErreur = 0;
  return recu;
}
