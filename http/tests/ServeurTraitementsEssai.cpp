#include "http/tests/ServeurTraitementsEssai.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <regex>
#include <stdexcept>

#include "platform/BoucleMessages.h"

TClientHttpEssai::TClientHttpEssai(uint16_t APort, const char* ASource) {
  FSocket = ::socket(AF_INET, SOCK_STREAM, 0);
  if (ASource != nullptr) {
    sockaddr_in source{};
    source.sin_family = AF_INET;
    ::inet_pton(AF_INET, ASource, &source.sin_addr);
    ::bind(FSocket, reinterpret_cast<sockaddr*>(&source), sizeof(source));
  }
  sockaddr_in adresse{};
  adresse.sin_family = AF_INET;
  adresse.sin_port = htons(APort);
  adresse.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  Connecte = ::connect(FSocket, reinterpret_cast<sockaddr*>(&adresse), sizeof(adresse)) == 0;
  ::fcntl(FSocket, F_SETFL, ::fcntl(FSocket, F_GETFL) | O_NONBLOCK);
}

TClientHttpEssai::~TClientHttpEssai() { ::close(FSocket); }

void TClientHttpEssai::Envoyer(const std::string& ADonnees) {
  size_t envoyes = 0;
  while (envoyes < ADonnees.size()) {
    const ssize_t n = ::send(FSocket, ADonnees.data() + envoyes, ADonnees.size() - envoyes, MSG_NOSIGNAL);
    if (n > 0) {
      envoyes += static_cast<size_t>(n);
    } else if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
      TraiterMessagesJusqua([] { return false; }, std::chrono::milliseconds(10));
    } else {
      // The server closed: what it answered is still there to read.
      return;
    }
  }
}

bool TClientHttpEssai::Attendre(const std::function<bool(const std::string&)>& ACondition) {
  return TraiterMessagesJusqua(
             [&] {
               Lire();
               return ACondition(Recu) || Ferme;
             },
             std::chrono::seconds(10)) &&
         ACondition(Recu);
}

std::string TClientHttpEssai::Reponse(bool ASansCorps) {
  size_t taille = 0;
  Attendre([&](const std::string& ARecu) {
    const size_t finEntete = ARecu.find("\r\n\r\n");
    if (finEntete == std::string::npos) return false;
    size_t longueur = 0;
    const size_t position = ARecu.find("\r\nContent-Length: ");
    if (position != std::string::npos && position < finEntete) longueur = std::stoul(ARecu.substr(position + 18));
    taille = finEntete + 4 + (ASansCorps ? 0 : longueur);
    return ARecu.size() >= taille;
  });
  if (taille == 0 || Recu.size() < taille) {
    std::string tout = Recu;
    Recu.clear();
    return tout;
  }
  std::string reponse = Recu.substr(0, taille);
  Recu.erase(0, taille);
  return reponse;
}

bool TClientHttpEssai::AttendreFermeture() {
  TraiterMessagesJusqua(
      [&] {
        Lire();
        return Ferme;
      },
      std::chrono::seconds(10));
  return Ferme;
}

bool TClientHttpEssai::Silencieux() {
  TraiterMessagesJusqua(
      [&] {
        Lire();
        return Ferme || !Recu.empty();
      },
      std::chrono::milliseconds(200));
  return !Ferme && Recu.empty();
}

void TClientHttpEssai::Lire() {
  char tampon[65536];
  for (;;) {
    const ssize_t n = ::recv(FSocket, tampon, sizeof(tampon), 0);
    if (n > 0) {
      Recu.append(tampon, static_cast<size_t>(n));
      continue;
    }
    if (n == 0 || (errno != EAGAIN && errno != EWOULDBLOCK)) Ferme = true;
    return;
  }
}

std::set<std::string> DescripteursOuvertsEssai() {
  std::set<std::string> descripteurs;
  std::error_code erreur;
  for (const auto& entree : std::filesystem::directory_iterator("/proc/self/fd")) {
    const std::string cible = std::filesystem::read_symlink(entree.path(), erreur).string();
    // The listing's own.
    if (cible.rfind("/proc/", 0) == 0) continue;
    descripteurs.insert(entree.path().filename().string() + " " + cible);
  }
  return descripteurs;
}

size_t NouveauxDescripteursEssai(const std::set<std::string>& AAvant, std::string_view AGenre) {
  size_t nombre = 0;
  for (const std::string& descripteur : DescripteursOuvertsEssai()) {
    const size_t cible = descripteur.find(' ') + 1;
    if (descripteur.compare(cible, AGenre.size(), AGenre) != 0) continue;
    nombre += AAvant.count(descripteur) == 0 ? 1 : 0;
  }
  return nombre;
}

std::string EncoderValeurFormulaire(std::string_view AValeur) {
  static const char kHexa[] = "0123456789ABCDEF";
  std::string code;
  for (const unsigned char c : AValeur) {
    if (std::isalnum(c)) {
      code += static_cast<char>(c);
    } else {
      code += '%';
      code += kHexa[c >> 4];
      code += kHexa[c & 15];
    }
  }
  return code;
}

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
  return EchangerAvecServeurEssai(Port(), ARequete, ASansCorps);
}

ReponseBruteEssai EchangerAvecServeurEssai(uint16_t APort, const std::string& ARequete, bool ASansCorps) {
  TClientHttpEssai client(APort);
  if (!client.Connecte) throw std::runtime_error("connect");
  client.Envoyer(ARequete);
  // Everything that came, beyond the answer too: a byte the server should
  // not have sent must reach the test.
  std::string recu = client.Reponse(ASansCorps);
  recu += client.Recu;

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

std::string JetonPageJournaux(const std::string& APage) {
  static const std::regex kJeton("name=jeton value=\"([0-9a-f]{32})\"");
  std::smatch trouve;
  return std::regex_search(APage, trouve, kJeton) ? trouve[1].str() : std::string();
}

std::string RequetePostJournaux(const std::string& ACorps, const std::string& AEntetes) {
  return "POST /log.html HTTP/1.1\r\nHost: h\r\nContent-Type: application/x-www-form-urlencoded\r\n" + AEntetes +
         "Content-Length: " + std::to_string(ACorps.size()) + "\r\n\r\n" + ACorps;
}
