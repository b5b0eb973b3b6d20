// The TCP client's requests and answers, on a socket the test drives: the
// payloads of the fixed requests (written by hand, format-codes.md), the
// connection's identification, the synchronous waits on the timers' clock,
// the three shared states and their events, the marking of a buffering,
// and the refusal of orders before the link is authenticated.
#include "link/CommunicationTcpClient.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "foundation/BinaryFormatter.h"
#include "foundation/DeclarationsFondation.h"
#include "link/CodesOrdreReseau.h"
#include "link/OrdreDeclencherException.h"
#include "link/TrameReseau.h"
#include "link/tests/AidesReseau.h"
#include "platform/ApplicationPlateforme.h"
#include "platform/BoucleMessages.h"
#include "platform/Exceptions.h"
#include "platform/Flux.h"
#include "platform/Minuterie.h"
#include "tools/ServeurPrincipalSimule/OrdresSimules.h"

namespace CommunicationTcpClientRequetesTest {

using namespace std::chrono_literals;
using AidesReseau::DepuisHexa;
using AidesReseau::Hexa;
using AidesReseau::Octets;
using AidesReseau::TrameServeur;
using AidesReseau::TSocketTcpEssai;
using AidesReseau::TTrameLue;

class TClientRequetes final : public TCommunicationTcpClient {
 public:
  TClientRequetes() {
    PortServeur = u"49200";
    SurIdentConnexion = TSurConnexionDeconnexion(this, &TClientRequetes::Identification);
    SurIdentificationRecue = TSurIdentificationRecue(this, &TClientRequetes::IdentificationRecue);
    SurReceptionOrdreReseau = TSurReceptionOrdreReseau(this, &TClientRequetes::OrdreRecu);
    SurReponseOrdreUtil = TSurReponseOrdreUtil(this, &TClientRequetes::ReponseUtil);
    OnChangementModeExclusif = TOnChangementModeExclusif(this, &TClientRequetes::ModeExclusif);
    OnChangementVerrouModeExclusif = TOnChangementVerrouModeExclusif(this, &TClientRequetes::Verrou);
    OnChangementTraitementLongEnCours = TOnChangementTraitementLongEnCours(this, &TClientRequetes::TraitementLong);
    SurDebutRequete = TSurRequeteServeur(this, &TClientRequetes::DebutRequete);
    SurFinRequete = TSurRequeteServeur(this, &TClientRequetes::FinRequete);
    SurMarquageTermine = TSurMarquageTermine(this, &TClientRequetes::Termine);
  }
  TSocketTcpEssai* Socket = nullptr;
  std::vector<std::string> Evenements;
  bool LeverAuMarquage = false;
  bool EnCoursAuMarquage = false;

 protected:
  std::unique_ptr<TCustomSocketTcp> CreerSocket() override {
    auto socket = std::make_unique<TSocketTcpEssai>();
    Socket = socket.get();
    return socket;
  }

