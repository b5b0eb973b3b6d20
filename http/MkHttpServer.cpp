#include "http/MkHttpServer.h"

#include <algorithm>
#include <chrono>
#include <fstream>
#include <iterator>

#include "foundation/DisqueVolumeInformations.h"
#include "foundation/FluxTexte.h"
#include "http/BlackListServeurHttp.h"
#include "http/DecodageUrlHttp.h"
#include "http/JetonsAleatoires.h"
#include "http/LigneRequeteHttp.h"
#include "http/RessourcesServeurHttp.h"
#include "platform/Chaines.h"
#include "platform/CompressionZlib.h"
#include "platform/Conversions.h"
#include "platform/DatesHttp.h"
#include "platform/Exceptions.h"
#include "platform/Format.h"
#include "platform/InfosFichiers.h"
#include "platform/Minuterie.h"
#include "platform/OperationsFichiers.h"
#include "platform/SocketsTcp.h"
#include "link/IPAddress.h"

MK_DEFINIR_CLASSE(TMkHttpServer, TObject, nullptr)

namespace {

constexpr char16_t kCrLfMkHttp[] = u"\r\n";
// Between the multipart parts of an answer to several ranges.
constexpr char16_t kSeparateurPlagesMkHttp[] = u"MkHttpServer-plages-d-octets";
// A head must be complete within this many seconds.
constexpr int32_t cDelaiEnteteMkHttp = 30;

Chaine ExtensionMinusculeMkHttp(ChaineVue ANomFichier) {
  const size_t barre = ANomFichier.find_last_of(u'/');
  const size_t point = ANomFichier.find_last_of(u'.');
  if (point == ChaineVue::npos || (barre != ChaineVue::npos && point < barre)) return Chaine();
  return LowerCase(ANomFichier.substr(point + 1));
}

// The fixed 404 page: the path is never echoed.
const Chaine& Page404MkHttp() {
  static const Chaine page =
      u"<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0 Transitional//EN\">\r\n<html>\r\n<head>\r\n"
      u"<title>404 Not Found</title>\r\n</head>\r\n<body>\r\n<h1>404 Not Found</h1>\r\n"
      u"<p>The requested URL  was not found on this server.</p>\r\n</body>\r\n</html>\r\n";
  return page;
}

struct TPlageMkHttp {
  int64_t Debut;
  int64_t Fin;
};

// "bytes=a-b,c-,-n". False when malformed (the ranges are then ignored);
// ranges that start beyond the document are left out.
bool LirePlagesMkHttp(ChaineVue AValeur, int64_t ATaille, std::vector<TPlageMkHttp>& APlages) {
  APlages.clear();
  const Chaine valeur = Trim(AValeur);
  if (!CommenceParSansCasseHttp(valeur, u"bytes=")) return false;
  ChaineVue reste = ChaineVue(valeur).substr(6);
  bool une = false;
  while (!reste.empty() || !une) {
    const size_t virgule = reste.find(u',');
    const Chaine piece = Trim(reste.substr(0, virgule));
    reste = virgule == ChaineVue::npos ? ChaineVue() : reste.substr(virgule + 1);
    une = true;
    const size_t tiret = piece.find(u'-');
    if (piece.empty() || tiret == Chaine::npos) return false;
    const Chaine a = piece.substr(0, tiret);
    const Chaine b = piece.substr(tiret + 1);
    auto nombre = [](const Chaine& ATexte, int64_t& AValeur) {
      return !ATexte.empty() && ATexte.size() <= 18 &&
             std::all_of(ATexte.begin(), ATexte.end(), [](Char c) { return c >= u'0' && c <= u'9'; }) &&
             TryStrToInt64(ATexte, AValeur);
    };
    int64_t debut = 0, fin = 0;
    if (a.empty()) {
      if (!nombre(b, fin)) return false;
      if (fin > 0 && ATaille > 0) APlages.push_back({std::max<int64_t>(0, ATaille - fin), ATaille - 1});
    } else {
      if (!nombre(a, debut)) return false;
      if (b.empty()) {
        fin = ATaille - 1;
      } else if (!nombre(b, fin) || fin < debut) {
        return false;
      }
      if (debut < ATaille) APlages.push_back({debut, std::min(fin, ATaille - 1)});
    }
    if (virgule == ChaineVue::npos) break;
  }
  return true;
}

Chaine TexteHeureMkHttp(TDateTime AInstant) { return FormatDateTime(u"hh:nn:ss", AInstant); }

}  // namespace

