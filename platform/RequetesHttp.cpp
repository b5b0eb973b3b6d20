#include "platform/RequetesHttp.h"

#include <curl/curl.h>

#include <array>
#include <cctype>
#include <system_error>
#include <atomic>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/Chaines.h"
#include "platform/RessourcesPlateforme.h"

// The data a session's handles share; the handles are declared in the header,
// so this type has a name outside the file's anonymous namespace.
struct TDonneesSession {
  std::string FAgent;
  bool FAsynchrone = false;
  CURLSH* FPartage = nullptr;
  std::array<std::mutex, CURL_LOCK_DATA_LAST> FVerrous;

  TDonneesSession() = default;
  TDonneesSession(const TDonneesSession&) = delete;
  TDonneesSession& operator=(const TDonneesSession&) = delete;
  ~TDonneesSession() {
    if (FPartage) curl_share_cleanup(FPartage);
  }

  static void Verrouiller(CURL*, curl_lock_data ADonnees, curl_lock_access, void* ASession) {
    static_cast<TDonneesSession*>(ASession)->FVerrous[ADonnees].lock();
  }
  static void Deverrouiller(CURL*, curl_lock_data ADonnees, void* ASession) {
    static_cast<TDonneesSession*>(ASession)->FVerrous[ADonnees].unlock();
  }
};

