#include "http/MkHttpServer.h"

#include <algorithm>
#include <chrono>
#include <limits>
#include <vector>

#include "foundation/DisqueVolumeInformations.h"
#include "foundation/FluxTexte.h"
#include "http/BlackListServeurHttp.h"
#include "http/DecodageUrlHttp.h"
#include "http/JetonsAleatoires.h"
#include "http/LigneRequeteHttp.h"
#include "http/PlaceConnexionsHttp.h"
#include "http/RessourcesServeurHttp.h"
#include "platform/Chaines.h"
#include "platform/CompressionZlib.h"
#include "platform/Conversions.h"
#include "platform/DatesHttp.h"
#include "platform/Exceptions.h"
#include "platform/Format.h"
#include "platform/FluxFichierSousRacine.h"
#include "platform/Minuterie.h"
#include "platform/SocketsTcp.h"
#include "link/IPAddress.h"
#include "shell/JournalHttpCommun.h"

MK_DEFINIR_CLASSE(TMkHttpServer, TObject, nullptr)

namespace {

constexpr char16_t kCrLfMkHttp[] = u"\r\n";
// Between the multipart parts of an answer to several ranges.
constexpr char16_t kSeparateurPlagesMkHttp[] = u"MkHttpServer-plages-d-octets";
// More ranges than this, once merged, are answered with the whole document:
// parts cost their headers, and a client has no use for so many.
constexpr size_t cPlagesMaxMkHttp = 16;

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

// "bytes=a-b,c-,-n". False when malformed, or when more than
// cPlagesMaxMkHttp ranges remain once merged: the ranges are then ignored.
// Ranges that start beyond the document are left out; the others are sorted
// and those that overlap or touch become one, so that no byte is sent
// twice whatever the client asks.
bool LirePlagesMkHttp(ChaineVue AValeur, int64_t ATaille, std::vector<TPlageMkHttp>& APlages) {
  APlages.clear();
  const Chaine valeur = Trim(AValeur);
  if (!CommenceParSansCasseHttp(valeur, u"bytes=")) return false;
  ChaineVue reste = ChaineVue(valeur).substr(6);
  for (;;) {
    const size_t virgule = reste.find(u',');
    const Chaine piece = Trim(reste.substr(0, virgule));
    reste = virgule == ChaineVue::npos ? ChaineVue() : reste.substr(virgule + 1);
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
    if (virgule == ChaineVue::npos || reste.empty()) break;
  }
  std::sort(APlages.begin(), APlages.end(),
            [](const TPlageMkHttp& A, const TPlageMkHttp& B) { return A.Debut < B.Debut; });
  size_t gardees = 0;
  for (const TPlageMkHttp& p : APlages) {
    if (gardees > 0 && p.Debut <= APlages[gardees - 1].Fin + 1)
      APlages[gardees - 1].Fin = std::max(APlages[gardees - 1].Fin, p.Fin);
    else
      APlages[gardees++] = p;
  }
  APlages.resize(gardees);
  if (APlages.size() > cPlagesMaxMkHttp) {
    APlages.clear();
    return false;
  }
  return true;
}

// The reason phrase of a refusal's status line.
const char16_t* RaisonRefusMkHttp(int32_t AStatut) {
  switch (AStatut) {
    case 413: return u"Request Entity Too Large";
    case 501: return u"Unimplemented";
    case 503: return u"Service Unavailable";
    case 505: return u"HTTP Version Not Supported";
    default: return u"Bad Request";
  }
}

// The default event lines: one page a day, the events page first, then a
// script element per line. Through the program's journals, so that a day's
// file is bounded as theirs are.
class TJournalEvenementsMkHttp : public TJournalHttpCommun {
 public:
  explicit TJournalEvenementsMkHttp(const Chaine& AChemin)
      : TJournalHttpCommun(u"EvenementsMkHttp", Chaine(), false, 0, AChemin) {}
  Chaine GetEntete() override { return DepuisUtf8(PageEvenementsMkHttp()) + kCrLfMkHttp; }
  Chaine GetTypeMime() override { return u"text/html"; }
};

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
  // Gone before it was taken: nothing would ever close it.
  if (!client->Ouverte()) return;
  client->CompressionAutorisee = deflate;
  client->SuiviConnexion = SuiviConnexion;
  client->NumeroConnexion = ++FDernierNumeroConnexion;
  const Chaine adresse = client->PeerAddr();
  const bool auPlafond = Limites.NombreMaxConnexions > 0 &&
                         static_cast<int64_t>(FClients.size()) >= Limites.NombreMaxConnexions && !CederPlace(adresse);
  FClients.emplace(client.get(), client);
  // A client past a cap gets the 503 page without a byte of it read. At the
  // cap on all connections a line is journaled once a minute, the next one
  // counting the refusals left out; past its own cap one address is
  // journaled once while it keeps its connections: a flood does not write a
  // line per refused connection.
  Chaine message;
  bool journaliser = true;
  if (auPlafond) {
    const TDateTime maintenant = Now();
    const int32_t omis = FRefusPlafond.Solder(maintenant);
    journaliser = omis > 0 || FRefusPlafond.Noter(maintenant);
    message = Format(LoadResString(rsHttpConnexionsMax),
                     {adresse + u":" + IntToStr(client->PortDistant()), static_cast<int>(FClients.size() - 1)});
    if (omis > 0) message += Format(LoadResString(rsHttpRefusOmis), {omis, FRefusPlafond.Intervalle()});
  } else {
    const TypePlaceClientHttp place = FConnexionsParClient.Prendre(adresse, Limites.NombreMaxConnexionsParAdresse);
    if (place == TypePlaceClientHttp::PCH_Prise) {
      client->CleClient = adresse;
    } else {
      message = Format(LoadResString(rsHttpConnexionsMaxClient), {adresse, FConnexionsParClient.Nombre(adresse)});
      journaliser = place == TypePlaceClientHttp::PCH_PremierRefus;
    }
  }
  if (message.empty()) {
    client->Demarrer();
    return;
  }
  client->SuiviConnexion = u"\"\", \"\", \"\", \"" + message + u"\"";
  client->RepondreRefus(503, journaliser);
}

