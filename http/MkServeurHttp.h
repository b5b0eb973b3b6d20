#pragma once
// TMkServeurHttp: the base of the program's HTTP servers (the web spaces and
// the administration console). It listens on the main loop, creates one
// TMkConnexionHttp per client, routes every GET, HEAD and POST through its
// router to a request handler, builds the answer in a TReponseHttp,
// compresses it, writes the status line and the headers itself, sends the
// body and reports each step to its journals as events. It closes idle
// connections, gives its owner three hooks to rewrite request paths, and
// turns a handler's exception into a 500 page.
//
// Beyond what browsers need, it holds what the Internet needs: limits on
// the request line, the head and the body, timeouts for a head, a body and
// a kept connection between two requests, a cap on connections (at which
// the greediest client's idle connection gives way to a newcomer, and the
// refusals are journaled once a minute with their count), and the trusted
// proxies from which an X-Forwarded-For header is believed.
//
// Main thread only; handlers, router and journals are never entered
// concurrently. Only the constructions a handler defers (DifererReponse)
// run on the request threads, and they touch none of these.
#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>

#include "foundation/Methode.h"
#include "http/CompteurIntervalleHttp.h"
#include "http/ConnexionsParClientHttp.h"
#include "http/LimitesServeurHttp.h"
#include "http/PlagesAdressesIp.h"
#include "http/TraitementRequeteHttp.h"
#include "platform/Classe.h"
#include "platform/DateHeure.h"
#include "platform/Texte.h"

class TAiguilleurHttp;
class TContexteServeurTls;
class TEvenementHttp;
class TFilsRequetesHttp;
class TGestionnaireCompresseursHttp;
class TGestionnaireJournauxHttp;
class TListeChemins;
class TMinuterie;
class TMkConnexionHttp;
class TReponseHttp;
class TSocketClientTcp;
class TSocketServeurTcp;
struct TypeClientBlackList;

class TMkServeurHttp : public TObject {
  MK_CLASSE(TMkServeurHttp);

 public:
  // Called on each POST head before routing; may rewrite the path.
  using TEvenementCheminHttp = TMethode<void(TObject* ASender, Chaine& AChemin)>;
  // Called on a GET whose path contains "cheminsecurise", with the form
  // field "Session".
  using TEvenementCheminSecuriseHttp = TMethode<void(TObject* ASender, Chaine& AChemin, const Chaine& ASession)>;

  // Stopped; the journal dispatcher, the compressor manager and the router
  // are created, in this order.
  TMkServeurHttp();
  ~TMkServeurHttp() override;
  TMkServeurHttp(const TMkServeurHttp&) = delete;
  TMkServeurHttp& operator=(const TMkServeurHttp&) = delete;

  // Listens on Adresse and Port. A failure is journaled (GEH_ErreurActivation)
  // and raised again; the server stays inactive.
  void Demarrer();
  // Stops listening and closes every connection.
  void Arreter();
  // The connections accepted from now on speak TLS with these settings
  // (null: in clear).
  void DefinirContexteTls(std::shared_ptr<TContexteServeurTls> AContexte);
  // The port listened on (0 when stopped): the one bound when Port is "0".
  uint16_t PortEcoute() const;

