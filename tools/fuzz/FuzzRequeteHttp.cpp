// The spaces' HTTP server reading a request off the network
// (http/MkConnexionHttp.cpp, http/LigneRequeteHttp.cpp): request line,
// header lines and their limits, Content-Length and Transfer-Encoding, the
// body, then a handler reading the request as the exchange's handlers do
// (form fields from the query, a URL-encoded or a multipart body, header
// values, the client's address behind trusted proxies, the accepted
// codings). The server listens on 127.0.0.1 for the whole run; each input
// is sent whole by a client of its own, which then ends its sending and
// reads what comes until the server closes.
//
// The first input byte chooses how the bytes arrive (bits 0-6: chunks of
// that many bytes plus one, 0 for all at once), the rest is what the client
// sends. Besides crashes, a finding is an answer that is not an HTTP status
// line, or a server that keeps the connection open 10 s after the client
// ended its sending. The client's own calls that a signal interrupts (the
// fuzzer's timers) are taken up again: what the target reports is the
// server's doing only.
#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>

#include "foundation/FluxSerialisable.h"
#include "http/AiguilleurHttp.h"
#include "http/CompresseurHttp.h"
#include "http/MkConnexionHttp.h"
#include "http/MkServeurHttp.h"
#include "http/ReponseHttp.h"
#include "http/TraitementRequeteHttp.h"
#include "platform/BoucleMessages.h"
#include "platform/Texte.h"
#include "tools/fuzz/Fuzz.h"

namespace FuzzRequeteHttp {

// Reads what the exchange's handlers read of a request.
class TTraitementLecture : public TTraitementRequeteHttp {
 public:
  void ComposerReponse(TMkConnexionHttp& AConnexion, THttpGetFlag&, TReponseHttp& AReponse) override {
    Chaine valeurs;
    for (const char16_t* champ : {u"session", u"numeroordrecommunication", u"parametre", u"espace"}) {
      Chaine valeur;
      AConnexion.LireChampFormulaire(champ, false, valeur);
      valeurs += valeur;
    }
    Chaine hexa;
    AConnexion.LireChampFormulaire(u"nom", true, hexa);
    Chaine nomFichier;
    const std::unique_ptr<TFluxSerialisable> fichier = AConnexion.FluxChampMultipart(u"fichier", nomFichier);
    const size_t codages = AConnexion.FormatsAcceptes().Nombre();
    const auto adresse = AConnexion.AdresseClient();
    AReponse.Corps = AConnexion.ValeurEntete(u"Host") + AConnexion.TypeContenu() + AConnexion.BoundaryMultipart() +
                     Chaine(valeurs.size() % 7, u'v') + Chaine(codages % 5, u'f') + (adresse ? u"a" : u"");
    AReponse.TypeMime = u"text/plain";
  }
};

// Kept for the whole run (never freed: its loop outlives the target).
TMkServeurHttp* gServeur = nullptr;
uint16_t gPort = 0;

void Graine(const std::string& ANom, uint8_t AMorceaux, const std::string& ARequete) {
  Fuzz::Octets graine{AMorceaux};
  graine.insert(graine.end(), ARequete.begin(), ARequete.end());
  Fuzz::EcrireGraine(ANom, graine);
}

// Whether a connect interrupted by a signal (the fuzzer's timers deliver
// some) went on to connect: the kernel completes it meanwhile, and the
// socket becomes writable once it has, with its outcome in SO_ERROR. The
// server's loop runs while it waits, in case the connection waits for the
// server to accept the ones before it.
bool ConnexionAchevee(int APrise) {
  pollfd attente{APrise, POLLOUT, 0};
  int pretes = 0;
  const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (pretes == 0 || (pretes < 0 && errno == EINTR)) {
    if (std::chrono::steady_clock::now() > limite) return false;
    while (TraiterMessagePret()) {
    }
    pretes = ::poll(&attente, 1, 10);
  }
  int erreur = 0;
  socklen_t taille = sizeof(erreur);
  return pretes == 1 && ::getsockopt(APrise, SOL_SOCKET, SO_ERROR, &erreur, &taille) == 0 && erreur == 0;
}

// A client socket connected to the server, not blocking; -1 on failure.
int Connecter() {
  const int prise = ::socket(AF_INET, SOCK_STREAM, 0);
  if (prise < 0) return -1;
  sockaddr_in adresse{};
  adresse.sin_family = AF_INET;
  adresse.sin_port = htons(gPort);
  adresse.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  if (::connect(prise, reinterpret_cast<sockaddr*>(&adresse), sizeof(adresse)) != 0 &&
      (errno != EINTR || !ConnexionAchevee(prise))) {
    ::close(prise);
    return -1;
  }
  ::fcntl(prise, F_SETFL, ::fcntl(prise, F_GETFL) | O_NONBLOCK);
  return prise;
}

// Reads what waits; false once the server closed.
bool Lire(int APrise, std::string& ARecu) {
  char tampon[16384];
  for (;;) {
    const ssize_t n = ::recv(APrise, tampon, sizeof(tampon), 0);
    if (n > 0) {
      ARecu.append(tampon, static_cast<size_t>(n));
      continue;
    }
    if (n < 0 && errno == EINTR) continue;
    return n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK);
  }
}

}  // namespace FuzzRequeteHttp