bool TMkHttpServer::ReserverCorps(TMkHttpConnection& AClient) {
  RendreCorps(AClient);
  const int64_t longueur = AClient.RequestContentLength;
  if (longueur > 0 && Limites.TailleMaxCorpsEnCours > 0 &&
      FOctetsCorpsEnCours + longueur > Limites.TailleMaxCorpsEnCours)
    return false;
  AClient.OctetsReserves = longueur;
  FOctetsCorpsEnCours += longueur;
  return true;
}

void TMkHttpServer::RendreCorps(TMkHttpConnection& AClient) {
  FOctetsCorpsEnCours -= AClient.OctetsReserves;
  AClient.OctetsReserves = 0;
}

bool TMkHttpServer::CederPlace(const Chaine& AAdresse) {
  std::vector<TypeConnexionAuPlafondHttp> candidates;
  std::vector<std::shared_ptr<TMkHttpConnection>> clients;
  candidates.reserve(FClients.size());
  clients.reserve(FClients.size());
  for (const auto& [cle, client] : FClients) {
    // Every connection kept is counted under its address.
    candidates.push_back(
        {client->CleClient, client->EntreDeuxRequetes(), client->DateActivite(), client->NumeroConnexion});
    clients.push_back(client);
  }
  const int32_t choix = ConnexionACederHttp(candidates, AAdresse);
  if (choix < 0) return false;
  // Idle: nothing of an exchange is lost, and a client reopens a kept
  // connection that the server closed.
  clients[static_cast<size_t>(choix)]->Fermer();
  return true;
}

void TMkHttpServer::RetirerClient(TMkHttpConnection& AClient) {
  RendreCorps(AClient);
  if (!AClient.CleClient.empty()) {
    FConnexionsParClient.Rendre(AClient.CleClient);
    AClient.CleClient.clear();
  }
  FClients.erase(&AClient);
}