  // Emits GEH_LogICS with the line.
  void SurLigneIcs(const Chaine& ALigne);
  // Hands the event to the journal dispatcher, which frees it.
  void Journaliser(TEvenementHttp* AEvenement);
  // Some journal may record the events: the events of each request (its
  // lines, its head, its answer) are made only then.
  bool Journalise() const;
  // Keep-alive as ModeConnexion says (1 always, 2 never, 0 as the request
  // asked); never for a connection that must close after its answer.
  std::unique_ptr<TReponseHttp> CreerReponse(TMkConnexionHttp& AConnexion);
  // Encodes a text body (UTF-8), compresses (406 when nothing acceptable),
  // writes the head and, when asked, the body; journals GEH_Reponse; frees
  // the response. Raises, before anything is written, when the head cannot
  // be composed.
  void EnvoyerReponse(TMkConnexionHttp& AConnexion, std::unique_ptr<TReponseHttp> AReponse, bool AAvecCorps);
  // Status line and headers, each line ended by CR LF, then CR LF. Raises
  // EInvalidOperation when a header value holds CR, LF or NUL.
  virtual void ComposerEntete(TMkConnexionHttp& AConnexion, TReponseHttp& AReponse, Chaine& AEntete);
  // The answer of a request, given later: the response prepared for it,
  // and the connection it goes to.
  struct TypeReponseDiffereeHttp;
  // What completes a deferred response on the main thread (its body, and
  // what only the main thread may touch: the connection's tracking, the
  // journals) before the server sends it.
  using TFinReponseDiffereeHttp = std::function<void(TMkConnexionHttp& AConnexion, TReponseHttp& AReponse)>;
  // Called by a handler within ComposerReponse, when its answer is to be
  // built elsewhere (on the request threads, FilsRequetes): the server
  // keeps the response and the connection reads nothing of its next
  // request until TerminerReponseDifferee sends it. Null when the server
  // has no request threads: the handler answers in place.
  std::shared_ptr<TypeReponseDiffereeHttp> DifererReponse(TMkConnexionHttp& AConnexion);
  // DifererReponse would give a handle: the server has request threads and
  // the handler running has not deferred already.
  bool DifferementPossible() const { return FilsRequetes != nullptr && !FDiffereeDemandee; }
  // AFin completes the response, then it is sent; a failure becomes the
  // 500 page. Nothing when the client left, the server is gone, or the
  // handler that deferred failed (its 500 page was the answer). Main thread.
  static void TerminerReponseDifferee(const std::shared_ptr<TypeReponseDiffereeHttp>& ADifferee,
                                      const TFinReponseDiffereeHttp& AFin);
  // The request threads deferred answers are built on (none: every answer
  // is built on the main thread). Given by the owner (not owned; it
  // outlives the server), or the server's own while it listens.
  TFilsRequetesHttp* FilsRequetes = nullptr;
  // The threads the server makes for itself when it starts listening, if
  // none were given: 0 or 1, none. They end when it stops, their running
  // answers built first, so that nothing is built on them once the server's
  // owner frees what the answers read (the sessions, the bases).
  int32_t NombreFilsRequetes = 0;
  // The request threads of the server a deferred answer belongs to, now
  // (null when it has none any more, or is gone).
  static TFilsRequetesHttp* FilsRequetesDe(const std::shared_ptr<TypeReponseDiffereeHttp>& ADifferee);
  // FermerSiInactive on every connection.
  void VerifierConnexions();
  size_t NombreConnexions() const { return FConnexions.size(); }

  TAiguilleurHttp* Aiguilleur() const { return FAiguilleur.get(); }
  TGestionnaireJournauxHttp* GestionnaireJournaux() const { return FGestionnaireJournaux.get(); }
  TGestionnaireCompresseursHttp* GestionnaireCompresseurs() const { return FGestionnaireCompresseurs.get(); }
  TListeChemins* Chemins() const { return FChemins.get(); }
  // Replaces the trusted proxies (empty: none); false when a piece does not
  // parse.
  bool DefinirProxysDeConfiance(ChaineVue ATexte);
  const TPlagesAdressesIp& ProxysDeConfiance() const { return FProxysDeConfiance; }

  TEvenementCheminHttp EvenementPost;
  TEvenementCheminSecuriseHttp EvenementCheminSecurise;
  // Called first on each GET head; may rewrite the path.
  TEvenementCheminHttp EvenementFiltreChemin;
  // The listening address and port ("0": a free port).
  Chaine Adresse = u"0.0.0.0";
  Chaine Port = u"80";
  bool Actif = false;
  // 0: keep-alive as the request asks; 1: always; 2: never.
  uint8_t ModeConnexion = 0;
  // Minimum seconds between two idle sweeps; a sweep runs when a client
  // connects, and on the server's one-second timer.
  int32_t IntervalleVerification = 20;
  TDateTime DateDerniereVerification;
  TypeLimitesServeurHttp Limites;

  // The notifications of a connection, once its head (or body) is read.
  virtual void SurClientConnecte(TMkConnexionHttp& AConnexion);
  virtual void SurGetDocument(TMkConnexionHttp& AConnexion, THttpGetFlag& AFlag);
  virtual void SurHeadDocument(TMkConnexionHttp& AConnexion, THttpGetFlag& AFlag);
  virtual void SurPostDocument(TMkConnexionHttp& AConnexion, THttpGetFlag& AFlag);
  virtual void SurPostedData(TMkConnexionHttp& AConnexion);
  // A request the server does not answer normally: the status operation's
  // page, then the connection closes.
  void RefuserRequete(TMkConnexionHttp& AConnexion, TReponseHttp& (TReponseHttp::*AStatut)());
  void RefuserRequete(TMkConnexionHttp& AConnexion, std::unique_ptr<TReponseHttp> AReponse);
  // A connection closed: the server forgets it.
  virtual void RetirerConnexion(TMkConnexionHttp& AConnexion);
  // The connection's client, once its head is read, when the peer is a
  // trusted proxy (each request may be another client's): false when that
  // client already holds its share of connections.
  bool AttribuerClient(TMkConnexionHttp& AConnexion);
  // Gives back the connection's share (its client's count, the bytes its
  // body reserved).
  void LibererClient(TMkConnexionHttp& AConnexion);
  void LibererCorps(TMkConnexionHttp& AConnexion);
  // Bytes reserved by the bodies in flight.
  int64_t OctetsCorpsEnCours() const { return FOctetsCorpsEnCours; }
  // Connections counted against a client key.
  int32_t ConnexionsDuClient(const Chaine& ACle) const;
  // The body cap of a route of that kind.
  int64_t TailleMaxCorpsRoute(TypeCorpsRequeteHttp AGenre) const;

