#pragma once
// The web server's published base against the simulated main server serving
// a generated school base, as the server application builds it: the link's
// client, its interlocutors, the users base, the state machine of the HTTP
// server and the published base's instanciator. A test derived from it adds
// its own registrations (the published base's local services, for instance)
// and drives the link with idle passes. Main thread only.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "foundation/Interface.h"
#include "link/FicheNetClient.h"
#include "link/GestionBaseUtilisateurs.h"
#include "link/GestionUtilisateurConnecte.h"
#include "link/InformationsConnexion.h"
#include "link/MachineAEtatsServeurHttp.h"
#include "link/tests/AidesReseau.h"
#include "foundation/MulticastEvent.h"
#include "shell/GestionnaireInterlocuteurs.h"
#include "shell/ParametresServeurHttp.h"

class TApplicationMorvane;
class TVlmNetBaseServeurHttp;

namespace PublicationServeurSimuleEssai {

// The service parameters, in memory: the reserved account's password.
class TParametresServiceEssai : public TObjetInterfacable, public IGestionParametresServiceNT {
 public:
  TParametresServiceEssai() : TObjetInterfacable(true) {}
  Chaine GetAdresseIPServeur() override { return Chaine(); }
  void SetAdresseIPServeur(const Chaine&) override {}
  Chaine GetPortTCPServeur() override { return Chaine(); }
  void SetPortTCPServeur(const Chaine&) override {}
  TypeMotDePasseCrypte GetMotDePasse() override { return MotDePasse; }
  void SetMotDePasse(const TypeMotDePasseCrypte& AValeur) override { MotDePasse = AValeur; }
  TypeMotDePasseCrypte MotDePasse{};

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;
};

// The machine's state, by class name.
class TMachineEssai : public TMachineAEtatsServeurHttp {
 public:
  std::string NomEtat() const;
};

// A program beside the test program (the simulated server's folder).
std::string ProgrammeVoisin(const std::string& ANom);

class TPublicationServeurSimule : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // The application recorded as the program's (the finalisers free it).
  virtual TApplicationMorvane* CreerApplication();
  // The test's own registrations, made before the link's client exists, and
  // their removal, once the link is down and the published base freed.
  virtual void Enregistrer() {}
  virtual void Retirer() {}
  // Called after each idle pass of Tourner.
  virtual void ApresPassage() {}

  static void Ajouter(std::initializer_list<TGUID> AIIDs, const IPtr<IInterface>& AObjet);

  // The generated school base (small size, seed 5) as FDossier/serveur/base.vlm,
  // written by the generator program.
  bool GenererBase();
  // The simulated server serves the base file and the files of FDossier/serveur/base;
  // its address is given as the two command-line arguments would give it.
  bool DemarrerServeur(const std::string& ABase = std::string());
  // The machine started on the link's client; its first idle pass asks for
  // the connection, which the server identifies.
  void Connecter();
  // Idle passes, the sockets and timers served between them, until
  // ACondition holds; false after 60 s.
  bool Tourner(const std::function<bool()>& ACondition);
  bool AllerJusqua(const std::string& ANom);
  // The server identifies each connection as it comes and sends its host
  // record, as the main server does.
  void IdentifierConnexion(const std::string& AConnexion);
  // The published base, once loaded.
  TVlmNetBaseServeurHttp* Base() const;

  std::string FDossier;
  TApplicationMorvane* FApplication = nullptr;
  bool FInformationAjoutee = false;
  AidesReseau::TJournauxReseauInscrits FJournaux;
  TMulticastEventsManager FEvenements;
  IPtr<TInformationsConnexion> FInfos;
  IPtr<TParametresServiceEssai> FParametres;
  IPtr<TMachineEssai> FMachine;
  IPtr<TGestionnaireInterlocuteurs> FGestionnaire{new TGestionnaireInterlocuteurs()};
  IPtr<TGestionBaseUtilisateurs> FBaseUtilisateurs;
  IPtr<TGestionUtilisateurConnecte> FConnecte;
  IPtr<TFicheNetClient> FFiche;
  AidesReseau::TServeurSimuleEssai FServeur;
  std::vector<std::string> FMessages;
};

}  // namespace PublicationServeurSimuleEssai
