// The data client's login against the simulated main server over the
// loop-back address: the complete retrieval of the users base, the
// identification, authentication and login with their exact sizes, both
// channels enciphered, the refresh that merges, the connected user; a wrong
// password and an unknown login; the server's request to identify again;
// plain frames after logout; change orders of the users base; LiveEdu
// settings asked once per connection; the exclusive-mode trace and the
// release that ends the wait.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "datacore/NetBase.h"
#include "foundation/DeclarationsFondation.h"
#include "foundation/DictionnaireExtensions.h"
#include "foundation/TraceSimple.h"
#include "link/GestionBaseUtilisateurs.h"
#include "link/GestionUtilisateurConnecte.h"
#include "link/InfosLiveEduClient.h"
#include "link/InstanciateursBaseUTI.h"
#include "link/Interlocuteur.h"
#include "link/InvocationService.h"
#include "link/MkClient.h"
#include "link/OrdreDeclencherException.h"
#include "link/OrdresBaseUtilisateurs.h"
#include "link/ProxyServiceInvocable.h"
#include "link/ResultatsServices.h"
#include "link/tests/AidesReseau.h"
#include "platform/BoucleMessages.h"
#include "platform/CheminsSysteme.h"
#include "platform/Minuterie.h"
#include "services/interfaces/DeclarationsServices.h"
#include "tables/users/BaseXiUtilisateurs.h"
#include "tables/users/NetBaseUtilisateurs.h"
#include "tables/users/TableUTI_ProfilServeur.h"
#include "tables/users/TableUTI_Utilisateur.h"
#include "tools/ServeurPrincipalSimule/OrdresSimules.h"

namespace LoginServeurSimuleTest {

using namespace std::chrono_literals;
using AidesReseau::TServeurSimuleEssai;

using AidesReseau::Login;
using AidesReseau::MotDePasse;

// The main server's interlocutors, with the list of its own services.
class TInterlocuteurServeurEssaiLSS : public TInterlocuteurServeur {
 public:
  using TInterlocuteurServeur::TInterlocuteurServeur;
  void CreerListe() { FListeProxies = std::make_unique<TListeProxiesServicesInvocables>(TGUID{}); }
};

struct TReponseLogin {
  int Nombre = 0;
  uint8_t Genre = 0;
  uint32_t IdentUtilisateur = 0;
  TypeStatutConnection Statut = NonAutorise;
  TypeResultatReponseLogin Resultat = ConnexionRefusee;
};

class LoginServeurSimule : public ::testing::Test {
 protected:
  void SetUp() override {
    DeclarerFondation();
    DeclarerOrdresReseau();
    DeclarerResultatsServices();
    DeclarerOrdreDeclencherException();
    DeclarerOrdresSimules();
    DeclarerInvocationServices();
    DeclarerServicesInterfaces();
    DeclarerOrdresBaseUtilisateurs();
    InstallerHorlogeMinuteries(&FHorloge);
    TSingletonDictionnaireExtensions::AjouterExtension(IGestionnaireInterlocuteurs::IID,
                                                       IPtr<IInterface>(FGestionnaire->CommeInterface()));
    FGestionBase = IPtr<TGestionBaseUtilisateurs>(new TGestionBaseUtilisateurs(
        IPtr<IInstanciateurBase>(static_cast<IInstanciateurBase*>(new TInstanciateurBaseUTIVLMClient(2))), Chaine()));
    TSingletonDictionnaireExtensions::AjouterExtension(
        {IGestionBaseUtilisateurs::IID, IGestionNetBaseUtilisateurs::IID},
        IPtr<IInterface>(FGestionBase->CommeInterface()));
    FGestionBase->Instancier();
    FConnecte = IPtr<TGestionUtilisateurConnecte>(
        new TGestionUtilisateurConnecte(IPtr<IGestionBaseUtilisateurs>(FGestionBase.get())));
    TSingletonDictionnaireExtensions::AjouterExtension(IGestionUtilisateurConnecte::IID,
                                                       IPtr<IInterface>(FConnecte->CommeInterface()));

    FClient = std::make_unique<TMkClientDonnees>();
    FClient->GestionnaireEvenements = &FEvenements;
    FClient->SurReponseLogin = TTraitementReponseLogin(this, &LoginServeurSimule::ReponseLogin);
    FClient->SurEchecIdentification = TSurEchecIdentification(this, &LoginServeurSimule::Echec);
    for (int32_t identifiant : {1, 8}) {
      IPtr<TInterlocuteurServeurEssaiLSS> interlocuteur(
          new TInterlocuteurServeurEssaiLSS(identifiant, {IPtr<ICommuniquantReseau>(FClient.get())}, 0, &FEvenements));
      if (identifiant == 1) interlocuteur->CreerListe();
      FInterlocuteurs.push_back(interlocuteur);
      FGestionnaire->AjouterInterlocuteur(
          {identifiant}, IPtr<IInterlocuteur>(static_cast<IInterlocuteurServeur*>(interlocuteur.get())));
    }
  }
  void TearDown() override {
    if (FInfosLiveEdu) FInfosLiveEdu->Detacher();
    TSingletonDictionnaireExtensions::SupprimerExtension(IInfosLiveEdu::IID);
    for (auto& interlocuteur : FInterlocuteurs)
      if (interlocuteur->ListeProxies()) interlocuteur->ListeProxies()->Vider();
    if (FGestionBase->GetNetBaseUtilisateurs()) FGestionBase->GetNetBaseUtilisateurs()->SetProxiesClients(nullptr);
    FGestionnaire->Vider();
    FInterlocuteurs.clear();
    FClient.reset();
    FGestionBase->Liberer();
    TSingletonDictionnaireExtensions::SupprimerExtension(IGestionUtilisateurConnecte::IID);
    TSingletonDictionnaireExtensions::SupprimerExtension(IGestionBaseUtilisateurs::IID);
    TSingletonDictionnaireExtensions::SupprimerExtension(IGestionNetBaseUtilisateurs::IID);
    TSingletonDictionnaireExtensions::SupprimerExtension(IGestionnaireInterlocuteurs::IID);
    InstallerHorlogeMinuteries(nullptr);
  }

