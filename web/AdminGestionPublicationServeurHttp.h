#pragma once
// TAdminGestionPublicationServeurHttp: the publication manager. It holds the
// publication settings of the space server (listening port and address,
// options, the blacklist's security settings), keeps them as the group
// "PARAMETRESPUBLICATION" (format 1) of the parameter file, starts and stops
// publication (the space server's listener and the input ring), answers
// which spaces the published base publishes, and tells subscribers when
// publication starts or stops. Registered under
// IGestionPublicationServeurHttp and IControlePublicationServeurHttp at
// start; every step of a start or a stop goes to the application journal.
//
// The group, Booleans as "0" or "1":
//   PORT ADRESSE
//   OPTIONS   AUTOPUBLICATION AUTORISERMORVANE COMPRESSIONHTTP
//             CONTROLENAVIGATEUR KEEPALIVE ATTENTESAISIESARRET (seconds;
//             written only when not the default 60, so that existing files
//             keep their bytes)
//   SECURITE  QUARANTAINEIPSUSPECTE DUREEQUARANTAINEIPSUSPECTE
//             NOMBRETENTATIVESAVANTBLACKLISTAGE QUARANTAINEPROXYSUSPECT
//             CONSERVERFICHIERSAISIE IPPRIVILEGIEES IPPROXYINTERDITES (one
//             IP child per address)
// The limits under OPTIONS go to the space server and to the ENT web
// service's server; a start hands the space server the blacklist's trusted
// X-Forwarded-For sources as its trusted proxies.
// A parameter file without the group gets it written with the defaults at
// once; a key missing from an existing group reads as the table's default
// (the quarantine of suspect addresses then reads off).
//
// With CAS on (and the server a CAS client), a start makes the product's
// CAS client and its callback listener, and the space pages send browsers to
// the CAS login through it, until the stop; without a registered client the
// start fails and says so in the journal. With the ENT without CAS on, a
// start also opens the ENT partners' web service on its private port (never
// the publication's) and makes it answer; a stop makes it refuse and stops
// it.
//
// A terminal that watches the program (SuiviTerminal) is told where the
// spaces are published once a start succeeds, why a start failed, and that
// nothing is published when a loaded base finds automatic publication off.
// Main thread only.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "foundation/I_PersistanceParametresApplicatif.h"
#include "foundation/ObjetInterfacable.h"
#include "foundation/Publisher.h"
#include "http/LimitesServeurHttp.h"
#include "http/ServicesApplicationServeurHttp.h"
#include "link/ServeurHttpLien.h"
#include "platform/Exceptions.h"

class TClientCas;
class TJournalHttpPeriodiqueSimple;
class TServeurHttpClientCas;
class TServeurHttpViramel;
class TVlmWebService;
struct TypeParamAuthCas;

// The events of the publication's subscribers.
enum TypeEvenementServeurHttp : uint8_t {
  ESHTTP_OnChangementPublication,
};

// A start that cannot listen: a title above a message, both for an
// administrator.
class ExceptionPublicationServeurHttp : public Exception {
 public:
  ExceptionPublicationServeurHttp(const Chaine& AMessage, const Chaine& ATitre) : Exception(AMessage), FTitre(ATitre) {}
  const Chaine& Titre() const { return FTitre; }

 private:
  Chaine FTitre;
};

// The publisher whose one topic is the change of publication: its path is
// the event's name, its data the address of the new "active" flag (bool).
class TPublisherServeurHttp : public TPublisher {
  MK_CLASSE(TPublisherServeurHttp);

 public:
  static std::vector<Chaine> EvenementServeurHttp(TypeEvenementServeurHttp AEvenement);
  void NotifierEvenementServeurHttp(TypeEvenementServeurHttp AEvenement, void* AArgument);
  // False when the name is no event's.
  static bool QuelEvenementServeurHttp(const Chaine& ANom, TypeEvenementServeurHttp& AEvenement);
};

// What the manager takes from the application that makes it.
struct TypeContextePublicationServeurHttp {
  // The parameter file; without it the settings live in memory only.
  IPtr<IPersistanceParametresApplicatif> Persistance;
  // The application journal ("Application"); not owned, may be nil.
  TJournalHttpPeriodiqueSimple* Journal = nullptr;
  // The link to the main server is up; empty: never.
  std::function<bool()> ConnecteAuServeur;
  // The program runs as a service; empty: never.
  std::function<bool()> EnServiceNT;
  // The application's exit hook, asked at the end whether it may end (true:
  // nothing pending); a stop puts in its place, while inputs are queued,
  // one that waits for the input ring to empty. Nil: the stop installs
  // nothing.
  std::function<bool()>* PeutTerminer = nullptr;
};

