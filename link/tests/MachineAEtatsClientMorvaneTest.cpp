// The client states and commands: the predicates of the ten states, the
// commands refused silently by a state, the program's own states reached
// through their generic classes, the search for servers, the idle
// processing switched off around the users base's retrieval, and the login
// started from the connected state against the simulated main server.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "foundation/DeclarationsFondation.h"
#include "foundation/DictionnaireExtensions.h"
#include "link/InformationsConnexion.h"
#include "link/MachineAEtatsClientMorvane.h"
#include "link/tests/AidesReseau.h"
#include "link/tests/GestionClientEssai.h"
#include "platform/BoucleMessages.h"
#include "platform/Exceptions.h"
#include "platform/Minuterie.h"
#include "platform/Texte.h"
#include "shell/ApplicationMorvane.h"

namespace MachineAEtatsClientMorvaneTest {

using namespace std::chrono_literals;
using GestionClientEssai::TGestionClientEssai;

// The program's own connected state: the machine answers it for the
// generic class.
class TEtatProgrammeConnecte : public TEtatTarvikConnecte {
  MK_CLASSE(TEtatProgrammeConnecte);
};
MK_DEFINIR_CLASSE(TEtatProgrammeConnecte, TEtatTarvikConnecte, nullptr)

class TMachineEssaiMorvane : public TMachineAEtatsClientTarvik {
 public:
  std::vector<std::string> Appels;
  bool Directe = false;
  bool LeverBaseUtilisateurs = false;
  bool IdleDuranteBaseUtilisateurs = true;
  bool AppelerEffectuerReels = false;

  template <class T>
  void Aller() {
    PasserA(Etat<T>());
    bool fini = true;
    SurIdle(fini);
    ASSERT_EQ(EtatCourant(), Etat<T>());
  }

 protected:
  void CreerEtats() override {
    AjouterEtat(new TEtatTarvikEnRechercheDeServeurs());
    AjouterEtat(new TEtatTarvikRechercheDeServeursSuspendue());
    AjouterEtat(new TEtatTarvikEnCoursDeConnexion());
    AjouterEtat(new TEtatProgrammeConnecte());
    AjouterEtat(new TEtatTarvikDeconnecte());
    AjouterEtat(new TEtatTarvikLogue());
    AjouterEtat(new TEtatTarvikDelogue());
    AjouterEtat(new TEtatTarvikBaseChargee());
    AjouterEtat(new TEtatTarvikActive());
    AjouterEtat(new TEtatTarvikDesactive());
  }
  bool ConnexionDirecte() override { return Directe; }
  void EffectuerRechercheServeurs() override {
    Appels.push_back("RechercheServeurs");
    if (AppelerEffectuerReels) TMachineAEtatsClientTarvik::EffectuerRechercheServeurs();
  }
  void EffectuerSuspensionRecherche() override { Appels.push_back("SuspensionRecherche"); }
  void EffectuerConnexion() override { Appels.push_back("Connexion"); }
  void EffectuerDeconnexion() override { Appels.push_back("Deconnexion"); }
  void EffectuerLogin(uint8_t AStatut) override {
    Appels.push_back("Login " + std::to_string(AStatut));
    if (AppelerEffectuerReels) TMachineAEtatsClientTarvik::EffectuerLogin(AStatut);
  }
  void EffectuerDelogin() override { Appels.push_back("Delogin"); }
  void EffectuerActivation() override { Appels.push_back("Activation"); }
  void EffectuerDesactivation() override { Appels.push_back("Desactivation"); }
  bool DemanderBaseUtilisateurs(TMkClientDonnees*) override {
    IdleDuranteBaseUtilisateurs = ApplicationMorvane::Application().IdleActif();
    if (LeverBaseUtilisateurs) throw Exception(u"base des utilisateurs indisponible");
    return true;
  }
};

class MachineAEtatsClientMorvane : public ::testing::Test {
 protected:
  void SetUp() override {
    FGestion = IPtr<TGestionClientEssai>(new TGestionClientEssai());
    FMachine = IPtr<TMachineEssaiMorvane>(new TMachineEssaiMorvane());
    FMachine->AfterConstruction();
    FMachine->Demarrer(IPtr<IGestionClient>(static_cast<IGestionClient*>(FGestion.get())));
    bool fini = true;
    FMachine->SurIdle(fini);
  }
  void TearDown() override {
    FMachine->Arreter();
    FMachine.reset();
    FGestion.reset();
  }

