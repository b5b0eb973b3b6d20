#pragma once
// The program's outgoing HTTP transport, over libcurl, in the shape of the
// system HTTP client the program was written for: a session (user agent,
// cookies, reuse of connections), connections to one server and port, and
// requests (a verb and a path) sent once with a body and extra headers.
// Calls answer false or null on failure and leave the reason, a code of the
// system HTTP client's family (12xxx, see below), in DerniereErreurHttp(), per
// thread. HTTPS servers always have their certificate and name verified;
// redirections are followed (never from HTTPS to HTTP), the default proxy
// settings of the environment apply.
//
// A request of a synchronous session runs on the calling thread. A request of
// an asynchronous session runs on a worker thread of its own, one blocking
// libcurl transfer each: the receiver is called from that thread and the
// calling thread stays free (the main thread keeps running its message loop
// and re-checks the request when woken). A thread per exchange, rather than a
// curl multi handle on the main loop, keeps cancellation simple and keeps
// libcurl's blocking work off the main thread: FermerRequeteHttp aborts the
// transfer at libcurl's next progress call (within about a second) and joins
// the thread, so that no call reaches the receiver after it returns. The
// program makes few outgoing requests, so a thread each costs little.
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/Texte.h"

// Codes left by the calls (those of the system HTTP client).
constexpr uint32_t kErreurHttpParametreIncorrect = 87;
constexpr uint32_t kErreurHttpTamponInsuffisant = 122;
constexpr uint32_t kErreurHttpDelaiDepasse = 12002;
constexpr uint32_t kErreurHttpInterne = 12004;
constexpr uint32_t kErreurHttpUrlIncorrecte = 12005;
constexpr uint32_t kErreurHttpSchemaNonReconnu = 12006;
constexpr uint32_t kErreurHttpNomNonResolu = 12007;
constexpr uint32_t kErreurHttpOperationAnnulee = 12017;
constexpr uint32_t kErreurHttpEtatIncorrect = 12019;
constexpr uint32_t kErreurHttpConnexionImpossible = 12029;
constexpr uint32_t kErreurHttpConnexionInterrompue = 12030;
constexpr uint32_t kErreurHttpEnteteAbsent = 12150;
constexpr uint32_t kErreurHttpReponseIncorrecte = 12152;
constexpr uint32_t kErreurHttpEnteteIncorrect = 12153;
constexpr uint32_t kErreurHttpRedirectionEchouee = 12156;
constexpr uint32_t kErreurHttpCanalSecurise = 12157;
constexpr uint32_t kErreurHttpSecurite = 12175;
constexpr uint32_t kErreurHttpCertificatSansCle = 12185;
// A body shorter than its announced length: no code of the family says it.
constexpr uint32_t kErreurHttpReponseIncomplete = 0;

// The step an asynchronous exchange failed at (API identifiers of the system
// HTTP client).
constexpr uint32_t kEtapeHttpReceptionReponse = 1;
constexpr uint32_t kEtapeHttpLectureDonnees = 3;
constexpr uint32_t kEtapeHttpEnvoiRequete = 5;

// Header information levels understood by LireEnteteHttp: the response's
// version, status code and text, all its headers (CR LF after each, then a
// blank line), or one header by the level of its name (1 Content-Type,
// 5 Content-Length, 9 Date, 33 Location, 43 Set-Cookie, ...).
constexpr uint32_t kNiveauEnteteVersion = 18;
constexpr uint32_t kNiveauEnteteCodeStatut = 19;
constexpr uint32_t kNiveauEnteteTexteStatut = 20;
constexpr uint32_t kNiveauEntetesBruts = 22;

uint32_t DerniereErreurHttp();
// The message table: the text of a code, false when the table has none.
bool MessageErreurHttp(uint32_t ACode, Chaine& ATexte);

// How an asynchronous exchange failed: the step and the code.
struct TResultatAsynchroneHttp {
  uint32_t dwResult = 0;
  uint32_t dwError = 0;
};

