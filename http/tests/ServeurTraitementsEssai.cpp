#include "http/tests/ServeurTraitementsEssai.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <chrono>
#include <stdexcept>

#include "platform/BoucleMessages.h"

std::string ReponseBruteEssai::Entete(const std::string& ANom) const {
  const auto it = Entetes.find(ANom);
  return it == Entetes.end() ? std::string() : it->second;
}

ServeurTraitementsEssai::ServeurTraitementsEssai() {
  Serveur.Adresse = u"127.0.0.1";
  Serveur.Port = u"0";
  Serveur.Demarrer();
}

ServeurTraitementsEssai::~ServeurTraitementsEssai() { Serveur.Arreter(); }

ReponseBruteEssai ServeurTraitementsEssai::Echanger(const std::string& ARequete, bool ASansCorps) {
  const int prise = ::socket(AF_INET, SOCK_STREAM, 0);
  if (prise < 0) throw std::runtime_error("socket");
  sockaddr_in adresse{};
  adresse.sin_family = AF_INET;
  adresse.sin_port = htons(Port());
  adresse.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  if (::connect(prise, reinterpret_cast<sockaddr*>(&adresse), sizeof(adresse)) != 0) {
    ::close(prise);
    throw std::runtime_error("connect");
  }
  ::fcntl(prise, F_SETFL, ::fcntl(prise, F_GETFL) | O_NONBLOCK);
  size_t envoyes = 0;
  std::string recu;
  bool ferme = false;
  size_t attendu = std::string::npos;
  auto avancer = [&]() {
    while (envoyes < ARequete.size()) {
      const ssize_t n = ::send(prise, ARequete.data() + envoyes, ARequete.size() - envoyes, MSG_NOSIGNAL);
      if (n <= 0) break;
      envoyes += static_cast<size_t>(n);
    }
    char tampon[65536];
    for (;;) {
      const ssize_t n = ::recv(prise, tampon, sizeof(tampon), 0);
      if (n > 0) {
        recu.append(tampon, static_cast<size_t>(n));
        continue;
      }
      if (n == 0 || (errno != EAGAIN && errno != EWOULDBLOCK)) ferme = true;
      break;
    }
    const size_t finEntete = recu.find("\r\n\r\n");
    if (attendu == std::string::npos && finEntete != std::string::npos) {
      size_t longueur = 0;
      const size_t position = recu.find("\r\nContent-Length: ");
      if (position != std::string::npos && position < finEntete && !ASansCorps)
        longueur = std::stoul(recu.substr(position + 18));
      attendu = finEntete + 4 + longueur;
    }
    return ferme || (attendu != std::string::npos && recu.size() >= attendu);
  };
  TraiterMessagesJusqua(avancer, std::chrono::seconds(10));
  ::close(prise);

  ReponseBruteEssai reponse;
  reponse.Brut = recu;
  const size_t finEntete = recu.find("\r\n\r\n");
  if (finEntete == std::string::npos) return reponse;
  const std::string entete = recu.substr(0, finEntete);
  reponse.Corps = recu.substr(finEntete + 4);
  size_t debut = 0;
  bool premiere = true;
  while (debut <= entete.size()) {
    size_t fin = entete.find("\r\n", debut);
    if (fin == std::string::npos) fin = entete.size();
    const std::string ligne = entete.substr(debut, fin - debut);
    if (premiere) {
      reponse.LigneStatut = ligne;
      if (ligne.size() >= 12) reponse.Statut = std::atoi(ligne.substr(9, 3).c_str());
      premiere = false;
    } else {
      const size_t deuxPoints = ligne.find(':');
      if (deuxPoints != std::string::npos) {
        std::string nom = ligne.substr(0, deuxPoints);
        for (char& c : nom) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        size_t valeur = deuxPoints + 1;
        while (valeur < ligne.size() && ligne[valeur] == ' ') ++valeur;
        reponse.Entetes[nom] = ligne.substr(valeur);
      }
    }
    debut = fin + 2;
  }
  return reponse;
}