Chaine TypeMimeMkHttp(ChaineVue ANomFichier) {
  static const struct {
    const char16_t* Extension;
    const char16_t* Type;
  } kTypes[] = {{u"htm", u"text/html"},
                {u"html", u"text/html"},
                {u"gif", u"image/gif"},
                {u"bmp", u"image/bmp"},
                {u"jpg", u"image/jpeg"},
                {u"jpeg", u"image/jpeg"},
                {u"tif", u"image/tiff"},
                {u"tiff", u"image/tiff"},
                {u"txt", u"text/plain"},
                {u"css", u"text/css"},
                {u"js", u"text/javascript"},
                {u"wav", u"audio/x-wav"},
                {u"ico", u"image/x-icon"},
                {u"wml", u"text/vnd.wap.wml"},
                {u"wbmp", u"image/vnd.wap.wbmp"},
                {u"wmlc", u"application/vnd.wap.wmlc"},
                {u"wmlscript", u"text/vnd.wap.wmlscript"},
                {u"wmlscriptc", u"application/vnd.wap.wmlscriptc"},
                {u"pdf", u"application/pdf"}};
  const Chaine extension = ExtensionMinusculeMkHttp(ANomFichier);
  for (const auto& t : kTypes)
    if (extension == t.Extension) return t.Type;
  return u"application/binary";
}

Chaine LigneJournalEvenement(const Chaine& AHeure, const Chaine& AAdresse, const Chaine& AMethode,
                             const Chaine& AChemin, int32_t AStatut, const Chaine& ASuivi) {
  return u"AjouterEvenement (\"" + AHeure + u"\", " + TBlackListServeurHttp::ChaineScript(AAdresse) + u", " +
         TBlackListServeurHttp::ChaineScript(AMethode) + u", " +
         StringReplace(TBlackListServeurHttp::ChaineScript(AChemin), u"/", u"\\\\", true, false) + u", \"" +
         IntToStr(AStatut) + u"\", " + (ASuivi.empty() ? Chaine(u"\"\", \"\", \"\", \"\"") : ASuivi) + u");";
}

// --- TMkHttpServer ---

TMkHttpServer::TMkHttpServer() {
  FMinuterie = std::make_unique<TMinuterie>(std::chrono::milliseconds(1000), [this]() { VerifierDelais(); });
  ClientClass = [](TMkHttpServer* AServeur, std::unique_ptr<TSocketClientTcp> ASocket) {
    return std::make_shared<TMkHttpConnection>(AServeur, std::move(ASocket));
  };
}

TMkHttpServer::~TMkHttpServer() { Stop(); }

uint16_t TMkHttpServer::PortEcoute() const { return FEcoute ? FEcoute->Port() : 0; }

void TMkHttpServer::Start() {
  if (FActif) return;
  uint32_t adresse = 0;
  if (!Trim(Addr).empty()) {
    const std::optional<TIPAddress> lue = TIPAddress::Parse(Addr);
    if (!lue) throw EConvertError(Format(LoadResString(rsHttpPortOccupe), {0, Addr, Chaine(u"adresse incorrecte")}));
    adresse = static_cast<uint32_t>(lue->GetAddressBytes());
  }
  int32_t port = 0;
  if (!TryStrToInt(Trim(Port), port) || port < 0 || port > 65535)
    throw EConvertError(Format(LoadResString(rsHttpPortIncorrect), {Port}));
  auto ecoute = std::make_unique<TSocketServeurTcp>();
  try {
    ecoute->Ouvrir(adresse, static_cast<uint16_t>(port));
  } catch (const ESocketError& e) {
    throw ESocketError(e.Code(), Format(LoadResString(rsHttpPortOccupe), {port, Addr, e.Message()}));
  }
  ecoute->OnAcceptation = [this](std::unique_ptr<TSocketClientTcp> ASocket) { Accepter(std::move(ASocket)); };
  FEcoute = std::move(ecoute);
  FActif = true;
  FMinuterie->SetActif(true);
}

