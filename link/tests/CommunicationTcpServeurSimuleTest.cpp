// The TCP client against the simulated main server, over the loop-back
// address.
#include <arpa/inet.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "link/ChiffreurClientServeur.h"
#include "link/CodesOrdreReseau.h"
#include "link/CommunicationTcpClient.h"
#include "link/tests/AidesReseau.h"
#include "platform/BoucleMessages.h"
#include "platform/Minuterie.h"
#include "platform/SocketsTcp.h"

namespace CommunicationTcpServeurSimuleTest {

using namespace std::chrono_literals;
using AidesReseau::TServeurSimuleEssai;

class TClientTcpReel final : public TCommunicationTcpClient {
 public:
  TClientTcpReel() {
    SurConnexion = TSurConnexionDeconnexion(this, &TClientTcpReel::Connexion);
    SurDeconnexion = TSurConnexionDeconnexion(this, &TClientTcpReel::Deconnexion);
    SurReceptionHostServeur = TSurReceptionHostServeurSimple(this, &TClientTcpReel::HostServeur);
    SurRemplirHostClient = TRemplirHostClient(this, &TClientTcpReel::RemplirHost);
    OnDeconnexionApplicatif = TSurDeconnexionApplicatif(this, &TClientTcpReel::DeconnexionApplicative);
    SurMauvaisFormatEchangeDonnees = TSurMauvaisFormatEchangeDonnees(this, &TClientTcpReel::MauvaisFormat);
  }
  int Connexions = 0, Deconnexions = 0;
  std::vector<TypeEnvoiHostServeur> Hosts;
  std::vector<int> Causes;
  std::vector<Chaine> Rapports;

  using TCommunicationTcpClient::InfosEchangeParDefaut;

