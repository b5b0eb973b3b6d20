// The messages to read against the simulated main server: the messages of
// two interlocutors in one warning, the interlocutors without the service,
// a failed call, the message for the connected user shown or forwarded, the
// message for the users table's current user; and the list's own form.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "foundation/BinaryFormatter.h"
#include "foundation/FormatsSerialisation.h"
#include "link/GestionBaseUtilisateurs.h"
#include "link/GestionMessageALireClient.h"
#include "link/GestionUtilisateurConnecte.h"
#include "link/InstanciateursBaseUTI.h"
#include "link/InvocationService.h"
#include "link/MkClientServeur.h"
#include "link/tests/ConnexionServeurSimule.h"
#include "platform/Flux.h"
#include "platform/Texte.h"
#include "shell/I_JournalEvenements.h"
#include "shell/RessourcesShell.h"
#include "tables/users/BaseXiUtilisateurs.h"
#include "tables/users/TableUTI_Utilisateur.h"

namespace GestionMessageALireClientTest {

using ConnexionServeurSimule::TConnexionServeurSimule;
using ConnexionServeurSimule::TInterlocuteurServeurSimule;

class GestionMessageALireClient : public ::testing::Test {
 protected:
  void SetUp() override {
    FConnexion.Connecter(nullptr);
    if (HasFatalFailure()) return;
    FConnexion.RecupererListePropre();
    // The users base's interlocutor, with its own list too.
    FUtilisateurs = IPtr<TInterlocuteurServeurSimule>(new TInterlocuteurServeurSimule(
        8, {IPtr<ICommuniquantReseau>(FConnexion.Client.get())}, 0, &FConnexion.Evenements));
    FUtilisateurs->CreerListe();
    FConnexion.Gestionnaire->AjouterInterlocuteur(
        {8}, IPtr<IInterlocuteur>(static_cast<IInterlocuteurServeur*>(FUtilisateurs.get())));
    ServiceGestionProxies::RecupererProxies(
        FUtilisateurs->ListeProxies(),
        NetInvocateurService::CreerInvocateurListeParDefaut(FUtilisateurs.get(), TypesClientTous).get());
    // An interlocutor whose list offers nothing.
    FVide = IPtr<TInterlocuteurServeurSimule>(new TInterlocuteurServeurSimule(
        4, {IPtr<ICommuniquantReseau>(FConnexion.Client.get())}, 0, &FConnexion.Evenements));
    FVide->CreerListe();
    FConnexion.Gestionnaire->AjouterInterlocuteur(
        {4}, IPtr<IInterlocuteur>(static_cast<IInterlocuteurServeur*>(FVide.get())));

    FGestionBase = IPtr<TGestionBaseUtilisateurs>(new TGestionBaseUtilisateurs(
        IPtr<IInstanciateurBase>(static_cast<IInstanciateurBase*>(new TInstanciateurBaseUTIVLMClient(2))), Chaine()));
    FGestionBase->Instancier();
    FConnecte = IPtr<TGestionUtilisateurConnecte>(
        new TGestionUtilisateurConnecte(IPtr<IGestionBaseUtilisateurs>(FGestionBase.get())));
    // A standard user: its resource is its extended ident.
    FConnecte->EnregistrerLogin(AutoriseConsult, GU_Standard, 11, 22);
    FGestion = IPtr<TGestionMessageALireClient>(new TGestionMessageALireClient(
        IPtr<IGestionUtilisateurConnecte>(FConnecte.get()), IPtr<IGestionBaseUtilisateurs>(FGestionBase.get())));
  }
  void TearDown() override {
    for (auto* interlocuteur : {FUtilisateurs.get(), FVide.get()})
      if (interlocuteur != nullptr && interlocuteur->ListeProxies()) interlocuteur->ListeProxies()->Vider();
    FUtilisateurs.reset();
    FVide.reset();
    FGestion.reset();
    FConnecte.reset();
    if (FGestionBase) FGestionBase->Liberer();
  }
  std::vector<Chaine>& Lignes() { return FConnexion.Journaux.Journaux->Lignes; }
  static Chaine Ligne(const Chaine& ATitre, const Chaine& ATexte) {
    return LoadResString(ConstJournalEvenements_RS_IdDivers) + u"|" +
           LoadResString(I_JournalEvenements_RS_PrioriteWarning) + u"|" + ATitre + u"|" + ATexte;
  }

