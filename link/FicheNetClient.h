#pragma once
// TFicheNetClient: the client data module, which owns the program's data
// client and reacts to everything the link reports. It configures the data
// client, loads and saves Client.cfg, turns the link's events into commands
// of the state machine, journal lines and messages, downloads and loads the
// published base (ChargerBase) and runs the exclusive-mode exchanges.
//
// The steps the link reaches (connected to the server, base loaded,
// publishing) are reported to the server-state manager registered under
// IGestionServeurHttp; the name of the base the host record announces is
// kept program-wide (NetUser) while the link is up.
//
// Failures of the connection are not shown at once: they are kept as one
// deferred message (a newer failure replaces an older one), which the state
// machine shows when it comes back to a disconnected state. A socket error
// is journalled as it happens; its message, shown later, is not journalled
// again. "Deconnecté du serveur" is journalled only at the end of a
// connection that had opened: a refused one is said by its socket error.
//
// Watched in a terminal (SuiviTerminal), the module says each message on
// one line, the servers the search knows or finds, the main server it is
// connected to or disconnected from, the download and reading of the base
// by quarters (TProgressionTerminal, in place of the wait windows), and the
// base loaded.
//
// Without screens, a message box is a line of the application's journal
// followed by the self-closing box's pause (DelaiMessage, 5,000 ms) during
// which the application's idle processing is off, so that the state
// machine waits; questions take their default answer (No to the saving of
// the base when the exclusive mode is left: nothing is sent to the main
// server without someone to ask for it); there are no wait windows. With
// windows, after the same journal line, the message is a box closing by
// itself after DelaiMessage and a question a confirmation box. The application creates one instance at start (reachable through
// FicheNetClient::Instance()) and frees it at stop. Main thread only.
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <set>

#include "foundation/ObjetInterfacable.h"
#include "foundation/Type_ProduitMorvaneKelsa.h"
#include "link/GestionClient.h"
#include "link/TypesReseau.h"
#include "platform/SocketsTcp.h"

class IControlePublicationServeurHttp;
class IGestionServeurHttp;
class IProgression;
class ITelechargeurNetBase;
class TCustomJournal;
class TMkClientDonnees;
class TMulticastEventsManager;
class TNetBase;
struct TypeEnvoiHostServeur;
struct TypeVersion;

class TFicheNetClient : public TObjetInterfacable, public IGestionClient {
  MK_CLASSE(TFicheNetClient);

 public:
  // The pause of a self-closing message box.
  static constexpr std::chrono::milliseconds cDelaiMessage{5000};
  // Message kinds (of the skinned box): information.
  static constexpr uint8_t cGenreInformation = 3;

  // Counted. Creates and configures the data client ("ClientDonnees"),
  // wires its events, looks up the HTTP side, publishes the data client as
  // the program's, then reads Client.cfg. AEvenements: the application's
  // events manager (may be nil).
  explicit TFicheNetClient(TMulticastEventsManager* AEvenements);
  // Saves Client.cfg when the workstation uses its own connection settings
  // or none existed, then forgets the program-wide instance.
  ~TFicheNetClient() override;
  TFicheNetClient(const TFicheNetClient&) = delete;
  TFicheNetClient& operator=(const TFicheNetClient&) = delete;

  // ---- IGestionClient
  TMkClientDonnees* Client() override { return FClient.get(); }
  TDateTime DateFinSuspension() override { return FDateFinSuspension; }
  bool GetIndicateurEcranClient() override { return FIndicateurEcranClient; }
  void SetIndicateurEcranClient(bool AValeur) override { FIndicateurEcranClient = AValeur; }
  void EnregistrerParametres() override;
  // Nothing when no message is deferred; otherwise both fields are emptied
  // and the message shown (kind 3).
  void AfficherMessageDiffere() override;

