// Remote services against the simulated main server over the loop-back
// address: its own list offered to every kind of client, the identifier of
// its list for client bases, that list for school and users-base clients, a
// call that reaches its service, a scripted refusal arriving as the
// insufficient-rights result, a service it does not have, and this
// program's connection identifier.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>

#include "foundation/DeclarationsFondation.h"
#include "foundation/DictionnaireExtensions.h"
#include "foundation/ExceptionResultat.h"
#include "link/Interlocuteur.h"
#include "link/InvocationService.h"
#include "link/MkClientServeur.h"
#include "link/OrdreDeclencherException.h"
#include "link/ProxiesBaseCliente.h"
#include "link/ProxyServiceInvocable.h"
#include "link/ResultatsServices.h"
#include "link/tests/AidesReseau.h"
#include "link/tests/ClientReseauEssai.h"
#include "platform/BoucleMessages.h"
#include "platform/Exceptions.h"
#include "platform/Minuterie.h"
#include "services/interfaces/DeclarationsServices.h"
#include "services/interfaces/ServiceTrv_JourFerie.h"
#include "services/interfaces/ServiceTrv_Stage.h"
#include "tools/ServeurPrincipalSimule/OrdresSimules.h"
#include "tools/ServeurPrincipalSimule/ServicesSimules.h"

namespace ServicesServeurSimuleTest {

using namespace std::chrono_literals;
using AidesReseau::TServeurSimuleEssai;

using TClientEssaiSSS = ClientReseauEssai::TClientReseauEssai;

// The main server's interlocutor, with the list of its own services.
class TInterlocuteurServeurEssaiSSS : public TInterlocuteurServeur {
 public:
  using TInterlocuteurServeur::TInterlocuteurServeur;
  void CreerListe() { FListeProxies = std::make_unique<TListeProxiesServicesInvocables>(TGUID{}); }
};

class ServicesServeurSimule : public ::testing::Test {
 protected:
  void SetUp() override {
    DeclarerFondation();
    DeclarerOrdresReseau();
    DeclarerResultatsServices();
    DeclarerOrdreDeclencherException();
    DeclarerOrdresSimules();
    DeclarerInvocationServices();
    DeclarerServicesInterfaces();
    InstallerHorlogeMinuteries(&FHorloge);
    TSingletonDictionnaireExtensions::AjouterExtension(IGestionnaireInterlocuteurs::IID,
                                                       IPtr<IInterface>(FGestionnaire->CommeInterface()));
    FClient = std::make_unique<TClientEssaiSSS>(FEvenements);
    FInterlocuteur = IPtr<TInterlocuteurServeurEssaiSSS>(
        new TInterlocuteurServeurEssaiSSS(1, {IPtr<ICommuniquantReseau>(FClient.get())}, 0, &FEvenements));
    FInterlocuteur->CreerListe();
    FGestionnaire->AjouterInterlocuteur(
        {1}, IPtr<IInterlocuteur>(static_cast<IInterlocuteurServeur*>(FInterlocuteur.get())));
    ASSERT_TRUE(FServeur.Demarrer());
    TCommunicationTcpClient* tcp = FClient->CommunicationTcp();
    tcp->AdresseServeur = u"127.0.0.1";
    tcp->PortServeur = DepuisUtf8(std::to_string(FServeur.PortTcp));
    FClient->Activer(TMkClientServeur::cTransportTcp);
    ASSERT_TRUE(TraiterMessagesJusqua([&] { return tcp->ConnecteEnTcp(); }, 20s));
    ASSERT_EQ(FServeur.AttendreLigne("CONNEXION tcp"), "CONNEXION tcp 1");
    ASSERT_EQ(FServeur.Commande("identifier"), "OK");
    ASSERT_TRUE(TraiterMessagesJusqua([&] { return tcp->IdentConnexion == 1; }, 20s));
    tcp->SetLiaisonAuthentifiee(true);
  }
  void TearDown() override {
    // The proxies' invoker holds the interlocutor: its list goes first, as on
    // a disconnection.
    if (FInterlocuteur && FInterlocuteur->ListeProxies()) FInterlocuteur->ListeProxies()->Vider();
    FGestionnaire->Vider();
    FInterlocuteur.reset();
    TSingletonDictionnaireExtensions::SupprimerExtension(IGestionnaireInterlocuteurs::IID);
    FClient.reset();
    InstallerHorlogeMinuteries(nullptr);
  }
  // The server's own list, as it offers it to every kind of client.
  void RecupererListePropre() {
    ServiceGestionProxies::RecupererProxies(
        FInterlocuteur->ListeProxies(),
        NetInvocateurService::CreerInvocateurListeParDefaut(FInterlocuteur.get(), 0x7FFFFFFF).get());
  }