class TAdminGestionPublicationServeurHttp : public TObjetInterfacable,
                                            public IGestionPublicationServeurHttp,
                                            public IControlePublicationServeurHttp {
  MK_CLASSE(TAdminGestionPublicationServeurHttp);

 public:
  static constexpr const char16_t* cPortParDefaut = u"80";
  // The stop's wait for the queued inputs, in seconds.
  static constexpr int32_t cAttenteSaisiesArretParDefaut = 60;
  // The space server's request threads (OPTIONS/FILSREQUETES): a negative
  // count leaves it to the machine, 0 or 1 builds every page on the main
  // thread.
  static constexpr int32_t cFilsRequetesSelonMachine = -1;
  static constexpr int32_t cFilsRequetesParDefaut = cFilsRequetesSelonMachine;
  static constexpr const char16_t* cAdresseParDefaut = u"0.0.0.0";
  static constexpr int32_t cVersion = 1;

  // The defaults, then the group (written at once when the file has none).
  explicit TAdminGestionPublicationServeurHttp(const TypeContextePublicationServeurHttp& AContexte);
  ~TAdminGestionPublicationServeurHttp() override;

  // The space server the manager drives (not owned; nil: none). It takes
  // the compression, keep-alive and support-access settings at once.
  void SetServeurHttp(TServeurHttpViramel* AServeur);
  TServeurHttpViramel* ServeurHttp() const { return FServeur; }
  // The ENT partners' web service (not owned; nil: none), set once at start.
  void SetServiceWeb(TVlmWebService* AServiceWeb) { FServiceWeb = AServiceWeb; }
  // The journal of the steps, when it comes after the manager (nil: none).
  void SetJournal(TJournalHttpPeriodiqueSimple* AJournal) { FContexte.Journal = AJournal; }

  // Kept and saved for the blacklist's own lists.
  const std::vector<Chaine>& ListeIPProxyInterdites() const { return FIPProxyInterdites; }

  // IGestionPublicationServeurHttp and IControlePublicationServeurHttp.
  void Publier() override;
  void Arreter() override;
  void LibererClientCas(bool AArreterServeur) override;
  void FermerServeurs(bool AArreter) override { LibererClientCas(AArreter); }
  void PublierAutomatique(bool ARechargement) override;
  void SetBaseXi(TBaseXi* ABaseXi) override;
  void SetPublicationActive(bool AValeur) override { FPublicationActive = AValeur; }
  bool GetPublicationActive() override { return FPublicationActive; }
  bool PublicationActive() override { return FPublicationActive; }
  TPublisherServeurHttp* GetPublisher() override { return &FPublisher; }
  void SetPort(const Chaine& AValeur) override;
  Chaine GetPort() override { return FPort; }
  Chaine GetAdresse() override { return FAdresse; }
  void SetPublicationAutomatique(bool AValeur) override;
  bool GetPublicationAutomatique() override { return FPublicationAutomatique; }
  void SetAccesSupport(bool AValeur) override;
  bool GetAccesSupport() override { return FAccesSupport; }
  void SetControleNavigateur(bool AValeur) override;
  bool GetControleNavigateur() override { return FControleNavigateur; }
  void SetCompression(bool AValeur) override;
  bool GetCompression() override { return FCompression; }
  void SetKeepAlive(bool AValeur) override;
  bool GetKeepAlive() override { return FKeepAlive; }
  bool EspaceAutorise(TypeGenreEspace) override { return true; }
  bool EspacePublie(TypeGenreEspace AGenreEspace) override;
  void SetEspacePublie(TypeGenreEspace AGenreEspace, bool APublie) override;
  int32_t NombreEspacesPublies() override;
  TypeGenreEspace EspaceUniquePublie() override;
  int32_t NombreGenresEspaces() override { return 14; }
  Chaine NomPageEspace(TypeGenreEspace AGenreEspace) override;
  void SetDureeQuarantaineIPSuspecte(int32_t AValeur) override;
  int32_t GetDureeQuarantaineIPSuspecte() override { return FDureeQuarantaineIPSuspecte; }
  void SetQuarantaineIPSuspecte(bool AValeur) override;
  bool GetQuarantaineIPSuspecte() override { return FQuarantaineIPSuspecte; }
  void SetNbrTentativesAvantBlacklist(int32_t AValeur) override;
  int32_t GetNbrTentativesAvantBlacklist() override { return FNbrTentativesAvantBlacklist; }
  void SetQuarantaineProxySuspect(bool AValeur) override;
  bool GetQuarantaineProxySuspect() override { return FQuarantaineProxySuspect; }
  void SetConserverFichierSaisie(bool AValeur) override;
  bool GetConserverFichierSaisie() override { return FConserverFichierSaisie; }
  // How long the program's stop waits for the queued inputs to reach the
  // main server before it gives up on them (seconds, at least 0).
  int32_t GetAttenteSaisiesArret() const { return FAttenteSaisiesArret; }
  // What the spaces' server lets a client send and hold (under OPTIONS,
  // each key written only when it is not the default).
  const TypeLimitesServeurHttp& GetLimitesHttp() const { return FLimitesHttp; }
  // The request threads' setting as read (written only when it is not the
  // default); the server takes the count it asks when it comes.
  int32_t GetFilsRequetes() const { return FFilsRequetes; }
  void SetAttenteSaisiesArret(int32_t ASecondes);
  std::vector<Chaine> ListeIPAdressesPrivilegiees() override { return FIPPrivilegiees; }
  int32_t AjouterIPAdressePrivilegiee(const Chaine& AAdresse) override;
  void SupprimerIPAdressePrivilegiee(const Chaine& AAdresse) override;
  int32_t ModifierIPAdressePrivilegiee(const Chaine& AAncienne, const Chaine& ANouvelle) override;
  void TrierIPAdressesPrivilegiees() override;
  TClientCas* GetClientCas() override { return FClientCas.get(); }

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  void Charger();
  void Enregistrer();
  // The security settings given to the program's blacklist, when there is
  // one, which reads the privileged addresses again.
  void AppliquerBlackList();
  // The limits kept under OPTIONS, given to a server (the spaces', the ENT
  // web service's).
  void AppliquerLimitesHttp(TypeLimitesServeurHttp& ALimites) const;
  // The space server believes X-Forwarded-For from the blacklist's trusted
  // sources ("AdresseXForwardedFor.txt"): its per-client cap then counts
  // each forwarded client apart, as the blacklist scores it.
  void AppliquerProxysDeConfiance();
  // The steps of a start that can fail; Publier stops on their failure.
  void DemarrerServeurs();
  // The product's CAS client, its listener and the space pages' redirection.
  void DemarrerClientCas(const TypeParamAuthCas& AParamAuthCas);
  // The ENT web service on the ENT settings' private port and addresses.
  void DemarrerServiceWeb(const Chaine& APort, const Chaine& AAdresses);
  void Journaliser(const Chaine& ATexte);
  void JournalEvenement(const Chaine& APriorite);
  // For the terminal: the spaces' address, and their entry pages the base
  // publishes.
  Chaine AdresseDesEspaces() const;
  Chaine PagesPubliees();
  void NotifierChangement();
  // The exit hook while inputs remain queued.
  bool AttendreFinSaisies();

  TypeContextePublicationServeurHttp FContexte;
  TServeurHttpViramel* FServeur = nullptr;
  TVlmWebService* FServiceWeb = nullptr;
  Chaine FPort = cPortParDefaut;
  Chaine FAdresse = cAdresseParDefaut;
  bool FPublicationAutomatique = false;
  bool FAccesSupport = false;
  bool FCompression = true;
  bool FControleNavigateur = true;
  bool FKeepAlive = false;
  bool FQuarantaineIPSuspecte = true;
  int32_t FDureeQuarantaineIPSuspecte = 0;
  int32_t FNbrTentativesAvantBlacklist = 4;
  bool FQuarantaineProxySuspect = true;
  bool FConserverFichierSaisie = false;
  int32_t FAttenteSaisiesArret = cAttenteSaisiesArretParDefaut;
  TypeLimitesServeurHttp FLimitesHttp;
  int32_t FFilsRequetes = cFilsRequetesParDefaut;
  std::vector<Chaine> FIPPrivilegiees;
  std::vector<Chaine> FIPProxyInterdites;
  TBaseXi* FBaseXi = nullptr;
  std::unique_ptr<TClientCas> FClientCas;
  std::unique_ptr<TServeurHttpClientCas> FServeurClientCas;
  bool FPublicationActive = false;
  TPublisherServeurHttp FPublisher;
  std::function<bool()> FPeutTerminerSauve;
  bool FAttenteInstallee = false;
};
