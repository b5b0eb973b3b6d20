// The factory of the published base's remote proxies: registered, it makes
// the web server's list of the main server's services (the simulated
// server's, fetched for school-base clients, then the local services of the
// web server's kind); without the main server's client-base service, the
// failure goes to the caller.
#include <gtest/gtest.h>

#include <memory>

#include "base/tests/BaseXiTrvEssai.h"
#include "foundation/DictionnaireExtensions.h"
#include "http/FabriqueProxiesServeurHttp.h"
#include "link/ProxiesBaseCliente.h"
#include "link/tests/ConnexionServeurSimule.h"
#include "platform/Exceptions.h"
#include "services/interfaces/ServiceTrv_JourFerie.h"
#include "storage/bases/NetBaseClientServeurVLM.h"

namespace FabriqueProxiesServeurHttpTest {

// Writes down the local services it is asked for.
class TServicesLocauxEssaiFPSH : public TObjetInterfacable, public IFabriqueServicesLocauxClient {
 public:
  TServicesLocauxEssaiFPSH() : TObjetInterfacable(true) {}
  void EnregistrerServicesLocaux(TListeProxiesServicesInvocables* AListe, IInterlocuteur*, TBaseXiVlm* ABase, TNetBase*,
                                 bool AServeurHttp) override {
    Liste = AListe;
    Base = ABase;
    ServeurHttp = AServeurHttp;
    ++Appels;
  }
  TListeProxiesServicesInvocables* Liste = nullptr;
  TBaseXiVlm* Base = nullptr;
  bool ServeurHttp = false;
  int Appels = 0;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TServicesLocauxEssaiFPSH, IFabriqueServicesLocauxClient>(this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }
};

// The factory registered for the test's time.
struct TFabriqueInscriteFPSH {
  TFabriqueInscriteFPSH() { TFabriqueProxiesServeurHttp::Enregistrer(); }
  ~TFabriqueInscriteFPSH() { TFabriqueProxiesServeurHttp::Retirer(); }
  IPtr<IFabriqueProxiesServeurHttp> Fabrique() const { return GetExtensionTypee<IFabriqueProxiesServeurHttp>(); }
};

TEST(FabriqueProxiesServeurHttp, ListeDuServeurPrincipalPuisServicesLocaux) {
  ConnexionServeurSimule::TConnexionServeurSimule connexion;
  std::unique_ptr<TBaseXiTrvEssai> baseXi = NouvelleBaseXiTrvEssai();
  TNetBaseClientServeurVLM netBase(0, nullptr, nullptr, nullptr, nullptr, 0, baseXi.get());
  connexion.Connecter(ConnexionServeurSimule::PreparerBaseCliente(&netBase));
  connexion.RecupererListePropre();
  IPtr<TServicesLocauxEssaiFPSH> locaux(new TServicesLocauxEssaiFPSH());
  TSingletonDictionnaireExtensions::AjouterExtension(
      IFabriqueServicesLocauxClient::IID, IPtr<IInterface>(static_cast<IFabriqueServicesLocauxClient*>(locaux.get())));
  TFabriqueInscriteFPSH inscrite;
  ASSERT_TRUE(inscrite.Fabrique());

  std::unique_ptr<TListeProxiesServicesInvocables> liste(
      inscrite.Fabrique()->CreerProxiesServicesDistants(connexion.Interlocuteur.get(), &netBase, baseXi.get()));
  TSingletonDictionnaireExtensions::SupprimerExtension(IFabriqueServicesLocauxClient::IID);
  auto* distants = dynamic_cast<TProxiesServicesDistantsServeurHttpVLM*>(liste.get());
  ASSERT_NE(distants, nullptr);
  EXPECT_TRUE(distants->ProxyRecense(IServiceJourFerie::IID));
  EXPECT_EQ(distants->Invocateur()->GetTypesClient(), 8);
  EXPECT_EQ(distants->Invocateur()->GetAutorisationsSpeciales(), 1);
  // The local services come after the remote ones, those of the web server.
  EXPECT_EQ(locaux->Appels, 1);
  EXPECT_EQ(locaux->Liste, liste.get());
  EXPECT_EQ(locaux->Base, baseXi.get());
  EXPECT_TRUE(locaux->ServeurHttp);
  liste.reset();
  connexion.Interlocuteur->SetContexteSerialisation(nullptr);
}

TEST(FabriqueProxiesServeurHttp, SansServiceDesBasesClientesErreurAuCreateur) {
  ConnexionServeurSimule::TConnexionServeurSimule connexion;
  IPtr<ConnexionServeurSimule::TInterlocuteurServeurSimule> interlocuteur(
      new ConnexionServeurSimule::TInterlocuteurServeurSimule(1, {}, 0, &connexion.Evenements));
  interlocuteur->CreerListe();
  TFabriqueInscriteFPSH inscrite;
  try {
    std::unique_ptr<TListeProxiesServicesInvocables> liste(
        inscrite.Fabrique()->CreerProxiesServicesDistants(interlocuteur.get(), nullptr, nullptr));
    ADD_FAILURE() << "erreur attendue";
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), u"Service non recensé {988F0D37-21DE-4D17-BADE-3E2A30EE991B}");
  }
}

}  // namespace FabriqueProxiesServeurHttpTest
