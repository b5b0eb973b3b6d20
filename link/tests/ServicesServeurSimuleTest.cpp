// Remote services against the simulated main server over the loop-back
// address: its own list offered to every kind of client, the identifier of
// its list for client bases, that list for school and users-base clients;
// calls of its table services that change its base by ident (row numbers
// differ between the two sides) and whose changes come back before the
// reply; a call made in simulation, rolled back there; a scripted refusal
// arriving as the insufficient-rights result; a service it does not have;
// this program's connection identifier.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>

#include "base/tests/BaseXiTrvEssai.h"
#include "datacore/I_BaseTrans.h"
#include "foundation/ExceptionResultat.h"
#include "link/InvocationService.h"
#include "link/MkClientServeur.h"
#include "link/ProxiesBaseCliente.h"
#include "link/ProxyServiceInvocable.h"
#include "link/ResultatsServices.h"
#include "link/tests/ConnexionServeurSimule.h"
#include "platform/BoucleMessages.h"
#include "platform/DateHeure.h"
#include "platform/Exceptions.h"
#include "services/interfaces/ServiceCP_SMSEnvoye.h"
#include "services/interfaces/ServiceTrv_JourFerie.h"
#include "services/interfaces/ServiceTrv_Responsable.h"
#include "services/interfaces/ServiceVlm_SaisieClientLeger.h"
#include "services/interfaces/Service_MessagesALire.h"
#include "storage/bases/NetBaseClientServeurVLM.h"
#include "tables/people/TableTrv_Responsable.h"
#include "tables/timetable/TableTrv_JourFerie.h"
#include "tools/ServeurPrincipalSimule/ServicesSimules.h"

namespace ServicesServeurSimuleTest {

using namespace std::chrono_literals;
using ConnexionServeurSimule::TConnexionServeurSimule;

class ServicesServeurSimule : public ::testing::Test {
 protected:
  void SetUp() override {
    FBaseXi = NouvelleBaseXiTrvEssai();
    FNetBase = std::make_unique<TNetBaseClientServeurVLM>(0, nullptr, nullptr, nullptr, nullptr, 0, FBaseXi.get());
    FConnexion.Connecter(ConnexionServeurSimule::PreparerBaseCliente(FNetBase.get()));
  }
  void TearDown() override {
    FListe.reset();
    FConnexion.Interlocuteur->SetContexteSerialisation(nullptr);
  }
  // The client list of the school base, the server's own list fetched first.
  TProxiesServicesDistantsClientVLM& Liste() {
    if (!FListe) {
      FConnexion.RecupererListePropre();
      FListe = std::make_unique<TProxiesServicesDistantsClientVLM>(FConnexion.Interlocuteur.get(), FBaseXi.get(),
                                                                   FNetBase.get());
    }
    return *FListe;
  }
  IPtr<IServiceJourFerie> Jours() {
    IPtr<IServiceJourFerie> jours;
    ServiceTrv_JourFerie::ServiceJourFerie(&Liste(), jours);
    return jours;
  }
  uint32_t NumeroJour(uint32_t AIdent) { return FBaseXi->XiJourFerie()->GetNumeroDIdent(AIdent); }
  std::string Serveur(const std::string& ACommande) { return FConnexion.Serveur.Commande(ACommande); }
  std::string Ligne(const std::string& APrefixe) { return FConnexion.Serveur.AttendreLigne(APrefixe); }

