#include "link/CommunicationTcpClient.h"

#include <errno.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "foundation/TraceSimple.h"
#include "link/ChiffreurClientServeur.h"
#include "link/CodesOrdreReseau.h"
#include "link/TrameReseau.h"
#include "link/tests/AidesReseau.h"
#include "platform/BoucleMessages.h"
#include "platform/Minuterie.h"

namespace CommunicationTcpClientTest {

using namespace std::chrono_literals;
using AidesReseau::Hexa;
using AidesReseau::LireTrames;
using AidesReseau::Octets;
using AidesReseau::TrameServeur;
using AidesReseau::TSocketTcpEssai;
using AidesReseau::TTrameLue;

// The client with the test's sockets; it counts its events.
class TClientTcpEssai final : public TCommunicationTcpClient {
 public:
  TClientTcpEssai() {
    SurConnexion = TSurConnexionDeconnexion(this, &TClientTcpEssai::Connexion);
    SurDeconnexion = TSurConnexionDeconnexion(this, &TClientTcpEssai::Deconnexion);
    SurMauvaisFormatEchangeDonnees = TSurMauvaisFormatEchangeDonnees(this, &TClientTcpEssai::MauvaisFormat);
    OnDeconnexionApplicatif = TSurDeconnexionApplicatif(this, &TClientTcpEssai::DeconnexionApplicative);
    SurReceptionHostServeur = TSurReceptionHostServeurSimple(this, &TClientTcpEssai::HostServeur);
    PortServeur = u"49200";
  }
  TSocketTcpEssai* Socket = nullptr;
  int Connexions = 0, Deconnexions = 0;
  std::vector<Chaine> Rapports;
  std::vector<std::pair<int, TDateTime>> DeconnexionsApplicatives;
  std::vector<TypeEnvoiHostServeur> Hosts;
  std::vector<TErrorEvent> ErreursVues;
  // Run after each host record, as a handler that changes the link.
  std::function<void()> ApresHost;

  using TCommunicationTcpClient::InfosEchangeParDefaut;

  void ErreurSocketVue(TObject*, TCustomSocketTcp*, TErrorEvent AGenre, int32_t) { ErreursVues.push_back(AGenre); }
  bool RefuserDesactivation(TObject*) { return false; }
  void RemplirHost(TObject*, int32_t, TypeEnvoiHostClient& AHost) {
    AHost.Genre = GP_ServeurHttp;
    AHost.Host = u"POSTE";
  }

 protected:
  std::unique_ptr<TCustomSocketTcp> CreerSocket() override {
    auto socket = std::make_unique<TSocketTcpEssai>();
    Socket = socket.get();
    return socket;
  }

