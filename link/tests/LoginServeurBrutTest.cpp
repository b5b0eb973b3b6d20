// The data client over the loop-back address against a main server written
// frame by frame on a socket of the test, which decides which frames leave
// in one write: an enciphered frame pushed right behind the authentication
// reply, and a plain frame right behind the reply that ends in a logout,
// are each read in the mode of their own moment.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>

#include <array>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "foundation/DeclarationsFondation.h"
#include "foundation/MotDePasseCrypte.h"
#include "foundation/MulticastEvent.h"
#include "link/BufferDynamique.h"
#include "link/ChiffreurClientServeur.h"
#include "link/CodesOrdreReseau.h"
#include "link/MkClient.h"
#include "link/OctetsReseau.h"
#include "link/ReceptionMessages.h"
#include "link/tests/AidesReseau.h"
#include "platform/BoucleMessages.h"
#include "platform/Minuterie.h"
#include "platform/SocketsTcp.h"

namespace LoginServeurBrutTest {

using namespace std::chrono_literals;
using AidesReseau::Octets;
using AidesReseau::TrameServeur;

constexpr int32_t kConnexion = 1;

using AidesReseau::Login;
using AidesReseau::MotDePasse;

// The main server's side of one connection: it accepts the client, reads
// its frames one at a time in the reception mode of the moment, and writes
// what the test gives it in one write.
class TServeurBrut {
 public:
  TServeurBrut() {
    FEcoute.OnAcceptation = [this](std::unique_ptr<TSocketClientTcp> ASocket) {
      FSocket = std::move(ASocket);
      FSocket->OnLecture = [this](TCustomSocketTcp* ASocketLu) { Lire(*ASocketLu); };
      FSocket->OnDeconnexion = [this](TCustomSocketTcp*) { Ferme = true; };
    };
    FEcoute.Ouvrir(htonl(INADDR_LOOPBACK), 0);
  }
  ~TServeurBrut() {
    if (FSocket) FSocket->Fermer();
    FEcoute.Fermer();
    FFile->ReleaseRef();
  }

  uint16_t Port() const { return FEcoute.Port(); }
  bool Accepte() const { return FSocket != nullptr; }

  // Sends AOctets in one write.
  void Ecrire(const Octets& AOctets) {
    ASSERT_TRUE(FSocket);
    ASSERT_EQ(FSocket->SendBuf(AOctets.data(), static_cast<int32_t>(AOctets.size())),
              static_cast<int32_t>(AOctets.size()));
  }

  // The next message of code ACode from the client (those before it
  // dropped); false when the deadline passes or the link closes first.
  bool Attendre(uint32_t ACode, TypeMessageOrdre& AMessage) {
    const bool venu = TraiterMessagesJusqua(
        [&] {
          while (!FRecus.empty()) {
            TypeMessageOrdre message = std::move(FRecus.front());
            FRecus.erase(FRecus.begin());
            if (message.OrdreID == ACode) {
              AMessage = std::move(message);
              return true;
            }
          }
          return Ferme;
        },
        30s);
    return venu && !Ferme;
  }

  // The server's reception: plain until the authentication, enciphered
  // after, plain again once the client ends its login.
  TypeParametresChiffrement Reception;
  TypeParametresChiffrement Cle;
  bool Ferme = false;

 private:
  void Lire(TCustomSocketTcp& ASocket) {
    const int32_t disponibles = ASocket.ReceiveLength();
    if (disponibles <= 0) return;
    std::vector<uint8_t> octets(static_cast<size_t>(disponibles));
    const int32_t lus = ASocket.ReceiveBuf(octets.data(), disponibles);
    if (lus > 0) FFile->Put(octets.data(), lus);
    for (;;) {
      TypeMessageOrdre message;
      Chaine rapport;
      const TypeResultatDecodage resultat =
          ReceptionMessages::DecoderTrame(*FFile, Reception, TypeParametresReception(), message, rapport);
      if (resultat == RDT_Attente) return;
      ASSERT_EQ(resultat, RDT_Message) << VersUtf8(rapport);
      // The client's end of login: what follows is plain.
      if (message.OrdreID == 0x40002) Reception = TypeParametresChiffrement();
      FRecus.push_back(std::move(message));
    }
  }

