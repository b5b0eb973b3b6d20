// The client data module on its own: the check of the server's version
// (the accepted window, the update step, a remote drive), the deferred
// messages of socket errors and applicative disconnections (the newer one
// wins), the login replies and the commands they give the state machine,
// and the messages shown with the application's idle processing off.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "datacore/OrdreReseau.h"
#include "foundation/DictionnaireExtensions.h"
#include "foundation/Type_ProduitMorvaneKelsa.h"
#include "link/CommunicationTcpClient.h"
#include "link/FicheNetClient.h"
#include "link/MessagesAvecDelai.h"
#include "link/NetUser.h"
#include "link/MachineAEtatsServeurHttp.h"
#include "link/MkClient.h"
#include "link/TelechargeurNetBase.h"
#include "link/tests/AidesBaseFlux.h"
#include "link/tests/AidesReseau.h"
#include "platform/Exceptions.h"
#include "platform/Flux.h"
#include "link/ParametresClient.h"
#include "platform/ApplicationPlateforme.h"
#include "platform/Texte.h"
#include "shell/ApplicationMorvane.h"
#include "shell/CustomJournal.h"
#include "shell/SuiviTerminal.h"

namespace FicheNetClientTest {

using Type_ProduitMorvaneKelsa::CreerVersion;

// The update step, recorded instead of journalled.
class TFicheEssai : public TFicheNetClient {
 public:
  using TFicheNetClient::TFicheNetClient;
  using TFicheNetClient::PoserQuestion;
  std::vector<std::string> MisesAJour;
  // The program's own step runs too.
  bool Programme = false;

 protected:
  bool LancerMiseAJourAutomatique(const TypeVersion& AVersion) override {
    MisesAJour.push_back(VersUtf8(Type_ProduitMorvaneKelsa::NumerosVersionEnChaine(AVersion, u".", 0)));
    EXPECT_TRUE(MiseAJourEnCours());
    return Programme && TFicheNetClient::LancerMiseAJourAutomatique(AVersion);
  }
};

struct TMessage {
  std::string Titre;
  std::string Texte;
  bool IdleActif;
};

class FicheNetClient : public ::testing::Test {
 protected:
  void SetUp() override {
    FApplication = new TApplicationMorvane();
    ASSERT_TRUE(TInstanceApplicationMorvane::Enregistrer(FApplication));
    FFiche = IPtr<TFicheEssai>(new TFicheEssai(nullptr));
    FFiche->DelaiMessage = std::chrono::milliseconds(0);
    FFiche->JournalApplication = &FJournal;
    FFiche->EstSurDisqueDistant = [this] { return FDistant; };
    FFiche->EstLanceEnServiceNT = [] { return true; };
    FFiche->SurMessageAffiche = [this](const Chaine& ATitre, const Chaine& ATexte) {
      FMessages.push_back({VersUtf8(ATitre), VersUtf8(ATexte), FApplication->IdleActif()});
    };
    FMachine = IPtr<TMachineAEtatsServeurHttp>(new TMachineAEtatsServeurHttp());
    FMachine->AfterConstruction();
    FMachine->ServiceForce = 0;
    FMachine->DeuxArgumentsForces = 0;
    TSingletonDictionnaireExtensions::AjouterExtension(
        {IMachineAEtatsServeurHttp::IID, IMachineAEtatsClientMorvane::IID}, IPtr<IInterface>(FMachine->CommeInterface()));
    FMachine->Demarrer(IPtr<IGestionClient>(static_cast<IGestionClient*>(FFiche.get())));
    bool fini = true;
    FMachine->SurIdle(fini);
  }
  void TearDown() override {
    LibererMachineEtFiche();
    TInstanceApplicationMorvane::Finaliser();
  }
  // Stops and frees the machine, then the data module, leaving no
  // Client.cfg beside the test program.
  void LibererMachineEtFiche() {
    if (FMachine) {
      FMachine->Arreter();
      TSingletonDictionnaireExtensions::SupprimerExtension(IMachineAEtatsServeurHttp::IID);
      TSingletonDictionnaireExtensions::SupprimerExtension(IMachineAEtatsClientMorvane::IID);
      FMachine.reset();
    }
    const bool propres = ParametresClient::ParametresPropres();
    const bool sansFichier = ParametresClient::SansFichierPartage();
    ParametresClient::SetParametresPropres(false);
    ParametresClient::SetSansFichierPartage(false);
    FFiche.reset();
    ParametresClient::SetParametresPropres(propres);
    ParametresClient::SetSansFichierPartage(sansFichier);
  }
  // The state queued last, by its class name; empty when none.
  std::string EtatDemande() const {
    const auto& attente = FMachine->EtatsEnAttente();
    return attente.empty() ? std::string() : VersUtf8(attente.back()->ClassName());
  }
  bool Verifier(const std::vector<uint8_t>& ANumeros) {
    return FFiche->VerifierVersionServeur(CreerVersion(TOpenArray<uint8_t>(ANumeros.data(), ANumeros.size())));
  }

