// Interlocutors: the proxy lists by network identifier, the connection
// state they report, the closed-link refusal of their sendings, the
// destination of the main server's and of a client's, the main server's
// connection identifier following the client-communication events, and the
// manager's helpers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/DeclarationsFondation.h"
#include "foundation/DictionnaireExtensions.h"
#include "link/Interlocuteur.h"
#include "link/InvocationService.h"
#include "platform/Exceptions.h"

namespace InterlocuteurTest {

// A communication component whose state the test sets; it records the
// sendings.
class TCommuniquantEssai : public TObjetInterfacable, public ICommuniquantReseau {
 public:
  TCommuniquantEssai() : TObjetInterfacable(true) {}
  void EnvoyerOrdreReseauSynchrone(uint8_t AProtocole, const TypeInfosEchange& ADestination, TOrdreReseau*,
                                   int32_t AAutorisationsSpeciales, IPtr<IResultat>&) override {
    Envois.push_back("synchrone " + std::to_string(AProtocole) + " " + std::to_string(ADestination.IdentConnexion) +
                     "/" + std::to_string(ADestination.Genre) + " " + std::to_string(AAutorisationsSpeciales));
  }
  void EnvoyerOrdreReseauAsynchrone(uint8_t AProtocole, const TypeInfosEchange& ADestination, TOrdreReseau*,
                                    int32_t AAutorisationsSpeciales, IPtr<IResultat>&) override {
    Envois.push_back("asynchrone " + std::to_string(AProtocole) + " " + std::to_string(ADestination.IdentConnexion) +
                     "/" + std::to_string(ADestination.Genre) + " " + std::to_string(AAutorisationsSpeciales));
  }
  bool UdpActif() override { return Udp; }
  bool TcpActif() override { return Tcp; }
  bool ModeExclusifClient() override { return Exclusif; }

  bool Udp = false;
  bool Tcp = false;
  bool Exclusif = false;
  std::vector<std::string> Envois;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TCommuniquantEssai, ICommuniquantReseau>(this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }
};

class TCommandeInterlocuteurEssai : public TCommandeReseau {
  MK_SERIALIZABLE(TCommandeInterlocuteurEssai, TCommandeReseau);

 public:
  using TCommandeReseau::TCommandeReseau;
};

MK_DEFINIR_SERIALIZABLE(TCommandeInterlocuteurEssai, TCommandeReseau)

class Interlocuteur : public ::testing::Test {
 protected:
  void SetUp() override {
    DeclarerFondation();
    DeclarerOrdresReseau();
    TCommandeInterlocuteurEssai::GetMetaInfoClasse();
  }
  IPtr<TCommuniquantEssai> FCommuniquant{new TCommuniquantEssai()};
  TMulticastEventsManager FEvenements;
};

TEST_F(Interlocuteur, ListesProxiesParIdentifiantReseau) {
  const IPtr<TInterlocuteurClientUnique> interlocuteur(new TInterlocuteurClientUnique(4, FCommuniquant.get(), 1, 0));
  // The null GUID gives the own list, nil while there is none.
  EXPECT_EQ(interlocuteur->ListeProxiesParIdentifiant(TGUID{}), nullptr);
  const TGUID identifiant = "{0B3F6A2C-9D1E-4F5A-8B7C-6D5E4F3A2B1C}"_guid;
  try {
    interlocuteur->ListeProxiesParIdentifiant(identifiant);
    FAIL() << "pas d'exception";
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), u"Liste proxies non recensée {0B3F6A2C-9D1E-4F5A-8B7C-6D5E4F3A2B1C}");
  }
  TListeProxiesServicesInvocables liste;
  liste.SetIdentifiantReseau(identifiant);
  interlocuteur->AjouterListeProxies(&liste);
  interlocuteur->AjouterListeProxies(nullptr);
  EXPECT_EQ(interlocuteur->ListeProxiesParIdentifiant(identifiant), &liste);
  TListeProxiesServicesInvocables doublon;
  doublon.SetIdentifiantReseau(identifiant);
  EXPECT_THROW(interlocuteur->AjouterListeProxies(&doublon), EListError);
  interlocuteur->RetirerListeProxies(nullptr);
  interlocuteur->RetirerListeProxies(&liste);
  EXPECT_THROW(interlocuteur->ListeProxiesParIdentifiant(identifiant), Exception);
}

TEST_F(Interlocuteur, EtatDeConnexionSelonLeTransport) {
  const IPtr<TInterlocuteurClientUnique> udp(new TInterlocuteurClientUnique(2, FCommuniquant.get(), 0, 0));
  const IPtr<TInterlocuteurClientUnique> tcp(new TInterlocuteurClientUnique(2, FCommuniquant.get(), 1, 0));
  const IPtr<TInterlocuteurClientUnique> autre(new TInterlocuteurClientUnique(2, FCommuniquant.get(), 5, 0));
  const IPtr<TInterlocuteurClientUnique> sans(new TInterlocuteurClientUnique(2, nullptr, 1, 0));
  FCommuniquant->Udp = true;
  EXPECT_TRUE(udp->EstConnecte());
  EXPECT_FALSE(tcp->EstConnecte());
  EXPECT_FALSE(autre->EstConnecte());
  EXPECT_FALSE(sans->EstConnecte());
  // The UDP side is up, but a sending checks the TCP side.
  TCommandeInterlocuteurEssai commande(udp.get());
  IPtr<IResultat> resultat;
  commande.Envoyer(TComportementSynchrone::Classe(), 0, resultat);
  ASSERT_TRUE(resultat);
  EXPECT_EQ(resultat->GetMessage(), u"Tentative d'envoi sur connexion close");
  commande.Envoyer(TComportementAsynchrone::Classe(), 0, resultat);
  ASSERT_TRUE(resultat);
  EXPECT_EQ(resultat->GetMessage(), u"Tentative d'envoi sur connexion close");
  EXPECT_TRUE(FCommuniquant->Envois.empty());
  FCommuniquant->Exclusif = true;
  EXPECT_TRUE(tcp->ModeExclusif());
  EXPECT_FALSE(sans->ModeExclusif());
}