void TMkHttpServer::Stop() {
  FMinuterie->SetActif(false);
  if (FEcoute) FEcoute->Fermer();
  FEcoute.reset();
  FActif = false;
  std::vector<std::shared_ptr<TMkHttpConnection>> clients;
  for (const auto& [cle, client] : FClients) clients.push_back(client);
  for (const auto& client : clients) client->Fermer();
  FClients.clear();
}

void TMkHttpServer::Accepter(std::unique_ptr<TSocketClientTcp> ASocket) {
  std::shared_ptr<TMkHttpConnection> client = ClientClass(this, std::move(ASocket));
  client->CompressionAutorisee = deflate;
  client->SuiviConnexion = SuiviConnexion;
  FClients.emplace(client.get(), client);
  client->Demarrer();
}

void TMkHttpServer::RetirerClient(TMkHttpConnection& AClient) { FClients.erase(&AClient); }

void TMkHttpServer::VerifierDelais() {
  const TDateTime maintenant = Now();
  std::vector<std::shared_ptr<TMkHttpConnection>> expirees;
  for (const auto& [cle, client] : FClients)
    if (client->DelaiDepasse(maintenant)) expirees.push_back(client);
  for (const auto& client : expirees) client->Fermer();
}

// --- TMkHttpConnection ---

TMkHttpConnection::TMkHttpConnection(TMkHttpServer* AServeur, std::unique_ptr<TSocketClientTcp> ASocket)
    : TConnexionTcp(std::move(ASocket)), FServeur(AServeur) {
  FDateActivite = Now();
  SetLongueurMaxLigne(8192);
}

TMkHttpConnection::~TMkHttpConnection() = default;

void TMkHttpConnection::SurFermeture() { FServeur->RetirerClient(*this); }

Chaine TMkHttpConnection::PeerAddr() const { return TIPAddress::EnChaine(static_cast<int32_t>(AdresseDistante())); }

void TMkHttpConnection::ViderRequete() {
  Method.clear();
  Version = u"HTTP/1.0";
  Path = u"/";
  Params.clear();
  RequestHeader.clear();
  RequestContentLength = 0;
  ContentLengthPresent = false;
  RequestAcceptEncoding.clear();
  RequestUserAgent.clear();
  RequestHost.clear();
  RequestRangeValue.clear();
  KeepAlive = false;
  Document.clear();
  DocumentInside = false;
  DocumentHeaderExtra.clear();
  FDonneesAcceptees = false;
  FFermerApresEnvoi = false;
}

void TMkHttpConnection::SurLigne(const std::string& ALigne) {
  FDateActivite = Now();
  if (!FEnteteEnCours) {
    if (ALigne.empty()) return;
    ViderRequete();
    LireLigneRequete(OctetsEnChaineHttp(ALigne));
    FEnteteEnCours = true;
    return;
  }
  if (!ALigne.empty()) {
    if (RequestHeader.size() >= 100) {
      Fermer();
      return;
    }
    LireLigneEntete(OctetsEnChaineHttp(ALigne));
    return;
  }
  FEnteteEnCours = false;
  // One request at a time: the next one's bytes wait until this one is
  // answered.
  Suspendre();
  ProcessRequest();
}

void TMkHttpConnection::SurLigneTropLongue() { Fermer(); }

void TMkHttpConnection::LireLigneRequete(const Chaine& ALigne) {
  Chaine cible;
  DecouperLigneRequeteHttp(ALigne, Method, cible, Version);
  const size_t interrogation = cible.find(u'?');
  Path = cible.substr(0, interrogation);
  Params = interrogation == Chaine::npos ? Chaine() : cible.substr(interrogation + 1);
  KeepAlive = Version == u"HTTP/1.1";
}