  TConnexionServeurSimule FConnexion;
  std::unique_ptr<TBaseXiTrvEssai> FBaseXi;
  std::unique_ptr<TNetBaseClientServeurVLM> FNetBase;
  std::unique_ptr<TProxiesServicesDistantsClientVLM> FListe;
};

TEST_F(ServicesServeurSimule, ListePropreEtListeDesBasesClientes) {
  FConnexion.RecupererListePropre();
  TListeProxiesServicesInvocables* propre = FConnexion.Interlocuteur->ListeProxies();
  // Its list management, its list for client bases and the messages to read.
  EXPECT_EQ(propre->Count(), 3);
  EXPECT_TRUE(propre->ProxyRecense(IServiceGestionProxies::IID));
  EXPECT_TRUE(propre->ProxyRecense(cGuidServiceListeBasesClientes));
  EXPECT_TRUE(propre->ProxyRecense(IServiceMessagesALire::IID));
  EXPECT_NE(Ligne("RECU tcp 1 CM_ENVOYER_OrdreReseau"), "");

  for (int32_t type : {8, 16}) {
    std::unique_ptr<TProxiesBaseCliente> liste;
    if (type == 8)
      liste = std::make_unique<TProxiesServicesDistantsClientVLM>(FConnexion.Interlocuteur.get(), FBaseXi.get(),
                                                                  FNetBase.get());
    else
      liste = std::make_unique<TProxiesServicesDistantsClientUTI>(FConnexion.Interlocuteur.get());
    // The holidays and the guardians are the program's own services,
    // offered to the school clients alone (mask 10); the server's own
    // service of the web client's inputs reaches both kinds.
    EXPECT_EQ(liste->ProxyRecense(IServiceJourFerie::IID), type == 8) << type;
    EXPECT_EQ(liste->ProxyRecense(IServiceResponsable::IID), type == 8) << type;
    EXPECT_TRUE(liste->ProxyRecense(IServiceSaisieClientLeger::IID)) << type;
    EXPECT_EQ(liste->Invocateur()->GetTypesClient(), type);
  }
}

TEST_F(ServicesServeurSimule, SuppressionParIdentEtSonChangementRevenu) {
  // Ident 1 is number 1 here and number 3 there.
  ASSERT_EQ(NumeroJour(1), 1u);
  Jours()->Supprimer(NumeroJour(1));
  // The change was applied here before the call returned.
  EXPECT_EQ(NumeroJour(1), 0u);
  EXPECT_EQ(BaseServeurSimule::LignesJoursFeries(*FBaseXi), "2:Noel 3:Hiver");
  EXPECT_EQ(Ligne("SERVICE"), "SERVICE IServiceJourFerie.Supprimer 1");
  EXPECT_EQ(Ligne("NOTIFICATION"), "NOTIFICATION MA:JOURFERIE:2:1");
  ASSERT_EQ(Serveur("lignes JOURFERIE"), "OK");
  EXPECT_EQ(Ligne("LIGNES"), "LIGNES JOURFERIE 2:Noel 3:Hiver");

  // An array, each number by its ident; no error result.
  EXPECT_FALSE(Jours()->SupprimerTableau({NumeroJour(3), NumeroJour(2)}, OOT_ContinuerSiErreur));
  EXPECT_EQ(Ligne("SERVICE"), "SERVICE IServiceJourFerie.SupprimerTableau 3 2");
  EXPECT_EQ(Ligne("NOTIFICATION"), "NOTIFICATION MA:JOURFERIE:2:3 MA:JOURFERIE:2:2");
  EXPECT_EQ(BaseServeurSimule::LignesJoursFeries(*FBaseXi), "");
}

TEST_F(ServicesServeurSimule, CreationEtModificationRevenuesAvantLaReponse) {
  // Ident 1 deleted: its number is free on both sides, 1 here and 3 there,
  // and the new row takes it.
  Jours()->Supprimer(NumeroJour(1));
  uint32_t numero = 0;
  Jours()->Creer(EncodeDate(2026, 4, 11), EncodeDate(2026, 4, 26), false, numero);
  // The row the server created (ident 4) is here already: the number that
  // came back is its number on this side.
  ASSERT_NE(numero, 0u);
  EXPECT_EQ(numero, NumeroJour(4));
  EXPECT_EQ(Ligne("NOTIFICATION MA:JOURFERIE:0"), "NOTIFICATION MA:JOURFERIE:0:4");
  Jours()->ModifierLibelle(numero, u"Printemps");
  EXPECT_EQ(Ligne("NOTIFICATION"), "NOTIFICATION MA:JOURFERIE:1:4");
  TypeJourFerie jour;
  FBaseXi->XiJourFerie()->LireArticle(numero, jour);
  EXPECT_EQ(jour.Libelle, u"Printemps");
  EXPECT_EQ(jour.DateDebut, EncodeDate(2026, 4, 11));
  ASSERT_EQ(Serveur("lignes JOURFERIE"), "OK");
  EXPECT_EQ(Ligne("LIGNES"), "LIGNES JOURFERIE 2:Noel 3:Hiver 4:Printemps");
}

TEST_F(ServicesServeurSimule, AppelEnSimulationAnnuleLaBas) {
  IPtr<IServiceJourFerie> jours = Jours();
  IPtr<ITransactionBase> simulation;
  FBaseXi->DebuterTransaction(true, simulation);
  jours->Supprimer(NumeroJour(2));
  EXPECT_EQ(Ligne("SERVICE"), "SERVICE IServiceJourFerie.Supprimer 2");
  simulation->Annuler();
  // Rolled back there: no change came back, the row is still there.
  ASSERT_EQ(Serveur("lignes JOURFERIE"), "OK");
  EXPECT_EQ(Ligne("LIGNES"), "LIGNES JOURFERIE 1:Toussaint 2:Noel 3:Hiver");
  EXPECT_EQ(BaseServeurSimule::LignesJoursFeries(*FBaseXi), "1:Toussaint 2:Noel 3:Hiver");

  // Outside the simulation the same call goes through.
  jours->Supprimer(NumeroJour(2));
  EXPECT_EQ(Ligne("NOTIFICATION"), "NOTIFICATION MA:JOURFERIE:2:2");
}

TEST_F(ServicesServeurSimule, RefusEtServiceAbsent) {
  IPtr<IServiceJourFerie> jours = Jours();
  ASSERT_EQ(Serveur("refuser 1"), "OK");
  try {
    jours->Supprimer(NumeroJour(1));
    ADD_FAILURE() << "refus attendu";
  } catch (EResultat& e) {
    const IPtr<IResultat> resultat = e.GetResultat();
    ASSERT_TRUE(resultat);
    EXPECT_TRUE(Supports<IResultatDroitsInsuffisant>(resultat.get()));
    EXPECT_TRUE(resultat->EstErreur());
  }
  EXPECT_EQ(Ligne("ERREUR ordre"), "ERREUR ordre Droits insuffisants");
  ASSERT_EQ(Serveur("refuser 0"), "OK");
  EXPECT_EQ(NumeroJour(1), 1u);

  // A service the server does not offer: the common interface of the SMS
  // sent, the program registering the school's alone.
  IPtr<TProxyAutoServiceInvocable> sms(new TProxyAutoServiceInvocable(DescriptionServiceSMSEnvoyeCP));
  sms->SetInvocateur(Liste().Invocateur().get());
  try {
    InterfaceComme<IServiceSMSEnvoyeCP>(static_cast<IProxyServiceInvocable*>(sms.get()))
        ->SupprimerTableau({1}, OOT_ContinuerSiErreur);
    ADD_FAILURE() << "refus attendu";
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), u"Service non recensé {614FE79B-4A86-4EFB-B57A-1ECC3D7B26A8}");
  }
}

