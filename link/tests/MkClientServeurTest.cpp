// The client/server component against the simulated main server, over the
// loop-back address: synchronous and asynchronous orders, remote
// exceptions, composites, pushed change notifications, the re-entrance
// refusal, lost links, unreadable and out-of-step replies, the reply
// time-out, orders run for the server, its text messages, the wait
// indicator; the filter of the orders the server sends; and the joint
// activation of the two transports. Without the server: the relaying of a
// lost connection to a parent component, the server ports and their
// remembered defaults, the row of the server profile.
//
// The component is bound as the data client binds it: orders received go
// to ExecuterOrdreTcp after the addressing filter, replies to
// TraiterReponseOrdre; the interlocutors 1 and 8 of the main server are
// registered, their connection identifier following the
// client-communication event.
#include "datacore/tests/ProgressionEssai.h"
#include "link/MkClientServeur.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "datacore/CommandeArticle.h"
#include "datacore/CommandeReseauComposee.h"
#include "datacore/PublisherBaseXi.h"
#include "datacore/SessionDeTravail.h"
#include "foundation/DeclarationsFondation.h"
#include "foundation/DictionnaireExtensions.h"
#include "foundation/ExceptionNet.h"
#include "link/OrdreDeclencherException.h"
#include "link/ResultatsServices.h"
#include "link/tests/AidesReseau.h"
#include "platform/ApplicationPlateforme.h"
#include "platform/BoucleMessages.h"
#include "platform/Exceptions.h"
#include "platform/Minuterie.h"
#include "storage/tests/NetBaseStockageEssai.h"
#include "tables/users/BaseXiUtilisateurs.h"
#include "tables/users/I_GestionBaseUtilisateurs.h"
#include "tables/structure/TableTrv_Ville.h"
#include "tables/users/TableUTI_ProfilServeur.h"
#include "tools/ServeurPrincipalSimule/OrdresSimules.h"
#include "tables/reference/tests/GestionBaseUtilisateursEssai.h"

namespace MkClientServeurTest {

using namespace std::chrono_literals;
using AidesReseau::Hexa;
using AidesReseau::TServeurSimuleEssai;

// The wait indicator the screens would give; it counts its requests.
class TIndicateurEssaiMCS : public ProgressionEssai::TProgressionMuette {
 public:
  TIndicateurEssaiMCS() : TProgressionMuette(true) {}
  void Afficher() override { ++Montre; }
  void Masquer() override { ++Ferme; }
  int Montre = 0;
  int Ferme = 0;
};

class TClientEssaiMCS final : public TMkClientServeur {
 public:
  explicit TClientEssaiMCS(TMulticastEventsManager& AEvenements) : FEvenements(AEvenements) {
    SetCommunicationUdp(new TCommunicationUdpClient());
    SetCommunicationTcp(new TCommunicationTcpClient());
    CommunicationTcp()->SurReceptionOrdreReseau = TSurReceptionOrdreReseau(this, &TClientEssaiMCS::OrdreRecu);
    CommunicationTcp()->SurReceptionReponseOrdreReseau =
        TSurReceptionReponseOrdreReseau(this, &TClientEssaiMCS::ReponseRecue);
    SurCommunicationPrete = TSurCommunicationPreteCS(this, &TClientEssaiMCS::CommunicationPrete);
    SurDeconnexionServeur = TSurConnexionDeconnexion(this, &TClientEssaiMCS::Deconnexion);
  }

  IPtr<TIndicateurEssaiMCS> Indicateur;
  int DemandesIndicateur = 0;
  int Arrets = 0;
  int OrdresExecutes = 0;
  int ChangementsProfil = 0;

 protected:
  bool AvecListeAttente() override { return true; }
  bool AvecIndicateurAttente() override { return static_cast<bool>(Indicateur); }
  IPtr<IProgression> IndicateurAttente() override {
    ++DemandesIndicateur;
    return IPtr<IProgression>(Indicateur.get());
  }
  void AvantExecution(TOrdreReseau*) override { ++OrdresExecutes; }
  void ChangerProfil() override { ++ChangementsProfil; }

 private:
  // The addressing filter of the data client: a unique order for this
  // connection, or one for every connected peer.
  void OrdreRecu(TObject* ASender, const TSockAddrIn& AAdresse, const TypeInfosEchange& AInfos, const Chaine& ANom,
                 int32_t AAutorisations, int32_t AInterlocuteur, const uint8_t* ADonnees, uint32_t ATaille) {
    const bool pourMoi = AInfos.Genre == GE_TousConnectes || AInfos.Genre == GE_TousLogues ||
                         (AInfos.Genre == GE_Unique && AInfos.IdentConnexion == CommunicationTcp()->IdentConnexion);
    if (!pourMoi) return;
    try {
      ExecuterOrdreTcp(ASender, AAdresse, AInfos, ANom, AAutorisations, AInterlocuteur, ADonnees, ATaille, true);
    } catch (const EExceptionArretServeurNecessaire&) {
      ++Arrets;
      throw;
    }
  }
  void ReponseRecue(const TypeInfosEchange& AInfos, const TypeReponseOrdreReseau& AReponse, const uint8_t* ADonnees,
                    uint32_t ATaille) {
    TraiterReponseOrdre(AInfos, AReponse, ADonnees, ATaille);
  }
  void CommunicationPrete(TObject* ASender, int32_t AIdent) {
    FEvenements.Event<TEvenementCommunicationClient>().Invoke()(this, 1, 0, AIdent);
    (void)ASender;
  }
  void Deconnexion(TObject*, int32_t, int32_t) { FEvenements.Event<TEvenementCommunicationClient>().Invoke()(this, 2, 0, 0); }