 private:
  void Noter(const std::string& ATexte) { Evenements.push_back(ATexte); }
  void Identification(TObject*, int32_t AParent, int32_t AIdent) {
    Noter("ident " + std::to_string(AParent) + " " + std::to_string(AIdent));
  }
  void IdentificationRecue(TObject*, int32_t AParent, int32_t AIdent) {
    Noter("identification " + std::to_string(AParent) + " " + std::to_string(AIdent));
  }
  void OrdreRecu(TObject*, const TSockAddrIn&, const TypeInfosEchange&, const Chaine& ANomClasse, int32_t, int32_t,
                 const uint8_t*, uint32_t) {
    Noter("ordre " + VersUtf8(ANomClasse));
  }
  void ReponseUtil(TObject*, int32_t AIdent, uint8_t ACode, int32_t AValeur) {
    Noter("reponse " + std::to_string(AIdent) + " " + std::to_string(ACode) + " " + std::to_string(AValeur));
  }
  void ModeExclusif(TObject*, bool AValeur, TypeGenreProcess AGenre, int32_t AIdent, bool AValider, uint8_t AAction,
                    int32_t ADemandeur) {
    Noter("exclusif " + std::to_string(AValeur) + " " + std::to_string(AGenre) + " " + std::to_string(AIdent) + " " +
          std::to_string(AValider) + " " + std::to_string(AAction) + " " + std::to_string(ADemandeur));
  }
  void Verrou(TObject*, bool AValeur, TypeGenreProcess AGenre, int32_t AIdent) {
    Noter("verrou " + std::to_string(AValeur) + " " + std::to_string(AGenre) + " " + std::to_string(AIdent));
  }
  void TraitementLong(TObject*, bool AValeur, TypeGenreProcess AGenre, int32_t AIdent) {
    Noter("long " + std::to_string(AValeur) + " " + std::to_string(AGenre) + " " + std::to_string(AIdent));
  }
  void DebutRequete(TObject*) { Noter("debut"); }
  void FinRequete(TObject*) { Noter("fin"); }
  void Termine(TObject*, bool AValeur) {
    EnCoursAuMarquage = EstEnCours();
    Noter("termine " + std::to_string(AValeur));
    if (LeverAuMarquage) throw Exception(u"échec du marquage");
  }
};

class CommunicationTcpClientRequetes : public ::testing::Test {
 protected:
  void SetUp() override {
    DeclarerFondation();
    DeclarerOrdresReseau();
    DeclarerOrdreDeclencherException();
    DeclarerOrdresSimules();
    InstallerHorlogeMinuteries(&FHorloge);
    FClient = std::make_unique<TClientRequetes>();
    ASSERT_TRUE(FClient->Activer());
    FClient->Socket->Connecter();
    FClient->IdentConnexion = 7;
  }
  void TearDown() override {
    FClient.reset();
    InstallerHorlogeMinuteries(nullptr);
  }
  // The only frame sent since the last call: its code and its payload.
  std::string SeuleTrame() {
    const std::vector<TTrameLue> trames = FClient->Socket->Trames();
    if (trames.size() != 1) return "trames : " + std::to_string(trames.size());
    const TTrameLue& trame = trames[0];
    char code[16];
    std::snprintf(code, sizeof(code), "%X", trame.OrdreID());
    return std::string(code) + "/" + std::to_string(trame.IdentConnexion()) + ":" + Hexa(trame.Parametre());
  }