  // The server with its users base, connected, identified as connection 1,
  // its host record received (profile 7).
  void Connecter() {
    ASSERT_TRUE(FServeur.Demarrer({"--mot-de-passe-spr", "Secret"}));
    TCommunicationTcpClient* tcp = FClient->CommunicationTcp();
    tcp->AdresseServeur = u"127.0.0.1";
    tcp->PortServeur = DepuisUtf8(std::to_string(FServeur.PortTcp));
    FClient->Activer(TMkClientServeur::cTransportTcp);
    ASSERT_TRUE(TraiterMessagesJusqua([&] { return tcp->ConnecteEnTcp(); }, 20s));
    ASSERT_EQ(FServeur.AttendreLigne("CONNEXION tcp"), "CONNEXION tcp 1");
    ASSERT_EQ(FServeur.Commande("identifier"), "OK");
    ASSERT_TRUE(TraiterMessagesJusqua([&] { return tcp->IdentConnexion == 1; }, 20s));
    ASSERT_EQ(FServeur.Commande("envoyerhost"), "OK");
    ASSERT_TRUE(TraiterMessagesJusqua([&] { return FClient->IdentifiantProfil() == 7; }, 20s));
  }
  void Identifier(const char16_t* ALogin, const char16_t* AMotDePasse) {
    const int avant = FReponse.Nombre;
    FClient->Identifier(FClient->IdentConnexion(), GP_ServeurHttp, Login(ALogin), MotDePasse(AMotDePasse), Login(u""),
                        MotDePasse(u""));
    ASSERT_TRUE(TraiterMessagesJusqua([&] { return FReponse.Nombre > avant || !FEchec.empty(); }, 20s));
  }
  uint32_t NumeroUtilisateur(const char16_t* ALogin) {
    return FGestionBase->GetBaseUtilisateurs()->Utilisateurs()->GetNumeroDeLogin(Login(ALogin));
  }
  void ReponseLogin(TObject*, int32_t, uint8_t AGenre, uint32_t AIdentUtilisateur, uint32_t,
                    TypeStatutConnection AStatut, TypeResultatReponseLogin AResultat) {
    ++FReponse.Nombre;
    FReponse.Genre = AGenre;
    FReponse.IdentUtilisateur = AIdentUtilisateur;
    FReponse.Statut = AStatut;
    FReponse.Resultat = AResultat;
  }
  void Echec(TObject*, const Chaine&, const Chaine& ATexte) { FEchec = VersUtf8(ATexte); }

