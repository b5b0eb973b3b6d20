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
#include "link/ResultatsServices.h"
#include "platform/BoucleMessages.h"
#include "platform/Texte.h"
#include "services/interfaces/DeclarationsServices.h"
#include "storage/DeclarationsStockage.h"
#include "tools/ServeurPrincipalSimule/ServicesSimules.h"

namespace ConnexionServeurSimule {

using namespace std::chrono_literals;

namespace {

// The data client's binding of the component: orders for this connection
// run here, replies go to the waiting orders.
class TClientServeurSimule final : public TMkClientServeur {
 public:
  explicit TClientServeurSimule(TMulticastEventsManager& AEvenements) : FEvenements(AEvenements) {
    SetCommunicationUdp(new TCommunicationUdpClient());
    SetCommunicationTcp(new TCommunicationTcpClient());
    CommunicationTcp()->SurReceptionOrdreReseau = TSurReceptionOrdreReseau(this, &TClientServeurSimule::OrdreRecu);
    CommunicationTcp()->SurReceptionReponseOrdreReseau =
        TSurReceptionReponseOrdreReseau(this, &TClientServeurSimule::ReponseRecue);
    SurCommunicationPrete = TSurCommunicationPreteCS(this, &TClientServeurSimule::CommunicationPrete);
  }

 protected:
  bool AvecListeAttente() override { return true; }

 private:
  void OrdreRecu(TObject* ASender, const TSockAddrIn& AAdresse, const TypeInfosEchange& AInfos, const Chaine& ANom,
                 int32_t AAutorisations, int32_t AInterlocuteur, const uint8_t* ADonnees, uint32_t ATaille) {
    ExecuterOrdreTcp(ASender, AAdresse, AInfos, ANom, AAutorisations, AInterlocuteur, ADonnees, ATaille, true);
  }
  void ReponseRecue(const TypeInfosEchange& AInfos, const TypeReponseOrdreReseau& AReponse, const uint8_t* ADonnees,
                    uint32_t ATaille) {
    TraiterReponseOrdre(AInfos, AReponse, ADonnees, ATaille);
  }
  void CommunicationPrete(TObject*, int32_t AIdent) {
    FEvenements.Event<TEvenementCommunicationClient>().Invoke()(this, 1, 0, AIdent);
  }

  TMulticastEventsManager& FEvenements;
};

}  // namespace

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

void TConnexionServeurSimule::Connecter(const IPtr<IInterface>& AContexte) {
  auto* client = new TClientServeurSimule(Evenements);
  Client.reset(client);
  Interlocuteur = IPtr<TInterlocuteurServeurSimule>(
      new TInterlocuteurServeurSimule(1, {IPtr<ICommuniquantReseau>(client)}, 0, &Evenements));
  Interlocuteur->CreerListe();
  Interlocuteur->SetContexteSerialisation(AContexte);
  Gestionnaire->AjouterInterlocuteur({1},
                                     IPtr<IInterlocuteur>(static_cast<IInterlocuteurServeur*>(Interlocuteur.get())));
  ASSERT_TRUE(Serveur.Demarrer());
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
      NetInvocateurService::CreerInvocateurListeParDefaut(Interlocuteur.get(), 0x7FFFFFFF).get());
}

IPtr<IInterface> PreparerBaseCliente(TNetBase* ANetBase) {
  BaseServeurSimule::PreparerStockage(*ANetBase);
  BaseServeurSimule::CreerLignes(*ANetBase->GetBaseXi(), false);
  return IPtr<IInterface>(static_cast<IContexteSerialisation*>(new TContexteSerialisationNetBase(ANetBase)));
}

}  // namespace ConnexionServeurSimule
