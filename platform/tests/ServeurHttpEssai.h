#pragma once
// A tiny HTTP/1.1 server for the tests of the HTTP client: it listens on
// 127.0.0.1 with a port chosen by the system, serves one connection at a
// time on its own thread, records each request and answers what the test's
// handler returns (the raw response), then closes the connection.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <strings.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <functional>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "platform/tests/EcouteLocaleEssai.h"

struct TRequeteRecue {
  std::string Methode;
  std::string Chemin;
  std::vector<std::pair<std::string, std::string>> Entetes;
  std::string Corps;
  std::string Brut;
  // The connection, for handlers that wait on the client.
  int Socket = -1;

  // The value of the first header of that name (any case), "" when absent.
  std::string Entete(const std::string& ANom) const {
    for (const auto& [nom, valeur] : Entetes)
      if (strcasecmp(nom.c_str(), ANom.c_str()) == 0) return valeur;
    return std::string();
  }
  bool AEntete(const std::string& ANom) const {
    for (const auto& e : Entetes)
      if (strcasecmp(e.first.c_str(), ANom.c_str()) == 0) return true;
    return false;
  }
};

class TServeurHttpEssai {
 public:
  using TGestionnaire = std::function<std::string(const TRequeteRecue&)>;

  explicit TServeurHttpEssai(TGestionnaire AGestionnaire) : FGestionnaire(std::move(AGestionnaire)) {
    FEcoute = OuvrirEcouteLocaleEssai(FPort);
    FThread = std::thread([this] { Servir(); });
  }
  ~TServeurHttpEssai() {
    ::shutdown(FEcoute, SHUT_RDWR);
    FThread.join();
    ::close(FEcoute);
  }
  TServeurHttpEssai(const TServeurHttpEssai&) = delete;
  TServeurHttpEssai& operator=(const TServeurHttpEssai&) = delete;

  uint16_t Port() const { return FPort; }
  std::vector<TRequeteRecue> Requetes() {
    std::lock_guard<std::mutex> verrou(FVerrou);
    return FRequetes;
  }

  static std::string Reponse(int ACode, const std::string& ATexte, const std::string& ACorps,
                             const std::string& AEntetes = std::string()) {
    return "HTTP/1.1 " + std::to_string(ACode) + " " + ATexte + "\r\nContent-Length: " +
           std::to_string(ACorps.size()) + "\r\nConnection: close\r\n" + AEntetes + "\r\n" + ACorps;
  }

  // A port on 127.0.0.1 where nothing listens.
  static uint16_t PortFerme() {
    const int s = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in adresse{};
    adresse.sin_family = AF_INET;
    adresse.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t taille = sizeof(adresse);
    ::bind(s, reinterpret_cast<sockaddr*>(&adresse), sizeof(adresse));
    ::getsockname(s, reinterpret_cast<sockaddr*>(&adresse), &taille);
    ::close(s);
    return ntohs(adresse.sin_port);
  }

 private:
  void Servir() {
    for (;;) {
      const int client = ::accept(FEcoute, nullptr, nullptr);
      if (client < 0) return;
      TRequeteRecue requete;
      if (Lire(client, requete)) {
        requete.Socket = client;
        {
          std::lock_guard<std::mutex> verrou(FVerrou);
          FRequetes.push_back(requete);
        }
        const std::string reponse = FGestionnaire(requete);
        Envoyer(client, reponse);
      }
      ::shutdown(client, SHUT_WR);
      ::close(client);
    }
  }

  static bool Lire(int AClient, TRequeteRecue& ARequete) {
    std::string donnees;
    char tampon[4096];
    size_t finEntetes;
    while ((finEntetes = donnees.find("\r\n\r\n")) == std::string::npos) {
      const ssize_t n = ::recv(AClient, tampon, sizeof(tampon), 0);
      if (n <= 0) return false;
      donnees.append(tampon, static_cast<size_t>(n));
    }
    const std::string entetes = donnees.substr(0, finEntetes);
    size_t debut = 0;
    size_t fin = entetes.find("\r\n");
    const std::string ligne = entetes.substr(0, fin);
    const size_t e1 = ligne.find(' ');
    const size_t e2 = ligne.find(' ', e1 + 1);
    ARequete.Methode = ligne.substr(0, e1);
    ARequete.Chemin = ligne.substr(e1 + 1, e2 - e1 - 1);
    while (fin != std::string::npos) {
      debut = fin + 2;
      fin = entetes.find("\r\n", debut);
      const std::string l = entetes.substr(debut, fin == std::string::npos ? std::string::npos : fin - debut);
      const size_t dp = l.find(':');
      if (dp == std::string::npos) continue;
      size_t v = dp + 1;
      while (v < l.size() && l[v] == ' ') ++v;
      ARequete.Entetes.emplace_back(l.substr(0, dp), l.substr(v));
    }
    const std::string longueur = ARequete.Entete("Content-Length");
    const size_t attendu = longueur.empty() ? 0 : std::stoul(longueur);
    ARequete.Corps = donnees.substr(finEntetes + 4);
    while (ARequete.Corps.size() < attendu) {
      const ssize_t n = ::recv(AClient, tampon, sizeof(tampon), 0);
      if (n <= 0) return false;
      ARequete.Corps.append(tampon, static_cast<size_t>(n));
    }
    ARequete.Brut = entetes + "\r\n\r\n" + ARequete.Corps;
    return true;
  }

  static void Envoyer(int AClient, const std::string& AReponse) {
    size_t envoye = 0;
    while (envoye < AReponse.size()) {
      const ssize_t n = ::send(AClient, AReponse.data() + envoye, AReponse.size() - envoye, MSG_NOSIGNAL);
      if (n <= 0) return;
      envoye += static_cast<size_t>(n);
    }
  }

  TGestionnaire FGestionnaire;
  int FEcoute = -1;
  uint16_t FPort = 0;
  std::thread FThread;
  std::mutex FVerrou;
  std::vector<TRequeteRecue> FRequetes;
};