  THorlogeMinuteriesSimulee FHorloge;
  AidesReseau::TJournauxReseauInscrits FJournaux;
  TMulticastEventsManager FEvenements;
  IPtr<TGestionnaireInterlocuteurs> FGestionnaire{new TGestionnaireInterlocuteurs()};
  IPtr<TGestionBaseUtilisateurs> FGestionBase;
  IPtr<TGestionUtilisateurConnecte> FConnecte;
  TServeurSimuleEssai FServeur;
  std::unique_ptr<TMkClientDonnees> FClient;
  std::vector<IPtr<TInterlocuteurServeurEssaiLSS>> FInterlocuteurs;
  IPtr<TInfosLiveEduClient> FInfosLiveEdu;
  TReponseLogin FReponse;
  std::string FEchec;
};

TEST_F(LoginServeurSimule, RecuperationIdentificationAuthentificationLogin) {
  Connecter();
  // The complete retrieval: interlocutor 8, authorisations 2; no profile row
  // comes, the copy keeps its own single profile.
  ASSERT_TRUE(FClient->RecupererBaseUtilisateurs());
  EXPECT_NE(FServeur.AttendreLigne("RECU tcp 1 CM_ENVOYER_OrdreReseau"), "");
  TBaseXiUtilisateurs* base = FGestionBase->GetBaseUtilisateurs();
  ASSERT_NE(base, nullptr);
  EXPECT_NE(NumeroUtilisateur(u"SPR"), 0u);
  EXPECT_NE(NumeroUtilisateur(u"PROF"), 0u);
  EXPECT_EQ(base->ProfilsServeur()->NbArticles(), 1u);
  EXPECT_EQ(base->ProfilsServeur()->GetNumeroDIdent(7), 0u);
  // Not proven yet: nobody is let in.
  uint32_t numero = 0;
  TypeResultatReponseLogin resultat = LoginOk;
  EXPECT_FALSE(FConnecte->VerifierMotDePasse(Login(u"SPR"), MotDePasse(u"Secret"), numero, resultat));
  EXPECT_EQ(resultat, LoginInconnu);
  const uint32_t numeroProf = NumeroUtilisateur(u"PROF");

  Identifier(u"SPR", u"Secret");
  EXPECT_EQ(FEchec, "");
  EXPECT_EQ(FServeur.AttendreLigne("RECU tcp 1 CM_DEMANDER_IDENTIFICATION"),
            "RECU tcp 1 CM_DEMANDER_IDENTIFICATION 73 genre=4");
  EXPECT_EQ(FServeur.AttendreLigne("IDENTIFICATION"), "IDENTIFICATION tcp 1 utilisateur=1 resultat=0 taille=154");
  EXPECT_EQ(FServeur.AttendreLigne("RECU tcp 1 CM_DEMANDER_AUTHENTIFICATION"),
            "RECU tcp 1 CM_DEMANDER_AUTHENTIFICATION 104");
  EXPECT_EQ(FServeur.AttendreLigne("AUTHENTIFICATION"), "AUTHENTIFICATION tcp 1 resultat=0 taille=340 L=168");
  EXPECT_EQ(FServeur.AttendreLigne("CHIFFREMENT"), "CHIFFREMENT tcp 1 mode=2");
  EXPECT_EQ(FServeur.AttendreLigne("LOGIN"), "LOGIN tcp 1 taille=8 profil=7 statut=7 reste=000000");
  EXPECT_EQ(FReponse.Resultat, LoginOk);
  EXPECT_EQ(FReponse.Statut, AutoriseConsult);
  EXPECT_EQ(FReponse.Genre, GU_SuperUtilisateur);

  TypeParametresChiffrement emission, reception;
  FClient->CommunicationTcp()->LireParametresChiffrement(emission, reception);
  EXPECT_EQ(emission.Mode, ModeChiffrementChiffre);
  EXPECT_EQ(reception.Mode, ModeChiffrementChiffre);

  // The refresh merged: the server's profile came, the numbers stayed, the
  // rows this copy had made itself went.
  EXPECT_EQ(base->Utilisateurs()->NbArticles(), 3u);
  EXPECT_NE(base->ProfilsServeur()->GetNumeroDIdent(7), 0u);
  EXPECT_EQ(base->ProfilsServeur()->NbArticles(), 1u);
  EXPECT_EQ(NumeroUtilisateur(u"PROF"), numeroProf);

  EXPECT_EQ(FConnecte->StatutConnexion(), AutoriseConsult);
  EXPECT_EQ(FConnecte->GenreUtilisateur(), GU_SuperUtilisateur);
  EXPECT_EQ(FConnecte->IdentUtilisateur(), FReponse.IdentUtilisateur);
  TypeLoginCrypte login;
  FConnecte->GetLogin(login);
  EXPECT_EQ(login.GetLogin(), u"SPR");
  EXPECT_TRUE(FConnecte->VerifierMotDePasse(Login(u"PROF"), MotDePasse(u"prof"), numero, resultat));
  EXPECT_EQ(resultat, LoginOk);

  // The server asks for the whole sequence again.
  ASSERT_EQ(FServeur.Commande("reconnexion"), "OK");
  const int avant = FReponse.Nombre;
  ASSERT_TRUE(TraiterMessagesJusqua([&] { return FReponse.Nombre > avant; }, 20s));
  EXPECT_EQ(FServeur.AttendreLigne("IDENTIFICATION"), "IDENTIFICATION tcp 1 utilisateur=1 resultat=0 taille=154");
  EXPECT_EQ(FServeur.AttendreLigne("LOGIN"), "LOGIN tcp 1 taille=8 profil=7 statut=7 reste=000000");
  EXPECT_EQ(FReponse.Resultat, LoginOk);

  // After logout, frames are plain again on both sides.
  FClient->Deloguer(0);
  EXPECT_EQ(FServeur.AttendreLigne("FINLOGIN"), "FINLOGIN tcp 1");
  FClient->CommunicationTcp()->LireParametresChiffrement(emission, reception);
  EXPECT_EQ(emission.Mode, ModeChiffrementClair);
  EXPECT_EQ(reception.Mode, ModeChiffrementClair);
  FClient->CommunicationTcp()->DemanderHost(FClient->CommunicationTcp()->InfosPourServeur(0));
  EXPECT_EQ(FServeur.AttendreLigne("RECU tcp 1 CM_DEMANDER_HOST"), "RECU tcp 1 CM_DEMANDER_HOST 0");
  EXPECT_FALSE(FConnecte->VerifierMotDePasse(Login(u"PROF"), MotDePasse(u"prof"), numero, resultat));
}

TEST_F(LoginServeurSimule, MotDePasseIncorrect) {
  Connecter();
  ASSERT_TRUE(FClient->RecupererBaseUtilisateurs());
  // The server cannot send the challenge back under a password the client
  // does not have: a wrong password, the link left, no authentication.
  Identifier(u"SPR", u"Faux");
  EXPECT_EQ(FReponse.Resultat, MotDePasseIncorrect);
  EXPECT_EQ(FEchec, "Le serveur n'a pas prouvé qu'il connaît le mot de passe : la connexion est fermée.");
  EXPECT_EQ(FServeur.AttendreLigne("IDENTIFICATION"), "IDENTIFICATION tcp 1 utilisateur=1 resultat=0 taille=154");
  EXPECT_EQ(FServeur.AttendreLigne("DECONNEXION tcp"), "DECONNEXION tcp 1");
  EXPECT_FALSE(FClient->TcpActif());
}

TEST_F(LoginServeurSimule, LoginInconnuEtLoginRefuse) {
  Connecter();
  ASSERT_TRUE(FClient->RecupererBaseUtilisateurs());
  Identifier(u"PERSONNE", u"x");
  EXPECT_EQ(FReponse.Resultat, LoginInconnu);
  EXPECT_EQ(FServeur.AttendreLigne("IDENTIFICATION"), "IDENTIFICATION tcp 1 utilisateur=0 resultat=4 taille=154");
  TypeParametresChiffrement emission, reception;
  FClient->CommunicationTcp()->LireParametresChiffrement(emission, reception);
  EXPECT_EQ(emission.Mode, ModeChiffrementClair);

  // A refused login result.
  ASSERT_EQ(FServeur.Commande("resultatlogin 8"), "OK");
  Identifier(u"PROF", u"PROF");
  EXPECT_EQ(FReponse.Resultat, ConnexionRefusee);
  EXPECT_EQ(FReponse.Statut, NonAutorise);
  uint32_t numero = 0;
  TypeResultatReponseLogin resultat = LoginOk;
  EXPECT_FALSE(FConnecte->VerifierMotDePasse(Login(u"PROF"), MotDePasse(u"PROF"), numero, resultat));
}

TEST_F(LoginServeurSimule, ReponseDeLoginDUneAutreConnexionLaisseeEtJournalisee) {
  Connecter();
  ASSERT_TRUE(FClient->RecupererBaseUtilisateurs());
  Identifier(u"SPR", u"Secret");
  ASSERT_EQ(FReponse.Resultat, LoginOk);
  const int avant = FReponse.Nombre;
  FJournaux.Journaux->Lignes.clear();
  // A refusal whose header names connection 9: left, and journalled.
  ASSERT_EQ(FServeur.Commande("reponselogin 9 0 8"), "OK");
  const auto journalise = [&] {
    for (const Chaine& ligne : FJournaux.Journaux->Lignes)
      if (VersUtf8(ligne).find("CM_REPONDRE_LOGIN") != std::string::npos) return true;
    return false;
  };
  ASSERT_TRUE(TraiterMessagesJusqua(journalise, 20s));
  EXPECT_EQ(FReponse.Nombre, avant);
  EXPECT_EQ(FReponse.Resultat, LoginOk);
  bool trouve = false;
  for (const Chaine& ligne : FJournaux.Journaux->Lignes)
    trouve = trouve || VersUtf8(ligne).find("Réponse CM_REPONDRE_LOGIN de la connexion 9 laissée : ce poste est la "
                                            "connexion 1.") != std::string::npos;
  EXPECT_TRUE(trouve);
  // The same reply for the link's own connection is taken.
  ASSERT_EQ(FServeur.Commande("reponselogin 1 0 8"), "OK");
  ASSERT_TRUE(TraiterMessagesJusqua([&] { return FReponse.Nombre > avant; }, 20s));
  EXPECT_EQ(FReponse.Resultat, ConnexionRefusee);
}

TEST_F(LoginServeurSimule, OrdresDeModificationDesUtilisateurs) {
  Connecter();
  ASSERT_TRUE(FClient->RecupererBaseUtilisateurs());
  Identifier(u"SPR", u"Secret");
  ASSERT_EQ(FReponse.Resultat, LoginOk);
  std::vector<std::string> notifications;
  struct TEcoute {
    std::vector<std::string>* Lignes;
    void Notifier(uint8_t AGenre, uint32_t AIdent, TObject*) {
      Lignes->push_back(std::to_string(AGenre) + ":" + std::to_string(AIdent));
    }
  } ecoute{&notifications};
  const TNotificationBaseUtilisateurs gestionnaire(&ecoute, &TEcoute::Notifier);
  NotificationsBaseUtilisateurs::Enregistrer(NBU_Utilisateurs, gestionnaire);
  // The listener lives on this stack: it goes on every way out, a failed
  // assertion too.
  struct TDesenregistrement {
    const TNotificationBaseUtilisateurs& Gestionnaire;
    ~TDesenregistrement() { NotificationsBaseUtilisateurs::Desenregistrer(NBU_Utilisateurs, Gestionnaire); }
  } desenregistrement{gestionnaire};

  // A password its users base would cut is refused, nobody created.
  EXPECT_EQ(FServeur.Commande("utilisateur creer LONG Long Abcdef1234567"),
            "ERREUR Le mot de passe ne peut pas être enregistré : 12 caractères au plus, sans caractère nul.");
  ASSERT_EQ(FServeur.Commande("utilisateur creer DURAND Durand pass"), "OK");
  const std::string cree = FServeur.AttendreLigne("UTILISATEUR creer");
  ASSERT_EQ(cree.rfind("UTILISATEUR creer ", 0), 0u) << cree;
  const std::string ident = cree.substr(18);
  ASSERT_TRUE(TraiterMessagesJusqua([&] { return NumeroUtilisateur(u"DURAND") != 0; }, 20s));
  ASSERT_EQ(FServeur.Commande("utilisateur modifier " + ident + " Durand-Martin"), "OK");
  TypeUtilisateur utilisateur;
  ASSERT_TRUE(TraiterMessagesJusqua(
      [&] {
        return FGestionBase->GetBaseUtilisateurs()->Utilisateurs()->TryLireArticle(NumeroUtilisateur(u"DURAND"),
                                                                                   utilisateur) &&
               utilisateur.NomUtilisateur == u"Durand-Martin";
      },
      20s));
  ASSERT_EQ(FServeur.Commande("utilisateur supprimer " + ident), "OK");
  ASSERT_TRUE(TraiterMessagesJusqua([&] { return NumeroUtilisateur(u"DURAND") == 0; }, 20s));
  EXPECT_EQ(notifications, (std::vector<std::string>{"0:" + ident, "1:" + ident, "2:" + ident}));
}

TEST_F(LoginServeurSimule, InfosLiveEduUneFoisParConnexion) {
  Connecter();
  ASSERT_TRUE(FClient->RecupererBaseUtilisateurs());
  Identifier(u"SPR", u"Secret");
  ASSERT_EQ(FReponse.Resultat, LoginOk);
  ServiceGestionProxies::RecupererProxies(
      FInterlocuteurs[0]->ListeProxies(),
      NetInvocateurService::CreerInvocateurListeParDefaut(FInterlocuteurs[0].get(), 0x7FFFFFFF).get());
  FInfosLiveEdu = IPtr<TInfosLiveEduClient>(new TInfosLiveEduClient(&FEvenements, FClient.get()));
  TSingletonDictionnaireExtensions::AjouterExtension(IInfosLiveEdu::IID,
                                                     IPtr<IInterface>(FInfosLiveEdu->CommeInterface()));
  ASSERT_EQ(FServeur.Commande("liveeduservice 1 ecole.fr AB12 SITE"), "OK");
  // A push before the first GetInfos is stored, then replaced by the asking.
  ASSERT_EQ(FServeur.Commande("liveedu 0 pousse.fr CD34 AUTRE"), "OK");
  ASSERT_TRUE(
      TraiterMessagesJusqua([&] { return FInfosLiveEdu->TInfosLiveEdu::GetInfos().NomDomaine == u"pousse.fr"; }, 20s));
  TypeInfosLiveEdu infos = FInfosLiveEdu->GetInfos();
  EXPECT_TRUE(FInfosLiveEdu->Charge());
  EXPECT_TRUE(infos.Actif);
  EXPECT_EQ(infos.NomDomaine, u"ecole.fr");
  EXPECT_EQ(infos.EmpreinteCertificat, u"AB12");
  EXPECT_EQ(infos.CodeSiteID, u"SITE");
  // Later pushes are kept without asking again.
  ASSERT_EQ(FServeur.Commande("liveedu 1 nouveau.fr EF56 NOUVEAU"), "OK");
  ASSERT_TRUE(TraiterMessagesJusqua([&] { return FInfosLiveEdu->GetInfos().NomDomaine == u"nouveau.fr"; }, 20s));
  // The connection closes: the record is emptied.
  ASSERT_EQ(FServeur.Commande("fermer"), "OK");
  ASSERT_TRUE(TraiterMessagesJusqua([&] { return !FInfosLiveEdu->Charge(); }, 20s));
  EXPECT_EQ(FInfosLiveEdu->TInfosLiveEdu::GetInfos().NomDomaine, u"");
}

TEST_F(LoginServeurSimule, ModeExclusif) {
  Connecter();
  TTraceSimple::Activer(cNomTraceDebugME, 1);
  const Chaine fichier = TTraceSimple::GetNomFichier(cNomTraceDebugME);
  ASSERT_EQ(FServeur.Commande("modeexclusif 3 1 1 1 5"), "OK");
  ASSERT_TRUE(TraiterMessagesJusqua([&] { return FClient->CommunicationTcp()->ModeExclusifClient(); }, 20s));
  EXPECT_FALSE(FClient->HorsModeExclusif());
  std::ifstream lecture(CheminNatif(fichier));
  std::stringstream contenu;
  contenu << lecture.rdbuf();
  EXPECT_NE(contenu.str().find("Changement de mode exclusif : ME = VRAI, GenreProcess = Client, IdentDemandeur = 5, "
                               "Validation = VRAI, Action = Changement de connexion"),
            std::string::npos)
      << contenu.str();
  TTraceSimple::Desactiver(cNomTraceDebugME);

  // The release waits for the server's answer.
  bool reponse = false;
  struct TEcoute {
    bool* Reponse;
    void Recue(TObject*, bool AReponse) { *Reponse = AReponse; }
  } ecoute{&reponse};
  FClient->SurReponseLiberationModeExclusif = TSurReponseModeExclusif(&ecoute, &TEcoute::Recue);
  FClient->LibererModeExclusif(true, 0, true);
  EXPECT_TRUE(reponse);
  EXPECT_EQ(FServeur.AttendreLigne("LIBERATION"), "LIBERATION tcp 1 valider=1 action=0");
}

}  // namespace LoginServeurSimuleTest
