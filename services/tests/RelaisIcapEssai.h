#pragma once
// A slow anti-virus for the tests: a relay on 127.0.0.1 (a port the system
// chooses) in front of a real ICAP server. It serves one connection at a
// time on its own thread: it reads the client's request to the end of its
// chunked body, has the server answer it, then holds the answer for a given
// time before it hands it on, or for good (a server that never answers),
// until the client gives up and closes. The answer is handed on whole, then
// the connection closed.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>
#include <thread>

#include "platform/tests/EcouteLocaleEssai.h"
#include "services/communication/I_ResultatSse.h"

class TRelaisIcapEssai {
 public:
  // The answer of the server listening on APortServeur held ARetenueMs
  // milliseconds; a negative ARetenueMs holds it for good.
  TRelaisIcapEssai(uint16_t APortServeur, int ARetenueMs) : FPortServeur(APortServeur), FRetenueMs(ARetenueMs) {
    FEcoute = OuvrirEcouteLocaleEssai(FPort);
    FThread = std::thread([this] { Servir(); });
  }
  ~TRelaisIcapEssai() {
    ::shutdown(FEcoute, SHUT_RDWR);
    FThread.join();
    ::close(FEcoute);
  }
  TRelaisIcapEssai(const TRelaisIcapEssai&) = delete;
  TRelaisIcapEssai& operator=(const TRelaisIcapEssai&) = delete;

  // Scanning on, through the relay, with the exchange's time-out
  // ADelaiMs.
  TypeParametresSse Parametres(int32_t ADelaiMs) const {
    TypeParametresSse parametres;
    parametres.FInterrogerServeur = true;
    parametres.FNomServeur = u"c-icap";
    parametres.FAdresseIpServeur = htonl(INADDR_LOOPBACK);
    parametres.FPortIpServeur = FPort;
    parametres.FTypeDeClient = u"Essai";
    parametres.FDelaiMs = ADelaiMs;
    return parametres;
  }

 private:
  // Bounds of the relay's own waits, so that a test that goes wrong ends.
  static constexpr int cAttenteMaxMs = 20000;

  void Servir() {
    for (;;) {
      const int client = ::accept4(FEcoute, nullptr, nullptr, SOCK_CLOEXEC);
      if (client < 0) return;
      const std::string requete = Lire(client, "\r\n0\r\n\r\n");
      const std::string reponse = Demander(requete);
      // Held until the time is up, or until the client gives up first
      // (its end of the connection closes): the answer then goes nowhere.
      if (!ClientParti(client, FRetenueMs < 0 ? cAttenteMaxMs : FRetenueMs) && FRetenueMs >= 0)
        ::send(client, reponse.data(), reponse.size(), MSG_NOSIGNAL);
      ::close(client);
    }
  }

  // The server's whole answer to ARequete (it closes once it has
  // answered, as the request asks).
  std::string Demander(const std::string& ARequete) const {
    const int serveur = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in adresse{};
    adresse.sin_family = AF_INET;
    adresse.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    adresse.sin_port = htons(FPortServeur);
    std::string reponse;
    if (::connect(serveur, reinterpret_cast<sockaddr*>(&adresse), sizeof(adresse)) == 0 &&
        ::send(serveur, ARequete.data(), ARequete.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(ARequete.size()))
      reponse = Lire(serveur, {});
    ::close(serveur);
    return reponse;
  }

  // What comes on AConnexion up to AFin (to its end when AFin is empty),
  // within the relay's bound.
  static std::string Lire(int AConnexion, std::string_view AFin) {
    std::string octets;
    char morceau[4096];
    while (AFin.empty() || !octets.ends_with(AFin)) {
      pollfd attente{AConnexion, POLLIN, 0};
      if (::poll(&attente, 1, cAttenteMaxMs) <= 0) break;
      const ssize_t n = ::recv(AConnexion, morceau, sizeof(morceau), 0);
      if (n <= 0) break;
      octets.append(morceau, static_cast<size_t>(n));
    }
    return octets;
  }

  // True when the client closed its end within ADelaiMs.
  static bool ClientParti(int AClient, int ADelaiMs) {
    const auto fin = std::chrono::steady_clock::now() + std::chrono::milliseconds(ADelaiMs);
    for (;;) {
      const auto reste =
          std::chrono::duration_cast<std::chrono::milliseconds>(fin - std::chrono::steady_clock::now()).count();
      if (reste <= 0) return false;
      pollfd attente{AClient, POLLIN, 0};
      if (::poll(&attente, 1, static_cast<int>(reste)) == 0) return false;
      char octet;
      if (::recv(AClient, &octet, 1, 0) <= 0) return true;
    }
  }

  uint16_t FPortServeur;
  int FRetenueMs;
  int FEcoute = -1;
  uint16_t FPort = 0;
  std::thread FThread;
};