TEST_F(Interlocuteur, ClientUniqueEnvoieASaConnexion) {
  const IPtr<TInterlocuteurClientUnique> client(new TInterlocuteurClientUnique(8, FCommuniquant.get(), 1, 33));
  EXPECT_EQ(client->ComportementParDefaut(), TComportementAsynchrone::Classe());
  FCommuniquant->Tcp = true;
  TCommandeInterlocuteurEssai commande(client.get());
  IPtr<IResultat> resultat;
  commande.Envoyer(nullptr, 6, resultat);
  EXPECT_FALSE(resultat);
  // Transport 1, connection 33, GE_Unique (2), the special authorisations.
  EXPECT_EQ(FCommuniquant->Envois, (std::vector<std::string>{"asynchrone 1 33/2 6"}));
}

TEST_F(Interlocuteur, ServeurSuitLesEvenementsDeCommunication) {
  const IPtr<TCommuniquantEssai> autre(new TCommuniquantEssai());
  const IPtr<TInterlocuteurServeur> serveur(
      new TInterlocuteurServeur(1, {IPtr<ICommuniquantReseau>(FCommuniquant.get())}, 0, &FEvenements));
  EXPECT_EQ(serveur->ComportementParDefaut(), TComportementSynchrone::Classe());
  EXPECT_EQ(serveur->Transport(), 1);
  const TEvenementCommunicationClient& publier = FEvenements.Event<TEvenementCommunicationClient>().Invoke();
  auto* composant = dynamic_cast<TObject*>(static_cast<ICommuniquantReseau*>(FCommuniquant.get()));
  auto* composantAutre = dynamic_cast<TObject*>(static_cast<ICommuniquantReseau*>(autre.get()));
  publier(composant, 1, 0, 17);
  EXPECT_EQ(serveur->IdentConnexion(), 17);
  // A kind-1 event whose first number is not 0 is about another connection.
  publier(composant, 1, 5, 18);
  EXPECT_EQ(serveur->IdentConnexion(), 17);
  // Another component's closing leaves it as it is.
  publier(composantAutre, 2, 0, 0);
  EXPECT_EQ(serveur->IdentConnexion(), 17);
  // Sent to its connection, only while a component's TCP side is up.
  TCommandeInterlocuteurEssai commande(serveur.get());
  IPtr<IResultat> resultat;
  commande.Envoyer(nullptr, 0, resultat);
  EXPECT_EQ(resultat->GetMessage(), u"Tentative d'envoi sur connexion close");
  FCommuniquant->Tcp = true;
  commande.Envoyer(nullptr, 3, resultat);
  EXPECT_EQ(FCommuniquant->Envois, (std::vector<std::string>{"synchrone 1 17/2 3"}));
  publier(composant, 2, 0, 0);
  EXPECT_EQ(serveur->IdentConnexion(), 0);
  EXPECT_EQ(serveur->ListeProxies(), nullptr);
}

// The own list is fetched from the main server at the first call while a
// component is active; a fetch that fails (here: no reply bytes) leaves no
// list, and the next call tries again, with the interlocutor's special
// authorisations.
TEST_F(Interlocuteur, ServeurRecupereSaListePropreALaDemande) {
  const IPtr<TInterlocuteurServeur> serveur(
      new TInterlocuteurServeur(1, {IPtr<ICommuniquantReseau>(FCommuniquant.get())}, 4, &FEvenements));
  DeclarerInvocationServices();
  EXPECT_EQ(serveur->ListeProxies(), nullptr);
  EXPECT_TRUE(FCommuniquant->Envois.empty());
  FCommuniquant->Tcp = true;
  EXPECT_EQ(serveur->ListeProxies(), nullptr);
  EXPECT_EQ(serveur->ListeProxies(), nullptr);
  EXPECT_EQ(FCommuniquant->Envois, (std::vector<std::string>{"synchrone 1 0/2 4", "synchrone 1 0/2 4"}));
  EXPECT_EQ(serveur->ListeProxiesParIdentifiant(TGUID{}), nullptr);
}

TEST_F(Interlocuteur, ListeProxiesInterlocuteurSansInterlocuteur) {
  const IPtr<TGestionnaireInterlocuteurs> gestionnaire(new TGestionnaireInterlocuteurs());
  TSingletonDictionnaireExtensions::AjouterExtension(IGestionnaireInterlocuteurs::IID,
                                                     IPtr<IInterface>(gestionnaire->CommeInterface()));
  gestionnaire->AjouterInterlocuteur({1}, IPtr<IInterlocuteur>(new TInterlocuteurClientUnique(1, nullptr, 1, 0)));
  EXPECT_EQ(I_GestionnaireInterlocuteurs::GestionnaireInterlocuteurs().get(),
            static_cast<IGestionnaireInterlocuteurs*>(gestionnaire.get()));
  EXPECT_EQ(I_GestionnaireInterlocuteurs::ListeProxiesInterlocuteur(1), nullptr);
  EXPECT_EQ(I_GestionnaireInterlocuteurs::ListeProxiesInterlocuteur(9), nullptr);
  TSingletonDictionnaireExtensions::SupprimerExtension(IGestionnaireInterlocuteurs::IID);
  EXPECT_EQ(I_GestionnaireInterlocuteurs::ListeProxiesInterlocuteur(1), nullptr);
}

}  // namespace InterlocuteurTest
