// The web server's state machine: its ten states, the direct connection
// (service mode, or an address and a port given), the first arrival with
// the two command-line arguments, the service password and its one-shot
// file, the connection dialog's interface; then a whole session against the
// simulated main server with the real data module: connection, login under
// the reserved account, download and load of the published base, an
// applicative disconnection followed by a new connection, and the message
// posted when the server is newer than the program.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "datacore/CommandeArticle.h"
#include "datacore/ListeNetBases.h"
#include "datacore/OrdreReseau.h"
#include "datacore/ResultatsBase.h"
#include "datacore/tests/PersonnalisationEssai.h"
#include "foundation/DeclarationsFondation.h"
#include "foundation/DictionnaireExtensions.h"
#include "foundation/InformationApplication.h"
#include "link/CommunicationTcpClient.h"
#include "link/CommunicationUdpClient.h"
#include "link/FicheNetClient.h"
#include "link/GestionBaseUtilisateurs.h"
#include "link/GestionMessageALireClient.h"
#include "link/GestionUtilisateurConnecte.h"
#include "link/InformationsConnexion.h"
#include "link/InstanciateursBaseUTI.h"
#include "link/Interlocuteur.h"
#include "link/InvocationService.h"
#include "link/MachineAEtatsServeurHttp.h"
#include "link/MenuMorvane.h"
#include "link/MessagesAvecDelai.h"
#include "link/MkClient.h"
#include "link/NetUser.h"
#include "link/NetUserSkinee.h"
#include "link/ParametresClient.h"
#include "link/ServeurHttpLien.h"
#include "link/OrdreDeclencherException.h"
#include "link/OrdresBaseUtilisateurs.h"
#include "link/ResultatsServices.h"
#include "link/TransfertFlux.h"
#include "link/UtilisateurConnecteDomaine.h"
#include "link/tests/AidesBaseFlux.h"
#include "link/tests/AidesReseau.h"
#include "link/tests/GestionClientEssai.h"
#include "platform/BoucleMessages.h"
#include "platform/Minuterie.h"
#include "platform/Texte.h"
#include "services/interfaces/DeclarationsServices.h"
#include "shell/ApplicationMorvane.h"
#include "shell/FichierMDPSPRPourServiceNT.h"
#include "shell/GestionnaireInterlocuteurs.h"
#include "shell/ParametresServeurHttp.h"
#include "storage/bases/DeclarationsStockage.h"
#include "storage/bases/NetBaseClientServeurVLM.h"
#include "storage/settings/NetFichierParametresVLM.h"
#include "tables/users/BaseXiUtilisateurs.h"
#include "tables/users/TableUTI_AffectationUtilisateur.h"
#include "tables/users/TableUTI_GroupeUtilisateurs.h"
#include "tables/users/TableUTI_ProfilServeur.h"
#include "tables/users/TableUTI_Utilisateur.h"
#include "tables/reference/tests/GestionBaseUtilisateursEssai.h"
#include "tools/ServeurPrincipalSimule/OrdresSimules.h"

namespace MachineAEtatsServeurHttpTest {

using namespace std::chrono_literals;

// The service parameters, in memory.
class TParametresServiceEssai : public TObjetInterfacable, public IGestionParametresServiceNT {
 public:
  TParametresServiceEssai() : TObjetInterfacable(true) {}
  Chaine GetAdresseIPServeur() override { return Adresse; }
  void SetAdresseIPServeur(const Chaine& AValeur) override { Adresse = AValeur; }
  Chaine GetPortTCPServeur() override { return Port; }
  void SetPortTCPServeur(const Chaine& AValeur) override { Port = AValeur; }
  TypeMotDePasseCrypte GetMotDePasse() override { return MotDePasse; }
  void SetMotDePasse(const TypeMotDePasseCrypte& AValeur) override { MotDePasse = AValeur; }
  Chaine Adresse;
  Chaine Port;
  TypeMotDePasseCrypte MotDePasse{};

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TParametresServiceEssai, IGestionParametresServiceNT>(this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }
};

// The one-shot password file: holds a password or not.
class TFichierMDPEssai : public TObjetInterfacable, public IFichierMDPSPRPourServiceNT {
 public:
  TFichierMDPEssai() : TObjetInterfacable(true) {}
  bool Lire(TypeMotDePasseCrypte& AMotDePasse) override {
    AMotDePasse = TypeMotDePasseCrypte{};
    if (Contenu.empty()) return false;
    AMotDePasse.SetMotDePasse(Contenu);
    Contenu.clear();
    return true;
  }
  void Ecrire(const TypeMotDePasseCrypte& AMotDePasse) override { Contenu = AMotDePasse.GetMotDePasse(); }
  Chaine Contenu;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TFichierMDPEssai, IFichierMDPSPRPourServiceNT>(this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }
};

// The machine with its protected operations reachable; BaseUtilisateurs,
// when set, stands for the main server's answer to the retrieval of the
// users base.
class TMachineEssaiHttp : public TMachineAEtatsServeurHttp {
 public:
  using TMachineAEtatsServeurHttp::ConnexionDirecte;
  std::string NomEtat() const { return EtatCourant() ? VersUtf8(EtatCourant()->ClassName()) : std::string(); }
  std::function<bool()> BaseUtilisateurs;

 protected:
  bool DemanderBaseUtilisateurs(TMkClientDonnees* AClient) override {
    return BaseUtilisateurs ? BaseUtilisateurs() : TMachineAEtatsServeurHttp::DemanderBaseUtilisateurs(AClient);
  }
};

// The registrations both kinds of tests need; removed at the end.
class MachineAEtatsServeurHttp : public ::testing::Test {
 protected:
  void SetUp() override {
    FApplication = new TApplicationMorvane();
    ASSERT_TRUE(TInstanceApplicationMorvane::Enregistrer(FApplication));
    FInfos = IPtr<TInformationsConnexion>(new TInformationsConnexion());
    FParametres = IPtr<TParametresServiceEssai>(new TParametresServiceEssai());
    TSingletonDictionnaireExtensions::AjouterExtension(IInformationsConnexion::IID,
                                                       IPtr<IInterface>(FInfos->CommeInterface()));
    TSingletonDictionnaireExtensions::AjouterExtension(IGestionParametresServiceNT::IID,
                                                       IPtr<IInterface>(FParametres->CommeInterface()));
    FMachine = IPtr<TMachineEssaiHttp>(new TMachineEssaiHttp());
    FMachine->AfterConstruction();
    FMachine->ServiceForce = 0;
    FMachine->DeuxArgumentsForces = 0;
    TSingletonDictionnaireExtensions::AjouterExtension(
        {IMachineAEtatsServeurHttp::IID, IMachineAEtatsClientTarvik::IID, IMachineAEtatsClientMorvane::IID},
        IPtr<IInterface>(FMachine->CommeInterface()));
  }
  void TearDown() override {
    FMachine->Arreter();
    for (const TGUID& iid : {IMachineAEtatsServeurHttp::IID, IMachineAEtatsClientTarvik::IID,
                             IMachineAEtatsClientMorvane::IID, IInformationsConnexion::IID,
                             IGestionParametresServiceNT::IID, IFichierMDPSPRPourServiceNT::IID})
      TSingletonDictionnaireExtensions::SupprimerExtension(iid);
    FMachine.reset();
    TInstanceApplicationMorvane::Finaliser();
  }
  void Demarrer(const IPtr<IGestionClient>& AGestion) {
    FMachine->Demarrer(AGestion);
    Pas();
  }
  // One idle pass of the machine.
  void Pas() {
    bool fini = true;
    FMachine->SurIdle(fini);
  }

