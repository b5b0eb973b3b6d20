#pragma once
// TApplicationServeurHttp: the application of the web publication server.
// Its initialisation registers every shared object of the server in the
// extension registry in a fixed order (product information, users base,
// connected user, messages to read, the connection state machine, the
// settings groups, the CAS and gadget managers, the service's password
// file, the statistics providers, the stream transfer and the base cache);
// its start builds the published files, the web-space server, checks that
// the program may run here, makes the link's client data module and its
// interlocutors, starts the connection state machine (advanced by the
// additional idle handler), starts the administration console's server and
// checks the declared web files; its stop closes publication and the link,
// gives the queued web inputs a bounded time to reach the main server
// (journalling those left), frees what the start made and removes the
// registrations. Each stop step finds what exists: a start that failed early
// stops cleanly.
//
// Run by hand with a display (not "-svc"), the program has windows: their
// events join the main loop and the skin manager dresses them; without a
// display, or as a service, it has none and runs the same.
//
// The web-space listener opens only when publication starts (the base
// loaded in service mode, or the console). Main thread only.
#include <functional>
#include <memory>

#include "http/ApplicationVlmeBase.h"

class Objet_AnalyseRequeteXML;
class Objet_SessionPageCommune;
class TAdminGestionPublicationServeurHttp;
class TAdministrationHttpViramelServeurHttp;
class TDeclarationFichiersInternet;
class TFabriqueSessionUtilisateurXML;
class TFicheNetClient;
class TFicheGlobale;
class TFicheServeurHttp;
class TEcranClient;
class TGestionnaireFichiersPubliesRurovEra;
class TGestionnaireServeurHttp;
class TJournalHttpPeriodiqueSimple;
class TMachineAEtatsServeurHttp;
class TMkClientDonnees;
class TServeurHttpViramel;
class TVlmHttpBlackListServeurHttp;

class TApplicationServeurHttp : public TApplicationVlmeBase {
  MK_CLASSE(TApplicationServeurHttp);

 public:
  TApplicationServeurHttp();
  ~TApplicationServeurHttp() override;

  // Identifier "ServeurVLMENET210Service", title "Serveur VLME.NET 210",
  // description "Service de VIRAMEL.net", group "VIRAMEL".
  void DefinirIdentiteServiceNT() override;
  // The common actions, then the short switches "install" and "uninstall".
  bool TraiterLigneDeCommande() override;
  void Initialiser() override;
  void Demarrer() override;
  void Arreter() override;
  // Kind 2: the link's TCP client is busy (false when the link client is
  // not usable); false for other kinds.
  bool EstOccupe(int32_t AGenre) override;
  // Kind 2: the link's client is connected by TCP and its TCP client is in
  // exclusive mode; false for other kinds.
  bool EstEnModeExclusif(int32_t AGenre) override;

  // The client data object of the link's data module; nil before the start
  // and after the stop.
  TMkClientDonnees* DonneesClient() const;
  void SetSaisieBloquee(bool ASaisieBloquee) { FSaisieBloquee = ASaisieBloquee; }
  bool SaisieBloquee() const { return FSaisieBloquee; }
  // The name the main server announced when the link connected, kept by the
  // link's data module; reported only while connected (empty otherwise).
  Chaine NomBaseChargee() const;

  // When the declaration reports missing or altered files: the additional
  // idle handler dropped, the message shown (AfficherErreur: standard error
  // and the error journal); then, without the libraries'
  // debug option, an exception with the message (the program ends), or with
  // it the handler put back.
  void VerifierDeclaration(TDeclarationFichiersInternet* ADeclaration);

  // The application journal ("Application"); nil before the initialisation.
  TJournalHttpPeriodiqueSimple* JournalApplication() const { return FJournalApplication.get(); }
  TServeurHttpViramel* ServeurEspaces() const { return FServeurEspaces.get(); }
  TAdministrationHttpViramelServeurHttp* ServeurAdministration() const { return FServeurAdministration.get(); }
  // The tests put the program on a remote folder without one.
  void SetSurDisqueDistant(bool ASurDisqueDistant) { FSurDisqueDistant = ASurDisqueDistant; }

 protected:
  // The link's data module (the non-visual part of the client forms).
  virtual void CreerFiches();
  virtual void LibererFiches();

 private:
  // Windowed (not a service, a display reached): the skin manager and the
  // image cache registered.
  void OuvrirFenetres();
  // The state machine's idle step, the additional idle handler.
  void IdleMachine(TObject* ASender, bool& ADone);
  // Once publication is stopped: waits, at most the publication setting's
  // time, for the queued inputs to reach the main server, then journals
  // each one left.
  void AttendreSaisies();

  std::unique_ptr<TGestionnaireFichiersPubliesRurovEra> FGestionnaireFichiersPublies;
  std::unique_ptr<TDeclarationFichiersInternet> FDeclarationAdministration;
  std::unique_ptr<TDeclarationFichiersInternet> FDeclarationEspaces;
  std::unique_ptr<TAdministrationHttpViramelServeurHttp> FServeurAdministration;
  std::unique_ptr<TServeurHttpViramel> FServeurEspaces;
  bool FSaisieBloquee = false;
  std::unique_ptr<TJournalHttpPeriodiqueSimple> FJournalApplication;
  // The login's user side of each session, over the current base's registry.
  std::unique_ptr<TFabriqueSessionUtilisateurXML> FFabriqueSessions;
  std::unique_ptr<Objet_AnalyseRequeteXML> FAnalyseRequetes;
  std::unique_ptr<Objet_SessionPageCommune> FPageCommune;

  // What the steps make and the stop frees, beside the registry.
  IPtr<TMachineAEtatsServeurHttp> FMachine;
  IPtr<TAdminGestionPublicationServeurHttp> FPublication;
  IPtr<TGestionnaireServeurHttp> FGestionnaireServeurHttp;
  IPtr<TFicheNetClient> FFicheNetClient;
  // Windowed: the main window, made before the link's client form and
  // freed after it.
  std::unique_ptr<TFicheServeurHttp> FFicheServeurHttp;
  // Windowed: the server selection screen, after the main window.
  std::unique_ptr<TEcranClient> FEcranClient;
  // Windowed: the hidden form of the shared dialogs, made after the main
  // window and the link's client form, freed before them.
  std::unique_ptr<TFicheGlobale> FFicheGlobale;
  std::unique_ptr<TVlmHttpBlackListServeurHttp> FBlackList;
  // The exit hook of the publication: true when no queued input holds the
  // stop back.
  std::function<bool()> FPeutTerminer = [] { return true; };
};

namespace ApplicationServeurHttp {
// The recorded application as TApplicationServeurHttp; raises EInvalidCast
// when it is of another class.
TApplicationServeurHttp& ApplicationServeurHttp();
}  // namespace ApplicationServeurHttp