namespace {

thread_local uint32_t gDerniereErreurHttp = 0;

bool EchecRequete(uint32_t ACode) {
  gDerniereErreurHttp = ACode;
  return false;
}

template <class T>
T* EchecNul(uint32_t ACode) {
  gDerniereErreurHttp = ACode;
  return nullptr;
}

void InitialiserCurl() {
  static std::once_flag fait;
  std::call_once(fait, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

bool LigneCommencePar(std::string_view ATexte, std::string_view ADebut) {
  if (ATexte.size() < ADebut.size()) return false;
  for (size_t i = 0; i < ADebut.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(ATexte[i])) != std::tolower(static_cast<unsigned char>(ADebut[i])))
      return false;
  return true;
}

std::string Minuscules(std::string ATexte) {
  for (char& c : ATexte) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return ATexte;
}

// What the session shares between its requests: cookies, name resolutions,
// TLS sessions and open connections. The share is used from the requests'
// threads, hence one lock per kind of shared data.

// -- the message table ------------------------------------------------------

struct TMessageHttp {
  uint32_t Code;
  const TResourceString* Texte;
};

const TMessageHttp kMessages[] = {
    {kErreurHttpDelaiDepasse, &rsHttpDelaiDepasse},
    {kErreurHttpInterne, &rsHttpErreurInterne},
    {kErreurHttpUrlIncorrecte, &rsHttpUrlIncorrecte},
    {kErreurHttpSchemaNonReconnu, &rsHttpSchemaNonReconnu},
    {kErreurHttpNomNonResolu, &rsHttpNomNonResolu},
    {kErreurHttpOperationAnnulee, &rsHttpOperationAnnulee},
    {kErreurHttpConnexionImpossible, &rsHttpConnexionImpossible},
    {kErreurHttpConnexionInterrompue, &rsHttpConnexionInterrompue},
    {kErreurHttpReponseIncorrecte, &rsHttpReponseIncorrecte},
    {kErreurHttpRedirectionEchouee, &rsHttpRedirectionEchouee},
    {kErreurHttpCanalSecurise, &rsHttpCanalSecuriseEnErreur},
    {kErreurHttpSecurite, &rsHttpCertificatServeurRefuse},
};

uint32_t CodeDeCurl(CURLcode ACode) {
  switch (ACode) {
    case CURLE_UNSUPPORTED_PROTOCOL: return kErreurHttpSchemaNonReconnu;
    case CURLE_URL_MALFORMAT: return kErreurHttpUrlIncorrecte;
    case CURLE_COULDNT_RESOLVE_PROXY:
    case CURLE_COULDNT_RESOLVE_HOST: return kErreurHttpNomNonResolu;
    case CURLE_COULDNT_CONNECT: return kErreurHttpConnexionImpossible;
    case CURLE_OPERATION_TIMEDOUT: return kErreurHttpDelaiDepasse;
    case CURLE_ABORTED_BY_CALLBACK: return kErreurHttpOperationAnnulee;
    case CURLE_PEER_FAILED_VERIFICATION: return kErreurHttpSecurite;
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_SSL_CERTPROBLEM:
    case CURLE_SSL_CIPHER:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_ENGINE_NOTFOUND:
    case CURLE_SSL_ENGINE_SETFAILED:
    case CURLE_SSL_ISSUER_ERROR:
    case CURLE_SSL_CRL_BADFILE:
    case CURLE_SSL_SHUTDOWN_FAILED:
    case CURLE_USE_SSL_FAILED: return kErreurHttpCanalSecurise;
    case CURLE_GOT_NOTHING:
    case CURLE_SEND_ERROR:
    case CURLE_RECV_ERROR: return kErreurHttpConnexionInterrompue;
    case CURLE_WEIRD_SERVER_REPLY:
    case CURLE_BAD_CONTENT_ENCODING:
    case CURLE_HTTP2:
    case CURLE_HTTP2_STREAM: return kErreurHttpReponseIncorrecte;
    case CURLE_TOO_MANY_REDIRECTS: return kErreurHttpRedirectionEchouee;
    case CURLE_PARTIAL_FILE: return kErreurHttpReponseIncomplete;
    default: return kErreurHttpInterne;
  }
}

// -- URLs -------------------------------------------------------------------

// Characters that stand in a request path as they are; the others are
// percent-encoded (non-ASCII characters by their UTF-8 bytes). "%" is kept,
// so that a path already encoded stays as it is.
bool CaracterePathAdmis(unsigned char c) {
  if (c <= 0x20 || c >= 0x7F) return false;
  switch (c) {
    case '"': case '<': case '>': case '\\': case '^': case '`': case '{': case '|': case '}':
      return false;
    default:
      return true;
  }
}

std::string EncoderChemin(ChaineVue AChemin) {
  static const char kHex[] = "0123456789ABCDEF";
  std::string resultat;
  for (unsigned char c : VersUtf8(AChemin)) {
    if (CaracterePathAdmis(c)) {
      resultat += static_cast<char>(c);
    } else {
      resultat += '%';
      resultat += kHex[c >> 4];
      resultat += kHex[c & 0x0F];
    }
  }
  if (resultat.empty() || resultat[0] != '/') resultat.insert(resultat.begin(), '/');
  return resultat;
}

bool EstJeton(ChaineVue AVerbe) {
  if (AVerbe.empty()) return false;
  for (Char c : AVerbe)
    if (!((c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9') || c == u'-' ||
          c == u'_' || c == u'.'))
      return false;
  return true;
}

}  // namespace

// -- handles ----------------------------------------------------------------

struct TSessionHttp {
  std::shared_ptr<TDonneesSession> FSession;
};

struct TConnexionHttp {
  std::shared_ptr<TDonneesSession> FSession;
  std::string FServeur;
  uint16_t FPort = 0;
};

struct TRequeteSystemeHttp {
  std::shared_ptr<TDonneesSession> FSession;
  CURL* FCurl = nullptr;
  std::string FUrl;
  std::string FVerbe;
  bool FSecurise = false;
  bool FEnvoyee = false;
  std::vector<uint8_t> FCorps;
  curl_slist* FEntetes = nullptr;
  IRecepteurHttp* FRecepteur = nullptr;
  std::atomic<bool> FAbandon{false};
  bool FEchecRecepteur = false;
  std::thread FTravailleur;
  // The response's header lines, status line first (of the last response
  // when redirections were followed), and whether they are complete.
  std::vector<std::string> FLignesEntete;
  std::atomic<bool> FEntetesCompletes{false};
  std::atomic<bool> FStatutRecu{false};
  std::atomic<bool> FTerminee{false};

  ~TRequeteSystemeHttp() {
    FAbandon = true;
    if (FTravailleur.joinable()) FTravailleur.join();
    if (FEntetes) curl_slist_free_all(FEntetes);
    if (FCurl) curl_easy_cleanup(FCurl);
  }

  static size_t Ecrire(char* AOctets, size_t ATaille, size_t ANombre, void* ARequete) {
    auto* requete = static_cast<TRequeteSystemeHttp*>(ARequete);
    const size_t taille = ATaille * ANombre;
    try {
      requete->FRecepteur->DonneesRecues(reinterpret_cast<const uint8_t*>(AOctets), taille);
    } catch (...) {
      // The receiver could not take the data (memory): the transfer stops and
      // fails.
      requete->FEchecRecepteur = true;
      return 0;
    }
    return taille;
  }

  static size_t Entete(char* AOctets, size_t ATaille, size_t ANombre, void* ARequete) {
    auto* requete = static_cast<TRequeteSystemeHttp*>(ARequete);
    const size_t taille = ATaille * ANombre;
    std::string ligne(AOctets, taille);
    while (!ligne.empty() && (ligne.back() == '\n' || ligne.back() == '\r')) ligne.pop_back();
    try {
      if (LigneCommencePar(ligne, "HTTP/")) {
        requete->FLignesEntete.clear();
        requete->FEntetesCompletes = false;
        requete->FStatutRecu = true;
      }
      if (ligne.empty())
        requete->FEntetesCompletes = true;
      else
        requete->FLignesEntete.push_back(std::move(ligne));
    } catch (...) {
      requete->FEchecRecepteur = true;
      return 0;
    }
    return taille;
  }

  static int Progression(void* ARequete, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<TRequeteSystemeHttp*>(ARequete)->FAbandon.load() ? 1 : 0;
  }

  CURLcode Executer() { return curl_easy_perform(FCurl); }

  uint32_t CodeErreur(CURLcode ACode) const {
    if (FEchecRecepteur) return kErreurHttpInterne;
    return CodeDeCurl(ACode);
  }

  void ExecuterEnTache() {
    const CURLcode code = Executer();
    FTerminee = true;
    if (code == CURLE_OK) {
      FRecepteur->EchangeTermine();
      return;
    }
    TResultatAsynchroneHttp resultat;
    resultat.dwResult = !FStatutRecu       ? kEtapeHttpEnvoiRequete
                        : !FEntetesCompletes ? kEtapeHttpReceptionReponse
                                             : kEtapeHttpLectureDonnees;
    resultat.dwError = CodeErreur(code);
    FRecepteur->EchangeEchoue(resultat);
  }
};

uint32_t DerniereErreurHttp() { return gDerniereErreurHttp; }

bool MessageErreurHttp(uint32_t ACode, Chaine& ATexte) {
  for (const auto& m : kMessages)
    if (m.Code == ACode) {
      ATexte = LoadResString(*m.Texte);
      return true;
    }
  ATexte.clear();
  return false;
}

TSessionHttp* OuvrirSessionHttp(ChaineVue AAgent, bool AAsynchrone) {
  InitialiserCurl();
  auto session = std::make_shared<TDonneesSession>();
  session->FAgent = VersUtf8(AAgent);
  session->FAsynchrone = AAsynchrone;
  session->FPartage = curl_share_init();
  if (session->FPartage == nullptr) return EchecNul<TSessionHttp>(kErreurHttpInterne);
  curl_share_setopt(session->FPartage, CURLSHOPT_LOCKFUNC, &TDonneesSession::Verrouiller);
  curl_share_setopt(session->FPartage, CURLSHOPT_UNLOCKFUNC, &TDonneesSession::Deverrouiller);
  curl_share_setopt(session->FPartage, CURLSHOPT_USERDATA, session.get());
  curl_share_setopt(session->FPartage, CURLSHOPT_SHARE, CURL_LOCK_DATA_COOKIE);
  curl_share_setopt(session->FPartage, CURLSHOPT_SHARE, CURL_LOCK_DATA_DNS);
  curl_share_setopt(session->FPartage, CURLSHOPT_SHARE, CURL_LOCK_DATA_SSL_SESSION);
  curl_share_setopt(session->FPartage, CURLSHOPT_SHARE, CURL_LOCK_DATA_CONNECT);
  return new TSessionHttp{std::move(session)};
}

void FermerSessionHttp(TSessionHttp* ASession) { delete ASession; }

TConnexionHttp* ConnecterHttp(TSessionHttp* ASession, ChaineVue AServeur, uint16_t APort) {
  if (ASession == nullptr) return EchecNul<TConnexionHttp>(kErreurHttpParametreIncorrect);
  std::string serveur = VersUtf8(AServeur);
  if (serveur.empty() || serveur.find_first_of("/?#@ \t\r\n") != std::string::npos)
    return EchecNul<TConnexionHttp>(kErreurHttpUrlIncorrecte);
  // An IPv6 address stands between brackets in a URL.
  if (serveur.find(':') != std::string::npos && serveur.front() != '[') serveur = "[" + serveur + "]";
  return new TConnexionHttp{ASession->FSession, std::move(serveur), APort};
}

void FermerConnexionHttp(TConnexionHttp* AConnexion) { delete AConnexion; }

TRequeteSystemeHttp* OuvrirRequeteHttp(TConnexionHttp* AConnexion, ChaineVue AVerbe, ChaineVue AChemin,
                                       bool ASecurise) {
  if (AConnexion == nullptr || !EstJeton(AVerbe))
    return EchecNul<TRequeteSystemeHttp>(kErreurHttpParametreIncorrect);
  auto requete = std::make_unique<TRequeteSystemeHttp>();
  requete->FSession = AConnexion->FSession;
  requete->FVerbe = VersUtf8(AVerbe);
  requete->FSecurise = ASecurise;
  requete->FUrl = (ASecurise ? "https://" : "http://") + AConnexion->FServeur;
  if (AConnexion->FPort != 0) requete->FUrl += ":" + std::to_string(AConnexion->FPort);
  requete->FUrl += EncoderChemin(AChemin);
  requete->FCurl = curl_easy_init();
  if (requete->FCurl == nullptr) return EchecNul<TRequeteSystemeHttp>(kErreurHttpInterne);
  return requete.release();
}

void FermerRequeteHttp(TRequeteSystemeHttp* ARequete) { delete ARequete; }

namespace {

std::mutex gVerrouProxy;
TProxyHttp gProxy;

// The program's proxy, when one is set, in place of the environment's.
void AppliquerProxy(CURL* ACurl) {
  const TProxyHttp proxy = ProxyHttp();
  if (!proxy.Defini) return;
  if (proxy.AccesDirect) {
    // An empty proxy turns every proxy off, the environment's too.
    curl_easy_setopt(ACurl, CURLOPT_PROXY, "");
    return;
  }
  curl_easy_setopt(ACurl, CURLOPT_PROXY, VersUtf8(proxy.Serveur).c_str());
  curl_easy_setopt(ACurl, CURLOPT_NOPROXY, ExceptionsProxyPourCurl(proxy.Exceptions).c_str());
}

}  // namespace

void DefinirProxyHttp(const TProxyHttp& AProxy) {
  std::lock_guard<std::mutex> verrou(gVerrouProxy);
  gProxy = AProxy;
}

TProxyHttp ProxyHttp() {
  std::lock_guard<std::mutex> verrou(gVerrouProxy);
  return gProxy;
}

std::string ExceptionsProxyPourCurl(ChaineVue AExceptions) {
  const std::string texte = VersUtf8(AExceptions);
  std::string resultat;
  size_t debut = 0;
  while (debut < texte.size()) {
    size_t fin = texte.find_first_of(";, \t\r\n", debut);
    if (fin == std::string::npos) fin = texte.size();
    std::string nom = texte.substr(debut, fin - debut);
    debut = fin + 1;
    if (nom.starts_with("*.")) nom.erase(0, 2);
    if (nom.empty() || nom == "<local>") continue;
    if (!resultat.empty()) resultat += ",";
    resultat += nom;
  }
  return resultat;
}

namespace {

bool PreparerEnvoi(TRequeteSystemeHttp& ARequete, ChaineVue AEntetes) {
  CURL* c = ARequete.FCurl;
  const TDonneesSession& session = *ARequete.FSession;
  bool typeDonne = false;
  const std::string entetes = VersUtf8(AEntetes);
  size_t debut = 0;
  while (debut <= entetes.size()) {
    size_t fin = entetes.find_first_of("\r\n", debut);
    if (fin == std::string::npos) fin = entetes.size();
    const std::string ligne = entetes.substr(debut, fin - debut);
    debut = fin + 1;
    if (ligne.empty()) continue;
    const size_t deuxPoints = ligne.find(':');
    if (deuxPoints == std::string::npos || deuxPoints == 0) return EchecRequete(kErreurHttpEnteteIncorrect);
    if (Minuscules(ligne.substr(0, deuxPoints)) == "content-type") typeDonne = true;
    ARequete.FEntetes = curl_slist_append(ARequete.FEntetes, ligne.c_str());
  }
  // libcurl would add these two on its own; the program's requests carry
  // only what they set.
  ARequete.FEntetes = curl_slist_append(ARequete.FEntetes, "Expect:");
  if (!typeDonne) ARequete.FEntetes = curl_slist_append(ARequete.FEntetes, "Content-Type:");

  curl_easy_setopt(c, CURLOPT_URL, ARequete.FUrl.c_str());
  curl_easy_setopt(c, CURLOPT_SHARE, session.FPartage);
  curl_easy_setopt(c, CURLOPT_USERAGENT, session.FAgent.c_str());
  curl_easy_setopt(c, CURLOPT_COOKIEFILE, "");
  curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(c, CURLOPT_HTTP_VERSION, static_cast<long>(CURL_HTTP_VERSION_1_1));
  curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(c, CURLOPT_MAXREDIRS, 10L);
  curl_easy_setopt(c, CURLOPT_REDIR_PROTOCOLS_STR, ARequete.FSecurise ? "https" : "http,https");
  curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
  // The system client's defaults: 60 s to connect, 30 s without receiving.
  curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT, 60L);
  curl_easy_setopt(c, CURLOPT_LOW_SPEED_LIMIT, 1L);
  curl_easy_setopt(c, CURLOPT_LOW_SPEED_TIME, 30L);
  curl_easy_setopt(c, CURLOPT_HTTPHEADER, ARequete.FEntetes);
  curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, &TRequeteSystemeHttp::Ecrire);
  curl_easy_setopt(c, CURLOPT_WRITEDATA, &ARequete);
  curl_easy_setopt(c, CURLOPT_HEADERFUNCTION, &TRequeteSystemeHttp::Entete);
  curl_easy_setopt(c, CURLOPT_HEADERDATA, &ARequete);
  curl_easy_setopt(c, CURLOPT_NOPROGRESS, 0L);
  curl_easy_setopt(c, CURLOPT_XFERINFOFUNCTION, &TRequeteSystemeHttp::Progression);
  curl_easy_setopt(c, CURLOPT_XFERINFODATA, &ARequete);
  AppliquerProxy(c);

  if (ARequete.FVerbe == "GET" && ARequete.FCorps.empty()) {
    curl_easy_setopt(c, CURLOPT_HTTPGET, 1L);
  } else if (ARequete.FVerbe == "HEAD" && ARequete.FCorps.empty()) {
    curl_easy_setopt(c, CURLOPT_NOBODY, 1L);
  } else {
    curl_easy_setopt(c, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(ARequete.FCorps.size()));
    curl_easy_setopt(c, CURLOPT_POSTFIELDS, ARequete.FCorps.empty()
                                                ? static_cast<const void*>("")
                                                : static_cast<const void*>(ARequete.FCorps.data()));
    if (ARequete.FVerbe != "POST") curl_easy_setopt(c, CURLOPT_CUSTOMREQUEST, ARequete.FVerbe.c_str());
  }
  return true;
}

}  // namespace