  THorlogeMinuteriesSimulee FHorloge;
  AidesReseau::TJournauxReseauInscrits FJournaux;
  std::unique_ptr<TClientRequetes> FClient;
};

TEST_F(CommunicationTcpClientRequetes, ChargesDesRequetes) {
  ASSERT_TRUE(FClient->EnvoyerDemandeLogin(0x0A0B0C0D, 0, 3));
  EXPECT_EQ(SeuleTrame(), "40001/7:" "0D0C0B0A" "03" "000000");
  ASSERT_TRUE(FClient->EnvoyerDemandeModeExclusif(9, 2));
  EXPECT_EQ(SeuleTrame(), "60001/9:02");
  ASSERT_TRUE(FClient->EnvoyerLiberationModeExclusif(0, 1, 4, false));
  EXPECT_EQ(SeuleTrame(), "60003/7:0104");
  ASSERT_TRUE(FClient->RepondreOrdreUtil(0, 9, -2));
  EXPECT_EQ(SeuleTrame(), "90004/7:09FEFFFFFF");
  TypeMessageStr message;
  message.Msg = u"Bonjour";
  ASSERT_TRUE(FClient->EnvoyerMessageTexte(0, message));
  const std::string trame = SeuleTrame();
  EXPECT_EQ(trame.substr(0, 5), "12/7:");
  EXPECT_EQ(trame.size(), 5 + 2 * 424u);
  EXPECT_EQ(trame.substr(5 + 2 * 160, 16), "07426F6E6A6F7572");
  TypeLoginCrypte login;
  login.SetLogin(u"ADMIN");
  ASSERT_TRUE(FClient->EnvoyerDemandeIdentification(0, 5, login, login));
  const std::string identification = SeuleTrame();
  EXPECT_EQ(identification.substr(0, 8), "40101/7:");
  // The flag, then the 72-byte block of the challenge.
  EXPECT_EQ(identification.size(), 8 + 2 * 73u);
  EXPECT_EQ(identification.substr(8, 2), "05");
}

TEST_F(CommunicationTcpClientRequetes, FinDeLoginEffaceLesModesExclusifsSansEvenement) {
  FClient->ChangerModeExclusif(true, GP_Client, 0);
  FClient->ChangerModeExclusif(true, GP_Serveur, 0);
  FClient->Evenements.clear();
  ASSERT_TRUE(FClient->EnvoyerFinLogin(0));
  EXPECT_EQ(SeuleTrame(), "40002/7:");
  EXPECT_FALSE(FClient->ModeExclusifClient());
  EXPECT_FALSE(FClient->ModeExclusifServeur());
  EXPECT_TRUE(FClient->Evenements.empty());
}

TEST_F(CommunicationTcpClientRequetes, IdentificationDeLaConnexion) {
  FClient->IdentConnexion = 0;
  FClient->Socket->Trames();
  FClient->Socket->Recevoir(TrameServeur(CM_ENVOYER_IDENT_CONNEXION, DepuisHexa("00000000" "03000000"), 3));
  EXPECT_EQ(FClient->IdentConnexion, 3);
  // The identification event, then the connection's.
  EXPECT_EQ(FClient->Evenements, (std::vector<std::string>{"identification 0 3", "ident 0 3"}));
  // The host record goes to the connection.
  std::vector<TTrameLue> trames = FClient->Socket->Trames();
  ASSERT_EQ(trames.size(), 1u);
  EXPECT_EQ(trames[0].OrdreID(), CM_ENVOYER_HOST);
  EXPECT_EQ(trames[0].IdentConnexion(), 3);
  // The same identifier again changes nothing and sends nothing.
  FClient->Socket->Recevoir(TrameServeur(CM_ENVOYER_IDENT_CONNEXION, DepuisHexa("00000000" "03000000"), 3));
  EXPECT_EQ(FClient->Evenements.size(), 2u);
  EXPECT_TRUE(FClient->Socket->Trames().empty());
  // About another connection (a parent identifier): the event only.
  FClient->Socket->Recevoir(TrameServeur(CM_ENVOYER_IDENT_CONNEXION, DepuisHexa("05000000" "08000000"), 3));
  EXPECT_EQ(FClient->IdentConnexion, 3);
  EXPECT_EQ(FClient->Evenements, (std::vector<std::string>{"identification 0 3", "ident 0 3", "identification 5 8",
                                                           "ident 5 8"}));
  EXPECT_TRUE(FClient->Socket->Trames().empty());
}

TEST_F(CommunicationTcpClientRequetes, AttenteSansReponseEchoueApresLeDelai) {
  bool termineeA1999 = true;
  PosterSurThreadPrincipal([&] { FHorloge.Avancer(1999ms); });
  PosterSurThreadPrincipal([&] { termineeA1999 = FClient->AttenteTerminee(); });
  PosterSurThreadPrincipal([&] { FHorloge.Avancer(1ms); });
  EXPECT_FALSE(FClient->EnvoyerOrdreEtAttendre(FClient->InfosPourServeur(0), CodeLiberationModeExclusif, 2000ms));
  EXPECT_FALSE(termineeA1999);
  EXPECT_EQ(FHorloge.Maintenant(), 2000ms);
  EXPECT_TRUE(FClient->AttenteTerminee());
  // The message went before the wait.
  EXPECT_EQ(SeuleTrame(), "60003/7:");
}

TEST_F(CommunicationTcpClientRequetes, AttenteTermineeParLaReponseOuLaDeconnexion) {
  PosterSurThreadPrincipal(
      [&] { FClient->Socket->Recevoir(TrameServeur(CM_REPONDRE_ORDRE_UTIL, DepuisHexa("04" "2A000000"))); });
  EXPECT_TRUE(FClient->EnvoyerOrdreEtAttendre(FClient->InfosPourServeur(0), CodeLiberationModeExclusif, 2000ms));
  EXPECT_EQ(FClient->CodeReponse(), 4);
  EXPECT_EQ(FClient->ValeurReponse(), 42);
  EXPECT_EQ(FClient->Evenements, (std::vector<std::string>{"reponse 7 4 42"}));
  PosterSurThreadPrincipal(
      [&] { FClient->Socket->Recevoir(TrameServeur(CM_REPONDRE_TRAITEMENT_LONG, DepuisHexa("09"))); });
  EXPECT_TRUE(FClient->EnvoyerOrdreEtAttendre(FClient->InfosPourServeur(0), CodeLiberationModeExclusif, 0ms));
  EXPECT_EQ(FClient->ReponseTraitementLong(), 9);
  PosterSurThreadPrincipal([&] { FClient->Desactiver(MDA_Aucun, true); });
  EXPECT_FALSE(FClient->EnvoyerOrdreEtAttendre(FClient->InfosPourServeur(0), CodeLiberationModeExclusif, 0ms));
}

// A stop asked for ends a wait without time-out, with failure even when the
// previous wait succeeded; a wait begun once the stop is asked for gives up
// at once, its message sent all the same.
TEST_F(CommunicationTcpClientRequetes, AttenteFinieParLArretDemande) {
  ApplicationPlateforme::Initialize();
  PosterSurThreadPrincipal(
      [&] { FClient->Socket->Recevoir(TrameServeur(CM_REPONDRE_ORDRE_UTIL, DepuisHexa("04" "2A000000"))); });
  EXPECT_TRUE(FClient->EnvoyerOrdreEtAttendre(FClient->InfosPourServeur(0), CodeLiberationModeExclusif, 0ms));
  PosterSurThreadPrincipal([] { ApplicationPlateforme::Terminate(); });
  EXPECT_FALSE(FClient->EnvoyerOrdreEtAttendre(FClient->InfosPourServeur(0), CodeLiberationModeExclusif, 0ms));
  EXPECT_TRUE(FClient->AttenteTerminee());
  EXPECT_FALSE(FClient->EnvoyerOrdreEtAttendre(FClient->InfosPourServeur(0), CodeLiberationModeExclusif, 0ms));
  EXPECT_EQ(FClient->Socket->Trames().size(), 3u);
  ApplicationPlateforme::Initialize();
  ApplicationPlateforme::Finalize();
}

TEST_F(CommunicationTcpClientRequetes, EtatsPartagesEtLeursEvenements) {
  FClient->EnregistrerChangementModeExclusif(1, 12, true);
  EXPECT_TRUE(FClient->ChangerModeExclusif(true, GP_Serveur, 0));
  EXPECT_FALSE(FClient->ChangerModeExclusif(true, GP_Serveur, 0));
  EXPECT_TRUE(FClient->ChangerModeExclusif(true, GP_Client, 4));
  EXPECT_FALSE(FClient->ChangerModeExclusif(true, GP_Relais, 0));
  EXPECT_TRUE(FClient->ChangerVerrou(true, GP_Client, 0));
  EXPECT_FALSE(FClient->ChangerVerrou(true, GP_Client, 0));
  EXPECT_TRUE(FClient->ChangerTraitementLong(true, GP_Client, 0));
  EXPECT_TRUE(FClient->ChangerTraitementLong(true, GP_Client, 0));
  // The exclusive mode and the lock fire once each; long processing every
  // time.
  EXPECT_EQ(FClient->Evenements, (std::vector<std::string>{"exclusif 1 2 7 1 1 12", "exclusif 1 3 4 1 1 12",
                                                           "verrou 1 3 7", "long 1 3 7", "long 1 3 7"}));
  // The server's long processing as it announces it.
  FClient->Evenements.clear();
  TypeEtatTraitementLong etat;
  etat.Active = true;
  FClient->Socket->Recevoir(
      TrameServeur(CM_TRAITEMENT_LONG_MODIFIE, EnregistrementsCommunication::EcrireEtatTraitementLong(etat)));
  EXPECT_TRUE(FClient->TraitementLongServeur());
  EXPECT_EQ(FClient->Evenements, (std::vector<std::string>{"long 1 2 7"}));
  // A closed link has every state off, with the events of those that change.
  FClient->Evenements.clear();
  FClient->Desactiver(MDA_Aucun, true);
  EXPECT_FALSE(FClient->ModeExclusifServeur());
  EXPECT_FALSE(FClient->ModeExclusifClient());
  EXPECT_FALSE(FClient->VerrouClient());
  EXPECT_FALSE(FClient->TraitementLongClient());
  EXPECT_EQ(FClient->Evenements,
            (std::vector<std::string>{"exclusif 0 2 7 1 1 12", "verrou 0 3 7", "exclusif 0 3 7 1 1 12"}));
}

TEST_F(CommunicationTcpClientRequetes, DebutEtFinDeRequete) {
  FClient->Socket->Recevoir(TrameServeur(CM_DEBUT_REQUETE));
  FClient->Socket->Recevoir(TrameServeur(CM_FIN_REQUETE));
  EXPECT_EQ(FClient->Evenements, (std::vector<std::string>{"debut", "fin"}));
}

TEST_F(CommunicationTcpClientRequetes, MarquageTermineEffaceLesDrapeauxMemeSiLEvenementLeve) {
  FClient->MarquerEnCours();
  EXPECT_TRUE(FClient->EstEnCours());
  FClient->LeverAuMarquage = true;
  EXPECT_THROW(FClient->MarquerTermine(true), Exception);
  EXPECT_TRUE(FClient->EnCoursAuMarquage);
  EXPECT_FALSE(FClient->EstEnCours());
  EXPECT_EQ(FClient->Evenements, (std::vector<std::string>{"termine 1"}));
}

// An order envelope of TOrdreSimuleEcho from the server, its reply-awaited
// byte given.
Octets EnveloppeEcho(bool AReponseAttendue) {
  TOrdreSimuleEcho ordre(false);
  ordre.SetReponseAttendue(AReponseAttendue);
  TMemoryStream flux;
  {
    TBinaryFormatter formatter(nullptr, true, &flux, false, nullptr);
    formatter.WriteObject(static_cast<TObject*>(&ordre), TFSModeRequete::Classe());
  }
  TypeEnvoiOrdreReseau envoi;
  envoi.InfosEchange.IdentConnexion = 7;
  envoi.InfosEchange.Genre = GE_Unique;
  envoi.NomClasse = u"TOrdreSimuleEcho";
  envoi.IdentifiantInterlocuteur = 1;
  const Octets donnees = flux.Octets();
  return TrameReseau::ConstruireEnvoiOrdreReseau(envoi, donnees.data(), static_cast<uint32_t>(donnees.size()));
}

TEST_F(CommunicationTcpClientRequetes, OrdresRefusesAvantAuthentification) {
  FClient->Socket->Trames();
  // Before authentication: not handed on; its waiting sender gets the
  // forced-reply exception.
  FClient->Socket->Recevoir(TrameServeur(CM_ENVOYER_OrdreReseau, EnveloppeEcho(true)));
  EXPECT_TRUE(FClient->Evenements.empty());
  std::vector<TTrameLue> trames = FClient->Socket->Trames();
  ASSERT_EQ(trames.size(), 1u);
  EXPECT_EQ(trames[0].OrdreID(), CM_REPONDRE_OrdreReseau);
  TypeReponseOrdreReseau reponse;
  const Octets parametre = trames[0].Parametre();
  const uint8_t* donnees = nullptr;
  uint32_t taille = 0;
  TrameReseau::LireReponseOrdreReseau(parametre.data(), static_cast<uint32_t>(parametre.size()), reponse, donnees,
                                      taille);
  EXPECT_EQ(reponse.NomClasse, u"TOrdreDeclencherException");
  TBytesStream flux(Octets(donnees, donnees + taille));
  TBinaryFormatter lecteur(nullptr, true, &flux, false, nullptr);
  std::unique_ptr<TObject> objet(lecteur.ReadObject(TFSModeReponse::Classe()));
  auto* exception = dynamic_cast<TOrdreDeclencherException*>(objet.get());
  ASSERT_NE(exception, nullptr);
  ASSERT_NE(exception->GetException(), nullptr);
  EXPECT_EQ(exception->GetException()->Message(), u" Réponse forcée sur requete non autorisée");
  // One that awaits no reply is dropped silently.
  FClient->Socket->Recevoir(TrameServeur(CM_ENVOYER_OrdreReseau, EnveloppeEcho(false)));
  EXPECT_TRUE(FClient->Socket->Trames().empty());
  EXPECT_TRUE(FClient->Evenements.empty());
  // Once authenticated, orders are handed on.
  FClient->SetLiaisonAuthentifiee(true);
  FClient->Socket->Recevoir(TrameServeur(CM_ENVOYER_OrdreReseau, EnveloppeEcho(true)));
  EXPECT_EQ(FClient->Evenements, (std::vector<std::string>{"ordre TOrdreSimuleEcho"}));
  EXPECT_TRUE(FClient->Socket->Trames().empty());
  // A new link starts unauthenticated.
  FClient->Desactiver(MDA_Aucun, true);
  EXPECT_FALSE(FClient->LiaisonAuthentifiee());
}

}  // namespace CommunicationTcpClientRequetesTest