  TApplicationMorvane* FApplication = nullptr;
  AidesReseau::TJournalEnMemoire FJournal{u"EssaiFicheNetClient"};
  IPtr<TFicheEssai> FFiche;
  IPtr<TMachineAEtatsServeurHttp> FMachine;
  std::vector<TMessage> FMessages;
  bool FDistant = false;
};

struct TCasVersion {
  std::vector<uint8_t> Version;
  bool Distant;
  bool Acceptee;
  // The update step was tried (on the version itself).
  bool MiseAJour;
  bool Message;
};

// A missing number counts lower: 21.0.0 is below 21.0.0.0.
const TCasVersion cCasVersions[] = {
    {{21, 0, 0, 7}, false, true, false, false},   {{21, 0, 0, 0}, false, true, false, false},
    {{21, 0, 0, 15}, false, true, false, false},  {{21, 0, 0}, false, false, false, false},
    {{21, 0, 0, 16}, false, true, true, false},   {{21, 0, 1, 0}, false, false, true, false},
    {{21, 1}, false, false, false, true},         {{20, 5}, false, false, false, true},
    {{20, 9, 9, 9}, false, false, false, true},   {{21, 0, 0, 16}, true, true, false, false},
    {{21, 0, 1, 0}, true, false, false, false},   {{20, 5}, true, false, false, false},
};

// The module's data client is the program's and the users base's primary
// connection while the module lives, and neither once it is gone.
TEST_F(FicheNetClient, ClientPublie) {
  TMkClientDonnees* client = NetUser::GetClientDonnees();
  ASSERT_NE(client, nullptr);
  EXPECT_EQ(client, FFiche->Client());
  LibererMachineEtFiche();
  EXPECT_EQ(NetUser::GetClientDonnees(), nullptr);
  EXPECT_EQ(ClientBaseUtilisateur::GetClient(), nullptr);
}

TEST_F(FicheNetClient, VersionDuServeur) {
  for (const TCasVersion& cas : cCasVersions) {
    FDistant = cas.Distant;
    FFiche->MisesAJour.clear();
    FMessages.clear();
    std::string nom;
    for (uint8_t n : cas.Version) nom += (nom.empty() ? "" : ".") + std::to_string(n);
    EXPECT_EQ(Verifier(cas.Version), cas.Acceptee) << nom;
    EXPECT_EQ(FFiche->MisesAJour.size(), cas.MiseAJour ? 1u : 0u) << nom;
    ASSERT_EQ(FMessages.size(), cas.Message ? 1u : 0u) << nom;
    if (cas.Message) {
      EXPECT_EQ(FMessages[0].Titre, "Versions du client et du serveur incompatibles :");
      EXPECT_EQ(FMessages[0].Texte.rfind("Version du client : ", 0), 0u);
      EXPECT_NE(FMessages[0].Texte.find("\r\nVersion du serveur : " + nom), std::string::npos);
    }
    EXPECT_FALSE(FFiche->MiseAJourEnCours());
  }
}

TEST_F(FicheNetClient, LaMiseAJourSansServiceNeDemarreRienEtLeJournalLeDit) {
  // The program's own update step without an update service's address: a
  // line, nothing started, the program goes on.
  FFiche->Programme = true;
  EXPECT_TRUE(Verifier({21, 0, 0, 16}));
  ASSERT_EQ(FJournal.Lignes.size(), 1u);
  EXPECT_NE(FJournal.Lignes[0].find("0.0.16"), std::string::npos);
  EXPECT_NE(FJournal.Lignes[0].find("service de mise à jour"), std::string::npos);
  EXPECT_FALSE(ApplicationPlateforme::Terminated());
}

struct TCasErreur {
  TErrorEvent Genre;
  const char* Titre;
  const char* Debut;
};

const TCasErreur cCasErreurs[] = {
    {eeGeneral, "Erreur réseau", "Le serveur n'est plus accessible (erreur n° 42).\r\n"},
    {eeAccept, "Erreur réseau", "Le serveur n'est plus accessible (erreur n° 42).\r\n"},
    {static_cast<TErrorEvent>(9), "Erreur réseau", "Le serveur n'est plus accessible (erreur n° 42).\r\n"},
    {eeConnect, "Connexion impossible",
     "Le serveur est introuvable (erreur n° 42).\r\nVérifiez :\r\n- les paramètres de connexion\r\n- l'état du "
     "serveur\r\n- la configuration du  réseau"},
    {eeLookup, "Connexion impossible",
     "Adresse de connexion inconnue (erreur n° 42).\r\nVérifiez :\r\n- les paramètres saisis."},
    {eeSend, "Connexion interrompue", "Le serveur n'est plus accessible (erreur n° 42).\r\n"},
    {eeReceive, "Connexion interrompue", "Le serveur n'est plus accessible (erreur n° 42).\r\n"},
    {eeDisconnect, "Connexion interrompue",
     "Le serveur n'est plus accessible (erreur n° 42).\r\nVérifiez :\r\n- le fonctionnement du réseau\r\n- le "
     "fonctionnement du serveur"},
};

TEST_F(FicheNetClient, ErreursDeSocketDifferees) {
  TCommunicationTcpClient* tcp = FFiche->Client()->CommunicationTcp();
  ASSERT_TRUE(tcp->SurErreurSocket);
  for (const TCasErreur& cas : cCasErreurs) {
    FJournal.Lignes.clear();
    tcp->SurErreurSocket(tcp, nullptr, cas.Genre, 42);
    EXPECT_EQ(VersUtf8(FFiche->TitreMessageDiffere()), cas.Titre);
    EXPECT_EQ(VersUtf8(FFiche->MessageDiffere()).rfind(cas.Debut, 0), 0u) << cas.Titre;
    ASSERT_EQ(FJournal.Lignes.size(), 1u);
    EXPECT_EQ(FJournal.Lignes[0], std::string(cas.Titre) + " : " + VersUtf8(FFiche->MessageDiffere()));
  }
  // Nothing is shown until the machine asks; then once.
  EXPECT_TRUE(FMessages.empty());
  tcp->SurErreurSocket(tcp, nullptr, eeConnect, 111);
  tcp->SurErreurSocket(tcp, nullptr, eeLookup, 7);
  FFiche->AfficherMessageDiffere();
  FFiche->AfficherMessageDiffere();
  ASSERT_EQ(FMessages.size(), 1u);
  EXPECT_EQ(FMessages[0].Titre, "Connexion impossible");
  EXPECT_EQ(FMessages[0].Texte.rfind("Adresse de connexion inconnue (erreur n° 7).", 0), 0u);
  EXPECT_FALSE(FMessages[0].IdleActif);
  EXPECT_TRUE(FApplication->IdleActif());
  EXPECT_TRUE(FFiche->MessageDiffere().empty());
}

// A connection refused: its socket error is one journal line, which the
// message shown later does not repeat, and its socket's closing is no
// disconnection; only the end of a connection that opened is. A terminal
// that watches gets the message on one line.
TEST_F(FicheNetClient, UneConnexionRefuseeEstUneLigneDuJournal) {
  std::vector<std::string> terminal;
  SuiviTerminal::DefinirSortie([&terminal](const Chaine& ALigne) { terminal.push_back(VersUtf8(ALigne)); });
  TMkClientDonnees* client = FFiche->Client();
  TCommunicationTcpClient* tcp = client->CommunicationTcp();
  FJournal.Lignes.clear();
  tcp->SurErreurSocket(tcp, nullptr, eeConnect, 111);
  client->SurDeconnexionServeur(client, 0, 0);
  FFiche->AfficherMessageDiffere();
  ASSERT_EQ(FMessages.size(), 1u);
  ASSERT_EQ(FJournal.Lignes.size(), 1u);
  EXPECT_EQ(FJournal.Lignes[0].rfind("Connexion impossible : Le serveur est introuvable (erreur n° 111).\r\n", 0), 0u)
      << FJournal.Lignes[0];
  ASSERT_EQ(terminal.size(), 1u);
  EXPECT_EQ(terminal[0], "Connexion impossible : Le serveur est introuvable (erreur n° 111). Vérifiez : - les "
                         "paramètres de connexion - l'état du serveur - la configuration du  réseau");
  // A message deferred without its journal line gets it when shown.
  client->SurMauvaisFormatEchangeDonnees(TSockAddrIn{}, u"x", u"y");
  FFiche->AfficherMessageDiffere();
  ASSERT_EQ(FJournal.Lignes.size(), 2u);
  EXPECT_EQ(FJournal.Lignes[1].rfind("Connexion impossible : Le serveur choisi n'est pas compatible", 0), 0u);
  // A connection that opened, then closed.
  client->SurConnexionServeur(client, 0, 0);
  client->SurDeconnexionServeur(client, 0, 0);
  client->SurDeconnexionServeur(client, 0, 0);
  EXPECT_EQ(FJournal.Compter("Deconnecté du serveur"), 1u);
  EXPECT_EQ(terminal.back(), "Déconnecté du serveur principal 127.0.0.1, port 49200");
  SuiviTerminal::DefinirSortie(nullptr);
}

struct TCasDeconnexion {
  TypeModeDeconnexionApplicatif Cause;
  const char* Titre;
  const char* Texte;
};

const TCasDeconnexion cCasDeconnexions[] = {
    {MDA_DeconnexionParAdministrateur, "", "Votre connexion a été interrompue par l'administrateur système"},
    {MDA_ArretFonctionServeur, "", "Votre connexion a été interrompue par l'administrateur système"},
    {MDA_AdresseIpInterdite, "Accès à la base interdit !",
     "La connexion à la base n'est pas autorisée à partir de ce poste. Son adresse IP est interdite."},
    {MDA_AdresseIpInterditeACeTypeDeClient, "",
     "Vous n'êtes pas autorisé à lancer VIRAMEL.net depuis cette machine."},
    {MDA_AdresseIpBlacklistee, "Accès à la base suspendu !",
     "Vous avez dépassé le nombre de mauvaises identifications autorisées. Votre accès à la base est "
     "momentanément suspendu.\r\nVeuillez patienter avant de vous reconnecter."},
};

TEST_F(FicheNetClient, DeconnexionsApplicatives) {
  TMkClientDonnees* client = FFiche->Client();
  for (const TCasDeconnexion& cas : cCasDeconnexions) {
    FJournal.Lignes.clear();
    client->DeconnexionApplicatif(client, 1, cas.Cause, 0.5);
    EXPECT_EQ(VersUtf8(FFiche->TitreMessageDiffere()), cas.Titre);
    EXPECT_EQ(VersUtf8(FFiche->MessageDiffere()), cas.Texte);
    ASSERT_FALSE(FJournal.Lignes.empty());
    EXPECT_EQ(FJournal.Lignes[0], "Déconnexion applicatif (cause = " + std::to_string(cas.Cause) + ")");
  }
  EXPECT_GT(FFiche->DateFinSuspension(), 0.4);
  // Other causes leave the last message.
  client->DeconnexionApplicatif(client, 1, MDA_Silencieux, 0);
  EXPECT_EQ(VersUtf8(FFiche->TitreMessageDiffere()), "Accès à la base suspendu !");
  EXPECT_TRUE(FMessages.empty());
}

TEST_F(FicheNetClient, ReponsesDeLogin) {
  TMkClientDonnees* client = FFiche->Client();
  struct TCas {
    TypeResultatReponseLogin Resultat;
    const char* Titre;
    const char* Texte;
    const char* Etat;
  };
  const TCas cas[] = {
      {UtilisateurDejaLogue, "", "Le superviseur est déjà connecté sur un autre poste.", "TEtatServeurHttpConnecte"},
      {MotDePasseIncorrect, "Accès à la base impossible !",
       "Votre identifiant ou votre mot de passe est incorrect.\rVeuillez recommencer.", "TEtatServeurHttpConnecte"},
      {LoginInconnu, "Accès à la base impossible !",
       "Votre identifiant ou votre mot de passe est incorrect.\rVeuillez recommencer.", "TEtatServeurHttpConnecte"},
      {ConnexionInternetInterdite, "", "Vous n'êtes pas autorisé à vous connecter en modification par Internet !",
       "TEtatServeurHttpConnecte"},
      {GroupeInconnu, nullptr, nullptr, "TEtatServeurHttpConnecte"},
      {ConnexionRefusee, nullptr, nullptr, "TEtatServeurHttpDeconnecte"},
      {LoginOk, nullptr, nullptr, "TEtatServeurHttpLogue"},
  };
  for (const TCas& c : cas) {
    FMessages.clear();
    // Each reply from a state the machine left: the queue shows its command.
    FMachine->PasserEnRechercheSuspendue();
    client->SurReponseLogin(client, 1, 0, 5, 0, AutoriseConsult, c.Resultat);
    EXPECT_EQ(EtatDemande(), c.Etat) << static_cast<int>(c.Resultat);
    ASSERT_EQ(FMessages.size(), c.Texte != nullptr ? 1u : 0u) << static_cast<int>(c.Resultat);
    if (c.Texte != nullptr) {
      EXPECT_EQ(FMessages[0].Titre, c.Titre);
      EXPECT_EQ(FMessages[0].Texte, c.Texte);
      EXPECT_FALSE(FMessages[0].IdleActif);
    }
    while (!FMachine->EtatsEnAttente().empty()) FMachine->EffectuerTransition();
  }
}

TEST_F(FicheNetClient, MessagesEtConfiguration) {
  TMkClientDonnees* client = FFiche->Client();
  EXPECT_EQ(::FicheNetClient::Instance(), FFiche.get());
  EXPECT_EQ(client->GenreApplication(), GP_ServeurHttp);
  EXPECT_FALSE(client->ConnexionTcpAutomatique);
  EXPECT_TRUE(client->CommunicationTcp()->KeepSocketTcpAlive());
  EXPECT_EQ(VersUtf8(client->PortTcpServeurParDefaut()), "49200");
  EXPECT_EQ(VersUtf8(client->PortUdpServeurParDefaut()), "55000");
  // A bad frame format: the program's version in the deferred message.
  client->SurMauvaisFormatEchangeDonnees(TSockAddrIn{}, u"x", u"y");
  EXPECT_EQ(VersUtf8(FFiche->TitreMessageDiffere()), "Connexion impossible");
  EXPECT_EQ(VersUtf8(FFiche->MessageDiffere()).rfind("Le serveur choisi n'est pas compatible avec un client ", 0),
            0u);
  // The pause of a box: the sockets are served, idle processing is off.
  FFiche->DelaiMessage = std::chrono::milliseconds(30);
  FFiche->AfficherMessage(u"T", u"texte", 0);
  ASSERT_EQ(FMessages.size(), 1u);
  EXPECT_FALSE(FMessages[0].IdleActif);
  EXPECT_TRUE(FApplication->IdleActif());
  EXPECT_EQ(FJournal.Lignes.back(), "T : texte");
}

// The windows' routines, recording what they are asked.
struct TBoitesEssai {
  static inline std::vector<std::string> Appels;
  static inline int32_t Reponse = 0;
  static int32_t NCheckBox(bool AAfficher, const Chaine& AMessage, const Chaine& ATitre, TypeGenreBoiteMessage AGenre,
                           TypeBoutonsBoiteMessage ABoutons, TControl*, int32_t, int32_t, int32_t, bool, bool) {
    Appels.push_back("question " + std::to_string(AAfficher) + " " + VersUtf8(ATitre) + " " + VersUtf8(AMessage) +
                     " " + std::to_string(int(AGenre)) + " " + std::to_string(int(ABoutons)));
    return Reponse;
  }
  static void AvecDelai(const Chaine& AMessage, const Chaine& ATitre, int32_t ADelai, TypeGenreBoiteMessage AGenre,
                        TypeBoutonsBoiteMessage ABoutons, int32_t, bool ALiberer) {
    Appels.push_back("message " + VersUtf8(ATitre) + " " + VersUtf8(AMessage) + " " + std::to_string(ADelai) + " " +
                     std::to_string(int(AGenre)) + " " + std::to_string(int(ABoutons)) + " " +
                     std::to_string(ALiberer));
  }
};

TEST_F(FicheNetClient, AvecFenetresMessagesEtQuestionsSontDesBoites) {
  EXPECT_FALSE(MKMessagesAvecDelai::BoitesFenetrees());
  // Without windows: the default answer, the journal line.
  EXPECT_EQ(FFiche->PoserQuestion(u"T", u"Q", 7), 7);
  MKMessagesAvecDelai::RoutineAfficherMessageNCheckBox = &TBoitesEssai::NCheckBox;
  MKMessagesAvecDelai::RoutineAfficherMessageAvecDelai = &TBoitesEssai::AvecDelai;
  EXPECT_TRUE(MKMessagesAvecDelai::BoitesFenetrees());
  TBoitesEssai::Appels.clear();
  const size_t lignes = FJournal.Lignes.size();
  FFiche->DelaiMessage = TFicheNetClient::cDelaiMessage;
  FFiche->AfficherMessage(u"T", u"texte", 3);
  EXPECT_EQ(FJournal.Lignes.size(), lignes + 1);
  TBoitesEssai::Reponse = 6;
  EXPECT_EQ(FFiche->PoserQuestion(u"T", u"Q", 7), 6);
  TBoitesEssai::Reponse = 2;
  EXPECT_EQ(FFiche->PoserQuestion(u"T", u"Q", 2), 2);
  MKMessagesAvecDelai::RoutineAfficherMessageNCheckBox = nullptr;
  MKMessagesAvecDelai::RoutineAfficherMessageAvecDelai = nullptr;
  const std::vector<std::string> attendu = {"message T texte 5000 3 8 1", "question 1 T Q 1 3", "question 1 T Q 1 7"};
  EXPECT_EQ(TBoitesEssai::Appels, attendu);
}

}  // namespace FicheNetClientTest

