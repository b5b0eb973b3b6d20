#pragma once
// The administration console's HTTP server, separate from the space server.
// TAdministrationHttpViramel is the generic console server: its three
// journals, its "log.html" over them, the console's declared files as the
// default GET, one compressor, the SOAP ports' registry and invoker, whose
// handler answers every POST while the server listens. It listens only when
// administration is enabled. TAdministrationHttpViramelServeurHttp is this
// program's console: its journals, the WSDL of the ports, the console's page
// and translation script, and the ports themselves.
//
// Every request of the console must carry the HTTP Digest credentials
// (realm "JvSrvAdmin") of the users base's administrator account; without
// them the answer is 401, with wrong ones 403, and the connection closes.
// Wrong passwords are scored in the program's blacklist as the spaces'
// refused logins are, and an address it holds in quarantine is refused
// (403) before any check, the right password included. The journal
// "Blacklist" says why each login was refused and when its refusals put an
// address in quarantine (web/JournalRefusConsole.h).
// Whether that account may be used at all is the registered
// IAdministrationAuthentification's answer (its password long enough):
// while it says no, or while none is registered, nobody gets in.
// The console listens on 127.0.0.1 unless its settings name another
// interface.
//
// The journals it makes are its own, freed with it. Created once at start,
// after the space server. Main thread only.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "foundation/Interface.h"
#include "foundation/Soap.h"
#include "http/MkServeurHttp.h"
#include "http/TraitementRequeteSoap.h"
#include "platform/Texte.h"
#include "web/JournalRefusConsole.h"

class ICompresseurHttp;
class IInvocateurSoap;
class IListeFournisseurLogStatistiques;
class IPersistanceParametresApplicatif;
class TCustomJournal;
class TAuthentificationDigest;
class TDeclarationFichiersHttp;
class TGestionnaireTraductionHttp;
class TListeJournauxHttp;
class TLogHttpCommunStats;
class TTraceHttpCommun;
class TTraceHttpICS;
class TTraitementRequeteConsultationJournalHttp;
class TVlmGestionnaireTraductionAdminServeurHttp;
enum TypeGenreEspace : uint8_t;

// What the console takes from the application that creates it. Every member
// may be empty: what it serves is then left out.
struct TypeContexteAdministrationHttpViramel {
  // The console's declared files; not owned.
  TDeclarationFichiersHttp* DeclarationFichiers = nullptr;
  // The program-wide statistics providers; "EvenementsConsole" joins them
  // for the console's life.
  IPtr<IListeFournisseurLogStatistiques> FournisseursStatistiques;
  // The parameter file, where the switchable journals keep their state.
  IPtr<IPersistanceParametresApplicatif> Persistance;
  // The folder the journals lie under (the program's folder when empty).
  Chaine Repertoire;
};

// The console's SOAP handler: every request goes to the ports' invoker.
class TTraitementRequeteSoapAdmin : public TTraitementRequeteSoap {
  MK_CLASSE(TTraitementRequeteSoapAdmin);

 public:
  using TTraitementRequeteSoap::TTraitementRequeteSoap;
};

// The console's page: the XHTML frame whose scripts are the console's
// browser application, loaded with the console's translation script; while
// its declaration holds no script (that application is not installed), the
// page that says so instead (PageApplicationAbsente.h).
class TTraitementRequeteAdministrationServeurHttp : public TTraitementRequeteHttp {
  MK_CLASSE(TTraitementRequeteAdministrationServeurHttp);

 public:
  // Neither the declaration nor the translations are owned; either may be
  // nil (the page then names no file, or an empty version).
  TTraitementRequeteAdministrationServeurHttp(TypeGenreEspace AGenreEspace,
                                              TDeclarationFichiersHttp* ADeclarationFichiers,
                                              TGestionnaireTraductionHttp* ATraductions);

  // The request's "profil" reaches the page's script as a string only.
  void ComposerReponse(TMkConnexionHttp& AConnexion, THttpGetFlag& AFlag, TReponseHttp& AReponse) override;

 private:
  TypeGenreEspace FGenreEspace;
  TDeclarationFichiersHttp* FDeclarationFichiers;
  TGestionnaireTraductionHttp* FTraductions;
};

// The users base's administrator account (the supervisor): its login and
// clear password; false while there is no users base or no such account.
bool CompteAdministrateurBaseUtilisateurs(Chaine& ALogin, Chaine& AMotDePasse);

class TAdministrationHttpViramel : public TMkServeurHttp {
  MK_CLASSE(TAdministrationHttpViramel);

 public:
  // The interface the console listens on unless its settings say otherwise.
  static constexpr const char16_t* cAdresseParDefaut = u"127.0.0.1";
  static constexpr const char16_t* cRealm = u"JvSrvAdmin";
  using TCompteAdministrateur = std::function<bool(Chaine& ALogin, Chaine& AMotDePasse)>;

  // Creates the SOAP registry and its invoker; the subclass then runs
  // Initialiser.
  explicit TAdministrationHttpViramel(const TypeContexteAdministrationHttpViramel& AContexte);
  ~TAdministrationHttpViramel() override;