bool EnvoyerRequeteHttp(TRequeteSystemeHttp* ARequete, const uint8_t* ACorps, size_t ATaille, ChaineVue AEntetes,
                        IRecepteurHttp* ARecepteur) {
  if (ARequete == nullptr || ARecepteur == nullptr) return EchecRequete(kErreurHttpParametreIncorrect);
  if (ARequete->FEnvoyee) return EchecRequete(kErreurHttpEtatIncorrect);
  ARequete->FEnvoyee = true;
  ARequete->FRecepteur = ARecepteur;
  ARequete->FCorps.assign(ACorps, ACorps + ATaille);
  if (!PreparerEnvoi(*ARequete, AEntetes)) return false;
  if (!ARequete->FSession->FAsynchrone) {
    const CURLcode code = ARequete->Executer();
    ARequete->FTerminee = true;
    if (code != CURLE_OK) return EchecRequete(ARequete->CodeErreur(code));
    return true;
  }
  try {
    ARequete->FTravailleur = std::thread([ARequete] { ARequete->ExecuterEnTache(); });
  } catch (const std::system_error&) {
    return EchecRequete(kErreurHttpInterne);
  }
  return true;
}

namespace {

// Response headers by information level.
struct TNiveauEntete {
  uint32_t Niveau;
  const char* Nom;
};
const TNiveauEntete kNiveaux[] = {
    {0, "mime-version"},         {1, "content-type"},      {2, "content-transfer-encoding"},
    {3, "content-id"},           {4, "content-description"}, {5, "content-length"},
    {6, "content-language"},     {7, "allow"},             {8, "public"},
    {9, "date"},                 {10, "expires"},          {11, "last-modified"},
    {12, "message-id"},          {13, "uri"},              {14, "derived-from"},
    {15, "cost"},                {16, "link"},             {17, "pragma"},
    {23, "connection"},          {29, "content-encoding"}, {30, "forwarded"},
    {33, "location"},            {36, "retry-after"},      {37, "server"},
    {40, "www-authenticate"},    {41, "proxy-authenticate"}, {42, "accept-ranges"},
    {43, "set-cookie"},          {46, "refresh"},          {47, "content-disposition"},
    {48, "age"},                 {49, "cache-control"},    {54, "etag"},
    {63, "transfer-encoding"},   {67, "content-location"}, {68, "content-range"},
    {70, "keep-alive"},          {75, "vary"},             {77, "via"},
    {78, "warning"},
};

bool ValeurEntete(const TRequeteSystemeHttp& ARequete, uint32_t ANiveau, std::string& AValeur) {
  const auto& lignes = ARequete.FLignesEntete;
  if (lignes.empty()) return false;
  // "HTTP/1.1 200 OK"
  const std::string& statut = lignes.front();
  const size_t espace1 = statut.find(' ');
  const size_t espace2 = espace1 == std::string::npos ? std::string::npos : statut.find(' ', espace1 + 1);
  switch (ANiveau) {
    case kNiveauEnteteVersion:
      AValeur = statut.substr(0, espace1);
      return true;
    case kNiveauEnteteCodeStatut:
      if (espace1 == std::string::npos) return false;
      AValeur = statut.substr(espace1 + 1, espace2 == std::string::npos ? std::string::npos : espace2 - espace1 - 1);
      return true;
    case kNiveauEnteteTexteStatut:
      AValeur = espace2 == std::string::npos ? std::string() : statut.substr(espace2 + 1);
      return true;
    case kNiveauEntetesBruts:
      AValeur.clear();
      for (const auto& l : lignes) AValeur += l + "\r\n";
      AValeur += "\r\n";
      return true;
    default:
      break;
  }
  for (const auto& n : kNiveaux) {
    if (n.Niveau != ANiveau) continue;
    const std::string nom = std::string(n.Nom) + ":";
    for (size_t i = 1; i < lignes.size(); ++i)
      if (LigneCommencePar(lignes[i], nom)) {
        size_t debut = nom.size();
        while (debut < lignes[i].size() && (lignes[i][debut] == ' ' || lignes[i][debut] == '\t')) ++debut;
        size_t fin = lignes[i].size();
        while (fin > debut && (lignes[i][fin - 1] == ' ' || lignes[i][fin - 1] == '\t')) --fin;
        AValeur = lignes[i].substr(debut, fin - debut);
        return true;
      }
    return false;
  }
  return false;
}

}  // namespace