  TApplicationMorvane* FApplication = nullptr;
  IPtr<TInformationsConnexion> FInfos;
  IPtr<TParametresServiceEssai> FParametres;
  IPtr<TMachineEssaiHttp> FMachine;
};

TEST_F(MachineAEtatsServeurHttp, DixEtatsDansLOrdre) {
  std::vector<std::string> noms;
  for (TEtatConnexionClient* etat : FMachine->Etats()) noms.push_back(VersUtf8(etat->ClassName()));
  EXPECT_EQ(noms, (std::vector<std::string>{
                      "TEtatServeurHttpEnRechercheDeServeurs", "TEtatServeurHttpRechercheDeServeursSuspendue",
                      "TEtatServeurHttpEnCoursDeConnexion", "TEtatServeurHttpConnecte", "TEtatServeurHttpDeconnecte",
                      "TEtatServeurHttpLogue", "TEtatServeurHttpDelogue", "TEtatServeurHttpBaseChargee",
                      "TEtatServeurHttpActive", "TEtatServeurHttpDesactive"}));
  auto* chargee = dynamic_cast<TEtatConnexionClientMorvane*>(FMachine->Etat<TEtatBaseChargee>());
  ASSERT_NE(chargee, nullptr);
  EXPECT_TRUE(chargee->OnPeutActiver());
  const IPtr<IMachineAEtatsServeurHttp> inscrite = I_MachineAEtatsServeurHttp::MachineAEtatsServeurHttp();
  EXPECT_EQ(inscrite.get(), static_cast<IMachineAEtatsServeurHttp*>(FMachine.get()));
}

TEST_F(MachineAEtatsServeurHttp, ConnexionDirecte) {
  // Windowed, nothing given: the discovery.
  EXPECT_FALSE(FMachine->ConnexionDirecte());
  FInfos->SetAdresse(u"10.0.0.1");
  EXPECT_FALSE(FMachine->ConnexionDirecte());
  FInfos->SetPort(u"49200");
  EXPECT_TRUE(FMachine->ConnexionDirecte());
  // Service mode: the service parameters' server, whatever was there.
  FMachine->ServiceForce = 1;
  FParametres->Adresse = u"192.168.1.5";
  FParametres->Port = u"49300";
  EXPECT_TRUE(FMachine->ConnexionDirecte());
  EXPECT_EQ(VersUtf8(FInfos->GetAdresse()), "192.168.1.5");
  EXPECT_EQ(VersUtf8(FInfos->GetPort()), "49300");
}

TEST_F(MachineAEtatsServeurHttp, SansEcranNiArgumentsLeServeurDesParametresDuService) {
  // Nothing given anywhere: the discovery.
  EXPECT_FALSE(FMachine->ConnexionDirecte());
  // The service parameters name a main server: nobody would choose another.
  FParametres->Adresse = u"192.168.1.5";
  FParametres->Port = u"49300";
  EXPECT_TRUE(FMachine->ConnexionDirecte());
  EXPECT_EQ(VersUtf8(FInfos->GetAdresse()), "192.168.1.5");
  EXPECT_EQ(VersUtf8(FInfos->GetPort()), "49300");
  // The two arguments win over them.
  FInfos->SetAdresse(u"10.0.0.1");
  FInfos->SetPort(u"49200");
  FMachine->DeuxArgumentsForces = 1;
  EXPECT_TRUE(FMachine->ConnexionDirecte());
  EXPECT_EQ(VersUtf8(FInfos->GetAdresse()), "10.0.0.1");
  // With the client screen the user chooses among the servers found.
  FInfos->SetAdresse(Chaine());
  FInfos->SetPort(Chaine());
  FMachine->DeuxArgumentsForces = 0;
  I_MachineAEtatsServeurHttp::InstallerAffichageEcranClient([](bool) {});
  EXPECT_FALSE(FMachine->ConnexionDirecte());
  I_MachineAEtatsServeurHttp::InstallerAffichageEcranClient(nullptr);
  EXPECT_TRUE(FInfos->GetAdresse().empty());
}

TEST_F(MachineAEtatsServeurHttp, PremiereArriveeAvecDeuxArguments) {
  IPtr<GestionClientEssai::TGestionClientEssai> gestion(new GestionClientEssai::TGestionClientEssai());
  FInfos->SetAdresse(u"127.0.0.1");
  FInfos->SetPort(u"9");
  FMachine->DeuxArgumentsForces = 1;
  Demarrer(IPtr<IGestionClient>(static_cast<IGestionClient*>(gestion.get())));
  EXPECT_EQ(FMachine->NomEtat(), "TEtatServeurHttpRechercheDeServeursSuspendue");
  // The connection was asked for at the arrival, before any idle work of
  // the state (which would have shown the deferred message).
  ASSERT_EQ(FMachine->EtatsEnAttente().size(), 1u);
  EXPECT_EQ(VersUtf8(FMachine->EtatsEnAttente()[0]->ClassName()), "TEtatServeurHttpEnCoursDeConnexion");
  EXPECT_EQ(gestion->FMessagesDifferesAffiches, 0);
  EXPECT_FALSE(gestion->Client()->UdpActif());
  gestion->Client()->Desactiver(MDA_Silencieux, 0, true);
  FMachine->Arreter();
}

TEST_F(MachineAEtatsServeurHttp, SansArgumentsLaRechercheSuspendueMontreLeMessageEtCherche) {
  IPtr<GestionClientEssai::TGestionClientEssai> gestion(new GestionClientEssai::TGestionClientEssai());
  FInfos->SetAdresse(u"127.0.0.1");
  FInfos->SetPort(u"9");
  Demarrer(IPtr<IGestionClient>(static_cast<IGestionClient*>(gestion.get())));
  EXPECT_TRUE(FMachine->EtatsEnAttente().empty());
  bool fini = true;
  // While a message box is shown the search waits.
  MKMessages::RoutineMessageAffiche = [] { return true; };
  FMachine->SurIdle(fini);
  MKMessages::RoutineMessageAffiche = nullptr;
  EXPECT_TRUE(fini);
  EXPECT_EQ(gestion->FMessagesDifferesAffiches, 0);
  EXPECT_TRUE(FMachine->EtatsEnAttente().empty());
  FMachine->SurIdle(fini);
  EXPECT_FALSE(fini);
  EXPECT_EQ(gestion->FMessagesDifferesAffiches, 1);
  ASSERT_EQ(FMachine->EtatsEnAttente().size(), 1u);
  EXPECT_EQ(VersUtf8(FMachine->EtatsEnAttente()[0]->ClassName()), "TEtatServeurHttpEnCoursDeConnexion");
  gestion->Client()->Desactiver(MDA_Silencieux, 0, true);
  FMachine->Arreter();
}

TEST_F(MachineAEtatsServeurHttp, MotDePasseDuService) {
  FParametres->MotDePasse.SetMotDePasse(u"ANCIEN");
  Chaine motDePasse;
  FMachine->GetMotDePasseService(motDePasse);
  // Passwords are kept in capitals.
  EXPECT_EQ(VersUtf8(motDePasse), "ANCIEN");
  // The one-shot file wins, and is kept in the service parameters.
  IPtr<TFichierMDPEssai> fichier(new TFichierMDPEssai());
  fichier->Contenu = u"NOUVEAU";
  TSingletonDictionnaireExtensions::AjouterExtension(IFichierMDPSPRPourServiceNT::IID,
                                                     IPtr<IInterface>(fichier->CommeInterface()));
  FMachine->GetMotDePasseService(motDePasse);
  EXPECT_EQ(VersUtf8(motDePasse), "NOUVEAU");
  EXPECT_EQ(VersUtf8(FParametres->MotDePasse.GetMotDePasse()), "NOUVEAU");
  // Read once: the parameters answer from now on.
  FMachine->GetMotDePasseService(motDePasse);
  EXPECT_EQ(VersUtf8(motDePasse), "NOUVEAU");
}

// What the windowed start installs, recorded: the main window's showings
// (visible, enabled) and the closings of the other windows.
std::vector<std::pair<bool, bool>> GAffichagesFiche;
int32_t GFermeturesFenetres = 0;
void EnregistrerAffichageFiche(bool AVisible, bool AActive) { GAffichagesFiche.emplace_back(AVisible, AActive); }
bool EnregistrerFermetureFenetres(TObject*) {
  ++GFermeturesFenetres;
  return false;
}
struct TFenetresEnregistrees {
  TFenetresEnregistrees() {
    GAffichagesFiche.clear();
    GFermeturesFenetres = 0;
    I_MachineAEtatsServeurHttp::InstallerAffichageFichePrincipale(&EnregistrerAffichageFiche);
    InstallerFermerFenetres(&EnregistrerFermetureFenetres);
  }
  ~TFenetresEnregistrees() {
    I_MachineAEtatsServeurHttp::InstallerAffichageFichePrincipale(nullptr);
    InstallerFermerFenetres(nullptr);
  }
};

TEST_F(MachineAEtatsServeurHttp, DialogueDeConnexion) {
  // Windowed, no server given: the connected state asks for the password,
  // the main window shown disabled behind the dialog.
  TFenetresEnregistrees fenetres;
  IPtr<GestionClientEssai::TGestionClientEssai> gestion(new GestionClientEssai::TGestionClientEssai());
  Demarrer(IPtr<IGestionClient>(static_cast<IGestionClient*>(gestion.get())));
  FMachine->PasserConnecte();
  Pas();
  EXPECT_EQ(FMachine->NomEtat(), "TEtatServeurHttpConnecte");
  EXPECT_TRUE(FMachine->DialogueVisible());
  EXPECT_TRUE(FMachine->SaisieAutorisee());
  ASSERT_FALSE(GAffichagesFiche.empty());
  EXPECT_EQ(GAffichagesFiche.back(), std::make_pair(true, false));
  // The disconnected state hides it, and the main window.
  FMachine->PasserDeconnecte();
  Pas();
  EXPECT_FALSE(FMachine->DialogueVisible());
  EXPECT_FALSE(FMachine->SaisieAutorisee());
  EXPECT_EQ(GAffichagesFiche.back(), std::make_pair(false, true));
  FMachine->LibererDialogueMotDePasse();
  FMachine->AfficherDialogueMotDePasse(true, true);
  EXPECT_FALSE(FMachine->DialogueVisible());
  FMachine->Arreter();
}

// The server given (the two arguments): without windows the reserved
// account logs in with the service password; with the main window, the
// dialog asks for it, the window shown disabled behind it.
TEST_F(MachineAEtatsServeurHttp, ServeurDonneAvecFenetresLeDialogueDemande) {
  struct TCas {
    const char* Nom;
    bool Fenetres;
  };
  for (const TCas& c : {TCas{"sans fenêtres", false}, TCas{"avec la fenêtre principale", true}}) {
    SCOPED_TRACE(c.Nom);
    std::unique_ptr<TFenetresEnregistrees> fenetres;
    if (c.Fenetres) fenetres = std::make_unique<TFenetresEnregistrees>();
    FInfos->SetAdresse(u"127.0.0.1");
    FInfos->SetPort(u"9");
    EXPECT_EQ(FMachine->SansEcran(), !c.Fenetres);
    // Reconnecting goes straight to the given server either way.
    EXPECT_TRUE(FMachine->ConnexionDirecte());
    if (!c.Fenetres) continue;
    IPtr<GestionClientEssai::TGestionClientEssai> gestion(new GestionClientEssai::TGestionClientEssai());
    Demarrer(IPtr<IGestionClient>(static_cast<IGestionClient*>(gestion.get())));
    FMachine->PasserConnecte();
    Pas();
    EXPECT_EQ(FMachine->NomEtat(), "TEtatServeurHttpConnecte");
    EXPECT_TRUE(FMachine->DialogueVisible());
    EXPECT_TRUE(FMachine->SaisieAutorisee());
    ASSERT_FALSE(GAffichagesFiche.empty());
    EXPECT_EQ(GAffichagesFiche.back(), std::make_pair(true, false));
    gestion->Client()->Desactiver(MDA_Silencieux, 0, true);
    FMachine->Arreter();
  }
}

std::vector<bool> GAffichagesEcranClient;
void EnregistrerAffichageEcranClient(bool AVisible) { GAffichagesEcranClient.push_back(AVisible); }

TEST_F(MachineAEtatsServeurHttp, AvecLEcranClientLUtilisateurChoisit) {
  // The client screen installed: an address and a port no longer make the
  // connection direct nor the login a service's; the screen shows while no
  // server is connected, the main window hidden.
  TFenetresEnregistrees fenetres;
  GAffichagesEcranClient.clear();
  I_MachineAEtatsServeurHttp::InstallerAffichageEcranClient(&EnregistrerAffichageEcranClient);
  FInfos->SetAdresse(u"127.0.0.1");
  FInfos->SetPort(u"9");
  EXPECT_FALSE(FMachine->ConnexionDirecte());
  EXPECT_FALSE(FMachine->SansEcran());
  IPtr<GestionClientEssai::TGestionClientEssai> gestion(new GestionClientEssai::TGestionClientEssai());
  Demarrer(IPtr<IGestionClient>(static_cast<IGestionClient*>(gestion.get())));
  EXPECT_EQ(GAffichagesEcranClient, std::vector<bool>{true});
  EXPECT_EQ(GAffichagesFiche.back(), std::make_pair(false, true));
  FMachine->PasserConnecte();
  Pas();
  // The password is asked, the screen hidden.
  EXPECT_TRUE(FMachine->DialogueVisible());
  EXPECT_EQ(GAffichagesEcranClient.back(), false);
  EXPECT_EQ(GAffichagesFiche.back(), std::make_pair(true, false));
  FMachine->PasserDeconnecte();
  Pas();
  EXPECT_EQ(GAffichagesEcranClient.back(), true);
  EXPECT_EQ(GAffichagesFiche.back(), std::make_pair(false, true));
  // As a service nothing is chosen.
  FMachine->ServiceForce = 1;
  EXPECT_TRUE(FMachine->SansEcran());
  I_MachineAEtatsServeurHttp::InstallerAffichageEcranClient(nullptr);
  EXPECT_FALSE(I_MachineAEtatsServeurHttp::AvecEcranClient());
  gestion->Client()->Desactiver(MDA_Silencieux, 0, true);
  FMachine->Arreter();
}

TEST_F(MachineAEtatsServeurHttp, LeProfilEnUsageRetenuALaConnexionControleLeLoginDeLaConsole) {
  // The users base as the main server sends it: two server profiles, the
  // second one current (the one the program runs under); DUPONT is
  // assigned to the first one only.
  std::unique_ptr<TBaseXiUtilisateurs> base(TBaseXi::Creer<TBaseXiUtilisateurs>(0));
  TSingletonDictionnaireExtensions::AjouterExtension(
      IGestionBaseUtilisateurs::IID,
      IPtr<IInterface>((new TGestionBaseUtilisateursEssai(base.get()))->CommeInterface()));
  uint32_t premier = 0, second = 0, dupont = 0;
  FMachine->BaseUtilisateurs = [&] {
    TypeProfilServeur profil{};
    profil.Ident = 40;
    profil.Nom = u"Premier";
    profil.PortTcpEcoute = 49300;
    premier = base->ProfilsServeur()->CreerArticle(profil);
    profil.Ident = 41;
    profil.Nom = u"Second";
    profil.PortTcpEcoute = 49301;
    second = base->ProfilsServeur()->CreerArticle(profil);
    base->ProfilsServeur()->SetNumeroProfilCourant(second);
    TypeUtilisateur utilisateur{};
    utilisateur.Ident = 2;
    utilisateur.GenreUtilisateur = GU_Standard;
    utilisateur.NomUtilisateur = u"DUPONT";
    utilisateur.LoginUtilisateur.SetLogin(u"DUPONT");
    dupont = base->Utilisateurs()->CreerArticle(utilisateur);
    TypeGroupeUtilisateurs groupe{};
    groupe.Ident = 50;
    groupe.Nom = u"Groupe";
    TypeAffectationUtilisateur affectation{};
    affectation.Ident = 60;
    affectation.NumeroProfilServeur = premier;
    affectation.NumeroGroupeUtilisateurs = base->GroupesUtilisateurs()->CreerArticle(groupe);
    affectation.NumeroUtilisateur = dupont;
    base->AffectationsUtilisateurs()->CreerArticle(affectation);
    return true;
  };
  NetUser::OublierProfilServeur();
  // Nothing recorded yet: the console's login checks no profile.
  EXPECT_EQ(NetUserSkinee::NumeroProfilServeurCourant(), 0u);
  IPtr<GestionClientEssai::TGestionClientEssai> gestion(new GestionClientEssai::TGestionClientEssai());
  Demarrer(IPtr<IGestionClient>(static_cast<IGestionClient*>(gestion.get())));
  FMachine->PasserConnecte();
  Pas();
  ASSERT_EQ(FMachine->NomEtat(), "TEtatServeurHttpConnecte");
  // The users base's current profile is the one in use.
  ASSERT_NE(second, 0u);
  EXPECT_EQ(NetUser::GetIdentProfilServeur(), 41u);
  EXPECT_EQ(NetUserSkinee::NumeroProfilServeurCourant(), second);
  // DUPONT, assigned to another profile than the one in use, is not let in;
  // under the first profile he would be.
  EXPECT_FALSE(NetUserSkinee::EstAffecteAuProfil(dupont, NetUserSkinee::NumeroProfilServeurCourant()));
  EXPECT_TRUE(NetUserSkinee::EstAffecteAuProfil(dupont, premier));
  FMachine->Arreter();
  NetUser::OublierProfilServeur();
  TSingletonDictionnaireExtensions::SupprimerExtension(IGestionBaseUtilisateurs::IID);
}

// The server-state manager as the HTTP side registers it: the changes of
// state, in order.
class TGestionServeurHttpEssai : public TObjetInterfacable, public IGestionServeurHttp {
 public:
  TGestionServeurHttpEssai() : TObjetInterfacable(true) {}
  uint8_t GetEtat() override { return FEtat; }
  void SetEtat(uint8_t AEtat) override {
    if (AEtat == FEtat) return;
    FEtat = AEtat;
    Changements.push_back(AEtat);
  }
  TVlmWebService* GetServiceWeb() override { return nullptr; }
  void LibererDialogueMotDePasse() override {}
  void AfficherDialogueMotDePasse(bool AVisible, bool ASaisieAutorisee) override {
    Dialogue.push_back({AVisible, ASaisieAutorisee});
  }
  bool ServiceWebExiste() override { return false; }
  void ArreterServiceWeb() override {}
  void SetAuthentificationServiceWeb(const Chaine&, const TypeMotDePasseCrypte&) override {}
  std::vector<int> Changements;
  // The dialog's showings handed on by the machine.
  std::vector<std::pair<bool, bool>> Dialogue;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TGestionServeurHttpEssai, IGestionServeurHttp>(this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }

