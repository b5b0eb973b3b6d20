#pragma once
// TBlackListServeurHttp: scores the behaviour of every client of the web
// spaces and decides which clients are refused for a while. Handlers report
// each access as an event; sanctions raise an entry's score, rewards lower
// it; an entry whose score passes the threshold is blacklisted, refused by
// EnBlackList while its quarantine lasts, then released with part of its
// score forgiven. Entries idle for 30 minutes are released or forgotten.
//
// A client is keyed by its peer address; behind a proxy the server trusts
// (its trusted-proxy ranges), by the X-Forwarded-For origin and the chain of
// proxies. An X-Forwarded-For header from any other peer is the client's own
// writing and is ignored, so that a client cannot pick its key. The table
// holds at most FNombreMaximalElementBlackList entries: a new client pushes
// out the oldest entry that is not blacklisted.
//
// Identifications are counted apart, by client key and by login. The
// answer to an identification is the session's challenge enciphered under
// the user's password, so that anyone who gets it can try passwords
// offline: each identification scores FSanctionSurAuthentificationRefuse
// on its client's count until a proven password takes it back, and an
// identification that would take that count past FSeuilEntreeEnBlackList
// is refused, and so is every later one from that client for the
// quarantine. Naming a login proves nothing against it, and anyone may
// name any login: what counts against a login is a password proven wrong
// (FSanctionSurAuthentificationRefuse each, from whatever client); past the
// threshold that login's identifications are refused for the quarantine,
// from every client. A login that matches nobody is counted like any
// other, so that a refusal never tells whether a login exists.
//
// State is in memory only; a snapshot goes to the journal "Blacklist" at
// most every FIntervalleEnMnEnregistrementSurDisque minutes. The class is
// abstract: the product's subclass gives the address lists and the page
// layout, and calls InitialiserLeJournal at the end of its constructor.
// Main thread only: nothing is locked.
#include <cstdint>
#include <memory>

#include "foundation/Interface.h"
#include "platform/Classe.h"
#include "platform/DateHeure.h"
#include "platform/Texte.h"

class TJournalHttpHtml;
class TMkConnexionHttp;
struct TResourceString;

// In the order of their values.
enum typeEvenementAccesSurSite : uint8_t {
  E_A_AccesSurPagePublique,
  E_A_AccesSurPagePriveRefuse,
  E_A_AccesSurPagePriveAutorise,
  E_A_IdentificationAccepte,
  E_A_IdentificationRefuse,
  E_A_AuthentificationAccepte,
  E_A_AuthentificationRefuse,
  E_A_DeConnexionAccepte,
  E_A_AccesSurPageBlackList,
  E_A_AccesSurGadgetAccepte,
  E_A_ChiffrementRessourceIncorrect,
  // The client opened more connections than the server allows one client.
  E_A_ConnexionsExcessives,
};

enum TypeComportementBlacklistPourProxy : uint8_t { CBP_TolererLesProxy };

// What the blacklist sees of a client: its peer address and the
// X-Forwarded-For value it is allowed to believe (empty when the peer is not
// a trusted proxy, or sent none).
struct TypeClientBlackList {
  Chaine AdressePair;
  Chaine XForwardedFor;
};

// One entry of the table, one per key.
struct TypeEnregistrementBlackList {
  // The key: the client's address, or "[" + proxy chain + "] " + origin.
  Chaine IpString;
  Chaine IPOrigine;
  Chaine IPChaineDeProxy;
  bool EstUnechaineDeProxy = false;
  int32_t ComportementAnormal = 0;
  int32_t NombreEntreeEnBlackList = 0;
  TDateTime DateDeDerniereConnexion = 0;
  bool EnBlackListSansReponse = false;
  bool EnBlackList = false;
  int32_t AccesSurPageGadget = 0;
  int32_t AccesSurPageBlackList = 0;
  int32_t AccesSurPagePublique = 0;
  int32_t AccesSurPagePriveRefuse = 0;
  int32_t AccesSurPagePriveAutorise = 0;
  int32_t IdentificationAccepte = 0;
  int32_t IdentificationRefuse = 0;
  int32_t AuthentificationAccepte = 0;
  int32_t AuthentificationRefuse = 0;
  int32_t ChiffrementRessourceIncorrect = 0;
  int32_t ConnexionsExcessives = 0;
};

class TXiEnregistrementBlackList;
class TCompteursIdentification;
struct TypeCompteIdentification;

class TBlackListServeurHttp : public TObject {
  MK_CLASSE(TBlackListServeurHttp);