bool LireEnteteHttp(TRequeteSystemeHttp* ARequete, uint32_t ANiveau, Chaine& AValeur, size_t ACapacite) {
  AValeur.clear();
  if (ARequete == nullptr) return EchecRequete(kErreurHttpParametreIncorrect);
  // The headers belong to the worker thread until the exchange is over.
  if (!ARequete->FTerminee) return EchecRequete(kErreurHttpEtatIncorrect);
  std::string valeur;
  if (!ValeurEntete(*ARequete, ANiveau, valeur)) return EchecRequete(kErreurHttpEnteteAbsent);
  // Header bytes are read in the single-byte code page, as the system does.
  Chaine texte = DepuisAnsi(valeur);
  if (texte.size() + 1 > ACapacite) return EchecRequete(kErreurHttpTamponInsuffisant);
  AValeur = std::move(texte);
  return true;
}

bool DefinirCertificatClientHttp(TRequeteSystemeHttp* ARequete, const TCertificatClientHttp& ACertificat) {
  if (ARequete == nullptr || ARequete->FEnvoyee) return EchecRequete(kErreurHttpParametreIncorrect);
  if (ACertificat.ClePriveePem.empty()) return EchecRequete(kErreurHttpCertificatSansCle);
  curl_blob certificat{const_cast<char*>(ACertificat.CertificatPem.data()), ACertificat.CertificatPem.size(),
                       CURL_BLOB_COPY};
  curl_blob cle{const_cast<char*>(ACertificat.ClePriveePem.data()), ACertificat.ClePriveePem.size(),
                CURL_BLOB_COPY};
  if (curl_easy_setopt(ARequete->FCurl, CURLOPT_SSLCERT_BLOB, &certificat) != CURLE_OK ||
      curl_easy_setopt(ARequete->FCurl, CURLOPT_SSLCERTTYPE, "PEM") != CURLE_OK ||
      curl_easy_setopt(ARequete->FCurl, CURLOPT_SSLKEY_BLOB, &cle) != CURLE_OK ||
      curl_easy_setopt(ARequete->FCurl, CURLOPT_SSLKEYTYPE, "PEM") != CURLE_OK)
    return EchecRequete(kErreurHttpCanalSecurise);
  return true;
}

