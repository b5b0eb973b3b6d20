#pragma once
// TMkHttpServer and TMkHttpConnection: the small HTTP server the ENT web
// service runs on. It is not the server of the web spaces (TMkServeurHttp):
// it serves files of a document folder, hands GET and POST requests to its
// owner's events, and answers with its own fixed pages. It normalises the
// protocol version ("HTTP/1.0" when none, or a lone major digit; 400 for a
// version not of HTTP/1.x's form), refuses any path that
// could leave the document folder (fixed 404, connection closed), opens a
// document only when it is a regular file inside the folder once links are
// resolved, answers 304 to a conditional request of a script, style sheet
// or image not modified since the date it names, sends documents as raw
// deflate when the client takes it, with an expiry two years ahead,
// honours byte ranges (206, 416; overlapping ranges merged, more than 16
// answered whole), keeps connections alive as the client asks and writes
// one journal line per answered request (a daily event page under
// "journaux/evenements", or what a subclass puts in its place).
//
// It reads heads as strictly as the spaces' engine (TCadrageRequeteHttp:
// 400, 501, 505, 413, connection closed) and holds the same limits
// (TypeLimitesServeurHttp): a cap on connections (at which the idle
// connection of the address holding the most gives way to a newcomer,
// PlaceConnexionsHttp.h; the refusals journaled once a minute, the next
// line counting those left out) and on connections per client address
// (503 with Retry-After, the first refusal of an address journaled), on
// the bodies held at once (a body the owner accepts but that would pass
// TailleMaxCorpsEnCours, counted by Content-Length from its head on: 503
// with Retry-After before a byte of it is read), a deadline for a head
// from its first byte, between two pieces of a body, and for a whole
// request or an answer still queued, with a minimum pace; its one-second
// timer closes who breaks them.
//
// The server owns its connections (shared pointers: an event holds its
// connection while it runs). Main thread only.
#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>

#include "foundation/Methode.h"
#include "http/CadrageRequeteHttp.h"
#include "http/CompteurIntervalleHttp.h"
#include "http/ConnexionsParClientHttp.h"
#include "http/LimitesServeurHttp.h"
#include "http/TraitementRequeteHttp.h"
#include "platform/ConnexionTcp.h"
#include "platform/DateHeure.h"
#include "platform/Classe.h"
#include "platform/Texte.h"

class TFluxFichierSousRacine;
class TJournalHttpCommun;
class TMinuterie;
class TMkHttpConnection;
class TSocketServeurTcp;

enum class TypeAuthentificationHttp : uint8_t { AuthHttpAucune, AuthHttpBasic, AuthHttpDigest };

class TMkHttpServer : public TObject {
  MK_CLASSE(TMkHttpServer);

 public:
  using TEvenementDocument = TMethode<void(TObject* ASender, TMkHttpConnection& AClient, THttpGetFlag& AFlags)>;
  using TEvenementDonneesPostees = TMethode<void(TObject* ASender, TMkHttpConnection& AClient, int32_t AErreur)>;
  // AGere: set when the handler answered a method the server does not know.
  using TEvenementMethodeInconnue = TMethode<void(TObject* ASender, TMkHttpConnection& AClient, bool& AGere)>;
  // True when the request's credentials are good (only asked when
  // AuthTypes is not AuthHttpAucune).
  using TEvenementAuthentification = TMethode<bool(TObject* ASender, TMkHttpConnection& AClient)>;
  using TClasseClient =
      std::function<std::shared_ptr<TMkHttpConnection>(TMkHttpServer* AServeur, std::unique_ptr<TSocketClientTcp>)>;

  // Stopped, deflate on, follow-up text empty, client class TMkHttpConnection.
  TMkHttpServer();
  ~TMkHttpServer() override;
  TMkHttpServer(const TMkHttpServer&) = delete;
  TMkHttpServer& operator=(const TMkHttpServer&) = delete;

  // Listens on Addr and Port; raises ESocketError (port taken) or
  // EConvertError (bad port or address).
  void Start();
  // Stops listening and closes every connection.
  void Stop();
  bool Listening() const { return FEcoute != nullptr && FActif; }
  // The port bound (Port "0" takes a free one); 0 when stopped.
  uint16_t PortEcoute() const;
  size_t ClientCount() const { return FClients.size(); }