  TSocketServeurTcp FEcoute;
  std::unique_ptr<TSocketClientTcp> FSocket;
  TBufferDynamique* FFile = new TBufferDynamique();
  std::vector<TypeMessageOrdre> FRecus;
};

Octets Concatener(Octets A, const Octets& B) {
  A.insert(A.end(), B.begin(), B.end());
  return A;
}

class LoginServeurBrut : public ::testing::Test {
 protected:
  void SetUp() override {
    DeclarerFondation();
    InstallerHorlogeMinuteries(&FHorloge);
    FClient = std::make_unique<TMkClientDonnees>();
    FClient->GestionnaireEvenements = &FEvenements;
    FClient->SurReponseLogin = TTraitementReponseLogin(this, &LoginServeurBrut::ReponseLogin);
    FClient->CommunicationTcp()->SurMauvaisFormatEchangeDonnees =
        TSurMauvaisFormatEchangeDonnees(this, &LoginServeurBrut::MauvaisFormat);
  }
  void TearDown() override {
    FClient.reset();
    InstallerHorlogeMinuteries(nullptr);
  }

  // A refused login ends in a logout, as the client data module does.
  void ReponseLogin(TObject*, int32_t, uint8_t, uint32_t, uint32_t, TypeStatutConnection,
                    TypeResultatReponseLogin AResultat) {
    Resultats.push_back(AResultat);
    if (AResultat == ConnexionRefusee) FClient->Deloguer(0);
  }
  void MauvaisFormat(const TSockAddrIn&, const Chaine&, const Chaine& ARaison) {
    Rapports.push_back(VersUtf8(ARaison));
  }

  // A frame of the server under the link's key.
  Octets TrameChiffree(uint32_t ACode, const Octets& AParametre = {}) {
    return ChiffrementTrame::PreparerTrameEmission(TrameServeur(ACode, AParametre, kConnexion), FServeur.Cle);
  }

  // Connected, identified as connection 1, the identification answered:
  // the client's authentication request has come.
  void JusquALAuthentification() {
    TCommunicationTcpClient* tcp = FClient->CommunicationTcp();
    tcp->AdresseServeur = u"127.0.0.1";
    tcp->PortServeur = DepuisUtf8(std::to_string(FServeur.Port()));
    FClient->Activer(TMkClientServeur::cTransportTcp);
    ASSERT_TRUE(TraiterMessagesJusqua([&] { return tcp->ConnecteEnTcp() && FServeur.Accepte(); }, 30s));
    Octets ident(8, 0);
    OctetsReseau::EcrireEntier(ident.data() + 4, kConnexion);
    FServeur.Ecrire(TrameServeur(CM_ENVOYER_IDENT_CONNEXION, ident, kConnexion));
    ASSERT_TRUE(TraiterMessagesJusqua([&] { return tcp->IdentConnexion == kConnexion; }, 30s));

    FClient->Identifier(kConnexion, GP_ServeurHttp, FLogin, FMotDePasse, FLoginEtendu, FMotDePasseEtendu);
    TypeMessageOrdre demande;
    ASSERT_TRUE(FServeur.Attendre(0x40101, demande));
    std::array<uint8_t, 16> challenge{};
    TChiffreurClientServeur identification(FLogin, FLoginEtendu);
    ASSERT_TRUE(identification.TryDechiffrer(demande.Parametre.data() + 1,
                                             static_cast<int32_t>(demande.Parametre.size() - 1), challenge.data(),
                                             static_cast<int32_t>(challenge.size())));
    // Accepted, the challenge sent back under the four credentials.
    Octets reponse(82, 0);
    reponse[80] = LoginOk;
    const TypeOctets bloc = Chiffreur()->Chiffrer(challenge.data(), static_cast<int32_t>(challenge.size()));
    reponse.insert(reponse.end(), bloc.begin(), bloc.end());
    FServeur.Ecrire(TrameServeur(CM_REPONDRE_IDENTIFICATION, reponse, kConnexion));
    ASSERT_TRUE(FServeur.Attendre(0x40103, demande));
  }