bool DefinirAutoritesHttp(TRequeteSystemeHttp* ARequete, const std::string& AAutoritesPem) {
  if (ARequete == nullptr || ARequete->FEnvoyee || AAutoritesPem.empty())
    return EchecRequete(kErreurHttpParametreIncorrect);
  curl_blob autorites{const_cast<char*>(AAutoritesPem.data()), AAutoritesPem.size(), CURL_BLOB_COPY};
  if (curl_easy_setopt(ARequete->FCurl, CURLOPT_CAINFO_BLOB, &autorites) != CURLE_OK)
    return EchecRequete(kErreurHttpCanalSecurise);
  return true;
}

bool DecomposerUrlHttp(ChaineVue AUrl, TComposantsUrlHttp& AComposants) {
  const size_t finSchema = AUrl.find(u"://");
  if (finSchema == ChaineVue::npos || finSchema == 0) return EchecRequete(kErreurHttpUrlIncorrecte);
  const ChaineVue schema = AUrl.substr(0, finSchema);
  TComposantsUrlHttp composants;
  if (SameText(schema, u"http"))
    composants.Https = false;
  else if (SameText(schema, u"https"))
    composants.Https = true;
  else
    return EchecRequete(kErreurHttpSchemaNonReconnu);
  const ChaineVue reste = AUrl.substr(finSchema + 3);
  const size_t finAutorite = reste.find_first_of(u"/?#");
  ChaineVue autorite = reste.substr(0, finAutorite);
  const ChaineVue suite = finAutorite == ChaineVue::npos ? ChaineVue() : reste.substr(finAutorite);
  const size_t arobase = autorite.rfind(u'@');
  if (arobase != ChaineVue::npos) {
    const ChaineVue utilisateur = autorite.substr(0, arobase);
    const size_t deuxPoints = utilisateur.find(u':');
    composants.Identifiant = Chaine(utilisateur.substr(0, deuxPoints));
    if (deuxPoints != ChaineVue::npos) composants.MotDePasse = Chaine(utilisateur.substr(deuxPoints + 1));
    autorite = autorite.substr(arobase + 1);
  }
  ChaineVue port;
  bool avecPort = false;
  if (!autorite.empty() && autorite.front() == u'[') {
    const size_t fermant = autorite.find(u']');
    if (fermant == ChaineVue::npos) return EchecRequete(kErreurHttpUrlIncorrecte);
    composants.NomServeur = Chaine(autorite.substr(1, fermant - 1));
    const ChaineVue apres = autorite.substr(fermant + 1);
    if (!apres.empty()) {
      if (apres.front() != u':') return EchecRequete(kErreurHttpUrlIncorrecte);
      port = apres.substr(1);
      avecPort = true;
    }
  } else {
    const size_t deuxPoints = autorite.find(u':');
    composants.NomServeur = Chaine(autorite.substr(0, deuxPoints));
    if (deuxPoints != ChaineVue::npos) {
      port = autorite.substr(deuxPoints + 1);
      avecPort = true;
    }
  }
  if (composants.NomServeur.empty()) return EchecRequete(kErreurHttpUrlIncorrecte);
  if (avecPort) {
    uint32_t valeur = 0;
    if (port.empty() || port.size() > 5) return EchecRequete(kErreurHttpUrlIncorrecte);
    for (Char c : port) {
      if (c < u'0' || c > u'9') return EchecRequete(kErreurHttpUrlIncorrecte);
      valeur = valeur * 10 + static_cast<uint32_t>(c - u'0');
    }
    if (valeur == 0 || valeur > 65535) return EchecRequete(kErreurHttpUrlIncorrecte);
    composants.Port = static_cast<uint16_t>(valeur);
  } else {
    composants.Port = composants.Https ? 443 : 80;
  }
  const size_t debutExtra = suite.find_first_of(u"?#");
  composants.Chemin = Chaine(suite.substr(0, debutExtra));
  if (debutExtra != ChaineVue::npos) composants.Extra = Chaine(suite.substr(debutExtra));
  AComposants = std::move(composants);
  return true;
}

bool ComposerUrlHttp(const TComposantsUrlHttp& AComposants, Chaine& AUrl) {
  AUrl.clear();
  if (AComposants.NomServeur.empty()) return EchecRequete(kErreurHttpUrlIncorrecte);
  Chaine url = AComposants.Https ? u"https://" : u"http://";
  if (!AComposants.Identifiant.empty()) {
    url += AComposants.Identifiant;
    if (!AComposants.MotDePasse.empty()) url += u":" + AComposants.MotDePasse;
    url += u"@";
  }
  if (AComposants.NomServeur.find(u':') != Chaine::npos)
    url += u"[" + AComposants.NomServeur + u"]";
  else
    url += AComposants.NomServeur;
  const uint16_t parDefaut = AComposants.Https ? 443 : 80;
  if (AComposants.Port != 0 && AComposants.Port != parDefaut)
    url += u":" + DepuisUtf8(std::to_string(AComposants.Port));
  url += AComposants.Chemin;
  url += AComposants.Extra;
  AUrl = std::move(url);
  return true;
}