 private:
  uint8_t FEtat = 0;
};

// Without screens to spare the login, the connected state is the login's
// entry; the login asked for is the state of logging in.
TEST_F(MachineAEtatsServeurHttp, EtatsDuDialogueEtDuLogin) {
  IPtr<TGestionServeurHttpEssai> etats(new TGestionServeurHttpEssai());
  TSingletonDictionnaireExtensions::AjouterExtension(IGestionServeurHttp::IID,
                                                     IPtr<IInterface>(static_cast<IGestionServeurHttp*>(etats.get())));
  IPtr<GestionClientEssai::TGestionClientEssai> gestion(new GestionClientEssai::TGestionClientEssai());
  Demarrer(IPtr<IGestionClient>(static_cast<IGestionClient*>(gestion.get())));
  FMachine->PasserConnecte();
  Pas();
  EXPECT_EQ(etats->Changements, (std::vector<int>{EPS_ConnexionPrete, EPS_EnCoursDeSaisieDuLogin}));
  // The dialog is shown with its input allowed, on the HTTP side.
  ASSERT_FALSE(etats->Dialogue.empty());
  EXPECT_EQ(etats->Dialogue.back(), std::make_pair(true, true));
  gestion->Client()->StatutDemande = DemandeConsult;
  FMachine->SeLoguer(DemandeInvite);
  EXPECT_EQ(gestion->Client()->StatutDemande, DemandeInvite);
  EXPECT_EQ(etats->GetEtat(), EPS_EnCoursDeLogin);
  TSingletonDictionnaireExtensions::SupprimerExtension(IGestionServeurHttp::IID);
  FMachine->Arreter();
}

// ------------------------------------------------------------ against the simulated main server

// The factory of the published base: the product's base object and
// client-server base.
class TInstanciateurBaseEssaiMEH : public TObjetInterfacable, public IInstanciateurBase {
 public:
  explicit TInstanciateurBaseEssaiMEH(IPersonnalisationNetBase* APersonnalisation)
      : TObjetInterfacable(true), FPersonnalisation(APersonnalisation) {}
  void InstancierBase(int32_t ANumero, TBaseXi*& ABaseXi, TNetBase*& ANetBase) override {
    ABaseXi = TBaseXi::Creer<TBaseXiVlm>(ANumero);
    ANetBase = new TNetBaseClientServeurVLM(ANumero, nullptr, ClasseFichierParametres<TNetFichierParametresVLM>(),
                                            nullptr, FPersonnalisation, 0, ABaseXi);
  }
  TNetBase* GetBasePubliee() override { return nullptr; }
  void SetBasePubliee(TNetBase*) override {}

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TInstanciateurBaseEssaiMEH, IInstanciateurBase>(this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }

