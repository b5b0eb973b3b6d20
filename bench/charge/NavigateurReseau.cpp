#include "bench/charge/NavigateurReseau.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "platform/Chaines.h"
#include "platform/Conversions.h"
#include "web/CryptageInternet.h"

namespace ChargeSessions {

namespace {

// What the browser client sends as its cipher mode: the light form.
constexpr char16_t kCryptage[] = u"HEXA";
// A call the program does not answer in this time counts as failed.
constexpr int kDelaiSecondes = 30;

// The form encoding of a field's UTF-8 bytes, as a browser posts a form.
void AjouterEncode(std::string& ASortie, std::string_view AValeur) {
  static constexpr char kHexa[] = "0123456789ABCDEF";
  for (const unsigned char c : AValeur) {
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
        c == '.' || c == '~') {
      ASortie += static_cast<char>(c);
    } else if (c == ' ') {
      ASortie += '+';
    } else {
      ASortie += '%';
      ASortie += kHexa[c >> 4];
      ASortie += kHexa[c & 15];
    }
  }
}

void AjouterChamp(std::string& ACorps, const char* ANom, ChaineVue AValeur) {
  if (!ACorps.empty()) ACorps += '&';
  ACorps += ANom;
  ACorps += '=';
  AjouterEncode(ACorps, VersUtf8(AValeur));
}

// The L of the first element named ANoeud in AXml (the challenge of
// "Identification"); empty when there is none.
Chaine AttributL(const Chaine& AXml, ChaineVue ANoeud) {
  const Chaine debut = u"<" + Chaine(ANoeud);
  const size_t element = AXml.find(debut);
  if (element == Chaine::npos) return Chaine();
  const size_t fin = AXml.find(u'>', element);
  const size_t attribut = AXml.find(u" L=\"", element);
  if (attribut == Chaine::npos || attribut > fin) return Chaine();
  const size_t valeur = attribut + 4;
  return AXml.substr(valeur, AXml.find(u'"', valeur) - valeur);
}

// The text of the first element named ANoeud in AXml.
Chaine Texte(const Chaine& AXml, ChaineVue ANoeud) {
  const size_t element = AXml.find(u"<" + Chaine(ANoeud));
  if (element == Chaine::npos) return Chaine();
  const size_t debut = AXml.find(u'>', element);
  if (debut == Chaine::npos) return Chaine();
  return AXml.substr(debut + 1, AXml.find(u'<', debut) - debut - 1);
}

class TSocket {
 public:
  TSocket() : FDescripteur(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {}
  ~TSocket() {
    if (FDescripteur >= 0) ::close(FDescripteur);
  }
  TSocket(const TSocket&) = delete;
  TSocket& operator=(const TSocket&) = delete;
  int Descripteur() const { return FDescripteur; }

 private:
  int FDescripteur;
};

std::string Erreur(const char* AEtape) { return std::string(AEtape) + " : " + std::strerror(errno); }

}  // namespace

TNavigateurReseau::TNavigateurReseau(const std::string& AAdresse, uint16_t APort, int32_t AEspace)
    : FAdresse(AAdresse), FPort(APort), FEspace(AEspace) {}

bool TNavigateurReseau::Poster(const std::string& AChemin, const std::string& ACorps, int32_t& AStatut,
                               std::string& ACorpsReponse, std::string& AEchec) const {
  AStatut = 0;
  TSocket socket;
  if (socket.Descripteur() < 0) {
    AEchec = Erreur("socket");
    return false;
  }
  const timeval delai{kDelaiSecondes, 0};
  ::setsockopt(socket.Descripteur(), SOL_SOCKET, SO_RCVTIMEO, &delai, sizeof delai);
  ::setsockopt(socket.Descripteur(), SOL_SOCKET, SO_SNDTIMEO, &delai, sizeof delai);
  const int un = 1;
  ::setsockopt(socket.Descripteur(), IPPROTO_TCP, TCP_NODELAY, &un, sizeof un);
  sockaddr_in locale{};
  locale.sin_family = AF_INET;
  if (::inet_pton(AF_INET, FAdresse.c_str(), &locale.sin_addr) != 1) {
    AEchec = "adresse locale illisible : " + FAdresse;
    return false;
  }
  if (::bind(socket.Descripteur(), reinterpret_cast<const sockaddr*>(&locale), sizeof locale) != 0) {
    AEchec = Erreur("bind");
    return false;
  }
  sockaddr_in serveur{};
  serveur.sin_family = AF_INET;
  serveur.sin_port = htons(FPort);
  serveur.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  if (::connect(socket.Descripteur(), reinterpret_cast<const sockaddr*>(&serveur), sizeof serveur) != 0) {
    AEchec = Erreur("connect");
    return false;
  }
  // An HTTP/1.1 request without a Connection header, as the browser's
  // library sends it: the program answers it and closes.
  std::string requete = "POST " + AChemin + " HTTP/1.1\r\nHost: 127.0.0.1:" + std::to_string(FPort) +
                        "\r\nAccept-Encoding: identity\r\nContent-Length: " + std::to_string(ACorps.size()) +
                        "\r\nContent-Type: application/x-www-form-urlencoded\r\n\r\n";
  requete += ACorps;
  for (size_t envoye = 0; envoye < requete.size();) {
    const ssize_t n = ::send(socket.Descripteur(), requete.data() + envoye, requete.size() - envoye, MSG_NOSIGNAL);
    if (n <= 0) {
      AEchec = Erreur("send");
      return false;
    }
    envoye += static_cast<size_t>(n);
  }
  std::string reponse;
  reponse.reserve(64 * 1024);
  char tampon[65536];
  for (;;) {
    const ssize_t n = ::recv(socket.Descripteur(), tampon, sizeof tampon, 0);
    if (n == 0) break;
    if (n < 0) {
      if (errno == EINTR) continue;
      AEchec = Erreur("recv");
      return false;
    }
    reponse.append(tampon, static_cast<size_t>(n));
  }
  const size_t finEntete = reponse.find("\r\n\r\n");
  if (reponse.compare(0, 9, "HTTP/1.1 ") != 0 || finEntete == std::string::npos) {
    AEchec = "réponse HTTP illisible (" + std::to_string(reponse.size()) + " octets)";
    return false;
  }
  AStatut = std::atoi(reponse.c_str() + 9);
  ACorpsReponse = reponse.substr(finEntete + 4);
  // A body shorter than its declared length was cut.
  const size_t longueur = reponse.find("\r\nContent-Length: ");
  if (longueur != std::string::npos && longueur < finEntete &&
      static_cast<size_t>(std::atoll(reponse.c_str() + longueur + 18)) != ACorpsReponse.size()) {
    AEchec = "corps tronqué";
    return false;
  }
  return true;
}

TAppel TNavigateurReseau::Appeler(const Chaine& AFonction, const Chaine& AXml) {
  TAppel appel;
  const Chaine ordre = CrypterSelonGenreCryptage(UIntToStr(FOrdre + 1), FCle, false, GenreCryptage_AES);
  std::string corps;
  AjouterChamp(corps, "espace", IntToStr(FEspace));
  AjouterChamp(corps, "session", UIntToStr(FSession));
  AjouterChamp(corps, "numeroordrecommunication", ordre);
  AjouterChamp(corps, "nomdefonction", AFonction);
  AjouterChamp(corps, "parametre", CrypterSelonGenreCryptage(AXml, FCle, false, GenreCryptage_Leger));
  AjouterChamp(corps, "cryptage", kCryptage);
  char session[16];
  std::snprintf(session, sizeof session, "%05u", FSession);
  const std::string chemin = "/appelfonctionz" + std::string(session) + "n" + VersUtf8(ordre) + "y";
  std::string brut;
  if (!Poster(chemin, corps, appel.Statut, brut, appel.Echec)) return appel;
  if (appel.Statut != 200) {
    appel.Echec = "statut " + std::to_string(appel.Statut);
    return appel;
  }
  // The frame: "session__order&&body", the body closed by "__".
  const Chaine reponse = DepuisUtf8(brut);
  const size_t separateur = reponse.find(u"__");
  const size_t esperluettes = reponse.find(u"&&");
  if (separateur == Chaine::npos || esperluettes == Chaine::npos || esperluettes < separateur ||
      reponse.size() < esperluettes + 4) {
    appel.Echec = "réponse sans trame";
    return appel;
  }
  appel.Session = static_cast<uint32_t>(StrToIntDef(reponse.substr(0, separateur), 0));
  if (appel.Session == 0) {
    appel.Echec = "réponse d'erreur : " + VersUtf8(TCryptageInternet::TryFluxClientLegerVersServeur(
                                              reponse.substr(esperluettes + 2), Chaine()));
    return appel;
  }
  if (FSession != 0 && appel.Session != FSession) {
    appel.Echec = "réponse d'une autre session";
    return appel;
  }
  const Chaine suivant = DecrypterSelonGenreCryptage(reponse.substr(separateur + 2, esperluettes - separateur - 2),
                                                     FCle, false, GenreCryptage_AES);
  FSession = appel.Session;
  FOrdre = static_cast<uint32_t>(StrToIntDef(suivant.substr(0, suivant.find(u"__")), 0));
  appel.Corps = TCryptageInternet::TryFluxClientLegerVersServeur(
      ChaineVue(reponse).substr(esperluettes + 2, reponse.size() - esperluettes - 4), FCle);
  if (appel.Corps.empty()) appel.Echec = "corps indéchiffrable";
  return appel;
}

Chaine TNavigateurReseau::Connecter(const Chaine& ALogin, const Chaine& AMotDePasse, std::string& AEchec) {
  const TAppel parametres = Appeler(
      u"FonctionParametres", u"<FonctionParametres><Espace G=\"" + IntToStr(FEspace) + u"\"/></FonctionParametres>");
  if (!parametres.Echec.empty()) {
    AEchec = "FonctionParametres : " + parametres.Echec;
    return Chaine();
  }
  const TAppel identification =
      Appeler(u"Identification", u"<Identification><Identifiant T=\"3\">" + ALogin + u"</Identifiant></Identification>");
  if (!identification.Echec.empty()) {
    AEchec = "Identification : " + identification.Echec;
    return Chaine();
  }
  // The challenge comes in the AES form under the lower-cased password,
  // the server's random character after each of its own.
  const Chaine cle = AnsiLowerCase(AMotDePasse);
  const Chaine texte = TCryptageInternet::TryFluxDecrypteString(AttributL(identification.Corps, u"Challenge"), cle);
  const Chaine avant = texte.substr(0, texte.find(u"__"));
  Chaine challenge;
  for (size_t i = 0; i < avant.size(); i += 2) challenge += avant[i];
  const TAppel authentification =
      Appeler(u"Authentification", u"<Authentification><Challenge T=\"3\">" +
                                       TCryptageInternet::FluxCrypteString(challenge, cle) +
                                       u"</Challenge></Authentification>");
  if (!authentification.Echec.empty()) {
    AEchec = "Authentification : " + authentification.Echec;
    return Chaine();
  }
  const Chaine cleChiffree = Texte(authentification.Corps, u"Cle");
  if (cleChiffree.empty() || authentification.Corps.find(u"<Acces") != Chaine::npos) {
    AEchec = "connexion refusée : " + VersUtf8(authentification.Corps.substr(0, 200));
    return Chaine();
  }
  const Chaine session = DecrypterSelonGenreCryptage(cleChiffree, cle, false, GenreCryptage_AES);
  FCle = session.substr(0, session.find(u"__"));
  return authentification.Corps;
}

}  // namespace ChargeSessions