namespace FicheNetClientTest {

// A download that says what the data module's buffering was during it, then
// hands out AOctets as the base stream, or raises.
class TTelechargeurEssaiFNC : public TObjetInterfacable, public ITelechargeurNetBase {
 public:
  TTelechargeurEssaiFNC() : TObjetInterfacable(true) {}
  void Telecharger(IProgression*, uint8_t, uint32_t, uint32_t, std::unique_ptr<TStream>& AFluxBase,
                   std::unique_ptr<TStream>& AFluxParametres, Chaine&) override {
    TMkClientDonnees* client = ::FicheNetClient::Instance()->Client();
    BufferisationPendant = client->BufferisationEnCours();
    // A change of the main server arrives meanwhile: it is held.
    const uint8_t octets[] = {0, 0, 0, 0};
    client->ExecuterOrdreTcp(client->CommunicationTcp(), TSockAddrIn{}, TypeInfosEchange{}, u"TNotificationsReseau",
                             0, 1, octets, sizeof(octets), true);
    CommandesPendant = client->NombreCommandesEnAttente();
    if (!Erreur.empty()) throw Exception(Erreur);
    auto flux = std::make_unique<TMemoryStream>();
    flux->WriteBuffer(Octets.data(), static_cast<int32_t>(Octets.size()));
    flux->SetPosition(0);
    AFluxBase = std::move(flux);
    AFluxParametres = std::make_unique<TMemoryStream>();
  }
  bool BufferisationPendant = false;
  size_t CommandesPendant = 0;
  Chaine Erreur;
  std::vector<uint8_t> Octets;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TTelechargeurEssaiFNC, ITelechargeurNetBase>(this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }
};

TEST_F(FicheNetClient, ChargerBaseEnEchec) {
  DeclarerOrdresReseau();
  AidesBaseFlux::TBaseFluxEssai base;
  IPtr<TTelechargeurEssaiFNC> telechargeur(new TTelechargeurEssaiFNC());
  // The download fails: its message in the box, the base let go.
  telechargeur->Erreur = u"transfert interrompu";
  TNetBase* netBase = base.Base.get();
  EXPECT_FALSE(FFiche->ChargerBase(netBase, IPtr<ITelechargeurNetBase>(telechargeur.get()), 1));
  EXPECT_TRUE(telechargeur->BufferisationPendant);
  // The change held during the load was replayed once it ended.
  EXPECT_EQ(telechargeur->CommandesPendant, 1u);
  EXPECT_EQ(FFiche->Client()->NombreCommandesEnAttente(), 0u);
  EXPECT_FALSE(FFiche->Client()->BufferisationEnCours());
  EXPECT_EQ(netBase, nullptr);
  ASSERT_EQ(FMessages.size(), 1u);
  EXPECT_EQ(FMessages[0].Titre, "Impossible de charger la base");
  EXPECT_EQ(FMessages[0].Texte, "transfert interrompu");
  // A stream that is no base: the load's own message.
  FMessages.clear();
  telechargeur->Erreur.clear();
  telechargeur->Octets = {1, 2, 3, 4, 5, 6, 7};
  netBase = base.Base.get();
  EXPECT_FALSE(FFiche->ChargerBase(netBase, IPtr<ITelechargeurNetBase>(telechargeur.get()), 3));
  EXPECT_FALSE(FFiche->Client()->BufferisationEnCours());
  ASSERT_EQ(FMessages.size(), 1u);
  EXPECT_EQ(FMessages[0].Texte, "Erreur lors du chargement de la base");
  EXPECT_FALSE(FMessages[0].IdleActif);
  // The journal keeps why the stream did not read, just before the box's
  // line.
  ASSERT_GE(FJournal.Lignes.size(), 2u);
  const std::string cause = FJournal.Lignes[FJournal.Lignes.size() - 2];
  EXPECT_EQ(cause.rfind("Cause de l'échec du chargement : ", 0), 0u) << cause;
  EXPECT_GT(cause.size(), std::string("Cause de l'échec du chargement : ").size()) << cause;
  EXPECT_EQ(FJournal.Lignes.back(), "Erreur lors du chargement de la base");
  // Nothing asked of the machine: its state does not allow the logout.
  EXPECT_TRUE(FMachine->EtatsEnAttente().empty());
}

}  // namespace FicheNetClientTest