 private:
  IPersonnalisationNetBase* FPersonnalisation;
};

class SessionServeurHttp : public MachineAEtatsServeurHttp {
 protected:
  void SetUp() override {
    MachineAEtatsServeurHttp::SetUp();
    DeclarerFondation();
    DeclarerOrdresReseau();
    DeclarerResultatsServices();
    DeclarerOrdreDeclencherException();
    DeclarerOrdresSimules();
    DeclarerInvocationServices();
    DeclarerServicesInterfaces();
    DeclarerOrdresBaseUtilisateurs();
    DeclarerResultatsBase();
    DeclarerCommandesModification();
    DeclarerMessagesALire();
    TransfertFlux::DeclarerTransfertFlux();
    InstallerHorlogeMinuteries(&FHorloge);
    Ajouter({IGestionnaireInterlocuteurs::IID}, IPtr<IInterface>(FGestionnaire->CommeInterface()));
    FBaseUtilisateurs = IPtr<TGestionBaseUtilisateurs>(new TGestionBaseUtilisateurs(
        IPtr<IInstanciateurBase>(static_cast<IInstanciateurBase*>(new TInstanciateurBaseUTIVLMClient(2))), Chaine()));
    Ajouter({IGestionBaseUtilisateurs::IID, IGestionNetBaseUtilisateurs::IID},
            IPtr<IInterface>(FBaseUtilisateurs->CommeInterface()));
    FBaseUtilisateurs->Instancier();
    FConnecte = IPtr<TGestionUtilisateurConnecte>(
        new TGestionUtilisateurConnecte(IPtr<IGestionBaseUtilisateurs>(FBaseUtilisateurs.get())));
    Ajouter({IGestionUtilisateurConnecte::IID}, IPtr<IInterface>(FConnecte->CommeInterface()));
    IPtr<TGestionMessageALireClient> messages(new TGestionMessageALireClient(
        IPtr<IGestionUtilisateurConnecte>(FConnecte.get()), IPtr<IGestionBaseUtilisateurs>(FBaseUtilisateurs.get())));
    Ajouter({IGestionMessageALireClient::IID}, IPtr<IInterface>(messages->CommeInterface()));

    // The published base: a small base of the product, saved in a folder.
    FSource = std::make_unique<AidesBaseFlux::TBaseFluxEssai>();
    FSource->Creer(FDossier.Chemin(), 30);
    ListeNetBases::ListeNetBases()->SetInstanciateurBase(IPtr<IInstanciateurBase>(static_cast<IInstanciateurBase*>(
        new TInstanciateurBaseEssaiMEH(static_cast<IPersonnalisationNetBase*>(
            dynamic_cast<TPersonnalisationViraMelEssai*>(FSource->Personnalisation.get()))))));

    FFiche = IPtr<TFicheNetClient>(new TFicheNetClient(&FEvenements));
    FFiche->DelaiMessage = 0ms;
    FFiche->EstSurDisqueDistant = [] { return false; };
    FFiche->EstLanceEnServiceNT = [] { return false; };
    FFiche->SurMessageAffiche = [this](const Chaine& ATitre, const Chaine& ATexte) {
      FMessages.push_back(VersUtf8(ATitre) + "|" + VersUtf8(ATexte));
    };
    for (int32_t identifiant : {1, 2, 8, 4}) {
      IPtr<TInterlocuteurServeur> interlocuteur(new TInterlocuteurServeur(
          identifiant, {IPtr<ICommuniquantReseau>(FFiche->Client())}, 0, &FEvenements));
      FGestionnaire->AjouterInterlocuteur(
          {identifiant}, IPtr<IInterlocuteur>(static_cast<IInterlocuteurServeur*>(interlocuteur.get())));
    }
    FParametres->MotDePasse.SetMotDePasse(u"Secret");
    Ajouter({IGestionServeurHttp::IID}, IPtr<IInterface>(static_cast<IGestionServeurHttp*>(FEtats.get())));
  }
  void TearDown() override {
    FMachine->Arreter();
    TSingletonDictionnaireExtensions::SupprimerExtension(IGestionServeurHttp::IID);
    // The link down first, while its interlocutors still listen.
    FFiche->Client()->Desactiver(MDA_Silencieux, 0, true);
    for (int32_t identifiant : {1, 2, 8, 4}) {
      IPtr<IInterlocuteur> interlocuteur;
      if (FGestionnaire->GetInterlocuteur(identifiant, interlocuteur))
        if (auto* serveur = dynamic_cast<TInterlocuteurServeur*>(interlocuteur.get()))
          if (serveur->ListeProxies()) serveur->ListeProxies()->Vider();
    }
    if (ListeNetBases::NetBaseAssignee(0)) ListeNetBases::LibererNetBase(0);
    ListeNetBases::ListeNetBases()->SetInstanciateurBase(IPtr<IInstanciateurBase>());
    FGestionnaire->Vider();
    // The test leaves no Client.cfg beside the test program.
    const bool propres = ParametresClient::ParametresPropres();
    const bool sansFichier = ParametresClient::SansFichierPartage();
    ParametresClient::SetParametresPropres(false);
    ParametresClient::SetSansFichierPartage(false);
    FFiche.reset();
    ParametresClient::SetParametresPropres(propres);
    ParametresClient::SetSansFichierPartage(sansFichier);
    FBaseUtilisateurs->Liberer();
    for (const TGUID& iid : {IGestionnaireInterlocuteurs::IID, IGestionBaseUtilisateurs::IID,
                             IGestionNetBaseUtilisateurs::IID, IGestionUtilisateurConnecte::IID,
                             IGestionMessageALireClient::IID, IGestionnaireTransfertFluxClient::IID,
                             IServiceTransfertFlux::IID})
      TSingletonDictionnaireExtensions::SupprimerExtension(iid);
    FSource.reset();
    InstallerHorlogeMinuteries(nullptr);
    MachineAEtatsServeurHttp::TearDown();
  }
  static void Ajouter(std::initializer_list<TGUID> AIIDs, const IPtr<IInterface>& AObjet) {
    TSingletonDictionnaireExtensions::AjouterExtension(AIIDs, AObjet);
  }
  // Starts the server with AArguments, gives its address as the two
  // command-line arguments would.
  void DemarrerServeur(const std::vector<std::string>& AArguments, const std::string& ABase = std::string()) {
    const std::string base = !ABase.empty() ? ABase : FSource->Chemin.empty() ? "" : VersUtf8(FSource->Chemin);
    std::vector<std::string> arguments = {"--base", base, "--mot-de-passe-spr", "Secret"};
    arguments.insert(arguments.end(), AArguments.begin(), AArguments.end());
    ASSERT_TRUE(FServeur.Demarrer(arguments));
    FInfos->SetAdresse(u"127.0.0.1");
    FInfos->SetPort(DepuisUtf8(std::to_string(FServeur.PortTcp)));
    FMachine->DeuxArgumentsForces = 1;
  }
  // A file of the test's folder that is no base (4096 bytes no reader
  // recognises), for the server to serve; its path.
  std::string BaseIllisible() {
    const std::string chemin = FDossier.CheminNatif() + "Abimee.vlm";
    std::ofstream fichier(chemin, std::ios::binary);
    for (int i = 0; i < 4096; ++i) fichier.put(static_cast<char>((i * 37 + 11) & 0xFF));
    return chemin;
  }
  // Idle passes, the sockets served between them, until the machine is in
  // state ANom; false after 60 s.
  bool AllerJusqua(const std::string& ANom) {
    if (Tourner([&] { return FMachine->NomEtat() == ANom && FMachine->EtatsEnAttente().empty(); })) return true;
    ADD_FAILURE() << "still in " << FMachine->NomEtat() << ", not " << ANom;
    return false;
  }
  // Idle passes and the sockets until ACondition holds; false after 60 s.
  bool Tourner(const std::function<bool()>& ACondition) {
    const auto fin = std::chrono::steady_clock::now() + 60s;
    while (std::chrono::steady_clock::now() < fin) {
      if (ACondition()) return true;
      // With the main window the dialog asks for the reserved account's
      // password: the administrator types the service's, once a showing.
      if (!FMachine->DialogueVisible()) {
        FDialogueRepondu = false;
      } else if (FMachine->SaisieAutorisee() && !FDialogueRepondu &&
                 FMachine->NomEtat() == "TEtatServeurHttpConnecte") {
        FDialogueRepondu = true;
        ++FDialoguesRepondus;
        FMachine->SeLoguerCommeService();
      }
      bool fini = true;
      FMachine->SurIdle(fini);
      while (TraiterMessagePret()) {
      }
      if (fini) AttendreMessage(5ms);
    }
    return false;
  }
  // The server identifies each connection as it comes and sends its host
  // record, as the main server does.
  void IdentifierConnexion(const std::string& AConnexion) {
    ASSERT_EQ(FServeur.AttendreLigne("CONNEXION tcp"), "CONNEXION tcp " + AConnexion);
    ASSERT_EQ(FServeur.Commande("identifier"), "OK");
    ASSERT_EQ(FServeur.Commande("envoyerhost"), "OK");
  }