TEST_F(ServicesServeurSimule, IdentifiantDeConnexion) {
  EXPECT_EQ(OrdreIdentifiantConnexion::DemanderIdentifiantConnexion(FConnexion.Interlocuteur.get()), 1u);
}

// Without a list made by hand, the interlocutor fetches the server's own
// list at its first call, keeps it, and lets it go when the connection
// closes.
TEST_F(ServicesServeurSimule, ListePropreRecupereeParLInterlocuteur) {
  const TEvenementCommunicationClient& publier = FConnexion.Evenements.Event<TEvenementCommunicationClient>().Invoke();
  auto* composant = dynamic_cast<TObject*>(static_cast<ICommuniquantReseau*>(FConnexion.Client.get()));
  publier(composant, 2, 0, 0);
  EXPECT_EQ(FConnexion.Interlocuteur->ListeProxiesParIdentifiant(TGUID{}), nullptr);
  TListeProxiesServicesInvocables* propre = FConnexion.Interlocuteur->ListeProxies();
  ASSERT_NE(propre, nullptr);
  // Its list management, its list for client bases and the messages to read.
  EXPECT_EQ(propre->Count(), 3);
  EXPECT_TRUE(propre->ProxyRecense(IServiceGestionProxies::IID));
  EXPECT_TRUE(propre->ProxyRecense(cGuidServiceListeBasesClientes));
  EXPECT_TRUE(propre->ProxyRecense(IServiceMessagesALire::IID));
  EXPECT_NE(propre->IdentifiantReseau(), TGUID{});
  EXPECT_EQ(FConnexion.Interlocuteur->ListeProxies(), propre);
  EXPECT_EQ(FConnexion.Interlocuteur->ListeProxiesParIdentifiant(TGUID{}), propre);
  publier(composant, 2, 0, 0);
  EXPECT_EQ(FConnexion.Interlocuteur->ListeProxiesParIdentifiant(TGUID{}), nullptr);
}

}  // namespace ServicesServeurSimuleTest