  // The listening port: the command line's "Port" when given, else
  // APortParDefaut; then, when the console's settings are registered,
  // administration is on or off as they say, their non-empty "PORTTCP"
  // replaces the port and their listening interface the loopback.
  virtual void Configurer(bool AStyleDocument, const Chaine& APortParDefaut);
  // Nothing unless administrable; else the ports (once), then the listener,
  // the SOAP handler becoming the default POST handler.
  void Demarrer();
  // The default POST handler cleared, then the listener closed.
  void Arreter();

  bool Administrable() const { return FAdministrable; }
  bool StyleDocument() const { return FStyleDocument; }
  TListeJournauxHttp* ListeJournaux() const { return FListeJournaux.get(); }
  TTraitementRequeteConsultationJournalHttp* TraitementJournaux() const { return FTraitementJournaux; }
  const TRegistreSoap& RegistreSoap() const { return *FRegistreSoap; }
  // The path of a journal's files: the folder, then ARelatif.
  Chaine CheminJournal(ChaineVue ARelatif) const;

  // Every request is first authenticated (see Authentifier).
  void SurGetDocument(TMkConnexionHttp& AConnexion, THttpGetFlag& AFlag) override;
  void SurHeadDocument(TMkConnexionHttp& AConnexion, THttpGetFlag& AFlag) override;
  void SurPostDocument(TMkConnexionHttp& AConnexion, THttpGetFlag& AFlag) override;

  // The account the requests authenticate as, asked at each request:
  // CompteAdministrateurBaseUtilisateurs unless replaced.
  TCompteAdministrateur CompteAdministrateur;

 protected:
  // The three journals, made by the subclass; freed with the server.
  virtual TLogHttpCommunStats* CreerJournalEvenements() = 0;
  virtual TTraceHttpCommun* CreerJournalTraces() = 0;
  virtual TTraceHttpICS* CreerJournalTracesICS() = 0;
  virtual void InitialiserJournaux();
  virtual void InitialiserAiguillages();
  virtual void InitialiserCompresseurs();
  // Registers the ports in the SOAP registry with these invoke options.
  virtual void RecenserPorts(const TOptionsInvocationSoap& AOptions) = 0;

  // The journals, the routes and the compressor, in this order; compression
  // on. Called by the most derived constructor.
  void Initialiser();
  // True when the request carries the Digest credentials of the
  // administrator account. Otherwise the request is refused and the
  // connection closes: 401 with a challenge without credentials (and with
  // stale="true" for a right answer to an expired challenge), 403 for wrong
  // ones, 403 for everybody while the account is missing or the registered
  // administration authentication finds its password unfit, or none is
  // registered (which the application journal is told once).
  bool Authentifier(TMkConnexionHttp& AConnexion);

  TypeContexteAdministrationHttpViramel FContexte;
  std::unique_ptr<TRegistreSoap> FRegistreSoap;

 private:
  IPtr<TLogHttpCommunStats> FJournalEvenements;
  IPtr<TTraceHttpCommun> FJournalTraces;
  IPtr<TTraceHttpICS> FJournalTracesICS;
  IPtr<ICompresseurHttp> FCompresseur;
  bool FAdministrable = false;
  bool FStyleDocument = false;
  bool FPortsRecenses = false;
  bool FSansCompteSignale = false;
  std::unique_ptr<TAuthentificationDigest> FDigest;
  TJournalRefusConsole FJournalRefus;
  std::unique_ptr<IInvocateurSoap> FInvocateurSoap;
  std::unique_ptr<TListeJournauxHttp> FListeJournaux;
  // Owned by the server, registered as the default POST handler only while
  // it listens.
  std::unique_ptr<TTraitementRequeteSoapAdmin> FTraitementSoap;
  // Owned by its route.
  TTraitementRequeteConsultationJournalHttp* FTraitementJournaux = nullptr;
  // The journals the server made; freed with it.
  std::vector<TCustomJournal*> FJournauxPropres;
};

class TAdministrationHttpViramelServeurHttp : public TAdministrationHttpViramel {
  MK_CLASSE(TAdministrationHttpViramelServeurHttp);

 public:
  explicit TAdministrationHttpViramelServeurHttp(const TypeContexteAdministrationHttpViramel& AContexte);
  ~TAdministrationHttpViramelServeurHttp() override;

  TVlmGestionnaireTraductionAdminServeurHttp* Traductions() const { return FTraductions.get(); }

 protected:
  TLogHttpCommunStats* CreerJournalEvenements() override;
  TTraceHttpCommun* CreerJournalTraces() override;
  TTraceHttpICS* CreerJournalTracesICS() override;
  void InitialiserAiguillages() override;
  void RecenserPorts(const TOptionsInvocationSoap& AOptions) override;

 private:
  std::unique_ptr<TVlmGestionnaireTraductionAdminServeurHttp> FTraductions;
};

// Every port of the console in the registry, after the array of texts.
void RecenserPortsAdminServeurHttp(TRegistreSoap& ARegistre, const TOptionsInvocationSoap& AOptions);