  THorlogeMinuteriesSimulee FHorloge;
  AidesReseau::TJournauxReseauInscrits FJournaux;
  TMulticastEventsManager FEvenements;
  IPtr<TGestionnaireInterlocuteurs> FGestionnaire{new TGestionnaireInterlocuteurs()};
  TServeurSimuleEssai FServeur;
  std::unique_ptr<TClientEssaiSSS> FClient;
  IPtr<TInterlocuteurServeurEssaiSSS> FInterlocuteur;
};

TEST_F(ServicesServeurSimule, ListePropreEtListeDesBasesClientes) {
  RecupererListePropre();
  TListeProxiesServicesInvocables* propre = FInterlocuteur->ListeProxies();
  EXPECT_EQ(propre->Count(), 2);
  EXPECT_TRUE(propre->ProxyRecense(IServiceGestionProxies::IID));
  EXPECT_TRUE(propre->ProxyRecense(cGuidServiceListeBasesClientes));
  // The fetch went to the null list with the kinds 0x7FFFFFFF.
  EXPECT_NE(FServeur.AttendreLigne("RECU tcp 1 CM_ENVOYER_OrdreReseau"), "");

  for (int32_t type : {8, 16}) {
    std::unique_ptr<TProxiesBaseCliente> liste;
    if (type == 8)
      liste = std::make_unique<TProxiesServicesDistantsClientVLM>(FInterlocuteur.get(), nullptr, nullptr);
    else
      liste = std::make_unique<TProxiesServicesDistantsClientUTI>(FInterlocuteur.get());
    EXPECT_TRUE(liste->ProxyRecense(IServiceJourFerie::IID)) << type;
    EXPECT_EQ(liste->Invocateur()->GetTypesClient(), type);
  }
}

TEST_F(ServicesServeurSimule, AppelRefusEtServiceAbsent) {
  RecupererListePropre();
  TProxiesServicesDistantsClientVLM liste(FInterlocuteur.get(), nullptr, nullptr);
  IPtr<IServiceJourFerie> jours;
  ServiceTrv_JourFerie::ServiceJourFerie(&liste, jours);
  jours->Supprimer(7);
  EXPECT_EQ(FServeur.AttendreLigne("SERVICE"), "SERVICE IServiceJourFerie.Supprimer 7");
  EXPECT_FALSE(jours->SupprimerTableau({3, 4}, OOT_ContinuerSiErreur));
  EXPECT_EQ(FServeur.AttendreLigne("SERVICE"), "SERVICE IServiceJourFerie.SupprimerTableau 3 4 option=1");

  // A scripted refusal arrives as the insufficient-rights result.
  ASSERT_EQ(FServeur.Commande("refuser 1"), "OK");
  try {
    jours->Supprimer(8);
    ADD_FAILURE() << "refus attendu";
  } catch (EResultat& e) {
    const IPtr<IResultat> resultat = e.GetResultat();
    ASSERT_TRUE(resultat);
    EXPECT_TRUE(Supports<IResultatDroitsInsuffisant>(resultat.get()));
    EXPECT_TRUE(resultat->EstErreur());
  }
  EXPECT_EQ(FServeur.AttendreLigne("ERREUR ordre"), "ERREUR ordre Droits insuffisants");
  ASSERT_EQ(FServeur.Commande("refuser 0"), "OK");

  // A service the server does not offer.
  IPtr<TProxyAutoServiceInvocable> stages(new TProxyAutoServiceInvocable(DescriptionServiceStage));
  stages->SetInvocateur(liste.Invocateur().get());
  try {
    InterfaceComme<IServiceStage>(static_cast<IProxyServiceInvocable*>(stages.get()))
        ->SupprimerTableau({1}, OOT_ContinuerSiErreur);
    ADD_FAILURE() << "refus attendu";
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), u"Service non recensé {4BC54337-7396-4C0E-A214-8122248214E7}");
  }
}

TEST_F(ServicesServeurSimule, IdentifiantDeConnexion) {
  EXPECT_EQ(OrdreIdentifiantConnexion::DemanderIdentifiantConnexion(FInterlocuteur.get()), 1u);
}

}  // namespace ServicesServeurSimuleTest