void TMkHttpConnection::LireLigneEntete(const Chaine& ALigne) {
  RequestHeader.push_back(ALigne);
  const size_t deuxPoints = ALigne.find(u':');
  if (deuxPoints == Chaine::npos) return;
  const Chaine valeur = Trim(ChaineVue(ALigne).substr(deuxPoints + 1));
  if (CommenceParSansCasseHttp(ALigne, u"content-length:")) {
    int64_t longueur = 0;
    const bool lu = !valeur.empty() && valeur.size() <= 18 &&
                    std::all_of(valeur.begin(), valeur.end(), [](Char c) { return c >= u'0' && c <= u'9'; }) &&
                    TryStrToInt64(valeur, longueur);
    // A length that does not read, or two that differ, would make the body
    // end where another reader would not: such a request is never kept.
    if (!lu || (ContentLengthPresent && longueur != RequestContentLength)) {
      FFermerApresEnvoi = true;
      longueur = 0;
    }
    RequestContentLength = longueur;
    ContentLengthPresent = lu;
  } else if (CommenceParSansCasseHttp(ALigne, u"Accept-Encoding:")) {
    RequestAcceptEncoding = valeur;
  } else if (CommenceParSansCasseHttp(ALigne, u"User-Agent:")) {
    RequestUserAgent = valeur;
  } else if (CommenceParSansCasseHttp(ALigne, u"Host:")) {
    RequestHost = valeur;
  } else if (CommenceParSansCasseHttp(ALigne, u"Range:")) {
    RequestRangeValue = valeur;
  } else if (CommenceParSansCasseHttp(ALigne, u"Connection:")) {
    if (SameText(valeur, u"keep-alive"))
      KeepAlive = true;
    else if (SameText(valeur, u"close"))
      KeepAlive = false;
  } else if (CommenceParSansCasseHttp(ALigne, u"Transfer-Encoding:")) {
    // Chunked bodies are not read: their bytes must not be taken for
    // requests.
    FFermerApresEnvoi = true;
  }
}

Chaine TMkHttpConnection::ValeurEntete(ChaineVue ANom) const {
  for (const Chaine& ligne : RequestHeader) {
    const size_t deuxPoints = ligne.find(u':');
    if (deuxPoints != ANom.size() || !SameText(ChaineVue(ligne).substr(0, deuxPoints), ANom)) continue;
    return Trim(ChaineVue(ligne).substr(deuxPoints + 1));
  }
  return Chaine();
}

Chaine TMkHttpConnection::KeepAliveLines() const {
  if (!KeepAlive || FFermerApresEnvoi) return u"Connection: Close\r\n";
  return u"Connection: Keep-Alive\r\nKeep-Alive: timeout=" + IntToStr(FServeur->KeepAliveTimeSec) +
         u", max=" + IntToStr(std::max(0, FServeur->MaxRequestsKeepAlive - NombreRequetes)) + u"\r\n";
}

bool TMkHttpConnection::AuthentificationValide() {
  if (FServeur->AuthTypes == TypeAuthentificationHttp::AuthHttpAucune) return true;
  return FServeur->OnAuthentifier && FServeur->OnAuthentifier(FServeur, *this);
}

void TMkHttpConnection::ProcessRequest() {
  ++NombreRequetes;
  if (NombreRequetes >= FServeur->MaxRequestsKeepAlive) KeepAlive = false;
  if (Path.empty()) Path = u"/";
  // The file the path names: percent escapes decoded, both slashes one.
  Chaine relatif = DecoderUrlHttp(Path);
  std::replace(relatif.begin(), relatif.end(), u'\\', u'/');
  if (!relatif.empty() && relatif.back() == u'/') relatif += FServeur->DefaultDoc;
  Chaine racine = FServeur->DocDir;
  std::replace(racine.begin(), racine.end(), u'\\', u'/');
  while (!racine.empty() && racine.back() == u'/') racine.pop_back();
  Document = racine + relatif;
  DocumentInside = !racine.empty() && Document.size() > racine.size() && Document[racine.size()] == u'/';
  Statut = 404;
  // Whatever could climb out of the document folder, or name a hidden file,
  // never reaches the file system.
  if (relatif.find(u"..") != Chaine::npos || CommenceParSansCasseHttp(relatif, u"/.") || CommenceParSansCasseHttp(relatif, u"//") ||
      relatif.find(u'\0') != Chaine::npos || relatif.empty() || relatif.front() != u'/') {
    CloseDelayed();
    Answer404();
    return;
  }
  // A body sent with another method than POST is never read: it must not
  // be taken for the next request.
  if (Method != u"POST" && RequestContentLength != 0) CloseDelayed();
  if (Method == u"GET") {
    ProcessGet();
  } else if (Method == u"POST") {
    ProcessPost();
  } else if (Method == u"HEAD") {
    Answer501();
    JournaliserEvenement();
  } else {
    bool gere = false;
    if (FServeur->OnUnknownRequestMethod) FServeur->OnUnknownRequestMethod(FServeur, *this, gere);
    if (!gere) {
      if (!KeepAlive) CloseDelayed();
      Answer501();
      JournaliserEvenement();
    }
  }
}