 private:
  void Connexion(TObject*, int32_t, int32_t) { ++Connexions; }
  void Deconnexion(TObject*, int32_t, int32_t) { ++Deconnexions; }
  void MauvaisFormat(const TSockAddrIn&, const Chaine&, const Chaine& ARaison) { Rapports.push_back(ARaison); }
  void DeconnexionApplicative(TObject*, int32_t, TypeModeDeconnexionApplicatif ACause, TDateTime ADate) {
    DeconnexionsApplicatives.push_back({ACause, ADate});
  }
  bool HostServeur(TObject*, int32_t, const TypeEnvoiHostServeur& AHost) {
    Hosts.push_back(AHost);
    if (ApresHost) ApresHost();
    return true;
  }
};

// Bytes that do not compress: the frame is longer than a send piece.
Octets OctetsAuHasard(size_t ATaille) {
  Octets octets(ATaille);
  uint32_t x = 2463534242u;
  for (uint8_t& o : octets) {
    x ^= x << 13;
    x ^= x >> 17;
    x ^= x << 5;
    o = static_cast<uint8_t>(x);
  }
  return octets;
}

class CommunicationTcpClient : public ::testing::Test {
 protected:
  // The clock comes first: a component's timers keep the clock installed
  // when it was created.
  void SetUp() override {
    InstallerHorlogeMinuteries(&FHorloge);
    FClient = std::make_unique<TClientTcpEssai>();
  }
  void TearDown() override {
    FClient.reset();
    InstallerHorlogeMinuteries(nullptr);
  }
  // Activated and connected, identified as connection 7.
  TSocketTcpEssai& Connecter() {
    EXPECT_TRUE(FClient->Activer());
    FClient->Socket->Connecter();
    FClient->IdentConnexion = 7;
    return *FClient->Socket;
  }
  THorlogeMinuteriesSimulee FHorloge;
  AidesReseau::TJournauxReseauInscrits FJournaux;
  std::unique_ptr<TClientTcpEssai> FClient;
};

struct CasOuverture {
  const char16_t* adresse;
  uint32_t attendue;  // network order; 0: a host name
  const char* hote;
};

const CasOuverture kCasOuverture[] = {
    {u" 127.0.0.1 ", 0x0100007F, ""},
    {u"10.0.0. 5", 0x0500000A, ""},
    {u"serveur-ecole", 0, "serveur-ecole"},
    {u"localhost", 0, "localhost"},
};

TEST_F(CommunicationTcpClient, AdresseIPv4OuNomDHote) {
  for (const CasOuverture& c : kCasOuverture) {
    TClientTcpEssai client;
    client.AdresseServeur = c.adresse;
    ASSERT_TRUE(client.Activer()) << VersUtf8(c.adresse);
    EXPECT_EQ(client.Socket->Adresse, c.attendue) << VersUtf8(c.adresse);
    EXPECT_EQ(client.Socket->Hote, c.hote) << VersUtf8(c.adresse);
    EXPECT_EQ(client.Socket->Port, 49200);
    EXPECT_FALSE(client.ConnecteEnTcp());
    EXPECT_FALSE(client.Activer()) << "already active";
  }
  TClientTcpEssai client;
  client.PortServeur = u"pas-un-port";
  EXPECT_FALSE(client.Activer());
  EXPECT_FALSE(client.Actif());
  client.PortServeur = u"49200";
  client.ModeConnexionTcp = 2;
  EXPECT_FALSE(client.Activer());
}

TEST_F(CommunicationTcpClient, ConnexionEtDeconnexion) {
  TSocketTcpEssai& socket = Connecter();
  EXPECT_TRUE(FClient->ConnecteEnTcp());
  EXPECT_EQ(FClient->Connexions, 1);
  // The peer closes: the component deactivates.
  socket.Fermer();
  EXPECT_FALSE(FClient->ConnecteEnTcp());
  EXPECT_FALSE(FClient->Actif());
  EXPECT_EQ(FClient->Deconnexions, 1);
}

TEST_F(CommunicationTcpClient, MaintienDeLaConnexion) {
  FClient->SetKeepSocketTcpAlive(true);
  TSocketTcpEssai& socket = Connecter();
  FHorloge.Avancer(59999ms);
  EXPECT_TRUE(socket.Envoye.empty());
  FHorloge.Avancer(1ms);
  std::vector<TTrameLue> trames = LireTrames(socket.Envoye);
  ASSERT_EQ(trames.size(), 1u);
  EXPECT_EQ(trames[0].Version, 1);
  EXPECT_EQ(trames[0].Format, 1);
  EXPECT_EQ(Hexa(socket.Envoye.data(), 2), "0101");
  EXPECT_EQ(static_cast<size_t>(trames[0].Taille), socket.Envoye.size() - 6);
  // Header only: version 1, reserved, code 0, connection 7, GE_Unique, size 0.
  EXPECT_EQ(Hexa(trames[0].Message), "010000000000" "07000000" "02" "00000000");

  // A send restarts the 60 s; data received does not.
  socket.Envoye.clear();
  FHorloge.Avancer(30000ms);
  EXPECT_TRUE(FClient->DemanderHost(FClient->InfosEchangeParDefaut()));
  FHorloge.Avancer(30000ms);
  socket.Recevoir(TrameServeur(CM_ENVOYER_HOST, Octets(402, 0)));
  EXPECT_EQ(FClient->Hosts.size(), 1u);
  FHorloge.Avancer(29999ms);
  trames = LireTrames(socket.Envoye);
  ASSERT_EQ(trames.size(), 1u);
  EXPECT_EQ(trames[0].OrdreID(), CM_DEMANDER_HOST);
  FHorloge.Avancer(1ms);
  trames = LireTrames(socket.Envoye);
  ASSERT_EQ(trames.size(), 2u);
  EXPECT_EQ(trames[1].OrdreID(), 0u);
  EXPECT_TRUE(trames[1].Parametre().empty());

  // Without KeepSocketTcpAlive nothing is sent.
  FClient->SetKeepSocketTcpAlive(false);
  FHorloge.Avancer(600000ms);
  EXPECT_EQ(LireTrames(socket.Envoye).size(), 2u);
}

TEST_F(CommunicationTcpClient, EnvoiPendantLaConnexionRefuseEtJournalise) {
  ASSERT_TRUE(FClient->Activer());
  TSocketTcpEssai& socket = *FClient->Socket;
  EXPECT_FALSE(FClient->DemanderHost(FClient->InfosEchangeParDefaut()));
  EXPECT_EQ(socket.Ecritures, 0);
  ASSERT_EQ(FJournaux.Journaux->Lignes.size(), 1u);
  EXPECT_EQ(FJournaux.Journaux->Lignes[0].substr(0, FJournaux.Journaux->Lignes[0].find(u"|", 5)),
            u"Base|Avertissement");
  EXPECT_NE(FJournaux.Journaux->Lignes[0].find(u"n'a pas été envoyé au serveur 127.0.0.1 : la connexion n'est pas "
                                               u"établie."),
            Chaine::npos);
  // Nothing was queued: the connection sends nothing of it.
  socket.Connecter();
  socket.OnEcriture(&socket);
  EXPECT_TRUE(socket.Envoye.empty());
}

TEST_F(CommunicationTcpClient, EcritureCourteGardeLeResteDansLOrdre) {
  TSocketTcpEssai& socket = Connecter();
  const Octets parametre = OctetsAuHasard(3000);
  socket.Accepte = -1;
  ASSERT_TRUE(FClient->EnvoyerOrdre(FClient->InfosEchangeParDefaut(), CM_ENVOYER_HOST, parametre.data(), 3000));
  EXPECT_TRUE(socket.Envoye.empty());
  // The socket takes 300 bytes of the first 1,024-byte piece, and the
  // writing stops there.
  socket.Accepte = 300;
  const int ecritures = socket.Ecritures;
  socket.OnEcriture(&socket);
  EXPECT_EQ(socket.Ecritures, ecritures + 1);
  ASSERT_EQ(socket.Envoye.size(), 300u);
  // Another message queues behind what waits.
  socket.Accepte = -1;
  ASSERT_TRUE(FClient->DemanderHost(FClient->InfosEchangeParDefaut()));
  EXPECT_EQ(socket.Envoye.size(), 300u);
  // The rest goes from byte 301, then the second frame.
  socket.Accepte = 1 << 30;
  socket.OnEcriture(&socket);
  const std::vector<TTrameLue> trames = LireTrames(socket.Envoye);
  ASSERT_EQ(trames.size(), 2u);
  EXPECT_EQ(trames[0].OrdreID(), CM_ENVOYER_HOST);
  EXPECT_EQ(trames[0].Parametre(), parametre);
  EXPECT_EQ(trames[1].OrdreID(), CM_DEMANDER_HOST);
}

TEST_F(CommunicationTcpClient, UneExceptionPendantLEnvoiFermeLaLiaison) {
  TSocketTcpEssai& socket = Connecter();
  socket.Lever = true;
  EXPECT_FALSE(FClient->DemanderHost(FClient->InfosEchangeParDefaut()));
  EXPECT_FALSE(FClient->Actif());
  EXPECT_FALSE(socket.Ouvert);
  EXPECT_FALSE(socket.FermeEnOrdre) << "a broken stream is not flushed";
  EXPECT_EQ(FClient->Deconnexions, 1);
}

TEST_F(CommunicationTcpClient, UneExceptionPendantLaVidangeFermeLaLiaison) {
  TSocketTcpEssai& socket = Connecter();
  // Not even a refusal keeps a stream out of step.
  FClient->SurRequeteDesactivation = TSurRequeteActivation(FClient.get(), &TClientTcpEssai::RefuserDesactivation);
  socket.Accepte = -1;
  ASSERT_TRUE(FClient->DemanderHost(FClient->InfosEchangeParDefaut()));
  socket.Lever = true;
  socket.OnEcriture(&socket);
  EXPECT_FALSE(FClient->Actif());
  EXPECT_EQ(FClient->Deconnexions, 1);
}

TEST_F(CommunicationTcpClient, ApresDesactivationLesDeuxCanauxSontClairs) {
  TSocketTcpEssai& socket = Connecter();
  TypeParametresChiffrement chiffre;
  chiffre.Mode = ModeChiffrementChiffre;
  chiffre.TexteCle = u"clé de la liaison";
  FClient->EcrireParametresChiffrement(chiffre, chiffre);
  ASSERT_TRUE(FClient->DemanderHost(FClient->InfosEchangeParDefaut()));
  EXPECT_EQ(Hexa(socket.Envoye.data(), 2), "0102");
  EXPECT_TRUE(FClient->Desactiver());
  TypeParametresChiffrement emission, reception;
  FClient->LireParametresChiffrement(emission, reception);
  EXPECT_EQ(emission.Mode, ModeChiffrementClair);
  EXPECT_EQ(reception.Mode, ModeChiffrementClair);
  EXPECT_EQ(emission.TexteCle.EnChaine(), u"");
  EXPECT_EQ(reception.TexteCle.EnChaine(), u"");
  // The next connection starts plain.
  TSocketTcpEssai& suivante = Connecter();
  ASSERT_TRUE(FClient->DemanderHost(FClient->InfosEchangeParDefaut()));
  EXPECT_EQ(Hexa(suivante.Envoye.data(), 2), "0101");
}

TEST_F(CommunicationTcpClient, DesactiverAvecUneCauseEnvoieLaDeconnexionAvantDeFermer) {
  TSocketTcpEssai& socket = Connecter();
  // Nothing leaves now: the closing takes the message with it.
  socket.Accepte = -1;
  EXPECT_TRUE(FClient->Desactiver(MDA_ArretFonctionServeur));
  EXPECT_TRUE(socket.FermeEnOrdre);
  EXPECT_EQ(FClient->Deconnexions, 1);
  const std::vector<TTrameLue> trames = LireTrames(socket.Restant);
  ASSERT_EQ(trames.size(), 1u);
  EXPECT_EQ(trames[0].OrdreID(), CM_DECONNEXION);
  EXPECT_EQ(trames[0].IdentConnexion(), 7);
  EXPECT_EQ(Hexa(trames[0].Parametre()), "04000000000000000000000000000000");
}

TEST_F(CommunicationTcpClient, DesactiverSansCauseNEnvoieRien) {
  TSocketTcpEssai& socket = Connecter();
  EXPECT_TRUE(FClient->Desactiver());
  EXPECT_TRUE(socket.Envoye.empty());
  EXPECT_TRUE(socket.Restant.empty());
  EXPECT_FALSE(FClient->Desactiver()) << "already inactive";
}

TEST_F(CommunicationTcpClient, UneMauvaiseTrameDesactiveEtEstSignalee) {
  TSocketTcpEssai& socket = Connecter();
  socket.Recevoir(AidesReseau::DepuisHexa("0201000000000000"));
  ASSERT_EQ(FClient->Rapports.size(), 1u);
  EXPECT_EQ(FClient->Rapports[0], u"Version 2 non supportée");
  EXPECT_FALSE(FClient->Actif());
  EXPECT_EQ(FClient->Deconnexions, 1);
}

TEST_F(CommunicationTcpClient, UnCodeInconnuDesactive) {
  TSocketTcpEssai& socket = Connecter();
  // A code the server handles and this program only sends.
  socket.Recevoir(TrameServeur(0x40101));
  ASSERT_EQ(FClient->Rapports.size(), 1u);
  EXPECT_EQ(FClient->Rapports[0], u"Ordre réseau (0x40101) non trouvé");
  EXPECT_FALSE(FClient->Actif());
}

// A frame of the server enciphered under the key text ACle.
Octets TrameServeurChiffree(const Chaine& ACle, uint32_t ACode, const Octets& AParametre = {}) {
  TypeParametresChiffrement parametres;
  parametres.Mode = ModeChiffrementChiffre;
  parametres.TexteCle = ACle;
  return ChiffrementTrame::PreparerTrameEmission(TrameServeur(ACode, AParametre), parametres);
}

void ChiffrerLaReception(TClientTcpEssai& AClient, const Chaine& ACle) {
  TypeParametresChiffrement emission, reception;
  AClient.LireParametresChiffrement(emission, reception);
  reception.Mode = ModeChiffrementChiffre;
  reception.TexteCle = ACle;
  AClient.EcrireParametresChiffrement(emission, reception);
}

struct CasReceptionRompue {
  const char* nom;
  // Sets the client up; gives the bytes that arrive.
  std::function<Octets(TClientTcpEssai&)> preparer;
  const char16_t* rapport;
};

const CasReceptionRompue kCasReceptionRompue[] = {
    {"bloc chiffré sous une autre clé",
     [](TClientTcpEssai& AClient) {
       ChiffrerLaReception(AClient, u"clé du lien");
       return TrameServeurChiffree(u"autre clé", CM_ENVOYER_HOST, Octets(402, 0));
     },
     u"Exception (Échec de l'opération de chiffrement) pendant le décodége de l'ordre"},
    {"trame claire sur réception chiffrée",
     [](TClientTcpEssai& AClient) {
       ChiffrerLaReception(AClient, u"clé du lien");
       return TrameServeur(CM_ENVOYER_HOST, Octets(402, 0));
     },
     u"Format 1 refusé : la réception de cette liaison est chiffrée"},
    {"file de réception au-delà de son plafond",
     [](TClientTcpEssai& AClient) {
       AClient.ParametresReception.TailleMaxFileReception = 10;
       return AidesReseau::DepuisHexa("0101" "0A000000" "7801000000");
     },
     u"File de réception saturée (11 octets en attente, 10 au plus)"},
    {"message décompressé au-delà de son plafond",
     [](TClientTcpEssai& AClient) {
       AClient.ParametresReception.TailleMaxMessage = 15 + 401;
       return TrameServeur(CM_ENVOYER_HOST, Octets(402, 0));
     },
     u"Exception (Données décompressées au-delà de 416 octets) pendant le décodége de l'ordre"},
};

TEST_F(CommunicationTcpClient, UneReceptionRompueFermeLaLiaisonAvecUnRapport) {
  for (const CasReceptionRompue& c : kCasReceptionRompue) {
    FClient = std::make_unique<TClientTcpEssai>();
    TSocketTcpEssai& socket = Connecter();
    socket.Recevoir(c.preparer(*FClient));
    EXPECT_EQ(FClient->Rapports, std::vector<Chaine>{c.rapport}) << c.nom;
    EXPECT_TRUE(FClient->Hosts.empty()) << c.nom;
    EXPECT_FALSE(FClient->Actif()) << c.nom;
    EXPECT_FALSE(socket.Ouvert) << c.nom;
    EXPECT_EQ(FClient->Deconnexions, 1) << c.nom;
  }
}

TEST_F(CommunicationTcpClient, ReceptionChiffreeAcceptee) {
  TSocketTcpEssai& socket = Connecter();
  ChiffrerLaReception(*FClient, u"clé du lien");
  socket.Recevoir(TrameServeurChiffree(u"clé du lien", CM_ENVOYER_HOST, Octets(402, 0)));
  EXPECT_EQ(FClient->Hosts.size(), 1u);
  // A plain frame too, for a main server that needs it.
  FClient->ParametresReception.AccepterTramesClairesSurReceptionChiffree = true;
  socket.Recevoir(TrameServeur(CM_ENVOYER_HOST, Octets(402, 0)));
  EXPECT_EQ(FClient->Hosts.size(), 2u);
  EXPECT_TRUE(FClient->Rapports.empty());
  EXPECT_TRUE(FClient->Actif());
}

void RendreLaReceptionClaire(TClientTcpEssai& AClient) {
  TypeParametresChiffrement emission, reception;
  AClient.LireParametresChiffrement(emission, reception);
  AClient.EcrireParametresChiffrement(emission, TypeParametresChiffrement());
}

struct CasChangementDeMode {
  const char* nom;
  // The reception before the first frame.
  bool chiffreeAvant;
  // What the first frame's handler does to the reception.
  std::function<void(TClientTcpEssai&)> changer;
  Octets premiere, seconde;
};

// Two frames in one arrival, the first one's handler changing the
// reception's mode: each is read in the mode of its own moment, as after a
// logout (enciphered, then plain) or an authentication (plain, then
// enciphered).
TEST_F(CommunicationTcpClient, ChaqueTrameEstLueDansLeModeDeSonMoment) {
  const Octets host(402, 0);
  const CasChangementDeMode cas[] = {
      {"chiffrée puis claire", true, [](TClientTcpEssai& AClient) { RendreLaReceptionClaire(AClient); },
       TrameServeurChiffree(u"clé du lien", CM_ENVOYER_HOST, host), TrameServeur(CM_ENVOYER_HOST, host)},
      {"claire puis chiffrée", false, [](TClientTcpEssai& AClient) { ChiffrerLaReception(AClient, u"clé du lien"); },
       TrameServeur(CM_ENVOYER_HOST, host), TrameServeurChiffree(u"clé du lien", CM_ENVOYER_HOST, host)},
  };
  for (const CasChangementDeMode& c : cas) {
    FClient = std::make_unique<TClientTcpEssai>();
    TSocketTcpEssai& socket = Connecter();
    if (c.chiffreeAvant) ChiffrerLaReception(*FClient, u"clé du lien");
    TClientTcpEssai& client = *FClient;
    client.ApresHost = [&client, &c] {
      if (client.Hosts.size() == 1) c.changer(client);
    };
    Octets segment = c.premiere;
    segment.insert(segment.end(), c.seconde.begin(), c.seconde.end());
    socket.Recevoir(segment);
    EXPECT_TRUE(FClient->Rapports.empty())
        << c.nom << ": " << (FClient->Rapports.empty() ? "" : VersUtf8(FClient->Rapports[0]));
    EXPECT_EQ(FClient->Hosts.size(), 2u) << c.nom;
    EXPECT_TRUE(FClient->Actif()) << c.nom;
  }
}

TEST_F(CommunicationTcpClient, LesClesNAtteignentNiLaTraceNiLeJournal) {
  const std::filesystem::path chemin = std::filesystem::temp_directory_path() /
                                       ("communication-tcp-client-" + std::to_string(getpid()) + ".Reseau.traces");
  std::filesystem::remove(chemin);
  {
    TTraceSimple trace(u"Reseau", false, 9, false, DepuisUtf8(chemin.string()));
    trace.Activer(9);
    TSocketTcpEssai& socket = Connecter();
    TypeParametresChiffrement emission, reception;
    emission.Mode = reception.Mode = ModeChiffrementChiffre;
    emission.TexteCle = u"CleSecreteEmission";
    reception.TexteCle = u"CleSecreteReception";
    FClient->EcrireParametresChiffrement(emission, reception);
    ASSERT_TRUE(FClient->DemanderHost(FClient->InfosEchangeParDefaut()));
    EXPECT_EQ(Hexa(socket.Envoye.data(), 2), "0102");
    socket.Recevoir(TrameServeurChiffree(u"CleSecreteReception", CM_ENVOYER_HOST, Octets(402, 0)));
    EXPECT_EQ(FClient->Hosts.size(), 1u);
    // A block that fails, and a send refused once closed.
    socket.Recevoir(TrameServeurChiffree(u"CleSecreteAutre", CM_ENVOYER_HOST, Octets(402, 0)));
    EXPECT_FALSE(FClient->Actif());
    EXPECT_FALSE(FClient->DemanderHost(FClient->InfosEchangeParDefaut()));
  }
  std::ifstream fichier(chemin);
  std::stringstream texte;
  texte << fichier.rdbuf();
  std::filesystem::remove(chemin);
  // The trace was written: codes and names, never a key.
  EXPECT_NE(texte.str().find("CM_DEMANDER_HOST"), std::string::npos) << texte.str();
  EXPECT_NE(texte.str().find("CM_ENVOYER_HOST"), std::string::npos) << texte.str();
  EXPECT_EQ(texte.str().find("CleSecrete"), std::string::npos) << texte.str();
  std::vector<Chaine> lignes = FJournaux.Journaux->Lignes;
  lignes.insert(lignes.end(), FClient->Rapports.begin(), FClient->Rapports.end());
  EXPECT_FALSE(lignes.empty());
  for (const Chaine& ligne : lignes) EXPECT_EQ(ligne.find(u"CleSecrete"), Chaine::npos) << VersUtf8(ligne);
}

TEST_F(CommunicationTcpClient, DeconnexionApplicativeArreteLaLecture) {
  TSocketTcpEssai& socket = Connecter();
  Octets deconnexion = AidesReseau::DepuisHexa("0200000000000000" "00000000008EE240");  // cause 2, date 38,000
  Octets segment = TrameServeur(CM_DECONNEXION, deconnexion);
  const Octets host = TrameServeur(CM_ENVOYER_HOST, Octets(402, 0));
  segment.insert(segment.end(), host.begin(), host.end());
  socket.Recevoir(segment);
  ASSERT_EQ(FClient->DeconnexionsApplicatives.size(), 1u);
  EXPECT_EQ(FClient->DeconnexionsApplicatives[0].first, MDA_DeconnexionParAdministrateur);
  EXPECT_EQ(FClient->DeconnexionsApplicatives[0].second, 38000.0);
  EXPECT_TRUE(FClient->Hosts.empty()) << "the frame after it waits for the next bytes";
  socket.Recevoir({});
  EXPECT_EQ(FClient->Hosts.size(), 1u);
}

TEST_F(CommunicationTcpClient, DemandeDeHostDuServeur) {
  TSocketTcpEssai& socket = Connecter();
  FClient->SurRemplirHostClient = TRemplirHostClient(FClient.get(), &TClientTcpEssai::RemplirHost);
  socket.Recevoir(TrameServeur(CM_DEMANDER_HOST));
  const std::vector<TTrameLue> trames = LireTrames(socket.Envoye);
  ASSERT_EQ(trames.size(), 1u);
  EXPECT_EQ(trames[0].OrdreID(), CM_ENVOYER_HOST);
  EXPECT_EQ(trames[0].IdentConnexion(), 7);
  EXPECT_EQ(trames[0].Genre(), GE_Unique);
  const Octets parametre = trames[0].Parametre();
  ASSERT_EQ(parametre.size(), 305u);
  EXPECT_EQ(Hexa(parametre.data(), 7), "04" "05504F535445");
}

struct CasErreurSocket {
  TErrorEvent genre;
  bool ferme;
  const char16_t* texte;  // nil: no journal line
};

const CasErreurSocket kCasErreurs[] = {
    {eeGeneral, true, u"Erreur générale"},
    {eeSend, false, u"Erreur d'envoi"},
    {eeReceive, true, u"Erreur de lecture"},
    {eeConnect, true, u"Connexion impossible"},
    {eeDisconnect, true, nullptr},
    {eeAccept, true, u"Problème acceptation connexion cliente"},
    {eeLookup, true, u"Erreur inconnue"},
};

TEST_F(CommunicationTcpClient, ErreursDeSocket) {
  for (const CasErreurSocket& c : kCasErreurs) {
    FJournaux.Journaux->Lignes.clear();
    TClientTcpEssai client;
    client.AdresseServeur = u" 10.0.0.5 ";
    ASSERT_TRUE(client.Activer());
    TSocketTcpEssai& socket = *client.Socket;
    socket.OnErreur(&socket, c.genre, ECONNREFUSED);
    EXPECT_EQ(client.CodeErreur(), ECONNREFUSED);
    EXPECT_EQ(client.ErreurEvenement(), c.genre);
    EXPECT_EQ(socket.Ouvert, !c.ferme) << c.genre;
    EXPECT_EQ(client.Actif(), !c.ferme) << c.genre;
    if (c.texte == nullptr) {
      EXPECT_TRUE(FJournaux.Journaux->Lignes.empty());
      continue;
    }
    ASSERT_EQ(FJournaux.Journaux->Lignes.size(), 1u) << c.genre;
    EXPECT_EQ(FJournaux.Journaux->Lignes[0], u"Base|Anomalie|Une erreur réseau est survenue (\"" + Chaine(c.texte) +
                                                 u"\" sur le socket \"10.0.0.5\").\r\nVérifier les paramètres de "
                                                 u"communication et l'état des applications.|");
  }
}

TEST_F(CommunicationTcpClient, SurErreurSocketRemplaceLeTraitementParDefaut) {
  ASSERT_TRUE(FClient->Activer());
  TSocketTcpEssai& socket = *FClient->Socket;
  FClient->SurErreurSocket = TSocketErrorEvent(FClient.get(), &TClientTcpEssai::ErreurSocketVue);
  socket.OnErreur(&socket, eeConnect, ECONNREFUSED);
  EXPECT_EQ(FClient->ErreursVues, (std::vector<TErrorEvent>{eeConnect}));
  EXPECT_TRUE(socket.Ouvert);
  EXPECT_TRUE(FJournaux.Journaux->Lignes.empty());
}

}  // namespace CommunicationTcpClientTest