 private:
  void Connexion(TObject*, int32_t, int32_t) { ++Connexions; }
  void Deconnexion(TObject*, int32_t, int32_t) { ++Deconnexions; }
  bool HostServeur(TObject*, int32_t, const TypeEnvoiHostServeur& AHost) {
    Hosts.push_back(AHost);
    return true;
  }
  void RemplirHost(TObject*, int32_t, TypeEnvoiHostClient& AHost) {
    AHost.Genre = GP_ServeurHttp;
    AHost.Host = u"POSTE";
    AHost.Version.NomApplication = u"VIRAMEL";
    AHost.Version.NoVersion = 21;
  }
  void DeconnexionApplicative(TObject*, int32_t, TypeModeDeconnexionApplicatif ACause, TDateTime) {
    Causes.push_back(ACause);
  }
  void MauvaisFormat(const TSockAddrIn&, const Chaine&, const Chaine& ARaison) { Rapports.push_back(ARaison); }
};

class CommunicationTcpServeurSimule : public ::testing::Test {
 protected:
  void SetUp() override {
    InstallerHorlogeMinuteries(&FHorloge);
    FClient = std::make_unique<TClientTcpReel>();
    FClient->AdresseServeur = u"127.0.0.1";
  }
  void TearDown() override {
    FClient.reset();
    InstallerHorlogeMinuteries(nullptr);
  }
  // Started only by the tests that talk to it: each start costs a program.
  bool DemarrerServeur() {
    if (!FServeur.Demarrer()) return false;
    FClient->PortServeur = DepuisUtf8(std::to_string(FServeur.PortTcp));
    return true;
  }
  // The server started; the client activated, connected, and seen by it.
  void Connecter() {
    ASSERT_TRUE(DemarrerServeur());
    ASSERT_TRUE(FClient->Activer());
    ASSERT_TRUE(TraiterMessagesJusqua([&] { return FClient->ConnecteEnTcp(); }, 20s));
    ASSERT_EQ(FServeur.AttendreLigne("CONNEXION tcp"), "CONNEXION tcp 1");
  }
  THorlogeMinuteriesSimulee FHorloge;
  AidesReseau::TJournauxReseauInscrits FJournaux;
  TServeurSimuleEssai FServeur;
  std::unique_ptr<TClientTcpReel> FClient;
};

TEST_F(CommunicationTcpServeurSimule, ConnexionParAdresseOuParNomEtEchangeDesHosts) {
  ASSERT_TRUE(DemarrerServeur());
  for (const char16_t* adresse : {u" 127.0.0.1 ", u"localhost"}) {
    SCOPED_TRACE(VersUtf8(adresse));
    FClient = std::make_unique<TClientTcpReel>();
    FClient->AdresseServeur = adresse;
    FClient->PortServeur = DepuisUtf8(std::to_string(FServeur.PortTcp));
    ASSERT_TRUE(FClient->Activer());
    ASSERT_TRUE(TraiterMessagesJusqua([&] { return FClient->ConnecteEnTcp(); }, 20s));
    const std::string connexion = FServeur.AttendreLigne("CONNEXION tcp");
    ASSERT_FALSE(connexion.empty());
    const std::string numero = connexion.substr(std::string("CONNEXION tcp ").size());

    ASSERT_TRUE(FClient->DemanderHost(FClient->InfosEchangeParDefaut()));
    EXPECT_EQ(FServeur.AttendreLigne("RECU"), "RECU tcp " + numero + " CM_DEMANDER_HOST 0");
    ASSERT_TRUE(TraiterMessagesJusqua([&] { return !FClient->Hosts.empty(); }, 20s));
    const TypeEnvoiHostServeur& host = FClient->Hosts[0];
    EXPECT_EQ(host.NomFichier.EnChaine(), u"BaseSimulee.vdb");
    EXPECT_EQ(host.Host.EnChaine(), u"ServeurSimule");
    EXPECT_EQ(host.PortTCP, FServeur.PortTcp);
    EXPECT_EQ(host.VersionBase.NomApplication.EnChaine(), u"ServeurPrincipalSimule");
    // The program's own version, by default.
    EXPECT_EQ(host.VersionBase.NoVersion, 21u);
    EXPECT_EQ(host.VersionBase.NoSousRelease, 15u);
    EXPECT_EQ(host.IdentProfilServeur, 7u);
    EXPECT_EQ(host.IdentifiantBase.EnChaine(), u"{5E0D3C2A-7A41-4C43-9A6B-2F1E8D7C6B5A}");

    // The server asks: the client answers with its own record.
    EXPECT_EQ(FServeur.Commande("demanderhost"), "OK");
    EXPECT_EQ(FServeur.AttendreLigne("RECU"),
              "RECU tcp " + numero + " CM_ENVOYER_HOST 305 genre=4 host=POSTE version=VIRAMEL/21.0.0.0");

    EXPECT_TRUE(FClient->Desactiver());
    EXPECT_EQ(FServeur.AttendreLigne("DECONNEXION tcp"), "DECONNEXION tcp " + numero);
  }
}

TEST_F(CommunicationTcpServeurSimule, MaintienDeLaConnexion) {
  FClient->SetKeepSocketTcpAlive(true);
  ASSERT_NO_FATAL_FAILURE(Connecter());
  FHorloge.Avancer(60000ms);
  EXPECT_EQ(FServeur.AttendreLigne("RECU"), "RECU tcp 1 0 0");

  // Data received does not restart the count.
  FHorloge.Avancer(30000ms);
  EXPECT_EQ(FServeur.Commande("envoyerhost"), "OK");
  ASSERT_TRUE(TraiterMessagesJusqua([&] { return FClient->Hosts.size() == 1; }, 20s));
  FHorloge.Avancer(30000ms);
  EXPECT_EQ(FServeur.AttendreLigne("RECU"), "RECU tcp 1 0 0");

  // A send restarts it: 59 s after it nothing went out, so the next
  // message the server sees is the client's own.
  FHorloge.Avancer(30000ms);
  ASSERT_TRUE(FClient->DemanderHost(FClient->InfosEchangeParDefaut()));
  EXPECT_EQ(FServeur.AttendreLigne("RECU"), "RECU tcp 1 CM_DEMANDER_HOST 0");
  ASSERT_TRUE(TraiterMessagesJusqua([&] { return FClient->Hosts.size() == 2; }, 20s));
  FHorloge.Avancer(59000ms);
  EXPECT_EQ(FServeur.Commande("demanderhost"), "OK");
  EXPECT_EQ(FServeur.AttendreLigne("RECU"),
            "RECU tcp 1 CM_ENVOYER_HOST 305 genre=4 host=POSTE version=VIRAMEL/21.0.0.0");
  FHorloge.Avancer(60000ms);
  EXPECT_EQ(FServeur.AttendreLigne("RECU"), "RECU tcp 1 0 0");
}

TEST_F(CommunicationTcpServeurSimule, UnEnvoiPendantLaConnexionNEcritRien) {
  ASSERT_TRUE(DemarrerServeur());
  ASSERT_TRUE(FClient->Activer());
  ASSERT_FALSE(FClient->ConnecteEnTcp()) << "the connection completes on the main loop";
  EXPECT_FALSE(FClient->DemanderHost(FClient->InfosEchangeParDefaut()));
  EXPECT_EQ(FJournaux.Journaux->Lignes.size(), 1u) << "the message that could not leave";
  ASSERT_TRUE(TraiterMessagesJusqua([&] { return FClient->ConnecteEnTcp(); }, 20s));
  ASSERT_EQ(FServeur.AttendreLigne("CONNEXION tcp"), "CONNEXION tcp 1");
  // Nothing of it was kept for later: the first message the server reads is
  // the one sent once connected.
  ASSERT_TRUE(FClient->EnvoyerHostClient(FClient->InfosEchangeParDefaut()));
  EXPECT_EQ(FServeur.AttendreLigne("RECU"),
            "RECU tcp 1 CM_ENVOYER_HOST 305 genre=4 host=POSTE version=VIRAMEL/21.0.0.0");
  EXPECT_TRUE(FClient->Hosts.empty());
}

TEST_F(CommunicationTcpServeurSimule, ApresDesactivationLesDeuxCanauxSontClairs) {
  ASSERT_NO_FATAL_FAILURE(Connecter());
  TypeParametresChiffrement chiffre;
  chiffre.Mode = ModeChiffrementChiffre;
  chiffre.TexteCle = u"clé de la liaison";
  FClient->EcrireParametresChiffrement(chiffre, chiffre);
  // The server's channels are plain: it drops the enciphered frame unread,
  // which it shows as a message of code 0 and size 0.
  ASSERT_TRUE(FClient->DemanderHost(FClient->InfosEchangeParDefaut()));
  EXPECT_EQ(FServeur.AttendreLigne("RECU"), "RECU tcp 1 0 0");
  EXPECT_TRUE(FClient->Desactiver());
  EXPECT_EQ(FServeur.AttendreLigne("DECONNEXION"), "DECONNEXION tcp 1");
  TypeParametresChiffrement emission, reception;
  FClient->LireParametresChiffrement(emission, reception);
  EXPECT_EQ(emission.Mode, ModeChiffrementClair);
  EXPECT_EQ(reception.Mode, ModeChiffrementClair);
  EXPECT_EQ(emission.TexteCle.EnChaine(), u"");
  EXPECT_EQ(reception.TexteCle.EnChaine(), u"");

  // The next connection is plain both ways: the server reads the request,
  // and its plain answer is taken.
  ASSERT_TRUE(FClient->Activer());
  ASSERT_TRUE(TraiterMessagesJusqua([&] { return FClient->ConnecteEnTcp(); }, 20s));
  ASSERT_EQ(FServeur.AttendreLigne("CONNEXION tcp"), "CONNEXION tcp 2");
  ASSERT_TRUE(FClient->DemanderHost(FClient->InfosEchangeParDefaut()));
  EXPECT_EQ(FServeur.AttendreLigne("RECU"), "RECU tcp 2 CM_DEMANDER_HOST 0");
  ASSERT_TRUE(TraiterMessagesJusqua([&] { return FClient->Hosts.size() == 1; }, 20s));
  EXPECT_TRUE(FClient->Rapports.empty());
  EXPECT_TRUE(FClient->Actif());
}

TEST_F(CommunicationTcpServeurSimule, DesactiverAvecUneCauseLivreLaDeconnexionPuisFerme) {
  ASSERT_NO_FATAL_FAILURE(Connecter());
  EXPECT_TRUE(FClient->Desactiver(MDA_ArretFonctionServeur));
  EXPECT_FALSE(FClient->ConnecteEnTcp());
  EXPECT_EQ(FClient->Deconnexions, 1);
  EXPECT_EQ(FServeur.AttendreLigne("RECU"), "RECU tcp 1 CM_DECONNEXION 16 cause=4");
  EXPECT_EQ(FServeur.AttendreLigne("DECONNEXION"), "DECONNEXION tcp 1");
}

TEST_F(CommunicationTcpServeurSimule, DeconnexionApplicativeDuServeur) {
  ASSERT_NO_FATAL_FAILURE(Connecter());
  EXPECT_EQ(FServeur.Commande("deconnecter 9"), "OK");
  ASSERT_TRUE(TraiterMessagesJusqua([&] { return !FClient->Causes.empty(); }, 20s));
  EXPECT_EQ(FClient->Causes, (std::vector<int>{MDA_DeconnexionParAdministrateurAvantRedemarrage}));
  EXPECT_TRUE(FClient->Rapports.empty());
}

TEST_F(CommunicationTcpServeurSimule, LeServeurFerme) {
  ASSERT_NO_FATAL_FAILURE(Connecter());
  EXPECT_EQ(FServeur.Commande("fermer"), "OK");
  ASSERT_TRUE(TraiterMessagesJusqua([&] { return FClient->Deconnexions == 1; }, 20s));
  EXPECT_FALSE(FClient->Actif());
  EXPECT_FALSE(FClient->ConnecteEnTcp());
  // Closed by its peer: nothing to report.
  EXPECT_TRUE(FJournaux.Journaux->Lignes.empty());
}

TEST_F(CommunicationTcpServeurSimule, ConnexionRefuseeJournalisee) {
  uint16_t port = 0;
  {
    TSocketServeurTcp ferme;
    ferme.Ouvrir(htonl(INADDR_LOOPBACK), 0);
    port = ferme.Port();
  }
  FClient->PortServeur = DepuisUtf8(std::to_string(port));
  ASSERT_TRUE(FClient->Activer());
  ASSERT_TRUE(TraiterMessagesJusqua([&] { return !FClient->Actif(); }, 20s));
  EXPECT_EQ(FClient->Deconnexions, 1);
  EXPECT_EQ(FClient->ErreurEvenement(), eeConnect);
  ASSERT_EQ(FJournaux.Journaux->Lignes.size(), 1u);
  EXPECT_EQ(FJournaux.Journaux->Lignes[0],
            u"Base|Anomalie|Une erreur réseau est survenue (\"Connexion impossible\" sur le socket \"127.0.0.1\")."
            u"\r\nVérifier les paramètres de communication et l'état des applications.|");
}

TEST_F(CommunicationTcpServeurSimule, EnEcouteLaSecondeConnexionEstIgnoree) {
  FClient->ModeConnexionTcp = 1;
  FClient->AdresseLocale = u"127.0.0.1";
  FClient->PortLocal = u"0";
  ASSERT_TRUE(FClient->Activer());
  ASSERT_NE(FClient->PortEcoute(), 0);
  TSocketClientTcp premier, second;
  std::string recu;
  bool secondFerme = false;
  premier.OnLecture = [&](TCustomSocketTcp* AS) {
    char tampon[512];
    const int32_t n = AS->ReceiveBuf(tampon, sizeof(tampon));
    if (n > 0) recu.append(tampon, static_cast<size_t>(n));
  };
  second.OnDeconnexion = [&](TCustomSocketTcp*) { secondFerme = true; };
  premier.OuvrirAdresse(htonl(INADDR_LOOPBACK), FClient->PortEcoute());
  ASSERT_TRUE(TraiterMessagesJusqua([&] { return FClient->ConnecteEnTcp(); }, 20s));
  second.OuvrirAdresse(htonl(INADDR_LOOPBACK), FClient->PortEcoute());
  ASSERT_TRUE(TraiterMessagesJusqua([&] { return secondFerme; }, 20s));
  EXPECT_EQ(FClient->Connexions, 1);
  EXPECT_TRUE(FClient->Actif());
  EXPECT_TRUE(premier.Connecte());
  // The link is the first connection.
  ASSERT_TRUE(FClient->DemanderHost(FClient->InfosEchangeParDefaut()));
  EXPECT_TRUE(TraiterMessagesJusqua([&] { return recu.size() >= 6; }, 20s));
}

}  // namespace CommunicationTcpServeurSimuleTest