 protected:
  // A client reached its connection cap, once until it holds no connection
  // any more: the journals have the line already; the product scores it.
  virtual void SurPlafondClientAtteint(const TypeClientBlackList& AClient);

 protected:
  virtual void CreerGestionnaireJournaux();
  virtual void CreerGestionnaireCompresseurs();
  virtual void CreerAiguilleur();

 private:
  void Accepter(std::unique_ptr<TSocketClientTcp> ASocket);
  // Routes and answers a GET, HEAD or completed POST.
  void Repondre(TMkConnexionHttp& AConnexion, THttpGetFlag& AFlag, bool AAvecCorps, uint8_t AGenre);
  // The answer of a flag the handler set (hg403, hg401, else 404).
  void RepondreSelonDrapeau(TMkConnexionHttp& AConnexion, THttpGetFlag AFlag, bool AAvecCorps);
  // The 500 page of a handler's or the send path's failure.
  void RepondreErreurInterne(TMkConnexionHttp& AConnexion, const Chaine& AMessage, bool AAvecCorps);
  void SurminuterieDelais();
  // At the cap: closes the connection that gives way to a newcomer of
  // client key ACle (PlaceConnexionsHttp.h), journaled; false when none
  // may.
  bool CederPlace(const Chaine& ACle, const Chaine& ANouveau);
  // The newcomer ANouveau refused at the cap, journaled once an interval.
  void RefuserAuPlafond(const Chaine& ANouveau);
  // The counts of refusals and closings at the cap not journaled yet, once
  // their interval has passed (all of them with AForcer).
  void SolderJournauxPlafond(TDateTime AMaintenant, bool AForcer);
  // True when the client of that key may hold one more connection (then
  // counted); otherwise the first refusal of the episode is journaled and
  // reported.
  bool PrendrePlace(const Chaine& ACle, const TypeClientBlackList& AClient);
  void RendrePlace(const Chaine& ACle);
  // A 503 with Retry-After written to a socket that gets no connection.
  void RefuserSocket(TSocketClientTcp& ASocket);
  // Whether the pace or the whole-exchange deadline closes the connection
  // (journaled when it does).
  bool TropLente(TMkConnexionHttp& AConnexion, TDateTime AMaintenant);
  void EnvoyerReponseDifferee(TypeReponseDiffereeHttp& ADifferee, const TFinReponseDiffereeHttp& AFin);
  // Ends the threads made at Demarrer, if any.
  void TerminerFilsPropres();

  std::unique_ptr<TGestionnaireJournauxHttp> FGestionnaireJournaux;
  std::unique_ptr<TGestionnaireCompresseursHttp> FGestionnaireCompresseurs;
  std::unique_ptr<TAiguilleurHttp> FAiguilleur;
  std::unique_ptr<TListeChemins> FChemins;
  std::unique_ptr<TSocketServeurTcp> FEcoute;
  std::unique_ptr<TMinuterie> FMinuterieDelais;
  // The threads made at Demarrer (NombreFilsRequetes), ended at Arreter.
  std::unique_ptr<TFilsRequetesHttp> FFilsPropres;
  TPlagesAdressesIp FProxysDeConfiance;
  std::unordered_map<TMkConnexionHttp*, std::shared_ptr<TMkConnexionHttp>> FConnexions;
  TConnexionsParClientHttp FConnexionsParClient;
  int64_t FOctetsCorpsEnCours = 0;
  TCompteurIntervalleHttp FRefusPlafond{cIntervalleJournalPlafondHttp};
  TCompteurIntervalleHttp FPlacesCedees{cIntervalleJournalPlafondHttp};
  // The deferral asked by the handler running now, which Repondre hands
  // the response to.
  std::shared_ptr<TypeReponseDiffereeHttp> FDiffereeDemandee;
  // Expires with the server: a completion posted after it is dropped.
  std::shared_ptr<bool> FVivant = std::make_shared<bool>(true);
};
