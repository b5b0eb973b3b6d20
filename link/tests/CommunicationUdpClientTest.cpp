#include "link/CommunicationUdpClient.h"

#include <arpa/inet.h>
#include <errno.h>
#include <gtest/gtest.h>
#include <netdb.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "link/CodesOrdreReseau.h"
#include "link/ExceptionsReseau.h"
#include "link/TrameReseau.h"
#include "link/tests/AidesReseau.h"
#include "platform/BoucleMessages.h"
#include "platform/Minuterie.h"
#include "platform/SocketUdp.h"

namespace CommunicationUdpClientTest {

using namespace std::chrono_literals;
using AidesReseau::Octets;

const uint32_t kBouclageDecouverte = htonl(INADDR_LOOPBACK);

class TDecouverteEssai final : public TCommunicationUdpClient {
 public:
  TDecouverteEssai() {
    SurChangementServeursPresents = TSurChangementServeursPresents(this, &TDecouverteEssai::Changement);
    SurReceptionHostServeur = TSurReceptionHostServeurSimple(this, &TDecouverteEssai::Host);
    SurRequeteConnexion = TSurRequeteConnexion(this, &TDecouverteEssai::Requete);
    SurConnexionPerdue = TSurConnexionPerdue(this, &TDecouverteEssai::Perdue);
    AdresseLocale = u"127.0.0.1";
    AdresseDiffusion = u"127.0.0.1";
    GenreApplication = GP_ServeurHttp;
    NomApplication = u"VIRAMEL";
  }
  using TCommunicationUdp::ErreurSocket;
  int Changements = 0, Hosts = 0, Requetes = 0;
  bool Accepter = true;
  std::vector<int32_t> Perdues;

  // The rows in display order, as "ident:file:visible".
  std::vector<std::string> Lignes() const {
    std::vector<std::string> lignes;
    for (const TypeServeurIP* serveur : ServeursPresents().OrdreAffichage())
      lignes.push_back(std::to_string(serveur->IdentConnexion) + ":" + VersUtf8(serveur->Fichier.EnChaine()) + ":" +
                       (serveur->Visible ? "visible" : "cache"));
    return lignes;
  }
  // The same, by identifier (the display order leaves equal rows unordered).
  std::vector<std::string> LignesParIdent() const {
    std::vector<std::string> lignes = Lignes();
    std::sort(lignes.begin(), lignes.end());
    return lignes;
  }