void TMkHttpServer::VerifierDelais() {
  const TDateTime maintenant = Now();
  std::vector<std::shared_ptr<TMkHttpConnection>> expirees;
  for (const auto& [cle, client] : FClients)
    if (client->DelaiDepasse(maintenant)) expirees.push_back(client);
  for (const auto& client : expirees) client->Fermer();
}

TJournalHttpCommun& TMkHttpServer::JournalEvenements() {
  if (!FJournalEvenements) {
    FJournalEvenements = std::make_unique<TJournalEvenementsMkHttp>(DisqueVolumeInformations::RepertoireApplication() +
                                                                    u"journaux/evenements/.log");
    FJournalEvenements->SetActif(true);
  }
  return *FJournalEvenements;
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
  FCadrage.Vider();
  FDocumentOuvert.reset();
}

void TMkHttpConnection::SurLigne(const std::string& ALigne) {
  if (!FEnteteEnCours) {
    if (ALigne.empty()) return;
    ViderRequete();
    FEnteteEnCours = true;
    LireLigneRequete(OctetsEnChaineHttp(ALigne));
    if (!TCadrageRequeteHttp::LigneAcceptable(ALigne, false)) {
      FEnteteEnCours = false;
      Suspendre();
      RepondreRefus(400);
    }
    return;
  }
  if (!ALigne.empty()) {
    if (!TCadrageRequeteHttp::LigneAcceptable(ALigne, true)) {
      FEnteteEnCours = false;
      Suspendre();
      RepondreRefus(400);
      return;
    }
    if (static_cast<int64_t>(RequestHeader.size()) >= FServeur->Limites.NombreMaxLignesEntete) {
      Fermer();
      return;
    }
    LireLigneEntete(OctetsEnChaineHttp(ALigne));
    return;
  }
  FEnteteEnCours = false;
  FDateActivite = Now();
  // One request at a time: the next one's bytes wait until this one is
  // answered.
  Suspendre();
  const int32_t refus = FCadrage.Verdict(FServeur->Limites.TailleMaxCorps);
  if (refus != 0) {
    RepondreRefus(refus);
    return;
  }
  ProcessRequest();
}

void TMkHttpConnection::SurLigneTropLongue() { Fermer(); }

void TMkHttpConnection::LireLigneRequete(const Chaine& ALigne) {
  Chaine cible;
  FCadrage.LireLigneRequete(ALigne, Method, cible, Version);
  const size_t interrogation = cible.find(u'?');
  Path = cible.substr(0, interrogation);
  Params = interrogation == Chaine::npos ? Chaine() : cible.substr(interrogation + 1);
  KeepAlive = Version == u"HTTP/1.1";
}