  TMulticastEventsManager& FEvenements;
};

class MkClientServeur : public ::testing::Test {
 protected:
  void SetUp() override {
    DeclarerFondation();
    DeclarerOrdresReseau();
    DeclarerCommandesModification();
    DeclarerResultatsServices();
    DeclarerOrdreDeclencherException();
    DeclarerOrdresSimules();
    TOrdreSimuleEcho::ReponsesAsynchrones().clear();
    InstallerHorlogeMinuteries(&FHorloge);
    TSingletonDictionnaireExtensions::AjouterExtension(IGestionnaireInterlocuteurs::IID,
                                                       IPtr<IInterface>(FGestionnaire->CommeInterface()));
    FClient = std::make_unique<TClientEssaiMCS>(FEvenements);
    for (int32_t identifiant : {1, 8}) {
      const IPtr<IInterlocuteur> interlocuteur(
          new TInterlocuteurServeur(identifiant, {IPtr<ICommuniquantReseau>(FClient.get())}, 0, &FEvenements));
      FGestionnaire->AjouterInterlocuteur({identifiant}, interlocuteur);
    }
    ASSERT_TRUE(FServeur.Demarrer());
  }
  void TearDown() override {
    FGestionnaire->Vider();
    TSingletonDictionnaireExtensions::SupprimerExtension(IGestionnaireInterlocuteurs::IID);
    FClient.reset();
    InstallerHorlogeMinuteries(nullptr);
  }
  // Connected to the server, identified as connection 1, authenticated.
  void Connecter() {
    TCommunicationTcpClient* tcp = FClient->CommunicationTcp();
    tcp->AdresseServeur = u"127.0.0.1";
    tcp->PortServeur = DepuisUtf8(std::to_string(FServeur.PortTcp));
    FClient->Activer(TMkClientServeur::cTransportTcp);
    ASSERT_TRUE(TraiterMessagesJusqua([&] { return tcp->ConnecteEnTcp(); }, 20s));
    ASSERT_EQ(FServeur.AttendreLigne("CONNEXION tcp"), "CONNEXION tcp 1");
    ASSERT_EQ(FServeur.Commande("identifier"), "OK");
    ASSERT_TRUE(TraiterMessagesJusqua([&] { return tcp->IdentConnexion == 1; }, 20s));
    tcp->SetLiaisonAuthentifiee(true);
    ASSERT_EQ(Serveur()->IdentConnexion(), 1);
  }
  IPtr<IInterlocuteurServeur> Serveur(int32_t AIdentifiant = 1) {
    IPtr<IInterlocuteur> interlocuteur;
    FGestionnaire->GetInterlocuteur(AIdentifiant, interlocuteur);
    return Supports<IInterlocuteurServeur>(interlocuteur);
  }
  // The message of the exception that AAction raises.
  static std::string Leve(const std::function<void()>& AAction) {
    try {
      AAction();
    } catch (const Exception& e) {
      return VersUtf8(e.Message());
    }
    return "(rien)";
  }