  IPtr<TGestionClientEssai> FGestion;
  IPtr<TMachineEssaiMorvane> FMachine;
};

struct TCasPredicats {
  TClass (*Classe)();
  // EstConnecte .. OnPeutDesactiver, one character each.
  const char* Attendu;
};

// The eight state tests, then the eight command predicates.
const TCasPredicats cCasPredicats[] = {
    {&TEtatEnRechercheDeServeurs::StaticClass,
     "00000000"
     "00100000"},
    {&TEtatRechercheDeServeursSuspendue::StaticClass,
     "00000000"
     "10100000"},
    {&TEtatEnCoursDeConnexion::StaticClass,
     "00000000"
     "00000000"},
    {&TEtatConnecte::StaticClass,
     "00000000"
     "00011000"},
    {&TEtatDeconnecte::StaticClass,
     "00000000"
     "10100000"},
    {&TEtatLogue::StaticClass,
     "00000000"
     "00000100"},
    {&TEtatDelogue::StaticClass,
     "00000000"
     "00000000"},
    {&TEtatBaseChargee::StaticClass,
     "00000000"
     "00000110"},
    {&TEtatActive::StaticClass,
     "00000000"
     "00000000"},
    {&TEtatDesactive::StaticClass,
     "00000000"
     "00000000"},
};

TEST_F(MachineAEtatsClientMorvane, PredicatsDesDixEtats) {
  using P = bool (TEtatConnexionClientMorvane::*)();
  const P predicats[] = {&TEtatConnexionClientMorvane::EstConnecte,
                         &TEtatConnexionClientMorvane::EstEnCoursDeConnexion,
                         &TEtatConnexionClientMorvane::EstDeconnecte,
                         &TEtatConnexionClientMorvane::RechercheServeurEstSuspendue,
                         &TEtatConnexionClientMorvane::EstEnEdition,
                         &TEtatConnexionClientMorvane::EstEnSaisieDeLogin,
                         &TEtatConnexionClientMorvane::EstDelogueDuServeur,
                         &TEtatConnexionClientMorvane::ConnexionAuServeurEstPrete,
                         &TEtatConnexionClientMorvane::OnPeutRechercherServeurs,
                         &TEtatConnexionClientMorvane::OnPeutSuspendreRechercheServeurs,
                         &TEtatConnexionClientMorvane::OnPeutSeConnecter,
                         &TEtatConnexionClientMorvane::OnPeutSeDeconnecter,
                         &TEtatConnexionClientMorvane::OnPeutSeLoguer,
                         &TEtatConnexionClientMorvane::OnPeutSeDeloguer,
                         &TEtatConnexionClientMorvane::OnPeutActiver,
                         &TEtatConnexionClientMorvane::OnPeutDesactiver};
  for (const TCasPredicats& cas : cCasPredicats) {
    auto* etat = dynamic_cast<TEtatConnexionClientMorvane*>(FMachine->Etat(cas.Classe()));
    ASSERT_NE(etat, nullptr);
    std::string obtenu;
    for (P predicat : predicats) obtenu += (etat->*predicat)() ? '1' : '0';
    EXPECT_EQ(obtenu, cas.Attendu) << VersUtf8(etat->ClassName());
  }
}

TEST_F(MachineAEtatsClientMorvane, DemarreSurLaRechercheSuspendueEtTrouveLesEtatsDuProgramme) {
  EXPECT_EQ(FMachine->EtatCourant(), FMachine->Etat<TEtatRechercheDeServeursSuspendue>());
  EXPECT_EQ(VersUtf8(FMachine->EtatCourant()->ClassName()), "TEtatTarvikRechercheDeServeursSuspendue");
  FMachine->PasserConnecte();
  bool fini = true;
  FMachine->SurIdle(fini);
  EXPECT_FALSE(fini);
  EXPECT_EQ(VersUtf8(FMachine->EtatCourant()->ClassName()), "TEtatProgrammeConnecte");
  // Each command queues the state of its name.
  const std::vector<std::pair<void (TMachineAEtatsClientMorvane::*)(), TClass (*)()>> commandes = {
      {&TMachineAEtatsClientMorvane::PasserEnRechercheDeServeurs, &TEtatEnRechercheDeServeurs::StaticClass},
      {&TMachineAEtatsClientMorvane::PasserEnRechercheSuspendue, &TEtatRechercheDeServeursSuspendue::StaticClass},
      {&TMachineAEtatsClientMorvane::PasserDeconnecte, &TEtatDeconnecte::StaticClass},
      {&TMachineAEtatsClientMorvane::PasserLogue, &TEtatLogue::StaticClass},
      {&TMachineAEtatsClientMorvane::PasserDelogue, &TEtatDelogue::StaticClass},
      {&TMachineAEtatsClientMorvane::PasserBaseChargee, &TEtatBaseChargee::StaticClass},
      {&TMachineAEtatsClientMorvane::PasserActive, &TEtatActive::StaticClass},
      {&TMachineAEtatsClientMorvane::PasserDesactive, &TEtatDesactive::StaticClass},
  };
  for (const auto& [commande, classe] : commandes) {
    (FMachine.get()->*commande)();
    FMachine->SurIdle(fini);
    EXPECT_EQ(FMachine->EtatCourant(), FMachine->Etat(classe())) << VersUtf8(classe()->Nom);
  }
}

TEST_F(MachineAEtatsClientMorvane, CommandesRefuseesEnSilence) {
  // Searching: only the connection.
  FMachine->Aller<TEtatEnRechercheDeServeurs>();
  FMachine->SeLoguer(3);
  FMachine->Activer();
  FMachine->SeDeconnecter();
  FMachine->RechercherOuSeConnecter();
  FMachine->SuspendreRechercheServeurs();
  FMachine->SeConnecter();
  EXPECT_EQ(FMachine->Appels, (std::vector<std::string>{"Connexion"}));
  FMachine->Appels.clear();
  FMachine->Aller<TEtatEnCoursDeConnexion>();
  FMachine->SeLoguer(3);
  FMachine->SeConnecter();
  EXPECT_TRUE(FMachine->Appels.empty());
  FMachine->Aller<TEtatConnecte>();
  FMachine->SeLoguer(3);
  FMachine->SeDeconnecter();
  FMachine->Activer();
  EXPECT_EQ(FMachine->Appels, (std::vector<std::string>{"Login 3", "Deconnexion"}));
  FMachine->Appels.clear();
  // Logged in, without direct connection: no search, no connection.
  FMachine->Aller<TEtatLogue>();
  FMachine->RechercherOuSeConnecter();
  FMachine->Activer();
  FMachine->SeDeloguer();
  EXPECT_EQ(FMachine->Appels, (std::vector<std::string>{"Delogin"}));
  FMachine->Appels.clear();
  // The activation only once the base is loaded.
  for (auto aller : {&TMachineEssaiMorvane::Aller<TEtatActive>, &TMachineEssaiMorvane::Aller<TEtatDesactive>,
                     &TMachineEssaiMorvane::Aller<TEtatDelogue>, &TMachineEssaiMorvane::Aller<TEtatBaseChargee>}) {
    (FMachine.get()->*aller)();
    FMachine->Activer();
    FMachine->Desactiver();
  }
  EXPECT_EQ(FMachine->Appels, (std::vector<std::string>{"Activation"}));
}

TEST_F(MachineAEtatsClientMorvane, RechercherOuSeConnecter) {
  FMachine->Aller<TEtatDeconnecte>();
  FMachine->RechercherOuSeConnecter();
  FMachine->Directe = true;
  FMachine->RechercherOuSeConnecter();
  FMachine->Aller<TEtatLogue>();
  // A direct connection is still refused by the logged-in state.
  FMachine->RechercherOuSeConnecter();
  EXPECT_EQ(FMachine->Appels, (std::vector<std::string>{"RechercheServeurs", "Connexion"}));
}

bool Refuser(TObject*) { return false; }

TEST_F(MachineAEtatsClientMorvane, RechercheDeServeurs) {
  TMkClientDonnees* client = FGestion->Client();
  TCommunicationUdpClient* udp = client->CommunicationUdp();
  udp->AdresseLocale = u"127.0.0.1";
  udp->AdresseServeur = u"127.0.0.1";
  // The presence requests stay on this machine.
  udp->AdresseDiffusion = u"127.0.0.1";
  udp->PortServeur = u"9";
  // Protocol 0: the discovery over UDP, then the search state.
  client->CommunicationTcp()->SetProtocole(UDP);
  FMachine->RechercherServeurs();
  EXPECT_TRUE(client->UdpActif());
  EXPECT_FALSE(client->TcpActif());
  ASSERT_EQ(FMachine->EtatsEnAttente().size(), 1u);
  EXPECT_EQ(FMachine->EtatsEnAttente()[0], FMachine->Etat<TEtatEnRechercheDeServeurs>());
  bool fini = true;
  FMachine->SurIdle(fini);
  // Searching again first takes the discovery down; a refused activation
  // queues nothing.
  client->SurRequeteActivationUdp = TSurRequeteActivation(&Refuser);
  FMachine->RechercherServeurs();
  EXPECT_FALSE(client->UdpActif());
  EXPECT_TRUE(FMachine->EtatsEnAttente().empty());
  // Another protocol value activates nothing.
  client->SurRequeteActivationUdp = TSurRequeteActivation();
  client->CommunicationTcp()->SetProtocole(static_cast<TypeDefinitionProtocole>(2));
  FMachine->RechercherServeurs();
  EXPECT_FALSE(client->UdpActif());
  EXPECT_FALSE(client->TcpActif());
  EXPECT_TRUE(FMachine->EtatsEnAttente().empty());
}

TEST_F(MachineAEtatsClientMorvane, IdleCoupePendantLaBaseDesUtilisateurs) {
  auto* application = new TApplicationMorvane();
  ASSERT_TRUE(TInstanceApplicationMorvane::Enregistrer(application));
  EXPECT_TRUE(FMachine->RecupererBaseUtilisateurs());
  EXPECT_FALSE(FMachine->IdleDuranteBaseUtilisateurs);
  EXPECT_TRUE(application->IdleActif());
  FMachine->LeverBaseUtilisateurs = true;
  FMachine->IdleDuranteBaseUtilisateurs = true;
  EXPECT_THROW(FMachine->RecupererBaseUtilisateurs(), Exception);
  EXPECT_FALSE(FMachine->IdleDuranteBaseUtilisateurs);
  EXPECT_TRUE(application->IdleActif());
  TInstanceApplicationMorvane::Finaliser();
}

TEST_F(MachineAEtatsClientMorvane, ArreterOublieLaGestionDuClient) {
  EXPECT_TRUE(FMachine->GestionClient());
  FMachine->Arreter();
  EXPECT_FALSE(FMachine->GestionClient());
  EXPECT_FALSE(FMachine->EnMarche());
}

TEST(MachineAEtatsClientMorvaneServeur, SeLoguerLanceLIdentification) {
  DeclarerFondation();
  THorlogeMinuteriesSimulee horloge;
  InstallerHorlogeMinuteries(&horloge);
  AidesReseau::TJournauxReseauInscrits journaux;
  IPtr<TInformationsConnexion> infos(new TInformationsConnexion());
  TypeLoginCrypte login{};
  login.SetLogin(u"SPR");
  TypeMotDePasseCrypte motDePasse{};
  motDePasse.SetMotDePasse(u"Secret");
  TypeLoginCrypte vide{};
  vide.SetLogin(u"");
  TypeMotDePasseCrypte videMdp{};
  videMdp.SetMotDePasse(u"");
  infos->SetLogin(login);
  infos->SetMotDePasse(motDePasse);
  infos->SetLoginEtendu(vide);
  infos->SetMotDePasseEtendu(videMdp);
  infos->SetGenreProcess(GP_ServeurHttp);
  TSingletonDictionnaireExtensions::AjouterExtension(IInformationsConnexion::IID,
                                                     IPtr<IInterface>(infos->CommeInterface()));
  {
    AidesReseau::TServeurSimuleEssai serveur;
    ASSERT_TRUE(serveur.Demarrer({"--mot-de-passe-spr", "Secret"}));
    IPtr<TGestionClientEssai> gestion(new TGestionClientEssai());
    TMkClientDonnees* client = gestion->Client();
    TCommunicationTcpClient* tcp = client->CommunicationTcp();
    tcp->AdresseServeur = u"127.0.0.1";
    tcp->PortServeur = DepuisUtf8(std::to_string(serveur.PortTcp));
    client->Activer(TMkClientServeur::cTransportTcp);
    ASSERT_TRUE(TraiterMessagesJusqua([&] { return tcp->ConnecteEnTcp(); }, 20s));
    ASSERT_EQ(serveur.AttendreLigne("CONNEXION tcp"), "CONNEXION tcp 1");
    ASSERT_EQ(serveur.Commande("identifier"), "OK");
    ASSERT_TRUE(TraiterMessagesJusqua([&] { return tcp->IdentConnexion == 1; }, 20s));

    IPtr<TMachineEssaiMorvane> machine(new TMachineEssaiMorvane());
    machine->AppelerEffectuerReels = true;
    machine->AfterConstruction();
    machine->Demarrer(IPtr<IGestionClient>(static_cast<IGestionClient*>(gestion.get())));
    bool fini = true;
    machine->SurIdle(fini);
    machine->Aller<TEtatEnCoursDeConnexion>();
    machine->SeLoguer(AutoriseConsult);
    machine->Aller<TEtatConnecte>();
    EXPECT_TRUE(machine->Appels.empty());
    machine->SeLoguer(AutoriseConsult);
    EXPECT_EQ(client->StatutDemande, AutoriseConsult);
    // The server finds the supervisor's login and answers with the
    // challenge under its password: the connection information's
    // credentials were sent.
    EXPECT_EQ(serveur.AttendreLigne("RECU tcp 1 CM_DEMANDER_IDENTIFICATION"),
              "RECU tcp 1 CM_DEMANDER_IDENTIFICATION 73 genre=4");
    EXPECT_EQ(serveur.AttendreLigne("IDENTIFICATION"), "IDENTIFICATION tcp 1 utilisateur=1 resultat=0 taille=154");
    EXPECT_EQ(serveur.AttendreLigne("AUTHENTIFICATION"), "AUTHENTIFICATION tcp 1 resultat=0 taille=340 L=168");
    machine->Arreter();
  }
  TSingletonDictionnaireExtensions::SupprimerExtension(IInformationsConnexion::IID);
  InstallerHorlogeMinuteries(nullptr);
}

}  // namespace MachineAEtatsClientMorvaneTest