 public:
  TBlackListServeurHttp();
  ~TBlackListServeurHttp() override;
  TBlackListServeurHttp(const TBlackListServeurHttp&) = delete;
  TBlackListServeurHttp& operator=(const TBlackListServeurHttp&) = delete;

  // True when the request must be refused: a forbidden address or proxy, or
  // a blacklisted entry whose quarantine still runs (an entry whose
  // quarantine is over leaves the blacklist here, its score lowered by
  // FRecuperationEnSortieDeBlackList). Privileged addresses always pass.
  bool EnBlackList(TMkConnexionHttp& AClient);
  bool EnBlackList(const TypeClientBlackList& AClient);
  // Records one event for the client (after releasing idle entries).
  void AjouterEvenementSurBlackList(TMkConnexionHttp& AClient, typeEvenementAccesSurSite ATypeAcces);
  void AjouterEvenementSurBlackList(const TypeClientBlackList& AClient, typeEvenementAccesSurSite ATypeAcces);
  // Asked before an identification of ALogin (trimmed, compared without
  // case) by the client is served. False while the login or the client is
  // in its identification quarantine, or when this identification would
  // take the client's count past the threshold (the client's quarantine
  // then starts, and the journal "Blacklist" says so, with the client key
  // only). True otherwise, the identification counted against the client,
  // never against the login. Privileged addresses are neither counted nor
  // refused; without quarantine (FQuarantaineIPSuspecte false)
  // identifications are counted, never refused.
  bool AutoriserIdentification(const TypeClientBlackList& AClient, const Chaine& ALogin);
  // The client proved ALogin's password: the login's count starts again
  // (its quarantine, if any, ends), the client's loses
  // FRecompenseSurAuthentificationAccepte.
  void SignalerAuthentificationAcceptee(const TypeClientBlackList& AClient, const Chaine& ALogin);
  // The client's proof of ALogin's password failed: the login's count
  // grows by FSanctionSurAuthentificationRefuse, and past the threshold the
  // login's quarantine starts (the journal "Blacklist" says so, with the
  // login and the client key only). Privileged addresses count nothing.
  void SignalerAuthentificationRefusee(const TypeClientBlackList& AClient, const Chaine& ALogin);
  // Whether the login or the client is in its identification quarantine
  // now (nothing counted).
  bool IdentificationEnQuarantaine(const TypeClientBlackList& AClient, const Chaine& ALogin);
  // Stores the number of tries; the threshold becomes n x 200, at most
  // 2,000.
  void SetNombreDeTentativesAvantBlacklistage(int32_t ANbreTentativesAvantBlacklistage);
  // Drops every entry.
  void EffacerLaBlacklist();
  // At least FIntervalleEnMnEnregistrementSurDisque minutes since the last
  // snapshot.
  bool NecessaireEnregistrerEvenementSurDisque() const;
  // Appends a snapshot to the journal when it exists and is on: the
  // information block, CR LF, the blacklist part, then AConnexionEnCours
  // (the script lines of the current sessions). The snapshot time moves in
  // every case.
  void EnregistrementEvenementSurDisque(const Chaine& AConnexionEnCours);
  // The page of today's entries, or (ASauverSurDique) only its script part.
  Chaine ComposerPageBlackListEnCours(bool ASauverSurDique);
  // Takes the journal "Blacklist" when one is registered and makes its file
  // a page: the page head as header, the end of the page as footer.
  void InitialiserLeJournal();

  // The client as the blacklist sees it: the peer address, and the
  // X-Forwarded-For value only when the peer is one of the server's trusted
  // proxies.
  static TypeClientBlackList ClientDeConnexion(const TMkConnexionHttp& AConnexion);
  // The X-Forwarded-For value up to its first "," (all of it without ","),
  // the peer address when there is none.
  static Chaine ExtraireIPOrigine(const TypeClientBlackList& AClient);
  // Empty without X-Forwarded-For; else what follows its first "," then ", "
  // and the peer address; the peer address alone when it has no ",".
  static Chaine ExtraireChaineProxy(const TypeClientBlackList& AClient);
  // "[" + the chain with "," as "-" + "] " + origin; the origin alone when
  // the chain is empty.
  static Chaine ExtraireAdresseAvecProxy(const TypeClientBlackList& AClient);
  // The client's key in the table.
  static Chaine CleClient(const TypeClientBlackList& AClient);
  // Minutes of a duration code: 0 -> 1, 1 -> 5, 2 -> 10, 4 -> 60, 5 -> 720,
  // 6 -> 1440, any other -> 30.
  static int32_t DureeEnMinutes(int32_t ACode);
  // A value as a double-quoted script string that stays one string inside
  // an HTML script element, whatever it holds.
  static Chaine ChaineScript(ChaineVue AValeur);