  // ---- other operations
  // Downloads the published base with ATelechargeur and reads it into
  // ANetBase's slot (the current base), change commands held meanwhile and
  // replayed after; versions checked unless AMode is 3 or 4. True on
  // success (the machine is then asked for the loaded state); on failure the
  // reason goes to the journal, the base is emptied and freed (ANetBase nil)
  // and the program logs out, which sends the machine back to its search.
  bool ChargerBase(TNetBase*& ANetBase, const IPtr<ITelechargeurNetBase>& ATelechargeur, uint8_t AMode);
  bool DemanderOuQuitterModeExclusif(bool AQuitter, uint8_t AAction, bool ASansConfirmation);
  // True unless the TCP communication records an exclusive-mode lock.
  bool PeutDemanderModeExclusif();
  // A message box: journalled, then DelaiMessage with idle processing off
  // (the box of kind AGenre for that time with windows).
  void AfficherMessage(const Chaine& ATitre, const Chaine& ATexte, uint8_t AGenre);
  // Wait windows: none; the terminal's progress when a terminal watches.
  void AfficherProgression(const Chaine& ATexte, uint8_t AMode);
  void MettreAJourProgression(const Chaine& ATexte, int32_t AValeur, int32_t AMax, bool ACreer);
  void MasquerProgression();

  // The reserved account's login was entered (the connection information
  // holds it): the machine logs in with it.
  void LoginSaisi();
  // The login entry was given up: the machine drops the connection.
  void SaisieLoginAbandonnee();

  // The server's version check of the host record (see the .cpp).
  bool VerifierVersionServeur(const TypeVersion& AVersion);

  // Without screens nobody picks a server: the search for servers writes to
  // the journal what the client screen's two lists would show, the known
  // servers of Client.cfg (here) and each server the discovery finds (once,
  // with its address, TCP port, base and version), and connects to none.
  void JournaliserServeursConnus();

  // ---- state
  const Chaine& MessageDiffere() const { return FMessageDiffere; }
  const Chaine& TitreMessageDiffere() const { return FTitreMessageDiffere; }
  const Chaine& NomFichierBase() const { return FNomFichierBase; }
  const Chaine& IdentifiantBase() const { return FIdentifiantBase; }
  bool RechargementApresModeExclusif() const { return FRechargementApresModeExclusif; }
  bool MiseAJourEnCours() const { return FMiseAJourEnCours; }
  uint8_t ModeExclusif() const { return FModeExclusif; }
  uint8_t ValidationModeExclusif() const { return FValidationModeExclusif; }

  // ---- settings
  // The application's journal (not owned; nil: none).
  TCustomJournal* JournalApplication = nullptr;
  // The pause that follows each message.
  std::chrono::milliseconds DelaiMessage = cDelaiMessage;
  // Whether the program runs from a drive that is not a fixed disk, and as
  // a service; read from the application object when there is one.
  std::function<bool()> EstSurDisqueDistant;
  std::function<bool()> EstLanceEnServiceNT;
  // The main window, with windows: given the base's file name the main
  // server announces, and told when the users base changed (empty: none).
  std::function<void(const Chaine& ANomBase)> SurNomBase;
  std::function<void()> SurChangementUtilisateurs;
  // Every message shown, after its journal line (the tests look at them).
  std::function<void(const Chaine& ATitre, const Chaine& ATexte)> SurMessageAffiche;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;
  // The automatic update towards AVersion; true when one was started (the
  // application then ends). Nothing is started here: the update needed is
  // journalled. A host record comes before any authentication, so no
  // update may be started from what it says.
  virtual bool LancerMiseAJourAutomatique(const TypeVersion& AVersion);
  // A question box without anyone to answer it: its default button (6 Yes,
  // 7 No, 2 Cancel), after its journal line. With windows, the answer of a
  // confirmation box (Oui, Non, and Annuler when that is the default).
  virtual int32_t PoserQuestion(const Chaine& ATitre, const Chaine& ATexte, int32_t ADefaut);
  // Line of the application's journal, when it is active.
  void EcrireJournal(const Chaine& ATexte);
  // AJournalise: the journal already holds the failure.
  void DefinirMessageDiffere(const Chaine& ATitre, const Chaine& ATexte, bool AJournalise = false);