void TMkHttpConnection::ProcessGet() {
  const Chaine extension = ExtensionMinusculeMkHttp(Document);
  if (extension == u"js" || extension == u"css" || extension == u"png") {
    for (const Chaine& ligne : RequestHeader)
      if (ligne.find(u"If-Modified-Since:") != Chaine::npos) {
        RepondreNonModifie();
        JournaliserEvenement();
        return;
      }
  }
  THttpGetFlag drapeau = hgSendDoc;
  if (!AuthentificationValide()) drapeau = hg401;
  if (drapeau == hgSendDoc && FServeur->OnGetDocument) FServeur->OnGetDocument(FServeur, *this, drapeau);
  if (drapeau == hgWillSendMySelf) return;
  if (drapeau != hgSendDoc) {
    RepondreSelonDrapeau(drapeau);
    return;
  }
  TInfosEntree infos;
  if (!DocumentInside) {
    Answer403();
    JournaliserEvenement();
  } else if (!LireInfosEntree(Document, infos) || infos.EstRepertoire) {
    Answer404();
  } else {
    SendDocument();
  }
}

void TMkHttpConnection::ProcessPost() {
  THttpGetFlag drapeau = hg404;
  if (!AuthentificationValide())
    drapeau = hg401;
  else if (FServeur->OnPostDocument)
    FServeur->OnPostDocument(FServeur, *this, drapeau);
  if (drapeau == hgWillSendMySelf) return;
  if (drapeau == hgAcceptData) {
    FDonneesAcceptees = true;
    PasserEnModeBrut();
    Reprendre();
    return;
  }
  if (RequestContentLength != 0) CloseDelayed();
  RepondreSelonDrapeau(drapeau);
}

void TMkHttpConnection::RepondreSelonDrapeau(THttpGetFlag AFlags) {
  if (AFlags == hg403) {
    Answer403();
    JournaliserEvenement();
  } else if (AFlags == hg401) {
    Answer401();
    JournaliserEvenement();
  } else {
    Answer404();
  }
}

void TMkHttpConnection::SurDonnees() {
  FDateActivite = Now();
  if (!FDonneesAcceptees) return;
  if (FServeur->OnPostedData) {
    FServeur->OnPostedData(FServeur, *this, 0);
    return;
  }
  // Nobody takes the body: it is read and dropped.
  char tampon[512];
  while (Recevoir(tampon, sizeof tampon) > 0) {
  }
}

void TMkHttpConnection::LineMode() {
  FDonneesAcceptees = false;
  PasserEnModeLigne();
}

bool TMkHttpConnection::DelaiDepasse(TDateTime AMaintenant) const {
  if (EnvoiEnCours()) return false;
  const bool entreRequetes = !FEnteteEnCours && !FDonneesAcceptees;
  const int32_t delai = entreRequetes ? FServeur->KeepAliveTimeSec : cDelaiEnteteMkHttp;
  return (AMaintenant - FDateActivite) * 86400.0 > delai;
}

void TMkHttpConnection::CloseDelayed() { FFermerApresEnvoi = true; }

void TMkHttpConnection::SendHeaderAndBody(const std::string& AEntete, const std::string& ACorps) {
  Envoyer(AEntete);
  if (!ACorps.empty()) Envoyer(ACorps);
  AnswerSent();
}

void TMkHttpConnection::AnswerSent() {
  FDateActivite = Now();
  if (!Ouverte()) return;
  if (FFermerApresEnvoi || !KeepAlive) {
    FermerApresEnvoi();
    return;
  }
  if (FDonneesAcceptees) LineMode();
  if (!EnvoiEnCours()) Reprendre();
}

void TMkHttpConnection::SurEnvoiTermine() {
  if (Suspendue() && !FDonneesAcceptees && !FEnteteEnCours) Reprendre();
}

