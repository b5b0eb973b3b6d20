#include "link/tests/ConnexionServeurSimule.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "datacore/CommandeArticle.h"
#include "datacore/NetBase.h"
#include "datacore/OrdreReseau.h"
#include "datacore/ResultatsBase.h"
#include "datacore/SessionDeTravail.h"
#include "foundation/DeclarationsFondation.h"
#include "foundation/DictionnaireExtensions.h"
#include "foundation/Type_ProduitMorvaneKelsa.h"
#include "link/InvocationService.h"
#include "link/MkClientServeur.h"
#include "link/OrdreDeclencherException.h"
#include "link/ProxiesBaseCliente.h"
#include "link/ResultatsServices.h"
#include "link/tests/ClientReseauEssai.h"
#include "platform/BoucleMessages.h"
#include "platform/Texte.h"
#include "services/interfaces/DeclarationsServices.h"
#include "storage/bases/DeclarationsStockage.h"
#include "tools/ServeurPrincipalSimule/ServicesSimules.h"

namespace ConnexionServeurSimule {

using namespace std::chrono_literals;

void TInterlocuteurServeurSimule::CreerListe() {
  FListeProxies = std::make_unique<TListeProxiesServicesInvocables>(TGUID{});
}

TConnexionServeurSimule::TConnexionServeurSimule() : Gestionnaire(new TGestionnaireInterlocuteurs()) {
  DeclarerFondation();
  DeclarerResultatsBase();
  DeclarerOrdresReseau();
  DeclarerCommandesModification();
  DeclarerResultatsServices();
  DeclarerOrdreDeclencherException();
  DeclarerInvocationServices();
  DeclarerServicesInterfaces();
  DeclarerStockage();
  InstallerHorlogeMinuteries(&Horloge);
  TSingletonDictionnaireExtensions::AjouterExtension(IGestionnaireInterlocuteurs::IID,
                                                     IPtr<IInterface>(Gestionnaire->CommeInterface()));
}

TConnexionServeurSimule::~TConnexionServeurSimule() {
  if (Interlocuteur && Interlocuteur->ListeProxies()) Interlocuteur->ListeProxies()->Vider();
  Gestionnaire->Vider();
  if (Interlocuteur) Interlocuteur->SetContexteSerialisation(nullptr);
  Interlocuteur.reset();
  TSingletonDictionnaireExtensions::SupprimerExtension(IGestionnaireInterlocuteurs::IID);
  Client.reset();
  InstallerHorlogeMinuteries(nullptr);
}

void TConnexionServeurSimule::Connecter(const IPtr<IInterface>& AContexte, const std::vector<std::string>& AArguments) {
  auto* client = new ClientReseauEssai::TClientReseauEssai(Evenements);
  Client.reset(client);
  Interlocuteur = IPtr<TInterlocuteurServeurSimule>(
      new TInterlocuteurServeurSimule(1, {IPtr<ICommuniquantReseau>(client)}, 0, &Evenements));
  Interlocuteur->CreerListe();
  Interlocuteur->SetContexteSerialisation(AContexte);
  Gestionnaire->AjouterInterlocuteur({1},
                                     IPtr<IInterlocuteur>(static_cast<IInterlocuteurServeur*>(Interlocuteur.get())));
  ASSERT_TRUE(Modele != nullptr ? Serveur.Demarrer(*Modele) : Serveur.Demarrer(AArguments));
  TCommunicationTcpClient* tcp = Client->CommunicationTcp();
  tcp->AdresseServeur = u"127.0.0.1";
  tcp->PortServeur = DepuisUtf8(std::to_string(Serveur.PortTcp));
  Client->Activer(TMkClientServeur::cTransportTcp);
  ASSERT_TRUE(TraiterMessagesJusqua([&] { return tcp->ConnecteEnTcp(); }, 20s));
  ASSERT_EQ(Serveur.AttendreLigne("CONNEXION tcp"), "CONNEXION tcp 1");
  ASSERT_EQ(Serveur.Commande("identifier"), "OK");
  ASSERT_TRUE(TraiterMessagesJusqua([&] { return tcp->IdentConnexion == 1; }, 20s));
  tcp->SetLiaisonAuthentifiee(true);
}

void TConnexionServeurSimule::RecupererListePropre() {
  ServiceGestionProxies::RecupererProxies(
      Interlocuteur->ListeProxies(),
      NetInvocateurService::CreerInvocateurListeParDefaut(Interlocuteur.get(), TypesClientTous).get());
}

void TConnexionServeurSimule::ConnecterBaseCliente(TNetBase* ANetBase, TBaseXiVlm* ABaseXi) {
  Connecter(PreparerBaseCliente(ANetBase));
  RecupererListePropre();
  ANetBase->SetProxiesClients(new TProxiesServicesDistantsClientVLM(Interlocuteur.get(), ABaseXi, ANetBase));
}

void TConnexionServeurSimule::DeconnecterBaseCliente(TNetBase* ANetBase) {
  ANetBase->SetProxiesClients(nullptr);
  Interlocuteur->SetContexteSerialisation(nullptr);
}

IPtr<IInterface> PreparerBaseCliente(TNetBase* ANetBase) {
  BaseServeurSimule::PreparerStockage(*ANetBase);
  BaseServeurSimule::CreerLignes(*ANetBase->GetBaseXi(), false);
  return IPtr<IInterface>(static_cast<IContexteSerialisation*>(new TContexteSerialisationNetBase(ANetBase)));
}

}  // namespace ConnexionServeurSimule