  TConnexionServeurSimule FConnexion;
  IPtr<TInterlocuteurServeurSimule> FUtilisateurs;
  IPtr<TInterlocuteurServeurSimule> FVide;
  IPtr<TGestionBaseUtilisateurs> FGestionBase;
  IPtr<TGestionUtilisateurConnecte> FConnecte;
  IPtr<TGestionMessageALireClient> FGestion;
};

TEST_F(GestionMessageALireClient, DeuxInterlocuteursUnAvertissement) {
  auto& serveur = FConnexion.Serveur;
  ASSERT_EQ(serveur.Commande("messagealire 8 TMessageAvertissementSMS SMS|Crédit SMS faible"), "OK");
  ASSERT_EQ(serveur.Commande("messagealire 1 TMessageEchecSauvegarde Sauvegarde|La sauvegarde a échoué"), "OK");
  ASSERT_EQ(serveur.Commande("messagealire 1 TMessageEchecArchivage Archivage|Archivage en retard"), "OK");
  const size_t avant = Lignes().size();
  FGestion->RecupererMessages({4, 2, 1, 8}, 5, 6);
  EXPECT_EQ(serveur.AttendreLigne("MESSAGES 1"), "MESSAGES 1 genre=4 ident=22 valeurs=5,6");
  EXPECT_EQ(serveur.AttendreLigne("MESSAGES 8"), "MESSAGES 8 genre=4 ident=22 valeurs=5,6");
  ASSERT_EQ(Lignes().size(), avant + 1);
  EXPECT_EQ(VersUtf8(Lignes().back()),
            VersUtf8(Ligne(u"Avertissements",
                           u"- Sauvegarde\r\nLa sauvegarde a échoué\r\n- Archivage\r\nArchivage en retard"
                           u"\r\n- SMS\r\nCrédit SMS faible")));
  // A server whose call fails keeps its messages: the others are shown.
  ASSERT_EQ(serveur.Commande("messagesalire 1 erreur"), "OK");
  FGestion->RecupererMessages({1, 8}, 0, 0);
  EXPECT_EQ(serveur.AttendreLigne("MESSAGES 8"), "MESSAGES 8 genre=4 ident=22 valeurs=0,0");
  ASSERT_EQ(Lignes().size(), avant + 2);
  EXPECT_EQ(VersUtf8(Lignes().back()), VersUtf8(Ligne(u"Avertissements", u"- SMS\r\nCrédit SMS faible")));
}

TEST_F(GestionMessageALireClient, RienAMontrer) {
  auto& serveur = FConnexion.Serveur;
  const size_t avant = Lignes().size();
  FGestion->RecupererMessages({}, 0, 0);
  // Interlocutors without the service are not asked.
  FGestion->RecupererMessages({4, 2}, 0, 0);
  // Asked, but nothing waits.
  FGestion->RecupererMessages({1, 8}, 0, 0);
  EXPECT_EQ(serveur.AttendreLigne("MESSAGES"), "MESSAGES 1 genre=4 ident=22 valeurs=0,0");
  EXPECT_EQ(Lignes().size(), avant);
}

TEST_F(GestionMessageALireClient, MessagePourLUtilisateurConnecte) {
  auto& serveur = FConnexion.Serveur;
  const IPtr<IResultat> message(
      new TMessageMiseAJourClientSpecifique(u"Mise à jour", u"Une version plus récente existe"));
  const size_t avant = Lignes().size();
  FGestion->TraiterMessage(1, u"APPLICATIF", GU_Standard, 22, message, 0);
  ASSERT_EQ(Lignes().size(), avant + 1);
  EXPECT_EQ(Lignes().back(), Ligne(u"Mise à jour", u"Une version plus récente existe"));
  // Option bit 0: forwarded all the same.
  FGestion->TraiterMessage(1, u"APPLICATIF", GU_Standard, 22, message, 1);
  EXPECT_EQ(serveur.AttendreLigne("MESSAGE "),
            "MESSAGE 1 categorie=APPLICATIF genre=4 ident=22 classe=TMessageMiseAJourClientSpecifique "
            "titre=Mise à jour texte=Une version plus récente existe");
  // Another recipient (the same ident, another kind): forwarded.
  FGestion->TraiterMessage(8, u"APPLICATIF", GU_SuperUtilisateur, 22, message, 0);
  EXPECT_EQ(serveur.AttendreLigne("MESSAGE "),
            "MESSAGE 8 categorie=APPLICATIF genre=0 ident=22 classe=TMessageMiseAJourClientSpecifique "
            "titre=Mise à jour texte=Une version plus récente existe");
  EXPECT_EQ(Lignes().size(), avant + 1);
  // No service there: the getter's error reaches the caller.
  EXPECT_ANY_THROW(FGestion->TraiterMessage(4, u"APPLICATIF", GU_SuperUtilisateur, 1, message, 0));
}

TEST_F(GestionMessageALireClient, UtilisateurCourant) {
  auto& serveur = FConnexion.Serveur;
  const IPtr<IResultat> message(new TMessageEchecArchivage(u"Archivage", u"Échec"));
  const size_t avant = Lignes().size();
  FGestion->TraiterMessageUtilisateurCourant(1, u"APPLICATIF", message, 1);
  EXPECT_EQ(Lignes().size(), avant);
  TXiUtilisateur* table = FGestionBase->GetBaseUtilisateurs()->Utilisateurs();
  TypeUtilisateur utilisateur;
  table->InitialiserArticle(utilisateur);
  utilisateur.Ident = 42;
  table->GestionCourant()->Contenu = utilisateur;
  const uint32_t numero = table->GestionCourant()->CreerEtAcceder();
  ASSERT_NE(numero, 0u);
  ASSERT_TRUE(table->TryLireArticle(numero, utilisateur));
  ASSERT_NE(utilisateur.Ident, 0u);
  FGestion->TraiterMessageUtilisateurCourant(1, u"APPLICATIF", message, 1);
  EXPECT_EQ(serveur.AttendreLigne("MESSAGE "),
            "MESSAGE 1 categorie=APPLICATIF genre=0 ident=" + std::to_string(utilisateur.Ident) +
                " classe=TMessageEchecArchivage titre=Archivage texte=Échec");
}

TEST(ListeMessagesParDestinataire, AllerRetour) {
  DeclarerMessagesALire();
  TListeMessagesParDestinataire liste;
  liste.Messages.push_back(IPtr<IResultat>(new TMessageEchecSauvegarde(u"T1", u"M1")));
  liste.Messages.push_back(IPtr<IResultat>(new TMessageAvertissementSMS(u"", u"M2")));
  TMemoryStream flux;
  {
    TBinaryFormatter formatter(nullptr, true, &flux, false, nullptr);
    formatter.WriteObject(static_cast<TObject*>(&liste), TFSComplet::Classe());
  }
  flux.Seek(0, TSeekOrigin::soBeginning);
  TBinaryFormatter lecteur(nullptr, true, &flux, false, nullptr);
  std::unique_ptr<TObject> lu(lecteur.ReadObject(TFSComplet::Classe()));
  auto* relue = dynamic_cast<TListeMessagesParDestinataire*>(lu.get());
  ASSERT_NE(relue, nullptr);
  ASSERT_EQ(relue->Messages.size(), 2u);
  EXPECT_EQ(VersUtf8(TGestionMessageALireClient::TexteAvertissement([&] {
              IPtr<IResultat> tout(new TResultat());
              for (const IPtr<IResultat>& m : relue->Messages) tout->AjouterResultat(m);
              return tout;
            }())),
            "- T1\r\nM1\r\n- \r\nM2");
  EXPECT_NE(dynamic_cast<TMessageAvertissementSMS*>(relue->Messages[1].get()), nullptr);
}

}  // namespace GestionMessageALireClientTest