  THorlogeMinuteriesSimulee FHorloge;
  AidesReseau::TJournauxReseauInscrits FJournaux;
  TMulticastEventsManager FEvenements;
  IPtr<TGestionnaireInterlocuteurs> FGestionnaire{new TGestionnaireInterlocuteurs()};
  TServeurSimuleEssai FServeur;
  std::unique_ptr<TClientEssaiMCS> FClient;
};

TEST_F(MkClientServeur, OrdreSynchroneRendSonResultat) {
  Connecter();
  TOrdreSimuleEcho ordre(Serveur().get());
  ordre.SetNumero(5);
  ordre.SetTexte(u"abc");
  IPtr<IResultat> resultat;
  ordre.Envoyer(nullptr, 7, resultat);
  ASSERT_TRUE(resultat);
  EXPECT_EQ(resultat->GetMessage(), u"écho abc 5");
  EXPECT_EQ(ordre.GetResultatTraiter().get(), resultat.get());
  EXPECT_EQ(FServeur.AttendreLigne("RECU tcp 1 CM_ENVOYER_OrdreReseau"),
            "RECU tcp 1 CM_ENVOYER_OrdreReseau 63 classe=TOrdreSimuleEcho autorisations=7 interlocuteur=1");
  EXPECT_EQ(FClient->NombreOrdresEnAttente(), 0u);
}

TEST_F(MkClientServeur, ExceptionDuServeurLeveeChezLAppelant) {
  Connecter();
  TOrdreSimuleReferenceInvalide ordre(Serveur(8).get());
  ordre.SetNumero(12);
  IPtr<IResultat> resultat;
  try {
    ordre.Envoyer(TComportementSynchrone::Classe(), 0, resultat);
    FAIL() << "pas d'exception";
  } catch (const EReferenceInvalide& e) {
    EXPECT_EQ(e.ClasseXi(), TXiVille::StaticClass());
    EXPECT_EQ(e.Numero(), 12u);
    EXPECT_EQ(e.Message(), u"Référence TXiVille 12 invalide lors de : suppression");
  }
  EXPECT_EQ(FServeur.AttendreLigne("ERREUR ordre"), "ERREUR ordre Référence TXiVille 12 invalide lors de : suppression");
}

TEST_F(MkClientServeur, ReponseAsynchroneParLaListeDAttente) {
  Connecter();
  TOrdreSimuleEcho ordre(Serveur().get());
  ordre.SetNumero(9);
  ordre.SetTexte(u"asyn");
  IPtr<IResultat> resultat;
  ordre.Envoyer(TComportementAsynchrone::Classe(), 0, resultat);
  EXPECT_FALSE(resultat);
  EXPECT_EQ(FClient->NombreOrdresEnAttente(), 1u);
  EXPECT_FALSE(FClient->OrdreSynchroneEnAttente());
  ASSERT_TRUE(TraiterMessagesJusqua([] { return !TOrdreSimuleEcho::ReponsesAsynchrones().empty(); }, 20s));
  EXPECT_EQ(TOrdreSimuleEcho::ReponsesAsynchrones(), (std::vector<Chaine>{u"écho asyn 9"}));
  EXPECT_EQ(FClient->NombreOrdresEnAttente(), 0u);
}

TEST_F(MkClientServeur, CompositeDOnzeCommandesDansLOrdre) {
  Connecter();
  TCommandeReseauComposee composee(false, Serveur().get());
  for (uint32_t i = 1; i <= 11; ++i) {
    auto* commande = new TCommandeSimuleeJournal(false);
    commande->SetNumero(i);
    composee.Ajouter(commande);
  }
  IPtr<IResultat> resultat;
  composee.Envoyer(TComportementSynchrone::Classe(), 0, resultat);
  EXPECT_FALSE(resultat);
  for (uint32_t i = 1; i <= 11; ++i) EXPECT_EQ(FServeur.AttendreLigne("JOURNAL"), "JOURNAL " + std::to_string(i));
}

TEST_F(MkClientServeur, ModificationPousseeChangeUneLigneEtPublie) {
  TContexteStockageEssai base;
  base.Base->Ouvrir(PMK_VIRAMEL, {19, 0, 0, 0});
  ASSERT_NE(base.NetVilles(), nullptr);
  Serveur()->SetContexteSerialisation(
      IPtr<IInterface>(static_cast<IContexteSerialisation*>(new TContexteSerialisationNetBase(base.Base.get()))));
  std::vector<std::string> sujets;
  struct TAbonne {
    std::vector<std::string>& Sujets;
    void Recevoir(TPublisher*, TOpenArray<Chaine> ASuffixe, void*) {
      std::string sujet;
      for (const Chaine& element : ASuffixe) sujet += "/" + VersUtf8(element);
      Sujets.push_back(sujet);
    }
  } abonne{sujets};
  const TypeCallbackNotification rappel(&abonne, &TAbonne::Recevoir);
  ASSERT_TRUE(base.BaseXi->Publisher()->Abonner(nullptr, cNotifGenerique, 0, rappel));
  Connecter();
  const size_t villesAvant = base.Villes()->NbArticles();
  // A town of ident 42 created on the main server: the stored article is
  // the byte 0, the ident, the record's size (8), the record (ident,
  // department 0).
  ASSERT_EQ(FServeur.Commande("notifier MA:VILLEESSAI:0:00" "2A000000" "08000000" "2A000000" "00000000"), "OK");
  ASSERT_TRUE(TraiterMessagesJusqua([&] { return base.Villes()->NbArticles() == villesAvant + 1; }, 20s));
  const uint32_t numero = base.Villes()->GetNumeroDIdent(42);
  ASSERT_NE(numero, 0u);
  TypeVille ville;
  base.Villes()->LireArticle(numero, ville);
  EXPECT_EQ(ville.Libelle, u"V42");
  ASSERT_FALSE(sujets.empty());
  EXPECT_EQ(sujets.front().rfind("/TXiVille", 0), 0u) << sujets.front();
  base.BaseXi->Publisher()->Desabonner(nullptr, cNotifGenerique, 0, rappel);
  Serveur()->SetContexteSerialisation(nullptr);
}

TEST_F(MkClientServeur, EnvoiSynchroneDansLAttenteRefuse) {
  Connecter();
  ASSERT_EQ(FServeur.Commande("retenir"), "OK");
  TOrdreSimuleEcho premier(Serveur().get());
  TOrdreSimuleEcho second(Serveur().get());
  IPtr<IResultat> resultatSecond;
  PosterSurThreadPrincipal([&] {
    second.Envoyer(TComportementSynchrone::Classe(), 0, resultatSecond);
    EXPECT_EQ(FServeur.Commande("liberer"), "OK");
  });
  IPtr<IResultat> resultat;
  premier.SetTexte(u"premier");
  premier.Envoyer(TComportementSynchrone::Classe(), 0, resultat);
  ASSERT_TRUE(resultat);
  EXPECT_EQ(resultat->GetMessage(), u"écho premier 0");
  ASSERT_TRUE(resultatSecond);
  EXPECT_EQ(resultatSecond->GetMessage(), u"EnvoyerOrdreReseauSynchrone : réentrance");
  // Only the first went: the next order the server sees is the marker.
  TCommandeSimuleeJournal marqueur(Serveur().get());
  marqueur.SetNumero(77);
  marqueur.Envoyer(TComportementAsynchrone::Classe(), 0, resultat);
  EXPECT_NE(FServeur.AttendreLigne("RECU tcp 1 CM_ENVOYER_OrdreReseau").find("classe=TOrdreSimuleEcho"),
            std::string::npos);
  EXPECT_NE(FServeur.AttendreLigne("RECU tcp 1 CM_ENVOYER_OrdreReseau").find("classe=TCommandeSimuleeJournal"),
            std::string::npos);
}

TEST_F(MkClientServeur, DeconnexionPendantLAttente) {
  Connecter();
  ASSERT_EQ(FServeur.Commande("retenir"), "OK");
  // An asynchronous order waits too; the lost link empties the list.
  TOrdreSimuleEcho asynchrone(Serveur().get());
  IPtr<IResultat> resultat;
  asynchrone.Envoyer(TComportementAsynchrone::Classe(), 0, resultat);
  TOrdreSimuleEcho ordre(Serveur().get());
  size_t enAttente = 0;
  PosterSurThreadPrincipal([&] {
    enAttente = FClient->NombreOrdresEnAttente();
    EXPECT_EQ(FServeur.Commande("fermer"), "OK");
  });
  EXPECT_EQ(Leve([&] { ordre.Envoyer(TComportementSynchrone::Classe(), 0, resultat); }),
            "Erreur réseau : probablement dûe à une perte de connexion");
  EXPECT_EQ(enAttente, 2u);
  EXPECT_EQ(FClient->NombreOrdresEnAttente(), 0u);
  EXPECT_FALSE(FClient->TcpActif());
  // Nothing is sent on a closed link.
  ordre.Envoyer(TComportementSynchrone::Classe(), 0, resultat);
  ASSERT_TRUE(resultat);
  EXPECT_EQ(resultat->GetMessage(), u"Tentative d'envoi sur connexion close");
}

// A stop asked for ends a synchronous wait at once with "Fermeture de
// l'application en cours"; the link stays up and in step: the given-up
// order's reply, when it comes, is dropped, and the next synchronous order
// is neither refused nor answered with it. Within the stop's respite (the
// queued inputs' last sends) a wait goes on to its reply.
TEST_F(MkClientServeur, ArretDemandeFinitLAttente) {
  Connecter();
  ApplicationPlateforme::Initialize();
  ASSERT_EQ(FServeur.Commande("retenir"), "OK");
  TOrdreSimuleEcho abandonne(Serveur().get());
  abandonne.SetTexte(u"abandonné");
  PosterSurThreadPrincipal([] { ApplicationPlateforme::Terminate(); });
  IPtr<IResultat> resultat;
  EXPECT_EQ(Leve([&] { abandonne.Envoyer(TComportementSynchrone::Classe(), 0, resultat); }),
            "Fermeture de l'application en cours");
  EXPECT_TRUE(FClient->TcpActif());
  EXPECT_EQ(FClient->NombreOrdresEnAttente(), 1u);
  EXPECT_FALSE(FClient->OrdreSynchroneEnAttente());

  TOrdreSimuleEcho sursis(Serveur().get());
  sursis.SetTexte(u"sursis");
  {
    const ApplicationPlateforme::TSursisArret delai(std::chrono::hours(1));
    PosterSurThreadPrincipal([&] { EXPECT_EQ(FServeur.Commande("liberer"), "OK"); });
    sursis.Envoyer(TComportementSynchrone::Classe(), 0, resultat);
  }
  ASSERT_TRUE(resultat);
  EXPECT_EQ(resultat->GetMessage(), u"écho sursis 0");
  EXPECT_EQ(FClient->NombreOrdresEnAttente(), 0u);

  // Once the stop counts again, a new wait gives up before it blocks.
  TOrdreSimuleEcho apres(Serveur().get());
  EXPECT_EQ(Leve([&] { apres.Envoyer(TComportementSynchrone::Classe(), 0, resultat); }),
            "Fermeture de l'application en cours");
  ApplicationPlateforme::Initialize();
  ApplicationPlateforme::Finalize();
  TOrdreSimuleEcho suivant(Serveur().get());
  suivant.SetTexte(u"suivant");
  suivant.Envoyer(TComportementSynchrone::Classe(), 0, resultat);
  ASSERT_TRUE(resultat);
  EXPECT_EQ(resultat->GetMessage(), u"écho suivant 0");
  EXPECT_EQ(FClient->NombreOrdresEnAttente(), 0u);
}

TEST_F(MkClientServeur, ReponseIllisible) {
  Connecter();
  ASSERT_EQ(FServeur.Commande("retenir"), "OK");
  TOrdreSimuleEcho ordre(Serveur().get());
  // The exception order's name, then bytes that are no exception order.
  PosterSurThreadPrincipal([&] {
    EXPECT_EQ(FServeur.Commande("repondre TOrdreDeclencherException 19000000" + Hexa(std::vector<uint8_t>(
                                    {'T', 'O', 'R', 'D', 'R', 'E', 'D', 'E', 'C', 'L', 'E', 'N', 'C', 'H', 'E', 'R',
                                     'E', 'X', 'C', 'E', 'P', 'T', 'I', 'O', 'N'})) + "FF"),
              "OK");
  });
  IPtr<IResultat> resultat;
  EXPECT_EQ(Leve([&] { ordre.Envoyer(TComportementSynchrone::Classe(), 0, resultat); }),
            "Réponse inattendue du serveur \"TORDREDECLENCHEREXCEPTION\" au lieu de \"TOrdreSimuleEcho\"");
}

TEST_F(MkClientServeur, ReponseDUneAutreClasseFermeLaLiaison) {
  Connecter();
  ASSERT_EQ(FServeur.Commande("retenir"), "OK");
  TOrdreSimuleEcho ordre(Serveur().get());
  PosterSurThreadPrincipal([&] { EXPECT_EQ(FServeur.Commande("repondre TAutre 06000000544155545245"), "OK"); });
  IPtr<IResultat> resultat;
  EXPECT_EQ(Leve([&] { ordre.Envoyer(TComportementSynchrone::Classe(), 0, resultat); }),
            "Réponse inattendue du serveur \"TAUTRE\" au lieu de \"TOrdreSimuleEcho\"");
  EXPECT_FALSE(FClient->TcpActif());
}

TEST_F(MkClientServeur, ReponseAsynchroneDUneAutreClasseFermeLaLiaison) {
  Connecter();
  ASSERT_EQ(FServeur.Commande("retenir"), "OK");
  TOrdreSimuleEcho premier(Serveur().get());
  TOrdreSimuleEcho second(Serveur().get());
  IPtr<IResultat> resultat;
  premier.Envoyer(TComportementAsynchrone::Classe(), 0, resultat);
  second.Envoyer(TComportementAsynchrone::Classe(), 0, resultat);
  ASSERT_EQ(FClient->NombreOrdresEnAttente(), 2u);
  ASSERT_EQ(FServeur.Commande("repondre TAutre 06000000544155545245"), "OK");
  ASSERT_TRUE(TraiterMessagesJusqua([&] { return !FClient->TcpActif(); }, 20s));
  EXPECT_EQ(FClient->NombreOrdresEnAttente(), 0u);
  EXPECT_TRUE(TOrdreSimuleEcho::ReponsesAsynchrones().empty());
}

TEST_F(MkClientServeur, ReponsePerdueDelaiDepasseFermeLaLiaison) {
  Connecter();
  ASSERT_EQ(FServeur.Commande("retenir"), "OK");
  EXPECT_EQ(FClient->DelaiAttenteReponse, 600000ms);
  TOrdreSimuleEcho ordre(Serveur().get());
  bool attenteA599 = false;
  PosterSurThreadPrincipal([&] { FHorloge.Avancer(599999ms); });
  PosterSurThreadPrincipal([&] { attenteA599 = FClient->OrdreSynchroneEnAttente(); });
  PosterSurThreadPrincipal([&] { FHorloge.Avancer(1ms); });
  IPtr<IResultat> resultat;
  EXPECT_EQ(Leve([&] { ordre.Envoyer(TComportementSynchrone::Classe(), 0, resultat); }),
            "Erreur réseau : probablement dûe à une perte de connexion");
  EXPECT_TRUE(attenteA599);
  EXPECT_FALSE(FClient->TcpActif());
  EXPECT_EQ(FClient->NombreOrdresEnAttente(), 0u);
}

TEST_F(MkClientServeur, OrdresDuServeur) {
  Connecter();
  // For an interlocutor this program does not have: ignored, no reply.
  ASSERT_EQ(FServeur.Commande("envoyer 5 TOrdreSimuleEcho 1"), "OK");
  // For the interlocutor 1: run and answered (its exception here).
  ASSERT_EQ(FServeur.Commande("envoyer 1 TOrdreSimuleReferenceInvalide 1"), "OK");
  EXPECT_EQ(FServeur.AttendreLigne("RECU tcp 1 CM_REPONDRE_OrdreReseau"),
            "RECU tcp 1 CM_REPONDRE_OrdreReseau 156 classe=TOrdreDeclencherException exception=EReferenceInvalide "
            "message=Référence TXiVille 0 invalide lors de : suppression");
  EXPECT_EQ(FClient->OrdresExecutes, 1);
  // An exception that stops the program goes back first, then passes on;
  // the link breaks under it.
  ASSERT_EQ(FServeur.Commande("envoyer 1 TOrdreSimuleArret 1"), "OK");
  const std::string arret = FServeur.AttendreLigne("RECU tcp 1 CM_REPONDRE_OrdreReseau");
  EXPECT_NE(arret.find(" classe=TOrdreDeclencherException exception=EExceptionArretServeurNecessaire "
                       "message=arrêt demandé"),
            std::string::npos)
      << arret;
  ASSERT_TRUE(TraiterMessagesJusqua([&] { return FClient->Arrets == 1; }, 20s));
}

TEST_F(MkClientServeur, MessageDuServeurAuJournal) {
  Connecter();
  ASSERT_EQ(FServeur.Commande("message Arrêt prévu à midi"), "OK");
  ASSERT_TRUE(TraiterMessagesJusqua([&] { return !FJournaux.Journaux->Lignes.empty(); }, 20s));
  const std::string ligne = VersUtf8(FJournaux.Journaux->Lignes.back());
  EXPECT_NE(ligne.find("Message du serveur"), std::string::npos) << ligne;
  EXPECT_NE(ligne.find("Arrêt prévu à midi"), std::string::npos) << ligne;
}

TEST_F(MkClientServeur, IndicateurAttenteApres1500ms) {
  Connecter();
  FClient->Indicateur = IPtr<TIndicateurEssaiMCS>(new TIndicateurEssaiMCS());
  ASSERT_EQ(FServeur.Commande("retenir"), "OK");
  int demandesA1400 = -1;
  PosterSurThreadPrincipal([&] { FHorloge.Avancer(1400ms); });
  PosterSurThreadPrincipal([&] { demandesA1400 = FClient->DemandesIndicateur; });
  PosterSurThreadPrincipal([&] {
    FHorloge.Avancer(100ms);
    EXPECT_EQ(FServeur.Commande("liberer"), "OK");
  });
  TOrdreSimuleEcho ordre(Serveur().get());
  IPtr<IResultat> resultat;
  ordre.Envoyer(TComportementSynchrone::Classe(), 0, resultat);
  EXPECT_EQ(demandesA1400, 0);
  EXPECT_EQ(FClient->DemandesIndicateur, 1);
  EXPECT_EQ(FClient->Indicateur->Montre, 1);
  EXPECT_EQ(FClient->Indicateur->Ferme, 1);
  // A reply before 1,500 ms shows nothing.
  PosterSurThreadPrincipal([&] { FHorloge.Avancer(1400ms); });
  ordre.Envoyer(TComportementSynchrone::Classe(), 0, resultat);
  EXPECT_EQ(FClient->DemandesIndicateur, 1);
}

TEST_F(MkClientServeur, AnnoncesDuServeur) {
  Connecter();
  TCommunicationTcpClient* tcp = FClient->CommunicationTcp();
  std::vector<std::string> annonces;
  struct TEcouteur {
    std::vector<std::string>& Annonces;
    void Debut(TObject*) { Annonces.push_back("debut"); }
    void Fin(TObject*) { Annonces.push_back("fin"); }
    void Long(TObject*, bool AEnCours, TypeGenreProcess AGenre, int32_t) {
      Annonces.push_back("long " + std::to_string(AEnCours) + " " + std::to_string(AGenre));
    }
    void Util(TObject*, int32_t, uint8_t ACode, int32_t AValeur) {
      Annonces.push_back("util " + std::to_string(ACode) + " " + std::to_string(AValeur));
    }
  } ecouteur{annonces};
  tcp->SurDebutRequete = TSurRequeteServeur(&ecouteur, &TEcouteur::Debut);
  tcp->SurFinRequete = TSurRequeteServeur(&ecouteur, &TEcouteur::Fin);
  tcp->OnChangementTraitementLongEnCours = TOnChangementTraitementLongEnCours(&ecouteur, &TEcouteur::Long);
  tcp->SurReponseOrdreUtil = TSurReponseOrdreUtil(&ecouteur, &TEcouteur::Util);
  for (const char* commande :
       {"debutrequete", "traitementlong 1 import", "reponseutil 3 -5", "reponsetraitementlong 6", "finrequete"})
    ASSERT_EQ(FServeur.Commande(commande), "OK") << commande;
  ASSERT_TRUE(TraiterMessagesJusqua([&] { return annonces.size() == 4; }, 20s));
  EXPECT_EQ(annonces, (std::vector<std::string>{"debut", "long 1 2", "util 3 -5", "fin"}));
  EXPECT_TRUE(tcp->TraitementLongServeur());
  EXPECT_EQ(tcp->ReponseTraitementLong(), 6);
  tcp->SurDebutRequete = {};
  tcp->SurFinRequete = {};
  tcp->OnChangementTraitementLongEnCours = {};
  tcp->SurReponseOrdreUtil = {};
}

TEST_F(MkClientServeur, NotificationsDeLaBaseDesUtilisateurs) {
  std::vector<std::string> recues;
  struct TEcouteurBU {
    std::vector<std::string>& Recues;
    std::string Nom;
    void Changement(uint8_t AGenre, uint32_t AIdentifiant) {
      Recues.push_back(Nom + " " + std::to_string(AGenre) + " " + std::to_string(AIdentifiant));
    }
  } utilisateurs{recues, "utilisateurs"}, groupes{recues, "groupes"}, profils{recues, "profils"},
      affectations{recues, "affectations"};
  FClient->SurChangementUtilisateurs = TOnModificationBaseUtilisateurs(&utilisateurs, &TEcouteurBU::Changement);
  FClient->SurChangementGroupesUtilisateurs = TOnModificationBaseUtilisateurs(&groupes, &TEcouteurBU::Changement);
  FClient->SurChangementProfilsServeurs = TOnModificationBaseUtilisateurs(&profils, &TEcouteurBU::Changement);
  FClient->SurChangementAffectationsUtilisateurs =
      TOnModificationBaseUtilisateurs(&affectations, &TEcouteurBU::Changement);
  NotificationsBaseUtilisateurs::Notifier(NBU_Utilisateurs, 1, 42, nullptr);
  NotificationsBaseUtilisateurs::Notifier(NBU_Groupes, 0, 3, nullptr);
  NotificationsBaseUtilisateurs::Notifier(NBU_Profils, 2, 7, nullptr);
  NotificationsBaseUtilisateurs::Notifier(NBU_Affectations, 1, 9, nullptr);
  EXPECT_EQ(recues, (std::vector<std::string>{"utilisateurs 1 42", "groupes 0 3", "profils 2 7", "affectations 1 9"}));
  // A component gone is off the lists; unregistering what is not there
  // changes nothing.
  const int32_t avant = NotificationsBaseUtilisateurs::Nombre(NBU_Utilisateurs);
  FClient.reset();
  EXPECT_EQ(NotificationsBaseUtilisateurs::Nombre(NBU_Utilisateurs), avant - 1);
  NotificationsBaseUtilisateurs::Desenregistrer(NBU_Utilisateurs, TNotificationBaseUtilisateurs());
  EXPECT_EQ(NotificationsBaseUtilisateurs::Nombre(NBU_Utilisateurs), avant - 1);
}

TEST_F(MkClientServeur, ReinitialiserPorts) {
  FClient->CommunicationTcp()->PortServeur = u"49200";
  FClient->CommunicationUdp()->PortLocal = u"55000";
  FClient->ReinitialiserPorts();
  EXPECT_EQ(FClient->CommunicationTcp()->PortServeur, u"0");
  EXPECT_EQ(FClient->CommunicationTcp()->PortLocal, u"0");
  EXPECT_EQ(FClient->CommunicationUdp()->PortLocal, u"0");
  EXPECT_EQ(FClient->CommunicationUdp()->PortServeur, u"0");
}

TEST_F(MkClientServeur, ActivationDesDeuxTransports) {
  TCommunicationUdpClient* udp = FClient->CommunicationUdp();
  udp->AdresseLocale = u"127.0.0.1";
  udp->AdresseDiffusion = u"127.0.0.1";
  udp->PortServeur = DepuisUtf8(std::to_string(FServeur.PortUdp));
  TCommunicationTcpClient* tcp = FClient->CommunicationTcp();
  tcp->AdresseServeur = u"127.0.0.1";
  // TCP cannot start: UDP goes down again.
  tcp->PortServeur = u"pas-un-port-connu";
  FClient->Activer(TMkClientServeur::cTransportUdp | TMkClientServeur::cTransportTcp);
  EXPECT_FALSE(FClient->UdpActif());
  EXPECT_FALSE(FClient->TcpActif());
  tcp->PortServeur = DepuisUtf8(std::to_string(FServeur.PortTcp));
  FClient->Activer(TMkClientServeur::cTransportUdp | TMkClientServeur::cTransportTcp);
  EXPECT_TRUE(FClient->UdpActif());
  EXPECT_TRUE(FClient->TcpActif());
  // An empty set means both.
  FClient->Desactiver(MDA_Aucun, 0, false);
  EXPECT_FALSE(FClient->UdpActif());
  EXPECT_FALSE(FClient->TcpActif());
}

// What the order filter was asked, and its answer.
struct TFiltreOrdresMCS {
  bool Reponse = true;
  std::vector<std::string> Demandes;
  bool Autoriser(int32_t AIdentConnexion, const Chaine& ANomOrdre, int32_t AAutorisationsSpeciales,
                 int32_t AIdentifiantInterlocuteur) {
    Demandes.push_back(std::to_string(AIdentConnexion) + " " + VersUtf8(ANomOrdre) + " " +
                       std::to_string(AAutorisationsSpeciales) + " " + std::to_string(AIdentifiantInterlocuteur));
    return Reponse;
  }
};

constexpr char cReponseForceeMCS[] =
    " classe=TOrdreDeclencherException exception=EExceptionSerialisable message= Réponse forcée sur requete non "
    "autorisée";

TEST_F(MkClientServeur, FiltreDesOrdresDuServeur) {
  Connecter();
  TFiltreOrdresMCS filtre;
  filtre.Reponse = false;
  FClient->SurTraitementOrdreReseauAutorise = TSurTraitementOrdreReseauAutorise(&filtre, &TFiltreOrdresMCS::Autoriser);
  // Refused while its sender waits: the forced-reply exception, nothing
  // runs.
  ASSERT_EQ(FServeur.Commande("envoyer 1 TOrdreSimuleReferenceInvalide 1"), "OK");
  const std::string refus = FServeur.AttendreLigne("RECU tcp 1 CM_REPONDRE_OrdreReseau");
  EXPECT_NE(refus.find(cReponseForceeMCS), std::string::npos) << refus;
  // Refused with no reply awaited: dropped without a word.
  ASSERT_EQ(FServeur.Commande("envoyer 1 TOrdreSimuleEcho 0"), "OK");
  // For an interlocutor this program does not have: ignored before the
  // filter is asked.
  ASSERT_EQ(FServeur.Commande("envoyer 5 TOrdreSimuleEcho 1"), "OK");
  ASSERT_TRUE(TraiterMessagesJusqua([&] { return filtre.Demandes.size() == 2; }, 20s));
  // Let through: it runs, and the next reply the server sees is its own.
  filtre.Reponse = true;
  ASSERT_EQ(FServeur.Commande("envoyer 8 TOrdreSimuleReferenceInvalide 1"), "OK");
  EXPECT_EQ(FServeur.AttendreLigne("RECU tcp 1 CM_REPONDRE_OrdreReseau"),
            "RECU tcp 1 CM_REPONDRE_OrdreReseau 156 classe=TOrdreDeclencherException exception=EReferenceInvalide "
            "message=Référence TXiVille 0 invalide lors de : suppression");
  EXPECT_EQ(filtre.Demandes, (std::vector<std::string>{"1 TOrdreSimuleReferenceInvalide 0 1", "1 TOrdreSimuleEcho 0 1",
                                                       "1 TOrdreSimuleReferenceInvalide 0 8"}));
  EXPECT_EQ(FClient->OrdresExecutes, 1);
  // Without a filter every order runs.
  FClient->SurTraitementOrdreReseauAutorise = {};
  EXPECT_TRUE(FClient->TraitementOrdreReseauAutorise(1, u"TOrdreSimuleEcho", 0, 1));
  ASSERT_EQ(FServeur.Commande("envoyer 1 TOrdreSimuleEcho 1"), "OK");
  const std::string echo = FServeur.AttendreLigne("RECU tcp 1 CM_REPONDRE_OrdreReseau");
  EXPECT_NE(echo.find(" classe=TOrdreSimuleEcho"), std::string::npos) << echo;
  EXPECT_EQ(FClient->OrdresExecutes, 2);
}

TEST_F(MkClientServeur, OrdreRefuseIllisibleReponduQuandMeme) {
  Connecter();
  TFiltreOrdresMCS filtre;
  filtre.Reponse = false;
  FClient->SurTraitementOrdreReseauAutorise = TSurTraitementOrdreReseauAutorise(&filtre, &TFiltreOrdresMCS::Autoriser);
  TypeInfosEchange infos;
  infos.IdentConnexion = 1;
  infos.Genre = GE_Unique;
  // A class name whose length runs past the bytes: nothing can be read,
  // its sender may be waiting.
  const std::vector<uint8_t> illisible{0xFF, 0x00, 0x00, 0x00, 0x54};
  EXPECT_TRUE(FClient->ExecuterOrdreTcp(FClient->CommunicationTcp(), TSockAddrIn{}, infos, u"TOrdreSimuleEcho", 6, 1,
                                        illisible.data(), static_cast<uint32_t>(illisible.size()), true));
  const std::string refus = FServeur.AttendreLigne("RECU tcp 1 CM_REPONDRE_OrdreReseau");
  EXPECT_NE(refus.find(cReponseForceeMCS), std::string::npos) << refus;
  EXPECT_EQ(filtre.Demandes, (std::vector<std::string>{"1 TOrdreSimuleEcho 6 1"}));
  EXPECT_EQ(FClient->OrdresExecutes, 0);
}

// The component and its transports, with no server behind them.
class MkClientServeurLocal : public ::testing::Test {
 protected:
  TMulticastEventsManager FEvenements;
  TClientEssaiMCS FClient{FEvenements};
};

// The server-disconnection events a component hears.
struct TEcouteurDeconnexionMCS {
  // The component expected as the sender.
  TObject* Enfant = nullptr;
  std::vector<std::string> Recus;
  void Deconnexion(TObject* ASender, int32_t AIdentConnexion, int32_t AIdentConnexionServeur) {
    Recus.push_back(std::string(ASender == Enfant ? "enfant" : "autre") + " " + std::to_string(AIdentConnexion) + " " +
                    std::to_string(AIdentConnexionServeur));
  }
};

TEST_F(MkClientServeurLocal, ConnexionPerdueRelayeeAuParent) {
  EXPECT_EQ(FClient.Role(), 0);
  EXPECT_EQ(FClient.Parent(), nullptr);
  TEcouteurDeconnexionMCS enfant;
  FClient.SurDeconnexionServeur = TSurConnexionDeconnexion(&enfant, &TEcouteurDeconnexionMCS::Deconnexion);
  TCommunicationTcpClient* tcp = FClient.CommunicationTcp();
  ASSERT_TRUE(tcp->SurConnexionPerdue);
  // Without a parent nothing happens.
  tcp->SurConnexionPerdue(5, 0);
  EXPECT_TRUE(enfant.Recus.empty());
  // With one, its owner hears of it, the child being the sender; the
  // child's own link is not concerned.
  TMkClientServeur parent;
  TEcouteurDeconnexionMCS ecouteurParent;
  ecouteurParent.Enfant = &FClient;
  FClient.SetRole(1);
  FClient.SetParent(&parent);
  EXPECT_EQ(FClient.Role(), 1);
  EXPECT_EQ(FClient.Parent(), &parent);
  tcp->SurConnexionPerdue(5, 0);
  parent.SurDeconnexionServeur = TSurConnexionDeconnexion(&ecouteurParent, &TEcouteurDeconnexionMCS::Deconnexion);
  tcp->SurConnexionPerdue(6, 3);
  EXPECT_EQ(ecouteurParent.Recus, (std::vector<std::string>{"enfant 6 3"}));
  EXPECT_TRUE(enfant.Recus.empty());
  FClient.SetParent(nullptr);
  tcp->SurConnexionPerdue(7, 0);
  EXPECT_EQ(ecouteurParent.Recus.size(), 1u);
  parent.SurDeconnexionServeur = {};
}

TEST_F(MkClientServeurLocal, PortsServeurEtLeursValeursParDefaut) {
  TCommunicationUdpClient* udp = FClient.CommunicationUdp();
  TCommunicationTcpClient* tcp = FClient.CommunicationTcp();
  EXPECT_EQ(FClient.PortUdpServeur(), u"0");
  EXPECT_EQ(FClient.PortTcpServeur(), u"0");
  // An empty value is not remembered; the first other one is, and only it.
  FClient.SetPortUdpServeur(u"");
  EXPECT_EQ(FClient.PortUdpServeurParDefaut(), u"");
  for (const char16_t* port : {u"55000", u"55001"}) FClient.SetPortUdpServeur(port);
  for (const char16_t* port : {u"49200", u"49201"}) FClient.SetPortTcpServeur(port);
  EXPECT_EQ(udp->PortServeur, u"55001");
  EXPECT_EQ(tcp->PortServeur, u"49201");
  EXPECT_EQ(FClient.PortUdpServeur(), u"55001");
  EXPECT_EQ(FClient.PortTcpServeur(), u"49201");
  EXPECT_EQ(FClient.PortUdpServeurParDefaut(), u"55000");
  EXPECT_EQ(FClient.PortTcpServeurParDefaut(), u"49200");
  FClient.SetPortUdpLocal(u"1234");
  FClient.SetPortTcpLocal(u"4321");
  EXPECT_EQ(udp->PortLocal, u"1234");
  EXPECT_EQ(tcp->PortLocal, u"4321");
  EXPECT_EQ(FClient.PortUdpLocal(), u"1234");
  EXPECT_EQ(FClient.PortTcpLocal(), u"4321");
  // Reset: local ports to "0", server ports back to their defaults.
  FClient.ReinitialiserPorts();
  EXPECT_EQ(udp->PortLocal, u"0");
  EXPECT_EQ(tcp->PortLocal, u"0");
  EXPECT_EQ(udp->PortServeur, u"55000");
  EXPECT_EQ(tcp->PortServeur, u"49200");
}

TEST_F(MkClientServeurLocal, PortsSansTransport) {
  TMkClientServeur nu;
  nu.SetPortTcpServeur(u"49200");
  nu.SetPortUdpLocal(u"1234");
  EXPECT_EQ(nu.PortTcpServeur(), u"");
  EXPECT_EQ(nu.PortUdpLocal(), u"");
  EXPECT_EQ(nu.PortTcpServeurParDefaut(), u"49200");
  nu.ReinitialiserPorts();
  // A transport given later takes the remembered default at the next reset.
  nu.SetCommunicationTcp(new TCommunicationTcpClient());
  EXPECT_EQ(nu.PortTcpServeur(), u"0");
  nu.ReinitialiserPorts();
  EXPECT_EQ(nu.PortTcpServeur(), u"49200");
  EXPECT_EQ(nu.PortTcpLocal(), u"0");
}


TEST_F(MkClientServeurLocal, NumeroDuProfil) {
  // Setting the profile calls the hook each time.
  FClient.SetIdentifiantProfil(9);
  EXPECT_EQ(FClient.IdentifiantProfil(), 9u);
  EXPECT_EQ(FClient.ChangementsProfil, 1);
  // No users base: no row.
  EXPECT_EQ(FClient.NumeroProfil(), 0u);
  const std::unique_ptr<TBaseXiUtilisateurs> base(TBaseXi::Creer<TBaseXiUtilisateurs>(0));
  uint32_t numeros[2] = {};
  const uint32_t idents[2] = {7, 9};
  for (int i = 0; i < 2; ++i) {
    TypeProfilServeur profil{};
    base->ProfilsServeur()->InitialiserArticle(profil);
    profil.Ident = idents[i];
    profil.Nom = u"Profil " + DepuisUtf8(std::to_string(idents[i]));
    numeros[i] = base->ProfilsServeur()->CreerArticle(profil);
  }
  ASSERT_NE(numeros[0], numeros[1]);
  TSingletonDictionnaireExtensions::AjouterExtension(
      IGestionBaseUtilisateurs::IID,
      IPtr<IInterface>(IPtr<IGestionBaseUtilisateurs>(new TGestionBaseUtilisateursEssai(base.get())).get()));
  const struct {
    uint32_t Identifiant;
    uint32_t Numero;
  } cas[] = {{9, numeros[1]}, {7, numeros[0]}, {5, 0}, {0, 0}};
  for (const auto& c : cas) {
    FClient.SetIdentifiantProfil(c.Identifiant);
    EXPECT_EQ(FClient.NumeroProfil(), c.Numero) << c.Identifiant;
  }
  EXPECT_EQ(FClient.ChangementsProfil, 5);
  TSingletonDictionnaireExtensions::SupprimerExtension(IGestionBaseUtilisateurs::IID);
  FClient.SetIdentifiantProfil(9);
  EXPECT_EQ(FClient.NumeroProfil(), 0u);
}

}  // namespace MkClientServeurTest