void TMkHttpConnection::LireLigneEntete(const Chaine& ALigne) {
  RequestHeader.push_back(ALigne);
  ChaineVue nom;
  Chaine valeur;
  if (!FCadrage.LireLigneEntete(ALigne, nom, valeur)) return;
  valeur = Trim(valeur);
  if (SameText(nom, u"Content-Length")) {
    RequestContentLength = FCadrage.LongueurContenu();
    ContentLengthPresent = true;
  } else if (SameText(nom, u"Accept-Encoding")) {
    RequestAcceptEncoding = valeur;
  } else if (SameText(nom, u"User-Agent")) {
    RequestUserAgent = valeur;
  } else if (SameText(nom, u"Host")) {
    RequestHost = valeur;
  } else if (SameText(nom, u"Range")) {
    RequestRangeValue = valeur;
  } else if (SameText(nom, u"Connection")) {
    if (SameText(valeur, u"keep-alive"))
      KeepAlive = true;
    else if (SameText(valeur, u"close"))
      KeepAlive = false;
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
  // The server's and the owner's checks come first: a conditional request
  // is answered only where the document itself would be.
  THttpGetFlag drapeau = hgSendDoc;
  if (!AuthentificationValide()) drapeau = hg401;
  if (drapeau == hgSendDoc && FServeur->OnGetDocument) FServeur->OnGetDocument(FServeur, *this, drapeau);
  if (drapeau == hgWillSendMySelf) return;
  if (drapeau != hgSendDoc) {
    RepondreSelonDrapeau(drapeau);
    return;
  }
  if (!DocumentInside) {
    Answer403();
    JournaliserEvenement();
    return;
  }
  FDocumentOuvert = OuvrirDocument();
  if (!FDocumentOuvert) {
    Answer404();
    return;
  }
  const Chaine extension = ExtensionMinusculeMkHttp(Document);
  if ((extension == u"js" || extension == u"css" || extension == u"png") &&
      !ModifieDepuisHttp(FDocumentOuvert->DerniereEcritureSeconde(), ValeurEntete(u"If-Modified-Since"))) {
    FDocumentOuvert.reset();
    RepondreNonModifie();
    JournaliserEvenement();
    return;
  }
  SendDocument();
}

std::unique_ptr<TFluxFichierSousRacine> TMkHttpConnection::OuvrirDocument() {
  // Only a regular file that lies inside the folder once its links are
  // resolved: a link cannot lead out, and a pipe or a device cannot hold
  // the main loop.
  try {
    return TFluxFichierSousRacine::Ouvrir(FServeur->DocDir, Document);
  } catch (const EFOpenError&) {
    // A file the program may not read is no document of the folder.
    return nullptr;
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
    // Nothing of the body is read before it has room among the bodies held
    // at once: many clients each sending a large body slowly must not make
    // the server hold them all.
    if (!FServeur->ReserverCorps(*this)) {
      SuiviConnexion =
          u"\"\", \"\", \"\", \"" +
          Format(LoadResString(rsHttpCorpsEnCoursMax),
                 {RequestContentLength, PeerAddr() + u":" + IntToStr(PortDistant()), FServeur->OctetsCorpsEnCours()}) +
          u"\"";
      RepondreRefus(503);
      return;
    }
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

void TMkHttpConnection::SurOctetsRecus() {
  if (FDebutRequete != 0) return;
  FDebutRequete = Now();
  FRecusAvantRequete = OctetsRecusTotal() - OctetsEnAttente();
}

bool TMkHttpConnection::EntreDeuxRequetes() const {
  return Ouverte() && FDebutRequete == 0 && !FEnteteEnCours && !FDonneesAcceptees && !EnvoiEnCours() &&
         OctetsEnAttente() == 0;
}

void TMkHttpConnection::LineMode() {
  FDonneesAcceptees = false;
  PasserEnModeLigne();
}

bool TMkHttpConnection::DelaiDepasse(TDateTime AMaintenant) const {
  const TypeLimitesServeurHttp& limites = FServeur->Limites;
  // An answer on its way is the client's to read, at the pace and within
  // the deadline of any exchange: a client that does not read holds the
  // answer's memory.
  if (EnvoiEnCours())
    return FDebutEnvoi != 0 &&
           EchangeHorsLimitesHttp(limites, FDebutEnvoi, OctetsEnvoyesTotal() - FEnvoyesAvantEnvoi, AMaintenant);
  // A request on its way: a head is timed from its first byte, not from its
  // last, so that a client sending a byte now and then cannot keep it open.
  const bool reception =
      FDebutRequete != 0 && !Suspendue() && (FEnteteEnCours || FDonneesAcceptees || OctetsEnAttente() > 0);
  if (reception) {
    if (EchangeHorsLimitesHttp(limites, FDebutRequete, OctetsRecusTotal() - FRecusAvantRequete, AMaintenant))
      return true;
    if (FDonneesAcceptees) return (AMaintenant - FDateActivite) * 86400.0 > limites.DelaiCorps;
    return (AMaintenant - FDebutRequete) * 86400.0 > limites.DelaiEntete;
  }
  return (AMaintenant - FDateActivite) * 86400.0 > FServeur->KeepAliveTimeSec;
}

void TMkHttpConnection::CloseDelayed() { FFermerApresEnvoi = true; }

void TMkHttpConnection::SendHeaderAndBody(const std::string& AEntete, const std::string& ACorps) {
  Envoyer(AEntete);
  if (!ACorps.empty()) Envoyer(ACorps);
  AnswerSent();
}

void TMkHttpConnection::AnswerSent() {
  // The request is answered: its body is done with.
  FServeur->RendreCorps(*this);
  const TDateTime maintenant = Now();
  FDateActivite = maintenant;
  if (!Ouverte()) return;
  // The request is over; what already waits of the next one starts its
  // clock now.
  FDebutRequete = OctetsEnAttente() > 0 ? maintenant : 0;
  FRecusAvantRequete = OctetsRecusTotal() - OctetsEnAttente();
  if (EnvoiEnCours() && FDebutEnvoi == 0) {
    FDebutEnvoi = maintenant;
    FEnvoyesAvantEnvoi = OctetsEnvoyesTotal();
  }
  if (FFermerApresEnvoi || !KeepAlive) {
    FermerApresEnvoi();
    return;
  }
  if (FDonneesAcceptees) LineMode();
  if (!EnvoiEnCours()) Reprendre();
}

void TMkHttpConnection::SurEnvoiTermine() {
  FDebutEnvoi = 0;
  // Nothing was read while the answer went out: the next request's pace
  // counts from now.
  if (FDebutRequete != 0) {
    FDebutRequete = Now();
    FRecusAvantRequete = OctetsRecusTotal() - OctetsEnAttente();
  }
  if (Suspendue() && !FDonneesAcceptees && !FEnteteEnCours) Reprendre();
}

void TMkHttpConnection::RepondreRefus(int32_t AStatut, bool AJournaliser) {
  Statut = AStatut;
  const Chaine raison = RaisonRefusMkHttp(AStatut);
  const std::string corps = VersUtf8(IntToStr(AStatut) + u" " + raison);
  Chaine entete = Version + u" " + IntToStr(AStatut) + u" " + raison +
                  u"\r\nContent-Type: text/plain\r\nContent-Length: " + IntToStr(static_cast<int64_t>(corps.size())) +
                  kCrLfMkHttp;
  if (AStatut == 503) entete += u"Retry-After: " + IntToStr(cDelaiNouvelEssaiHttp) + kCrLfMkHttp;
  entete += u"Connection: close\r\n\r\n";
  CloseDelayed();
  SendHeaderAndBody(VersUtf8(entete), corps);
  if (AJournaliser)
    JournaliserEvenement();
  else
    SuiviConnexion.clear();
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
  std::unique_ptr<TFluxFichierSousRacine> fichier = FDocumentOuvert ? std::move(FDocumentOuvert) : OuvrirDocument();
  std::string document;
  if (fichier && fichier->GetSize() <= std::numeric_limits<int32_t>::max()) {
    document.resize(static_cast<size_t>(fichier->GetSize()));
    try {
      if (!document.empty()) fichier->ReadBuffer(document.data(), static_cast<int32_t>(document.size()));
    } catch (const EStreamError&) {
      // Cut short while it was read: no document rather than part of one.
      fichier.reset();
    }
  } else {
    fichier.reset();
  }
  if (!fichier) {
    Statut = 404;
    if (!KeepAlive) CloseDelayed();
    Answer404();
    return;
  }
  const TDateTime derniereEcriture = fichier->DerniereEcritureSeconde();
  fichier.reset();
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
  if (derniereEcriture != 0) lignes += u"Last-Modified: " + DateHttp(derniereEcriture) + kCrLfMkHttp;
  lignes += DocumentHeaderExtra;
  lignes += KeepAliveLines();
  lignes += u"Expires: " + DateHttp(IncMonth(Date(), 24)) + kCrLfMkHttp;
  lignes += kCrLfMkHttp;
  SendHeaderAndBody(VersUtf8(lignes), corps);
}

void TMkHttpConnection::JournaliserEvenement() {
  FServeur->JournalEvenements().EcrireSiActif(
      u"<SCRIPT>" +
      LigneJournalEvenement(TexteHeureMkHttp(Now()), PeerAddr(), Method, Path, Statut, SuiviConnexion) +
      u"</SCRIPT>");
  SuiviConnexion.clear();
}