 private:
  void Changement(TObject*) { ++Changements; }
  bool Host(TObject*, int32_t, const TypeEnvoiHostServeur&) {
    ++Hosts;
    return true;
  }
  bool Requete(TObject*, const TSockAddrIn&) {
    ++Requetes;
    return Accepter;
  }
  void Perdue(int32_t AIdent, int32_t) { Perdues.push_back(AIdent); }
};

// A server written by hand: a datagram socket that sends the frames the
// test gives it and keeps the frames it receives.
class TServeurUdpBrut {
 public:
  TServeurUdpBrut() {
    Socket.OnDonneesDisponibles = [this](TSocketUdp* AS) {
      Octets datagramme(20482);
      TSockAddrIn expediteur;
      const int32_t n = AS->RecevoirDe(datagramme.data(), static_cast<int32_t>(datagramme.size()), expediteur);
      datagramme.resize(static_cast<size_t>(std::max(n, 0)));
      for (const AidesReseau::TTrameLue& trame : AidesReseau::LireTrames(datagramme)) Codes.push_back(trame.OrdreID());
    };
    EXPECT_TRUE(Socket.Ouvrir(kBouclageDecouverte, 0));
  }
  void Envoyer(uint16_t APort, uint32_t ACode, const Octets& AParametre = {}) {
    Octets trame;
    ASSERT_TRUE(TrameReseau::ConstruireTrameMessage(TypeInfosEchange{0, GE_Unique}, ACode, AParametre.data(),
                                                    static_cast<uint32_t>(AParametre.size()), 0, trame));
    Socket.EnvoyerVers(kBouclageDecouverte, APort, trame.data(), static_cast<int32_t>(trame.size()));
  }
  TSocketUdp Socket;
  std::vector<uint32_t> Codes;
};

class CommunicationUdpClient : public ::testing::Test {
 protected:
  void SetUp() override {
    InstallerHorlogeMinuteries(&FHorloge);
    FClient = std::make_unique<TDecouverteEssai>();
  }
  void TearDown() override {
    FClient.reset();
    InstallerHorlogeMinuteries(nullptr);
  }
  THorlogeMinuteriesSimulee FHorloge;
  std::unique_ptr<TDecouverteEssai> FClient;
};

TEST_F(CommunicationUdpClient, UnServeurQuiRepondResteListePuisPartApresVingtSecondesDeSilence) {
  AidesReseau::TServeurSimuleEssai serveur;
  ASSERT_TRUE(serveur.Demarrer());
  FClient->PortServeur = DepuisUtf8(std::to_string(serveur.PortUdp));
  ASSERT_TRUE(FClient->Activer());
  EXPECT_EQ(FClient->Changements, 1) << "the new, empty list";
  EXPECT_EQ(serveur.AttendreLigne("RECU"), "RECU udp 1 CM_DEMANDE_PRESENCE 12 genre=4 nom=VIRAMEL");
  EXPECT_EQ(serveur.AttendreLigne("RECU"), "RECU udp 1 CM_DEMANDER_HOST 0");
  ASSERT_TRUE(TraiterMessagesJusqua([&] { return FClient->Hosts == 1; }, 20s));
  EXPECT_EQ(FClient->Changements, 3) << "the row, then its host record";
  EXPECT_EQ(FClient->Lignes(), (std::vector<std::string>{"1:BaseSimulee.vdb:visible"}));
  const TypeServeurIP* ligne = FClient->ServeursPresents().TrouverParIdent(1);
  ASSERT_NE(ligne, nullptr);
  EXPECT_EQ(ntohs(ligne->Adresse.sin_port), serveur.PortUdp);
  EXPECT_EQ(ligne->Adresse.sin_addr, kBouclageDecouverte);
  EXPECT_EQ(ligne->PortTCPEcoute, serveur.PortTcp);
  EXPECT_EQ(ligne->Host.EnChaine(), u"ServeurSimule");
  EXPECT_EQ(ligne->IdentifiantBase.EnChaine(), u"{5E0D3C2A-7A41-4C43-9A6B-2F1E8D7C6B5A}");
  EXPECT_EQ(ligne->VersionBase.NoVersion, 21u);
  EXPECT_EQ(ligne->VersionBase.NoSousRelease, 15u);

  // It answers each presence request: after 25 s it is still there.
  for (int i = 0; i < 5; ++i) {
    FHorloge.Avancer(5000ms);
    EXPECT_EQ(serveur.AttendreLigne("RECU"), "RECU udp 1 CM_DEMANDE_PRESENCE 12 genre=4 nom=VIRAMEL");
    EXPECT_EQ(serveur.AttendreLigne("RECU"), "RECU udp 1 CM_DEMANDER_HOST 0");
    ASSERT_TRUE(TraiterMessagesJusqua([&] { return FClient->Hosts == i + 2; }, 20s));
  }
  EXPECT_EQ(FClient->Lignes(), (std::vector<std::string>{"1:BaseSimulee.vdb:visible"}));

  // Silent for 20 s (the presence requests of that time are answered only
  // once the loop runs again): it goes, with one event.
  const int changements = FClient->Changements;
  FHorloge.Avancer(20000ms);
  EXPECT_TRUE(FClient->Lignes().empty());
  EXPECT_EQ(FClient->Changements, changements + 1);
  EXPECT_EQ(FClient->Perdues, (std::vector<int32_t>{1}));

  // Its late answers bring it back under a new identifier.
  ASSERT_TRUE(TraiterMessagesJusqua([&] { return FClient->Hosts >= 7; }, 20s));
  EXPECT_EQ(FClient->Lignes(), (std::vector<std::string>{"2:BaseSimulee.vdb:visible"}));
}

TEST_F(CommunicationUdpClient, SonPropreDatagrammeNeFaitPasDeLigne) {
  AidesReseau::TServeurSimuleEssai serveur;
  ASSERT_TRUE(serveur.Demarrer());
  FClient->PortServeur = DepuisUtf8(std::to_string(serveur.PortUdp));
  ASSERT_TRUE(FClient->Activer());
  ASSERT_TRUE(TraiterMessagesJusqua([&] { return FClient->Hosts == 1; }, 20s));
  // To its own port, then to the server's: the server's answer comes after
  // its own datagram, which the client read and dropped first.
  FClient->PortServeur = DepuisUtf8(std::to_string(FClient->PortLocalEffectif()));
  FClient->DiffuserPresence();
  FClient->PortServeur = DepuisUtf8(std::to_string(serveur.PortUdp));
  FClient->DiffuserPresence();
  ASSERT_TRUE(TraiterMessagesJusqua([&] { return FClient->Hosts == 2; }, 20s));
  EXPECT_EQ(FClient->Requetes, 1) << "only the server was ever a new sender";
  EXPECT_EQ(FClient->ServeursPresents().NbArticles(), 1u);
}

TEST_F(CommunicationUdpClient, PortOccupeOuInconnu) {
  TSocketUdp occupant;
  ASSERT_TRUE(occupant.Ouvrir(kBouclageDecouverte, 0));
  FClient->PortLocal = DepuisUtf8(std::to_string(occupant.PortLocal()));
  const Chaine programme = DepuisUtf8(std::filesystem::read_symlink("/proc/self/exe").filename().string());
  try {
    FClient->Activer();
    ADD_FAILURE() << "the port is taken";
  } catch (const EActivationImpossible& e) {
    EXPECT_EQ(e.Message(), u"Impossible d'activer l'application sur le port UDP " + FClient->PortLocal +
                               u" car l'application " + programme + u" utilise ce port.");
  }
  EXPECT_FALSE(FClient->Actif());

  FClient->PortLocal = u"service-qui-n-existe-pas";
  try {
    FClient->Activer();
    ADD_FAILURE() << "no such service";
  } catch (const EConversionPortImpossible& e) {
    EXPECT_EQ(e.Port(), u"service-qui-n-existe-pas");
  }
  EXPECT_FALSE(FClient->Actif());
}

TEST_F(CommunicationUdpClient, CodesDErreurDuSocket) {
  FClient->AdresseLocale = u"127.0.0.1";
  FClient->PortLocal = u"55000";
  // An operation that would block is no error.
  EXPECT_NO_THROW(FClient->ErreurSocket(EAGAIN));
  EXPECT_THROW(FClient->ErreurSocket(EADDRINUSE), EActivationImpossible);
  EXPECT_THROW(FClient->ErreurSocket(EAI_NONAME), EConversionPortImpossible);
  try {
    FClient->ErreurSocket(ENETUNREACH);
    ADD_FAILURE() << "any other code is a network error";
  } catch (const EErreurReseau& e) {
    EXPECT_EQ(e.CodeErreur(), ENETUNREACH);
    EXPECT_EQ(e.Message(), u"Une erreur réseau est survenue (\"(" + DepuisUtf8(std::to_string(ENETUNREACH)) +
                               u")\" sur le socket \"127.0.0.1\").");
  }
}

TEST_F(CommunicationUdpClient, ServeursEcritsALaMain) {
  TServeurUdpBrut premier, second;
  FClient->PortServeur = DepuisUtf8(std::to_string(premier.Socket.PortLocal()));
  ASSERT_TRUE(FClient->Activer());
  const uint16_t port = FClient->PortLocalEffectif();
  ASSERT_TRUE(TraiterMessagesJusqua([&] { return premier.Codes.size() == 1; }, 20s));
  EXPECT_EQ(premier.Codes[0], CodeDemandePresence);

  // An old host record of 361 bytes: no base identifier.
  Octets record(361, 0);
  record[0] = 3;
  record[1] = 'A';
  record[2] = 'b';
  record[3] = 'c';
  record[83] = 0x30;
  record[84] = 0xC0;
  record[85 + 256] = 9;
  premier.Envoyer(port, CM_SIGNALER_PRESENCE);
  ASSERT_TRUE(TraiterMessagesJusqua([&] { return premier.Codes.size() == 2; }, 20s));
  EXPECT_EQ(premier.Codes[1], CM_DEMANDER_HOST);
  premier.Envoyer(port, CM_ENVOYER_HOST, record);
  ASSERT_TRUE(TraiterMessagesJusqua([&] { return FClient->Hosts == 1; }, 20s));
  const TypeServeurIP* ligne = FClient->ServeursPresents().TrouverParIdent(1);
  ASSERT_NE(ligne, nullptr);
  EXPECT_EQ(ligne->Fichier.EnChaine(), u"Abc");
  EXPECT_EQ(ligne->PortTCPEcoute, 49200);
  EXPECT_EQ(ligne->VersionBase.NoVersion, 9u);
  EXPECT_EQ(ligne->IdentifiantBase.EnChaine(), u"");

  // A second server; the one that has no host record yet comes after in the
  // display order.
  second.Envoyer(port, CM_SIGNALER_PRESENCE);
  ASSERT_TRUE(TraiterMessagesJusqua([&] { return second.Codes.size() == 1; }, 20s));
  EXPECT_EQ(FClient->Lignes(), (std::vector<std::string>{"1:Abc:visible", "2::cache"}));

  // Destinations: every server, one, none for the logged-in kinds.
  EXPECT_TRUE(FClient->DemanderHost(TypeInfosEchange{0, GE_TousConnectes}));
  EXPECT_TRUE(FClient->DemanderHost(TCommunicationUdp::InfosServeur(2)));
  EXPECT_FALSE(FClient->DemanderHost(TCommunicationUdp::InfosServeur(3)));
  EXPECT_FALSE(FClient->DemanderHost(TypeInfosEchange{0, GE_TousLogues}));
  ASSERT_TRUE(TraiterMessagesJusqua([&] { return premier.Codes.size() == 3 && second.Codes.size() == 3; }, 20s));

  // The host request of a server is answered with the client's record.
  second.Envoyer(port, CM_DEMANDER_HOST);
  ASSERT_TRUE(TraiterMessagesJusqua([&] { return second.Codes.size() == 4; }, 20s));
  EXPECT_EQ(second.Codes[3], CM_ENVOYER_HOST);

  // A disconnection removes its server at once.
  const int changements = FClient->Changements;
  premier.Envoyer(port, CM_DECONNEXION, Octets(16, 0));
  ASSERT_TRUE(TraiterMessagesJusqua([&] { return FClient->Changements == changements + 1; }, 20s));
  EXPECT_EQ(FClient->Perdues, (std::vector<int32_t>{1}));
  EXPECT_EQ(FClient->Lignes(), (std::vector<std::string>{"2::cache"}));

  // Deactivation with a cause tells the servers left, then empties the list.
  EXPECT_TRUE(FClient->Desactiver(MDA_ArretFonctionServeur));
  EXPECT_TRUE(FClient->Lignes().empty());
  ASSERT_TRUE(TraiterMessagesJusqua([&] { return second.Codes.size() == 5; }, 20s));
  EXPECT_EQ(second.Codes[4], CM_DECONNEXION);
}

TEST_F(CommunicationUdpClient, LesIdentifiantsNeSontJamaisRepris) {
  TServeurUdpBrut premier, second, troisieme;
  FClient->PortServeur = DepuisUtf8(std::to_string(premier.Socket.PortLocal()));
  ASSERT_TRUE(FClient->Activer());
  const uint16_t port = FClient->PortLocalEffectif();
  for (TServeurUdpBrut* serveur : {&premier, &second}) {
    serveur->Envoyer(port, CM_SIGNALER_PRESENCE);
    ASSERT_TRUE(TraiterMessagesJusqua(
        [&] { return !serveur->Codes.empty() && serveur->Codes.back() == CM_DEMANDER_HOST; }, 20s));
  }
  EXPECT_EQ(FClient->LignesParIdent(), (std::vector<std::string>{"1::cache", "2::cache"}));
  // Both leave: one says so, the other falls silent for 20 s.
  premier.Envoyer(port, CM_DECONNEXION, Octets(16, 0));
  ASSERT_TRUE(TraiterMessagesJusqua([&] { return FClient->Perdues.size() == 1; }, 20s));
  FHorloge.Avancer(20000ms);
  EXPECT_EQ(FClient->Perdues, (std::vector<int32_t>{1, 2}));
  EXPECT_TRUE(FClient->LignesParIdent().empty());

  // The third server seen gets 3; the first, back, gets 4.
  troisieme.Envoyer(port, CM_SIGNALER_PRESENCE);
  ASSERT_TRUE(TraiterMessagesJusqua([&] { return troisieme.Codes.size() == 1; }, 20s));
  premier.Envoyer(port, CM_SIGNALER_PRESENCE);
  ASSERT_TRUE(TraiterMessagesJusqua([&] { return FClient->ServeursPresents().NbArticles() == 2; }, 20s));
  EXPECT_EQ(FClient->LignesParIdent(), (std::vector<std::string>{"3::cache", "4::cache"}));
  const TypeServeurIP* ligne = FClient->ServeursPresents().TrouverParIdent(4);
  ASSERT_NE(ligne, nullptr);
  EXPECT_EQ(ntohs(ligne->Adresse.sin_port), premier.Socket.PortLocal());

  // Nor after a new activation, which empties the list.
  EXPECT_TRUE(FClient->Desactiver());
  ASSERT_TRUE(FClient->Activer());
  second.Envoyer(FClient->PortLocalEffectif(), CM_SIGNALER_PRESENCE);
  ASSERT_TRUE(TraiterMessagesJusqua([&] { return FClient->ServeursPresents().NbArticles() == 1; }, 20s));
  EXPECT_EQ(FClient->LignesParIdent(), (std::vector<std::string>{"5::cache"}));
}

TEST_F(CommunicationUdpClient, NouveauxServeursRefusesOuAuDelaDuPlafond) {
  TServeurUdpBrut premier, second, troisieme;
  FClient->PortServeur = DepuisUtf8(std::to_string(premier.Socket.PortLocal()));
  FClient->NombreMaxServeursPresents = 1;
  ASSERT_TRUE(FClient->Activer());
  const uint16_t port = FClient->PortLocalEffectif();
  premier.Envoyer(port, CM_SIGNALER_PRESENCE);
  ASSERT_TRUE(TraiterMessagesJusqua([&] { return premier.Codes.size() == 2; }, 20s));
  // Past the ceiling the datagram is dropped: no row, no answer. The first
  // server's datagram after it shows it was read.
  second.Envoyer(port, CM_SIGNALER_PRESENCE);
  premier.Envoyer(port, CM_SIGNALER_PRESENCE);
  ASSERT_TRUE(TraiterMessagesJusqua([&] { return premier.Codes.size() == 3; }, 20s));
  EXPECT_EQ(FClient->Requetes, 1) << "the ceiling is checked before the event";
  // Refused by the event: dropped too.
  FClient->NombreMaxServeursPresents = 10;
  FClient->Accepter = false;
  troisieme.Envoyer(port, CM_SIGNALER_PRESENCE);
  premier.Envoyer(port, CM_SIGNALER_PRESENCE);
  ASSERT_TRUE(TraiterMessagesJusqua([&] { return premier.Codes.size() == 4; }, 20s));
  EXPECT_EQ(FClient->Requetes, 2);
  EXPECT_EQ(FClient->ServeursPresents().NbArticles(), 1u);
  EXPECT_TRUE(second.Codes.empty());
  EXPECT_TRUE(troisieme.Codes.empty());
}

}  // namespace CommunicationUdpClientTest
