#pragma once
// A scripted ICAP server for the tests of the anti-virus scan: it listens on
// 127.0.0.1 (a port the system chooses), serves one connection at a time on
// its own thread, reads each request to the end of its chunked body and
// records it, then plays its script (pieces of answer, each after a pause)
// and closes. An empty script is a silent server: it holds the connection
// until the client gives up and closes it.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "platform/tests/EcouteLocaleEssai.h"
#include "services/communication/I_ResultatSse.h"

struct TMorceauReponseIcap {
  std::string Octets;
  int PauseAvantMs = 0;
};

class TEcouteurIcapEssai {
 public:
  explicit TEcouteurIcapEssai(std::vector<TMorceauReponseIcap> AScript) : FScript(std::move(AScript)) {
    FEcoute = OuvrirEcouteLocaleEssai(FPort);
    FThread = std::thread([this] { Servir(); });
  }
  ~TEcouteurIcapEssai() {
    ::shutdown(FEcoute, SHUT_RDWR);
    FThread.join();
    ::close(FEcoute);
  }
  TEcouteurIcapEssai(const TEcouteurIcapEssai&) = delete;
  TEcouteurIcapEssai& operator=(const TEcouteurIcapEssai&) = delete;

  uint16_t Port() const { return FPort; }
  // Scanning on, towards this server, as the client "Essai".
  TypeParametresSse Parametres() const {
    TypeParametresSse parametres;
    parametres.FInterrogerServeur = true;
    parametres.FAdresseIpServeur = htonl(INADDR_LOOPBACK);
    parametres.FPortIpServeur = FPort;
    parametres.FTypeDeClient = u"Essai";
    return parametres;
  }
  // The bytes of each request served, in order.
  std::vector<std::string> Requetes() {
    std::lock_guard<std::mutex> verrou(FVerrou);
    return FRequetes;
  }

 private:
  void Servir() {
    for (;;) {
      const int connexion = ::accept4(FEcoute, nullptr, nullptr, SOCK_CLOEXEC);
      if (connexion < 0) return;
      std::string requete = LireRequete(connexion);
      {
        std::lock_guard<std::mutex> verrou(FVerrou);
        FRequetes.push_back(std::move(requete));
      }
      for (const TMorceauReponseIcap& morceau : FScript) {
        std::this_thread::sleep_for(std::chrono::milliseconds(morceau.PauseAvantMs));
        if (::send(connexion, morceau.Octets.data(), morceau.Octets.size(), MSG_NOSIGNAL) < 0) break;
      }
      // Silent: until the client closes, within bounds.
      if (FScript.empty()) AttendreFermeture(connexion, 10000);
      ::close(connexion);
    }
  }

  // Up to the end of the chunked body, or until the client stops sending.
  static std::string LireRequete(int AConnexion) {
    static constexpr std::string_view cFinCorps = "\r\n0\r\n\r\n";
    std::string requete;
    char morceau[4096];
    while (!requete.ends_with(cFinCorps)) {
      pollfd attente{AConnexion, POLLIN, 0};
      if (::poll(&attente, 1, 5000) <= 0) break;
      const ssize_t n = ::recv(AConnexion, morceau, sizeof(morceau), 0);
      if (n <= 0) break;
      requete.append(morceau, static_cast<size_t>(n));
    }
    return requete;
  }

  static void AttendreFermeture(int AConnexion, int ADelaiMs) {
    char morceau[256];
    pollfd attente{AConnexion, POLLIN, 0};
    while (::poll(&attente, 1, ADelaiMs) > 0 && ::recv(AConnexion, morceau, sizeof(morceau), 0) > 0) {
    }
  }

  std::vector<TMorceauReponseIcap> FScript;
  int FEcoute = -1;
  uint16_t FPort = 0;
  std::thread FThread;
  std::mutex FVerrou;
  std::vector<std::string> FRequetes;
};