  // The owner may put a subclass in place before listening.
  TClasseClient ClientClass;
  Chaine Addr = u"0.0.0.0";
  Chaine Port = u"80";
  // Files are served from here; a folder's path gets DefaultDoc.
  Chaine DocDir;
  Chaine DefaultDoc = u"index.html";
  // Documents may be sent compressed.
  bool deflate = true;
  // Copied into every accepted connection.
  Chaine SuiviConnexion;
  // Keep-alive: seconds a kept connection waits for its next request, and
  // requests per connection.
  int32_t KeepAliveTimeSec = 10;
  int32_t MaxRequestsKeepAlive = 100;
  // What a client may send and hold: NombreMaxConnexions and
  // NombreMaxConnexionsParAdresse (the peer's address), DelaiEntete from a
  // request's first byte to the end of its head, DelaiCorps between two
  // pieces of a body, DelaiRequete, DebitMinimum and DelaiAvantDebitMinimum
  // for a whole request and for an answer still queued, TailleMaxCorps,
  // TailleMaxCorpsEnCours.
  TypeLimitesServeurHttp Limites;
  // The server's own authentication (off in this program's uses).
  TypeAuthentificationHttp AuthTypes = TypeAuthentificationHttp::AuthHttpAucune;
  Chaine AuthRealm;
  // qop of its Digest challenge: 0 "auth", 1 "auth-int", 2 "auth,auth-int".
  uint8_t AuthDigestMethod = 0;

  TEvenementDocument OnGetDocument;
  TEvenementDocument OnPostDocument;
  TEvenementDonneesPostees OnPostedData;
  TEvenementMethodeInconnue OnUnknownRequestMethod;
  TEvenementAuthentification OnAuthentifier;

  // A connection closed: the server forgets it, and its address's count.
  void RetirerClient(TMkHttpConnection& AClient);
  // Closes the connections that waited too long, or whose request or
  // queued answer broke the deadline or the pace (run every second).
  void VerifierDelais();
  // Connections counted for a client address.
  int32_t ConnexionsDuClient(const Chaine& AAdresse) const { return FConnexionsParClient.Nombre(AAdresse); }
  // Room for the body of AClient's request (its Content-Length) among the
  // bodies held at once: false, nothing reserved, when it would pass
  // TailleMaxCorpsEnCours. The room is the connection's until
  // RendreCorps.
  bool ReserverCorps(TMkHttpConnection& AClient);
  void RendreCorps(TMkHttpConnection& AClient);
  // The bytes of the bodies accepted and not yet done with.
  int64_t OctetsCorpsEnCours() const { return FOctetsCorpsEnCours; }
  // The journal of the default event lines ("journaux/evenements" under the
  // program's folder, one page a day), made on first use.
  TJournalHttpCommun& JournalEvenements();

 private:
  void Accepter(std::unique_ptr<TSocketClientTcp> ASocket);
  // At the cap: closes the idle connection that gives way to a newcomer of
  // address AAdresse; false when none may.
  bool CederPlace(const Chaine& AAdresse);

  std::unique_ptr<TMinuterie> FMinuterie;
  std::unique_ptr<TSocketServeurTcp> FEcoute;
  bool FActif = false;
  std::unordered_map<TMkHttpConnection*, std::shared_ptr<TMkHttpConnection>> FClients;
  TConnexionsParClientHttp FConnexionsParClient;
  int64_t FOctetsCorpsEnCours = 0;
  std::unique_ptr<TJournalHttpCommun> FJournalEvenements;
  TCompteurIntervalleHttp FRefusPlafond{cIntervalleJournalPlafondHttp};
  int64_t FDernierNumeroConnexion = 0;
};

class TMkHttpConnection : public TConnexionTcp {
 public:
  TMkHttpConnection(TMkHttpServer* AServeur, std::unique_ptr<TSocketClientTcp> ASocket);
  ~TMkHttpConnection() override;

  // The value after the colon and its blanks of the first header line of
  // that name (without case); empty when none.
  Chaine ValeurEntete(ChaineVue ANom) const;
  // The client's (peer's) address as text.
  Chaine PeerAddr() const;

  // The fixed answers; each writes its header then its body.
  virtual void Answer404();
  virtual void Answer403();
  virtual void Answer401();
  virtual void Answer501();
  virtual void RepondreNonModifie();
  // A request refused before it is handled (its head breaks the framing
  // rules: 400, 413, 501, 505), or a connection the server has no room for
  // (503, with Retry-After): a short text page, the journal line unless
  // AJournaliser is false, then the connection closes.
  void RepondreRefus(int32_t AStatut, bool AJournaliser = true);
  // One journal line for the answered request, then the follow-up text is
  // cleared.
  virtual void JournaliserEvenement();