  AidesBaseFlux::TDossierEssai FDossier;
  THorlogeMinuteriesSimulee FHorloge;
  AidesReseau::TJournauxReseauInscrits FJournaux;
  TMulticastEventsManager FEvenements;
  IPtr<TGestionnaireInterlocuteurs> FGestionnaire{new TGestionnaireInterlocuteurs()};
  IPtr<TGestionBaseUtilisateurs> FBaseUtilisateurs;
  IPtr<TGestionUtilisateurConnecte> FConnecte;
  std::unique_ptr<AidesBaseFlux::TBaseFluxEssai> FSource;
  IPtr<TFicheNetClient> FFiche;
  AidesReseau::TServeurSimuleEssai FServeur;
  std::vector<std::string> FMessages;
  IPtr<TGestionServeurHttpEssai> FEtats{new TGestionServeurHttpEssai()};
  bool FDialogueRepondu = false;
  int32_t FDialoguesRepondus = 0;
};

TEST_F(SessionServeurHttp, DuDemarrageALaBaseChargeePuisReconnexion) {
  TFenetresEnregistrees fenetres;
  Chaine nomAnnonce;
  FFiche->SurNomBase = [&nomAnnonce](const Chaine& ANom) { nomAnnonce = ANom; };
  DemarrerServeur({"--version-host", "21.0.0.7"});
  Demarrer(IPtr<IGestionClient>(static_cast<IGestionClient*>(FFiche.get())));
  IdentifierConnexion("1");
  ASSERT_TRUE(AllerJusqua("TEtatServeurHttpBaseChargee"));
  // The main window: hidden while not connected, shown disabled behind the
  // dialog that asks for the password (the server given or not), enabled
  // once logged in and once the base is loaded; it is given the base's name
  // the main server announced.
  EXPECT_EQ(FDialoguesRepondus, 1);
  EXPECT_EQ(GAffichagesFiche,
            (std::vector<std::pair<bool, bool>>{{false, true}, {true, false}, {true, true}, {true, true}}));
  EXPECT_EQ(VersUtf8(nomAnnonce), VersUtf8(FFiche->NomFichierBase()));
  // Each step once, in order, from the server given to the base loaded
  // (nothing publishes here).
  const std::vector<int> jusquALaBase = {EPS_ServeurSelectionne,     EPS_EnCoursDeConnexion, EPS_ConnecteAuServeur,
                                         EPS_ConnexionPrete,         EPS_EnCoursDeSaisieDuLogin, EPS_LoginSaisi,
                                         EPS_EnCoursDeLogin,         EPS_Logue,              EPS_EnCoursDeChargementBase,
                                         EPS_BaseChargee};
  EXPECT_EQ(FEtats->Changements, jusquALaBase);
  // The name the host record announced, kept while the link is up.
  EXPECT_FALSE(FFiche->NomFichierBase().empty());
  EXPECT_EQ(VersUtf8(NetUser::GetNomBaseChargee()), VersUtf8(FFiche->NomFichierBase()));
  // Logged in under the reserved account, the base read and named.
  EXPECT_NE(FServeur.AttendreLigne("LOGIN tcp 1"), "");
  EXPECT_TRUE(ListeNetBases::NetBaseChargee(0));
  EXPECT_EQ(VersUtf8(FFiche->IdentifiantBase()), VersUtf8(FSource->Identifiant()));
  EXPECT_FALSE(FFiche->Client()->BufferisationEnCours());
  EXPECT_FALSE(FFiche->Client()->CommunicationTcp()->ModeExclusifClient());
  EXPECT_TRUE(FMessages.empty()) << FMessages.front();
  // No UDP discovery was ever started.
  EXPECT_FALSE(FFiche->Client()->UdpActif());
  // The service password reaches no journal.
  for (const Chaine& ligne : FJournaux.Journaux->Lignes) {
    EXPECT_EQ(VersUtf8(ligne).find("Secret"), std::string::npos);
    EXPECT_EQ(VersUtf8(ligne).find("SECRET"), std::string::npos);
  }

  // The exclusive mode of another process ends with validation: the base is
  // downloaded and loaded again.
  FEtats->Changements.clear();
  ASSERT_EQ(FServeur.Commande("modeexclusif 2 1 0 0 9"), "OK");
  ASSERT_TRUE(Tourner([&] { return FFiche->ModeExclusif() == 1; }));
  ASSERT_EQ(FServeur.Commande("modeexclusif 2 0 1 0 9"), "OK");
  ASSERT_TRUE(Tourner([&] { return FFiche->RechargementApresModeExclusif(); }));
  ASSERT_TRUE(AllerJusqua("TEtatServeurHttpBaseChargee"));
  EXPECT_FALSE(FFiche->RechargementApresModeExclusif());
  // Entering and leaving the exclusive mode each closed the other windows.
  EXPECT_EQ(GFermeturesFenetres, 2);
  EXPECT_TRUE(ListeNetBases::NetBaseChargee(0));
  EXPECT_EQ(FEtats->Changements, (std::vector<int>{EPS_Logue, EPS_EnCoursDeChargementBase, EPS_BaseChargee}));

  // The main server disconnects the program (cause 2): a deferred message,
  // the disconnected state, then a new connection and a new load.
  FEtats->Changements.clear();
  ASSERT_EQ(FServeur.Commande("deconnecter 2"), "OK");
  ASSERT_TRUE(AllerJusqua("TEtatServeurHttpEnCoursDeConnexion"));
  ASSERT_EQ(FMessages.size(), 1u);
  EXPECT_EQ(FMessages[0], "|Votre connexion a été interrompue par l'administrateur système");
  EXPECT_FALSE(ListeNetBases::NetBaseAssignee(0));
  EXPECT_TRUE(NetUser::GetNomBaseChargee().empty());
  IdentifierConnexion("2");
  ASSERT_TRUE(AllerJusqua("TEtatServeurHttpBaseChargee"));
  EXPECT_TRUE(ListeNetBases::NetBaseChargee(0));
  // The disconnection is the state 0; the new connection the same steps.
  std::vector<int> apresDeconnexion = {EPS_DeconnecteDuServeur};
  apresDeconnexion.insert(apresDeconnexion.end(), jusquALaBase.begin(), jusquALaBase.end());
  EXPECT_EQ(FEtats->Changements, apresDeconnexion);
}

TEST_F(SessionServeurHttp, SansAdresseLaDecouverteTrouveLeServeurEtNeSeConnectePas) {
  // No address given, windowed: the search for servers over UDP, towards
  // the server's UDP port (Client.cfg's setting) on the loop-back address
  // instead of the broadcast one; one known server in Client.cfg's list.
  AidesReseau::TJournalEnMemoire journal(u"EssaiMachineServeurHttp");
  FFiche->JournalApplication = &journal;
  DemarrerServeur({"--version-host", "21.0.0.7"});
  FMachine->DeuxArgumentsForces = 0;
  FInfos->SetAdresse(Chaine());
  FInfos->SetPort(Chaine());
  TMkClientDonnees* client = FFiche->Client();
  EXPECT_EQ(client->CommunicationTcp()->Protocole(), UDP);
  client->SetPortUdpServeur(DepuisUtf8(std::to_string(FServeur.PortUdp)));
  client->CommunicationUdp()->AdresseLocale = u"127.0.0.1";
  client->CommunicationUdp()->AdresseDiffusion = u"127.0.0.1";
  ParametresClient::CreerServeursIP();
  TypeServeursIP connu{};
  connu.NomMachine = Chaine(u"serveur.college.fr");
  connu.NomPort = Chaine(u"49300");
  connu.Designation = Chaine(u"Serveur du collège");
  ASSERT_TRUE(ParametresClient::ServeursIP()->Creer(connu));

  Demarrer(IPtr<IGestionClient>(static_cast<IGestionClient*>(FFiche.get())));
  ASSERT_TRUE(AllerJusqua("TEtatServeurHttpEnRechercheDeServeurs"));
  EXPECT_TRUE(client->UdpActif());
  EXPECT_FALSE(client->TcpActif());
  EXPECT_EQ(journal.Compter("Serveur connu de Client.cfg : serveur.college.fr, port TCP 49300 (Serveur du collège)"),
            1u);
  // The presence request reached the server, which answered; its host
  // record is journalled.
  EXPECT_NE(FServeur.AttendreLigne("RECU udp 1"), "");
  const std::string trouve = "Serveur trouvé sur le réseau : ServeurSimule (127.0.0.1, port TCP " +
                             std::to_string(FServeur.PortTcp) + "), base \"";
  ASSERT_TRUE(Tourner([&] { return journal.Compter(trouve) == 1; })) << (journal.Lignes.empty() ? "" : journal.Lignes.back());
  // The line itself, wherever it stands: on a loaded machine the state may
  // be entered again meanwhile and journal the known servers after it.
  const auto ligneTrouve = std::find_if(journal.Lignes.begin(), journal.Lignes.end(),
                                        [&](const std::string& ALigne) { return ALigne.rfind(trouve, 0) == 0; });
  ASSERT_NE(ligneTrouve, journal.Lignes.end());
  EXPECT_NE(ligneTrouve->find("\", version 21.0.0.7"), std::string::npos) << *ligneTrouve;
  EXPECT_EQ(client->CommunicationUdp()->ServeursPresents().NbArticles(), 1u);
  // Every 5 s a new request, a new answer: journalled once still; no
  // connection is made by itself.
  FHorloge.Avancer(std::chrono::milliseconds(5000));
  EXPECT_NE(FServeur.AttendreLigne("RECU udp 1"), "");
  const auto fin = std::chrono::steady_clock::now() + 500ms;
  Tourner([&] { return std::chrono::steady_clock::now() > fin; });
  EXPECT_EQ(journal.Compter(trouve), 1u);
  EXPECT_EQ(FMachine->NomEtat(), "TEtatServeurHttpEnRechercheDeServeurs");
  EXPECT_FALSE(client->TcpActif());
  EXPECT_EQ(FServeur.AttendreLigne("CONNEXION tcp", 0ms), "");
  FFiche->JournalApplication = nullptr;
  ParametresClient::LibererServeursIP();
}

// The domain layer's slots of the connected user, as it registers them.
class TUtilisateurConnecteEssai : public TObjetInterfacable, public IUtilisateurConnecteDomaine {
 public:
  TUtilisateurConnecteEssai() : TObjetInterfacable(true) {}
  void SetIdentUtilisateurConnecte(uint32_t AIdent) override { Ident = AIdent; }
  void SetIdentUtilisateurConnecteRestreint(uint32_t AIdent) override { IdentRestreint = AIdent; }
  uint32_t Ident = 99;
  uint32_t IdentRestreint = 99;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TUtilisateurConnecteEssai, IUtilisateurConnecteDomaine>(this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }
};

TEST_F(SessionServeurHttp, LesIdentsDuLoginPourLeDomainePosesPuisEffaces) {
  IPtr<TUtilisateurConnecteEssai> domaine(new TUtilisateurConnecteEssai());
  Ajouter({IUtilisateurConnecteDomaine::IID}, IPtr<IInterface>(domaine->CommeInterface()));
  DemarrerServeur({"--version-host", "21.0.0.7"});
  Demarrer(IPtr<IGestionClient>(static_cast<IGestionClient*>(FFiche.get())));
  IdentifierConnexion("1");
  ASSERT_TRUE(AllerJusqua("TEtatServeurHttpBaseChargee"));
  // A login in modification (asked as a guest): the extended ident that
  // the identification reply gave (this server gives 0) in the ordinary
  // slot, the restricted one cleared.
  EXPECT_EQ(domaine->Ident, FFiche->Client()->IdentEtendu);
  EXPECT_EQ(domaine->IdentRestreint, 0u);
  // The link down: both cleared.
  domaine->Ident = 99;
  domaine->IdentRestreint = 99;
  ASSERT_EQ(FServeur.Commande("deconnecter 2"), "OK");
  ASSERT_TRUE(AllerJusqua("TEtatServeurHttpEnCoursDeConnexion"));
  EXPECT_EQ(domaine->Ident, 0u);
  EXPECT_EQ(domaine->IdentRestreint, 0u);
  TSingletonDictionnaireExtensions::SupprimerExtension(IUtilisateurConnecteDomaine::IID);
}

// Windowed boxes that record what they are asked; every question would be
// answered "Oui" (6).
struct TBoitesOuiPretes {
  static inline std::vector<std::string> Questions;
  static inline std::vector<std::string> Messages;
  static int32_t NCheckBox(bool, const Chaine& AMessage, const Chaine& ATitre, TypeGenreBoiteMessage,
                           TypeBoutonsBoiteMessage, TControl*, int32_t, int32_t, int32_t, bool, bool) {
    Questions.push_back(VersUtf8(ATitre) + "|" + VersUtf8(AMessage));
    return 6;
  }
  static void AvecDelai(const Chaine& AMessage, const Chaine& ATitre, int32_t, TypeGenreBoiteMessage,
                        TypeBoutonsBoiteMessage, int32_t, bool) {
    Messages.push_back(VersUtf8(ATitre) + "|" + VersUtf8(AMessage));
  }
  explicit TBoitesOuiPretes(bool AFenetrees) {
    Questions.clear();
    Messages.clear();
    if (!AFenetrees) return;
    MKMessagesAvecDelai::RoutineAfficherMessageNCheckBox = &NCheckBox;
    MKMessagesAvecDelai::RoutineAfficherMessageAvecDelai = &AvecDelai;
  }
  ~TBoitesOuiPretes() {
    MKMessagesAvecDelai::RoutineAfficherMessageNCheckBox = nullptr;
    MKMessagesAvecDelai::RoutineAfficherMessageAvecDelai = nullptr;
  }
};

// The base in memory after a failed load is the one that failed: whether
// boxes can be answered or not, and with "Oui" ready to save the changes,
// the own exclusive mode is left without asking, without sending the base
// back and without validating.
class ChargementEchoueEnModeExclusif : public SessionServeurHttp {
 protected:
  void Verifier(bool AFenetrees) {
    TBoitesOuiPretes boites(AFenetrees);
    // The main server serves a file that is no base: the load fails while
    // the program is in its own exclusive mode.
    DemarrerServeur({"--version-host", "21.0.0.7"}, BaseIllisible());
    Demarrer(IPtr<IGestionClient>(static_cast<IGestionClient*>(FFiche.get())));
    IdentifierConnexion("1");
    ASSERT_EQ(FServeur.Commande("modeexclusif 3 1 0 0 9"), "OK");
    ASSERT_TRUE(Tourner([&] { return FFiche->Client()->CommunicationTcp()->ModeExclusifClient(); }));
    // Every line of the server in order, up to the release of the exclusive
    // mode: the base was never sent back, and the release does not validate.
    std::vector<std::string> lignes;
    bool liberee = false;
    const auto fin = std::chrono::steady_clock::now() + 60s;
    while (!liberee && std::chrono::steady_clock::now() < fin) {
      bool fini = true;
      FMachine->SurIdle(fini);
      while (TraiterMessagePret()) {
      }
      // The lines after the release (the link dropped next) are not taken.
      while (!liberee) {
        const std::string ligne = FServeur.AttendreLigne("", 5ms);
        if (ligne.empty()) break;
        lignes.push_back(ligne);
        liberee = ligne.rfind("LIBERATION", 0) == 0;
      }
    }
    ASSERT_TRUE(liberee);
    EXPECT_EQ(lignes.back(), "LIBERATION tcp 1 valider=0 action=1");
    for (const std::string& ligne : lignes) EXPECT_EQ(ligne.rfind("FLUX envoi", 0), std::string::npos) << ligne;
    // The failure was told ("Erreur lors du chargement de la base", or the
    // reading's exception under "Impossible de charger la base"), in a box
    // when windowed; no question was asked.
    ASSERT_FALSE(FMessages.empty());
    EXPECT_NE(FMessages.front().find("charg"), std::string::npos) << FMessages.front();
    EXPECT_TRUE(TBoitesOuiPretes::Questions.empty()) << TBoitesOuiPretes::Questions.front();
    EXPECT_EQ(TBoitesOuiPretes::Messages.size(), AFenetrees ? FMessages.size() : 0u);
    // The link dropped, the machine back to connecting (and to loading the
    // base again), without a base meanwhile.
    ASSERT_TRUE(AllerJusqua("TEtatServeurHttpEnCoursDeConnexion"));
    EXPECT_FALSE(ListeNetBases::NetBaseChargee(0));
  }
};

TEST_F(ChargementEchoueEnModeExclusif, SansFenetresNEnvoieRienEtLibereSansValider) { Verifier(false); }

TEST_F(ChargementEchoueEnModeExclusif, FenetreOuiPretNiQuestionNiEnvoiEtLibereSansValider) { Verifier(true); }

// A base stream that does not read: the reason of the failure is journalled
// beside the box, and the program does not stay logged in without a base:
// it drops the link, connects again and tries the load again, as after a
// disconnection.
TEST_F(SessionServeurHttp, ChargementEchoueJournaliseLaCauseEtReessaie) {
  AidesReseau::TJournalEnMemoire journal(u"EssaiMachineServeurHttp");
  FFiche->JournalApplication = &journal;
  // The data module outlives the journal: taken back however the test ends.
  struct TJournalRepris {
    TFicheNetClient* Fiche;
    ~TJournalRepris() { Fiche->JournalApplication = nullptr; }
  } repris{FFiche.get()};
  DemarrerServeur({"--version-host", "21.0.0.7"}, BaseIllisible());
  Demarrer(IPtr<IGestionClient>(static_cast<IGestionClient*>(FFiche.get())));
  IdentifierConnexion("1");
  const std::string cause = "Cause de l'échec du chargement : ";
  ASSERT_TRUE(Tourner([&] { return journal.Compter("Erreur lors du chargement de la base") == 1; }));
  ASSERT_EQ(journal.Compter(cause), 1u);
  const auto ligne = std::find_if(journal.Lignes.begin(), journal.Lignes.end(),
                                  [&](const std::string& ALigne) { return ALigne.rfind(cause, 0) == 0; });
  // The reading's own words after the prefix (the file it could not read),
  // and the line before the box's.
  EXPECT_NE(ligne->find("Erreur lecture base"), std::string::npos) << *ligne;
  EXPECT_NE(ligne->find("Format de fichier inconnu"), std::string::npos) << *ligne;
  EXPECT_EQ(*(ligne + 1), "Erreur lors du chargement de la base");
  // Back to the search: the link dropped, a new connection, a new login and
  // a new download.
  ASSERT_TRUE(AllerJusqua("TEtatServeurHttpEnCoursDeConnexion"));
  EXPECT_FALSE(ListeNetBases::NetBaseAssignee(0));
  IdentifierConnexion("2");
  ASSERT_TRUE(Tourner([&] { return journal.Compter("Erreur lors du chargement de la base") == 2; }));
  EXPECT_EQ(journal.Compter(cause), 2u);
  EXPECT_NE(FServeur.AttendreLigne("LOGIN tcp 2"), "");
  EXPECT_NE(FServeur.AttendreLigne("FLUX demande"), "");
  ASSERT_TRUE(AllerJusqua("TEtatServeurHttpEnCoursDeConnexion"));
}

TEST_F(SessionServeurHttp, ServeurPlusRecentUnMessageAChaqueArriveeLogue) {
  // A server of 21.0.0.16 is newer than the program (21.0.0.15): accepted
  // after the update step, which starts nothing.
  DemarrerServeur({"--version-host", "21.0.0.16"});
  Demarrer(IPtr<IGestionClient>(static_cast<IGestionClient*>(FFiche.get())));
  IdentifierConnexion("1");
  ASSERT_TRUE(AllerJusqua("TEtatServeurHttpBaseChargee"));
  const std::string message = FServeur.AttendreLigne("MESSAGE 1 ");
  EXPECT_NE(message.find("categorie=APPLICATIF"), std::string::npos) << message;
  // Each arrival in the logged-in state posts it again.
  FMachine->PasserLogue();
  ASSERT_TRUE(AllerJusqua("TEtatServeurHttpBaseChargee"));
  EXPECT_NE(FServeur.AttendreLigne("MESSAGE 1 ").find("categorie=APPLICATIF"), std::string::npos);
}

TEST_F(SessionServeurHttp, MotDePasseRefuseReessayeApresLeMessage) {
  FParametres->MotDePasse.SetMotDePasse(u"Mauvais");
  DemarrerServeur({"--version-host", "21.0.0.7"});
  Demarrer(IPtr<IGestionClient>(static_cast<IGestionClient*>(FFiche.get())));
  IdentifierConnexion("1");
  // The wrong password: its message, then a new login with the same
  // credentials; the right one is given meanwhile.
  ASSERT_TRUE(Tourner([&] { return !FMessages.empty(); }));
  EXPECT_EQ(FMessages[0],
            "Accès à la base impossible !|Votre identifiant ou votre mot de passe est incorrect.\rVeuillez "
            "recommencer.");
  // The server that could not prove it knows the password had the link
  // closed: a new connection, with the right password now.
  FParametres->MotDePasse.SetMotDePasse(u"Secret");
  ASSERT_TRUE(Tourner([&] { return FMachine->NomEtat() == "TEtatServeurHttpEnCoursDeConnexion"; }));
  IdentifierConnexion("2");
  ASSERT_TRUE(AllerJusqua("TEtatServeurHttpBaseChargee"));
}

}  // namespace MachineAEtatsServeurHttpTest