// What a request reports while it runs. For a synchronous request only
// DonneesRecues is called (on the calling thread); the outcome is the answer
// of EnvoyerRequeteHttp. For an asynchronous one every call comes from the
// request's worker thread, and exactly one of EchangeTermine / EchangeEchoue
// ends the exchange. DonneesRecues may raise (the transfer then fails).
class IRecepteurHttp {
 public:
  virtual void DonneesRecues(const uint8_t* AOctets, size_t ATaille) = 0;
  virtual void EchangeTermine() noexcept = 0;
  virtual void EchangeEchoue(const TResultatAsynchroneHttp& AResultat) noexcept = 0;

 protected:
  ~IRecepteurHttp() = default;
};

// A client certificate with its private key, both in PEM.
struct TCertificatClientHttp {
  std::string CertificatPem;
  std::string ClePriveePem;
};

// A URL taken apart.
struct TComposantsUrlHttp {
  bool Https = false;
  Chaine NomServeur;
  uint16_t Port = 0;
  Chaine Identifiant;
  Chaine MotDePasse;
  Chaine Chemin;
  // The query and the fragment, from "?" or "#" on.
  Chaine Extra;
};

struct TSessionHttp;
struct TConnexionHttp;
struct TRequeteSystemeHttp;

// Handles are closed by their Fermer... function; closing a session or a
// connection while requests made from them remain open is allowed.
TSessionHttp* OuvrirSessionHttp(ChaineVue AAgent, bool AAsynchrone);
void FermerSessionHttp(TSessionHttp* ASession);
// Port 0 is the scheme's default port.
TConnexionHttp* ConnecterHttp(TSessionHttp* ASession, ChaineVue AServeur, uint16_t APort);
void FermerConnexionHttp(TConnexionHttp* AConnexion);
TRequeteSystemeHttp* OuvrirRequeteHttp(TConnexionHttp* AConnexion, ChaineVue AVerbe, ChaineVue AChemin,
                                       bool ASecurise);
void FermerRequeteHttp(TRequeteSystemeHttp* ARequete);

// Sends the request once with ACorps as its body and AEntetes (header lines
// separated by CR LF) as extra headers, and receives the response; the body
// goes to ARecepteur. Synchronous: answers when the exchange is over.
// Asynchronous: answers once the exchange has started.
bool EnvoyerRequeteHttp(TRequeteSystemeHttp* ARequete, const uint8_t* ACorps, size_t ATaille, ChaineVue AEntetes,
                        IRecepteurHttp* ARecepteur);
// A header of the response received, by information level, when it holds in
// ACapacite characters with its terminating zero.
bool LireEnteteHttp(TRequeteSystemeHttp* ARequete, uint32_t ANiveau, Chaine& AValeur, size_t ACapacite);
// To be set before sending.
bool DefinirCertificatClientHttp(TRequeteSystemeHttp* ARequete, const TCertificatClientHttp& ACertificat);
// The certificate authorities (PEM) trusted for the server of this request
// instead of the system's; the server is verified all the same. To be set
// before sending.
bool DefinirAutoritesHttp(TRequeteSystemeHttp* ARequete, const std::string& AAutoritesPem);

// Splits a "http" or "https" URL; the port defaults to the scheme's.
bool DecomposerUrlHttp(ChaineVue AUrl, TComposantsUrlHttp& AComposants);
// Builds a URL; the port is left out when it is the scheme's default (or 0).
bool ComposerUrlHttp(const TComposantsUrlHttp& AComposants, Chaine& AUrl);

// The program's own proxy of outgoing requests, in the shape of the system
// client's default proxy setting. Unset (the default), libcurl keeps the
// environment's proxy (http_proxy, https_proxy, no_proxy); set with direct
// access, no request goes through a proxy, whatever the environment says;
// set with a server ("host:port" or a URL), every request goes through it
// but those to the hosts of the bypass list: names separated by ";", ","
// or blanks, "*.domain" and ".domain" matching the domain and its
// subdomains, "<local>" (names without a dot) left to the environment's
// rules since libcurl has none. Applied to the requests prepared after the
// change. Any thread.
struct TProxyHttp {
  bool Defini = false;
  bool AccesDirect = true;
  Chaine Serveur;
  Chaine Exceptions;
};
void DefinirProxyHttp(const TProxyHttp& AProxy);
TProxyHttp ProxyHttp();
// The bypass list in libcurl's form (comma-separated names).
std::string ExceptionsProxyPourCurl(ChaineVue AExceptions);