  // Sends header then body (bytes as they are); the connection then waits
  // for the next request when kept alive, else closes once all is sent.
  void SendHeaderAndBody(const std::string& AEntete, const std::string& ACorps);
  // The answer was sent by the owner through Envoyer: go on as above.
  void AnswerSent();
  // The connection closes once what is queued is sent, whatever keep-alive.
  void CloseDelayed();
  // Back to reading request lines (after a body was read).
  void LineMode();
  // Whether the connection must close at AMaintenant: an answer still
  // queued slower than the pace or past the whole-exchange deadline; a
  // request past those, or a head past DelaiEntete from its first byte, or
  // a body silent for DelaiCorps; KeepAliveTimeSec without a request.
  bool DelaiDepasse(TDateTime AMaintenant) const;
  // Keep-alive lines of the next answer.
  Chaine KeepAliveLines() const;

  TMkHttpServer* Server() const { return FServeur; }

  // The request.
  Chaine Method;
  Chaine Version = u"HTTP/1.0";
  Chaine Path = u"/";
  Chaine Params;
  std::vector<Chaine> RequestHeader;
  int64_t RequestContentLength = 0;
  bool ContentLengthPresent = false;
  Chaine RequestAcceptEncoding;
  Chaine RequestUserAgent;
  Chaine RequestHost;
  Chaine RequestRangeValue;
  bool KeepAlive = false;
  // The file the path names, and whether it lies in DocDir.
  Chaine Document;
  bool DocumentInside = false;

  // The status the journal line shows.
  int32_t Statut = 404;
  // Four quoted values separated by ", " (connection number, system,
  // browser, message).
  Chaine SuiviConnexion;
  bool CompressionAutorisee = true;
  // Caller's extra header lines for a document, each ended by CR LF.
  Chaine DocumentHeaderExtra;
  // How many requests this connection has served.
  int32_t NombreRequetes = 0;
  // Given by the server in the order connections come, from 1.
  int64_t NumeroConnexion = 0;
  // Open and between two requests: nothing of a request received since
  // the last answer (or the opening), no answer on its way, no owner
  // holding the request. Such a connection may be closed to make room
  // without cutting an exchange.
  bool EntreDeuxRequetes() const;
  // The end of the last answer, the last piece of a body, the end of a
  // head, or the connection's opening.
  TDateTime DateActivite() const { return FDateActivite; }
  // The address the server counts the connection under (empty: none).
  Chaine CleClient;
  // The room this request's body holds among the bodies held at once.
  int64_t OctetsReserves = 0;

 protected:
  void SurLigne(const std::string& ALigne) override;
  void SurLigneTropLongue() override;
  void SurDonnees() override;
  void SurOctetsRecus() override;
  void SurEnvoiTermine() override;
  void SurFermeture() override;

  // The steps of a request, in order.
  virtual void ProcessRequest();
  virtual void ProcessGet();
  virtual void ProcessPost();
  virtual void SendDocument();

 private:
  void ViderRequete();
  void LireLigneRequete(const Chaine& ALigne);
  void LireLigneEntete(const Chaine& ALigne);
  bool AuthentificationValide();
  void RepondreSelonDrapeau(THttpGetFlag AFlags);

  // The document the path names, opened inside DocDir (nil: none).
  std::unique_ptr<TFluxFichierSousRacine> OuvrirDocument();

  TMkHttpServer* FServeur;
  TCadrageRequeteHttp FCadrage;
  bool FEnteteEnCours = false;
  bool FFermerApresEnvoi = false;
  bool FDonneesAcceptees = false;
  // The end of the last answer, the last piece of a body, the end of a
  // head, or the connection's opening.
  TDateTime FDateActivite = 0;
  // The first byte of the request being received (0: none) with the bytes
  // received before it; the moment an answer was left queued (0: none)
  // with the bytes sent before.
  TDateTime FDebutRequete = 0;
  uint64_t FRecusAvantRequete = 0;
  TDateTime FDebutEnvoi = 0;
  uint64_t FEnvoyesAvantEnvoi = 0;
  // The document ProcessGet opened for SendDocument.
  std::unique_ptr<TFluxFichierSousRacine> FDocumentOuvert;
};

// The type of a document by its extension (without dot, lower-cased);
// unknown ones, "png" among them, are "application/binary".
Chaine TypeMimeMkHttp(ChaineVue ANomFichier);
// The daily event page's start (UTF-8 with its byte-order mark): what a new
// journal file of this server receives first, as one line.
const std::string& PageEvenementsMkHttp();
// "AjouterEvenement (" and the time, the client's address, the method, the
// path (each "/" as two backslashes) and the status, each as a quoted
// script string, then the follow-up text (four empty values when empty) and
// ");". Address, method and path are escaped so that nothing a request
// holds can end the string or the script.
Chaine LigneJournalEvenement(const Chaine& AHeure, const Chaine& AAdresse, const Chaine& AMethode,
                             const Chaine& AChemin, int32_t AStatut, const Chaine& ASuivi);