  // The accepted authentication reply, which gives the link's key.
  Octets ReponseAuthentification() {
    FServeur.Cle.Mode = ModeChiffrementChiffre;
    FServeur.Cle.TexteCle = TypeChaineCourte60(Chaine(u"CleDuLienEssai"));
    const TypeOctets bloc =
        Chiffreur()->Chiffrer(&FServeur.Cle.TexteCle, static_cast<int32_t>(sizeof(FServeur.Cle.TexteCle)));
    Octets reponse(172, 0);
    OctetsReseau::EcrireCardinal(reponse.data() + 168, static_cast<uint32_t>(bloc.size()));
    reponse.insert(reponse.end(), bloc.begin(), bloc.end());
    return TrameServeur(CM_REPONDRE_AUTHENTIFICATION, reponse, kConnexion);
  }

  // The cipher of the four credentials.
  std::unique_ptr<TChiffreurClientServeur> Chiffreur() const {
    return std::make_unique<TChiffreurClientServeur>(FLogin, FMotDePasse, FLoginEtendu, FMotDePasseEtendu);
  }

  THorlogeMinuteriesSimulee FHorloge;
  AidesReseau::TJournauxReseauInscrits FJournaux;
  TMulticastEventsManager FEvenements;
  TServeurBrut FServeur;
  std::unique_ptr<TMkClientDonnees> FClient;
  const TypeLoginCrypte FLogin = Login(u"SPR");
  const TypeMotDePasseCrypte FMotDePasse = MotDePasse(u"Secret");
  const TypeLoginCrypte FLoginEtendu = Login(u"");
  const TypeMotDePasseCrypte FMotDePasseEtendu = MotDePasse(u"");
  std::vector<TypeResultatReponseLogin> Resultats;
  std::vector<std::string> Rapports;
};

// An enciphered host request pushed in the same write right behind the
// authentication reply, which gives the key: the client answers it
// enciphered, after its login request.
TEST_F(LoginServeurBrut, TrameChiffreeDerriereLaReponseDAuthentification) {
  JusquALAuthentification();
  if (HasFatalFailure()) return;
  FServeur.Ecrire(Concatener(ReponseAuthentification(), TrameChiffree(CM_DEMANDER_HOST)));
  FServeur.Reception = FServeur.Cle;
  TypeMessageOrdre message;
  ASSERT_TRUE(FServeur.Attendre(0x40001, message)) << "the login request";
  ASSERT_TRUE(FServeur.Attendre(CM_ENVOYER_HOST, message)) << "the enciphered request behind the reply was dropped";
  EXPECT_EQ(message.InfosEchange.IdentConnexion, kConnexion);
  EXPECT_TRUE(Rapports.empty()) << Rapports.front();
  EXPECT_TRUE(FClient->CommunicationTcp()->Actif());
}

// The login refused, enciphered, and a plain host request pushed in the same
// write right behind it: the refusal ends in a logout, after which the link
// is plain again; the request is answered in clear and the link stays.
TEST_F(LoginServeurBrut, TrameClaireDerriereLaReponseQuiFinitParUnDelogin) {
  JusquALAuthentification();
  if (HasFatalFailure()) return;
  FServeur.Ecrire(ReponseAuthentification());
  FServeur.Reception = FServeur.Cle;
  TypeMessageOrdre message;
  ASSERT_TRUE(FServeur.Attendre(0x40001, message)) << "the login request";
  FServeur.Ecrire(Concatener(TrameChiffree(CM_REPONDRE_LOGIN, {NonAutorise, ConnexionRefusee}),
                             TrameServeur(CM_DEMANDER_HOST, {}, kConnexion)));
  ASSERT_TRUE(FServeur.Attendre(0x40002, message)) << "the end of login";
  ASSERT_TRUE(FServeur.Attendre(CM_ENVOYER_HOST, message)) << "the plain request behind the logout was refused";
  EXPECT_EQ(Resultats, std::vector<TypeResultatReponseLogin>{ConnexionRefusee});
  EXPECT_TRUE(Rapports.empty()) << Rapports.front();
  EXPECT_TRUE(FClient->CommunicationTcp()->Actif());
  EXPECT_FALSE(FServeur.Ferme);
}

}  // namespace LoginServeurBrutTest