void TMkHttpConnection::Answer404() {
  const std::string corps = VersUtf8(Page404MkHttp());
  const Chaine entete = u"HTTP/1.0 404 Not Found\r\nContent-Type: text/html\r\nContent-Length: " +
                        IntToStr(static_cast<int64_t>(corps.size())) + u"\r\n\r\n";
  SendHeaderAndBody(VersUtf8(entete), corps);
}

void TMkHttpConnection::Answer403() {
  Statut = 403;
  const std::string corps = VersUtf8(
      u"<HTML><HEAD><TITLE>403 Forbidden</TITLE></HEAD><BODY><H1>403 Forbidden</H1>The requested URL " +
      FluxTexte::EchapperHtml(Path, true) + u" is Forbidden on this server.<P></BODY></HTML>\r\n");
  const Chaine entete = Version + u" 403 Forbidden\r\nContent-Type: text/html\r\nContent-Length: " +
                        IntToStr(static_cast<int64_t>(corps.size())) + u"\r\n\r\n";
  SendHeaderAndBody(VersUtf8(entete), corps);
}

void TMkHttpConnection::Answer401() {
  Statut = 401;
  Chaine defi;
  if (FServeur->AuthTypes == TypeAuthentificationHttp::AuthHttpDigest) {
    static constexpr const char16_t* kQop[] = {u"auth", u"auth-int", u"auth,auth-int"};
    const Chaine nonce = TirerJetonHexa();
    defi = u"WWW-Authenticate: Digest realm=\"" + FServeur->AuthRealm + u"\", qop=\"" +
           kQop[std::min<uint8_t>(FServeur->AuthDigestMethod, 2)] + u"\", nonce=\"" + nonce + u"\", opaque=\"" +
           TirerJetonAlphanumerique(34) + u"\"\r\n";
  }
  defi += u"WWW-Authenticate: Basic realm=\"" + FServeur->AuthRealm + u"\"\r\n";
  const std::string corps = VersUtf8(
      u"<HTML><HEAD><TITLE>401 Unauthorized</TITLE></HEAD><BODY><H1>401 Unauthorized</H1>The requested URL " +
      FluxTexte::EchapperHtml(Path, true) + u" is Unauthorized on this server.<P></BODY></HTML>\r\n");
  const Chaine entete = Version + u" 401 Unauthorized\r\n" + defi + u"Content-Type: text/html\r\nContent-Length: " +
                        IntToStr(static_cast<int64_t>(corps.size())) + u"\r\n\r\n";
  SendHeaderAndBody(VersUtf8(entete), corps);
}

void TMkHttpConnection::Answer501() {
  Statut = 501;
  const std::string corps = "501 Unimplemented";
  const Chaine entete = Version + u" 501 Unimplemented\r\nContent-Type: text/plain\r\nContent-Length: " +
                        IntToStr(static_cast<int64_t>(corps.size())) + u"\r\n\r\n";
  SendHeaderAndBody(VersUtf8(entete), corps);
}

void TMkHttpConnection::RepondreNonModifie() {
  Statut = 304;
  SendHeaderAndBody(VersUtf8(Version + u" 304 Not Modified\r\nConnection: Keep-Alive\r\n\r\n"), std::string());
}