namespace FuzzRequeteHttp {

void InitialiserCible() {
  gServeur = new TMkServeurHttp();
  gServeur->Adresse = u"127.0.0.1";
  gServeur->Port = u"0";
  gServeur->GestionnaireCompresseurs()->AjouterCompresseur(IPtr<ICompresseurHttp>(new TZCompresseurHttp));
  gServeur->GestionnaireCompresseurs()->FActif = true;
  gServeur->DefinirProxysDeConfiance(u"127.0.0.1");
  for (const TypeGenreRequeteHttp genre : {GRH_Get, GRH_Post})
    gServeur->Aiguilleur()->AjouterLienUrl(genre, u"/appelfonction", new TTraitementLecture);
  gServeur->Demarrer();
  gPort = gServeur->PortEcoute();
}

void EcrireGraines() {
  const std::string corps = "session=2&numeroordrecommunication=1234&parametre=%3Cp%2F%3E&espace=1&nom=6162";
  Graine("get", 0,
         "GET /appelfonction?session=2&espace=1 HTTP/1.1\r\nHost: 127.0.0.1\r\nAccept-Encoding: gzip, deflate;q=0.5\r\n"
         "X-Forwarded-For: 198.51.100.4, 127.0.0.1\r\nConnection: keep-alive\r\n\r\n");
  Graine("post", 0,
         "POST /appelfonction HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/x-www-form-urlencoded\r\n"
         "Content-Length: " + std::to_string(corps.size()) + "\r\n\r\n" + corps);
  Graine("post-morceaux", 6,
         "POST /appelfonction HTTP/1.0\r\nContent-Type: application/x-www-form-urlencoded\r\nContent-Length: " +
             std::to_string(corps.size()) + "\r\n\r\n" + corps);
  const std::string multipart =
      "--b7\r\nContent-Disposition: form-data; name=\"session\"\r\n\r\n2\r\n--b7\r\nContent-Disposition: form-data; "
      "name=\"fichier\"; filename=\"a.txt\"\r\nContent-Type: text/plain\r\n\r\nabc\r\n--b7--\r\n";
  Graine("multipart", 0,
         "POST /appelfonction HTTP/1.1\r\nContent-Type: multipart/form-data; boundary=b7\r\nContent-Length: " +
             std::to_string(multipart.size()) + "\r\n\r\n" + multipart);
  Graine("deux-requetes", 0,
         "GET /appelfonction?espace=1 HTTP/1.1\r\nConnection: keep-alive\r\n\r\nGET /nulle HTTP/1.0\r\n\r\n");
  Graine("chunked", 0, "POST /appelfonction HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n3\r\nabc\r\n0\r\n\r\n");
}

int TesterEntree(const uint8_t* AOctets, size_t ATaille) {
  if (ATaille < 1) return 0;
  const size_t morceau = (AOctets[0] & 0x7F) == 0 ? ATaille : static_cast<size_t>(AOctets[0] & 0x7F) + 1;
  const int prise = Connecter();
  if (prise < 0) Fuzz::Signaler(std::string("connexion au serveur impossible : ") + std::strerror(errno));
  std::string recu;
  bool ouverte = true;
  // The server's loop runs between the pieces, as when they come apart.
  Fuzz::Tolerer({}, [&] {
    size_t position = 1;
    while (ouverte && position < ATaille) {
      const size_t taille = std::min(morceau, ATaille - position);
      const ssize_t n = ::send(prise, AOctets + position, taille, MSG_NOSIGNAL);
      if (n > 0) position += static_cast<size_t>(n);
      else if (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR) break;
      while (TraiterMessagePret()) {
      }
      ouverte = Lire(prise, recu);
      if (n < 0) AttendreMessage(std::chrono::milliseconds(10));
    }
    ::shutdown(prise, SHUT_WR);
    const bool fermee = TraiterMessagesJusqua([&] { return !Lire(prise, recu); }, std::chrono::seconds(10));
    if (!fermee) Fuzz::Signaler("connexion encore ouverte 10 s après la fin de l'envoi du client");
  });
  ::close(prise);
  // The server forgets the connection.
  TraiterMessagesJusqua([] { return gServeur->NombreConnexions() == 0; }, std::chrono::seconds(1));
  if (!recu.empty() && recu.compare(0, 7, "HTTP/1.") != 0)
    Fuzz::Signaler("réponse sans ligne de statut : " + recu.substr(0, 40));
  return 0;
}

const Fuzz::TInscriptionCible kInscription{"requete_http", InitialiserCible, EcrireGraines, TesterEntree};

}  // namespace FuzzRequeteHttp