 private:
  // AfficherMessage, its journal line left out unless AJournaliser.
  void MontrerMessage(const Chaine& ATitre, const Chaine& ATexte, uint8_t AGenre, bool AJournaliser);
  // Handlers of the data client.
  void ClientSurActivationTcp(TObject* ASender);
  void ClientSurDesactivationTcp(TObject* ASender);
  void ClientConnexionServeur(TObject* ASender, int32_t AIdentConnexion, int32_t AIdentConnexionServeur);
  void ClientSurDeconnexionServeur(TObject* ASender, int32_t AIdentConnexion, int32_t AIdentConnexionServeur);
  bool ClientSurReceptionHostServeur(TObject* ASender, int32_t AIdentConnexion, const TypeEnvoiHostServeur& AHost);
  bool ClientVerifierVersionServeur(TObject* ASender, const TypeVersion& AVersion);
  void TraiterMauvaisFormatEchangeDonneesTcp(const TSockAddrIn& AAdresseDistant, const Chaine& ANomDistant,
                                             const Chaine& ARaison);
  void ClientSurErreurSocketTcp(TObject* ASender, TCustomSocketTcp* ASocket, TErrorEvent AGenre, int32_t ACode);
  void ClientDeconnexionApplicatif(TObject* ASender, int32_t AIdentConnexion, TypeModeDeconnexionApplicatif ACause,
                                   TDateTime ADuree);
  void ClientSurReponseLogin(TObject* ASender, int32_t AIdentConnexion, uint8_t AGenreUtilisateur,
                             uint32_t AIdentUtilisateur, uint32_t AIdentEtendu, TypeStatutConnection AStatut,
                             TypeResultatReponseLogin AResultat);
  void ClientSurEchecIdentification(TObject* ASender, const Chaine& ATitre, const Chaine& ATexte);
  void ClientSurChangementModeExclusif(TObject* ASender, bool AModeExclusif, TypeGenreProcess AGenreProcess,
                                       int32_t AIdentConnexion, bool AValider, uint8_t AAction,
                                       int32_t AIdentDemandeur);
  void ClientSurChangementVerrouModeExclusif(TObject* ASender, bool AVerrou, TypeGenreProcess AGenreProcess,
                                             int32_t AIdentConnexion);
  void ClientSurReponseDemandeModeExclusif(TObject* ASender, bool AReponse);
  void ClientSurChangementBaseUtilisateurs(uint8_t AGenreModification, uint32_t AIdentifiant);
  // The web service's authentication from the ENT settings' login and
  // password, when both are filled.
  void DonnerAuthentificationServiceWeb();
  void ClientRequeteProgressionAttenteReponse(TObject* ASender, IPtr<IProgression>& AProgression);
  // The publication's servers closed (the web-space server stopped).
  void FermerServeursPublication();
  bool ServiceEnCours() const;
  bool SurDisqueDistant() const;

  IPtr<IGestionServeurHttp> FGestionServeurHttp;
  IPtr<IControlePublicationServeurHttp> FGestionPublication;
  Chaine FNomFichierBase;
  Chaine FIdentifiantBase;
  uint8_t FModeExclusif = 0;
  uint8_t FGenreProcessModeExclusif = 0;
  int32_t FNumeroModeExclusif = 0;
  uint8_t FValidationModeExclusif = 0;
  uint8_t FActionModeExclusif = 0;
  int32_t FDemandeurModeExclusif = 0;
  Chaine FMessageDiffere;
  Chaine FTitreMessageDiffere;
  bool FMessageDiffereJournalise = false;
  // The TCP link to the main server opened, and has not closed since.
  bool FConnecteAuServeur = false;
  TDateTime FDateFinSuspension = 0;
  bool FIndicateurEcranClient = false;
  // An exclusive-mode request waits for its reply.
  bool FAttenteModeExclusif = false;
  bool FRechargementApresModeExclusif = false;
  IPtr<IProgression> FProgression;
  std::unique_ptr<TMkClientDonnees> FClient;
  bool FMiseAJourEnCours = false;
  // The discovery's servers already journalled (their identifiers are never
  // reused).
  std::set<int32_t> FServeursSignales;
};

namespace FicheNetClient {
// The program's data module; nil when none exists.
TFicheNetClient* Instance();
}  // namespace FicheNetClient