void TMkHttpConnection::SendDocument() {
  Statut = 200;
  const bool compresse = CompressionAutorisee && RequestAcceptEncoding.find(u"deflate") != Chaine::npos &&
                         RequestUserAgent.find(u"MSIE 6.0") == Chaine::npos;
  const Chaine type = TypeMimeMkHttp(Document);
  TInfosEntree infos;
  LireInfosEntree(Document, infos);
  std::ifstream fichier(VersUtf8(Document), std::ios::binary);
  if (!fichier) {
    Statut = 404;
    if (!KeepAlive) CloseDelayed();
    Answer404();
    return;
  }
  std::string document((std::istreambuf_iterator<char>(fichier)), std::istreambuf_iterator<char>());
  if (compresse) {
    const std::vector<uint8_t> deflate = CompresserDeflateBrut(document.data(), document.size());
    document.assign(deflate.begin(), deflate.end());
  }
  const int64_t taille = static_cast<int64_t>(document.size());
  std::vector<TPlageMkHttp> plages;
  const bool avecPlages = !RequestRangeValue.empty() && LirePlagesMkHttp(RequestRangeValue, taille, plages);
  if (avecPlages && plages.empty()) {
    Statut = 416;
    if (!KeepAlive) CloseDelayed();
    const Chaine entete = Version + u" 416 Requested Range Not Satisfiable\r\nContent-Range: bytes */" +
                          IntToStr(taille) + u"\r\nContent-Length: 0\r\n" + KeepAliveLines() + u"\r\n";
    SendHeaderAndBody(VersUtf8(entete), std::string());
    return;
  }
  std::string corps;
  Chaine lignes;
  if (!avecPlages) {
    corps = std::move(document);
    lignes = Version + u" 200 OK\r\nContent-Type: " + type + u"\r\nContent-Length: " +
             IntToStr(static_cast<int64_t>(corps.size())) + u"\r\nAccept-Ranges: bytes\r\n";
  } else if (plages.size() == 1) {
    Statut = 206;
    const TPlageMkHttp& p = plages.front();
    corps = document.substr(static_cast<size_t>(p.Debut), static_cast<size_t>(p.Fin - p.Debut + 1));
    lignes = Version + u" 206 Partial Content\r\nContent-Type: " + type + u"\r\nContent-Length: " +
             IntToStr(static_cast<int64_t>(corps.size())) + u"\r\nContent-Range: bytes " + IntToStr(p.Debut) + u"-" +
             IntToStr(p.Fin) + u"/" + IntToStr(taille) + u"\r\n";
  } else {
    Statut = 206;
    const std::string separateur = VersUtf8(kSeparateurPlagesMkHttp);
    for (const TPlageMkHttp& p : plages) {
      corps += "--" + separateur + "\r\nContent-Type: " + VersUtf8(type) + "\r\nContent-Range: bytes " +
               std::to_string(p.Debut) + "-" + std::to_string(p.Fin) + "/" + std::to_string(taille) + "\r\n\r\n";
      corps.append(document, static_cast<size_t>(p.Debut), static_cast<size_t>(p.Fin - p.Debut + 1));
      corps += "\r\n";
    }
    corps += "--" + separateur + "--\r\n";
    lignes = Version + u" 206 Partial Content\r\nContent-Type: multipart/byteranges; boundary=" +
             Chaine(kSeparateurPlagesMkHttp) + u"\r\nContent-Length: " + IntToStr(static_cast<int64_t>(corps.size())) +
             u"\r\n";
  }
  if (compresse) lignes += u"Content-Encoding: deflate\r\n";
  // Dates go out in Greenwich time, as the protocol means them.
  if (infos.DerniereEcriture != 0) lignes += u"Last-Modified: " + DateHttp(infos.DerniereEcriture) + kCrLfMkHttp;
  lignes += DocumentHeaderExtra;
  lignes += KeepAliveLines();
  lignes += u"Expires: " + DateHttp(IncMonth(Date(), 24)) + kCrLfMkHttp;
  lignes += kCrLfMkHttp;
  SendHeaderAndBody(VersUtf8(lignes), corps);
}

void TMkHttpConnection::JournaliserEvenement() {
  const Chaine dossier = DisqueVolumeInformations::RepertoireApplication() + u"journaux/evenements/";
  CreerRepertoires(dossier);
  const TDateTime maintenant = Now();
  const std::string nom = VersUtf8(dossier + FormatDateTime(u"yyyy-mm-dd", maintenant) + u".log");
  const Chaine ligne = u"<SCRIPT>" + LigneJournalEvenement(TexteHeureMkHttp(maintenant), PeerAddr(), Method, Path,
                                                           Statut, SuiviConnexion) +
                       u"</SCRIPT>\r\n";
  SuiviConnexion.clear();
  TInfosEntree infos;
  const bool nouveau = !LireInfosEntree(DepuisUtf8(nom), infos);
  std::ofstream fichier(nom, std::ios::binary | std::ios::app);
  // A journal that cannot be written never stops an answer.
  if (!fichier) return;
  if (nouveau) fichier << PageEvenementsMkHttp() << "\r\n";
  fichier << VersUtf8(ligne);
}