  // The entry of the client's key; false when there is none.
  bool LireEnregistrement(const TypeClientBlackList& AClient, TypeEnregistrementBlackList& AEnregistrement) const;
  size_t NombreEnregistrements() const;

  TDateTime EnregistrementEvenement;
  double FDureeConnexionActive = 0.25;
  TDateTime FDureeConnexionInactive;
  int32_t FDureeMinimumDeReconnexion = 1;
  int32_t FDureeMaximumPresenceBlacklist = 30;
  int32_t FSeuilEntreeEnBlackList;
  int32_t FSeuilEntreeEnBlackListSansReponse = 2000;
  int32_t FSanctionSurAccesGadget = 10;
  int32_t FSanctionSurAccesPageBlackList = 10;
  int32_t FSanctionParComportementAnormal = 100;
  int32_t FSanctionParAccesSurPagePublique = 20;
  int32_t FSanctionParAccesSurPriveRefuse = 100;
  int32_t FSanctionSurIdentificationRefuse = 50;
  int32_t FSanctionSurAuthentificationRefuse = 200;
  int32_t FSanctionSurChiffrementRessourceIncorrect = 200;
  int32_t FRecompenseParAccesSurPagePriveAutorise = 10;
  int32_t FRecompenseSurIdentificationAccepte = 0;
  int32_t FRecompenseSurAuthentificationAccepte = 240;
  int32_t FRecuperationEnSortieDeBlackList = 300;
  int32_t FNombreMaximalElementBlackList = 2000;
  int32_t FMaxVerifChangementIP = 3;
  int32_t FIntervalleEnMnEnregistrementSurDisque = 10;
  Chaine FNumeroVersionPourLog;
  int32_t FDureeQuarantaineIPSuspecte = 3;
  bool FQuarantaineIPSuspecte = true;
  int32_t FNombreDeTentativesAvantBlacklistage = 4;
  TypeComportementBlacklistPourProxy FComportementBlacklistPourProxy = CBP_TolererLesProxy;
  // Held, so that a journal list freed first leaves no dangling journal.
  IPtr<TJournalHttpHtml> FJournal;

 public:
  // What the product's subclass gives: the page layout and the address
  // lists. The handlers ask the lists too (a forbidden proxy gets its own
  // message; an authorised sign-on relay may pass a token).
  // The head of the pages; it leaves the head element open.
  virtual Chaine ComposerEntetePage() = 0;
  // The script block that dates a snapshot.
  virtual Chaine ComposerInformations(int32_t AHeure, int32_t AMinute) = 0;
  virtual bool EstUneAdressePrivilegiee(const TypeClientBlackList& AClient) = 0;
  // A forbidden proxy.
  virtual bool EstUnAccesParProxy(const TypeClientBlackList& AClient) = 0;
  virtual bool EstUneAdresseProxyCasAutorisee(const TypeClientBlackList& AClient) = 0;
  virtual bool EstUneAdresseXForwardedFor(const TypeClientBlackList& AClient) = 0;
  virtual bool EstUneAdresseInterdite(const TypeClientBlackList& AClient) = 0;
  virtual Chaine ComposerPageConnexionEnCours(bool ASauverSurDique, const Chaine& AConnexionEnCours) = 0;

 private:
  // Releases the entries idle for the duration of FDureeMaximumPresenceBlacklist:
  // blacklisted ones lose their flag, the others are removed.
  void LibererEntreesInactives();
  // Makes room for one more entry.
  void LimiterTaille();
  // Ends the identification quarantines that are over (the score lowered
  // by FRecuperationEnSortieDeBlackList) and forgets the counts idle for
  // the duration of FDureeMaximumPresenceBlacklist.
  void LibererComptesIdentification();
  // The count of a login (ALogin) or of a client key, made when missing.
  TypeCompteIdentification& CompteIdentification(bool ALogin, const Chaine& ACle);
  // Raises ACompte by FSanctionSurAuthentificationRefuse; with AQuarantaine,
  // the raise is refused, and the count's quarantine starts, when it would
  // take the count past the threshold. False when refused.
  bool Compter(TypeCompteIdentification& ACompte, bool AQuarantaine);
  // One line of the journal "Blacklist": ACible's identifications refused
  // (AMessage says why).
  void JournaliserQuarantaineIdentification(const TResourceString& AMessage, const Chaine& ACible,
                                            const Chaine& AClient);

  std::unique_ptr<TXiEnregistrementBlackList> TableBlackList;
  std::unique_ptr<TCompteursIdentification> FCompteursIdentification;
};
