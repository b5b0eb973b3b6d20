// The published base with the program's local registry: the integrity of
// establishments and disciplines is answered by the registry's own services
// even when the main server announces those interfaces, every other
// interface the main server announces stays its own, and a base without
// the main server is served by the registry alone.
#include <gtest/gtest.h>

#include <memory>

#include "base/BaseXiVlm.h"
#include "datacore/ListeProxiesServicesInvocables.h"
#include "datacore/NetBase.h"
#include "foundation/DictionnaireExtensions.h"
#include "domain/FabriquesBaseServeurHttp.h"
#include "http/InstanciateurBaseServeurHttp.h"
#include "link/ServicesBase.h"
#include "link/tests/FichiersExternesEssai.h"
#include "platform/Texte.h"
#include "services/interfaces/ServiceTrv_Eleve.h"
#include "services/interfaces/ServiceTrv_IntegriteDiscipline.h"
#include "services/interfaces/ServiceTrv_IntegriteEtablissement.h"
#include "services/registry/ProxiesServicesLocaux.h"
#include "shell/GestionnaireInterlocuteurs.h"

namespace RegistreLocalBasePublieeTest {

namespace {

class ObjetEssai : public TObjetInterfacable {
 public:
  ObjetEssai() : TObjetInterfacable(true) {}
};

// The main server's list: it announces both integrity interfaces and the
// pupils' service.
class DistantsEssai : public TObjetInterfacable, public IFabriqueProxiesServeurHttp {
 public:
  DistantsEssai() : TObjetInterfacable(true) {}
  TListeProxiesServicesInvocables* CreerProxiesServicesDistants(IInterlocuteur*, TNetBase*, TBaseXiVlm*) override {
    auto* liste = new TListeProxiesServicesInvocables();
    for (const TGUID& guid :
         {IServiceIntegriteEtablissement::IID, IServiceIntegriteDiscipline::IID, IServiceEleve::IID})
      liste->RecenserProxy(guid, FDistant.get());
    return liste;
  }
  IPtr<IInterface> FDistant{new ObjetEssai()};

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<DistantsEssai, IFabriqueProxiesServeurHttp>(this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }
};

class BasePublieeEssai : public ::testing::Test {
 protected:
  void Enregistrer(bool AAvecServeurPrincipal) {
    TFabriqueServicesLocaux::Enregistrer();
    FDistants = new DistantsEssai();
    TSingletonDictionnaireExtensions::AjouterExtension(
        IFabriqueProxiesServeurHttp::IID, IPtr<IInterface>(static_cast<IFabriqueProxiesServeurHttp*>(FDistants)));
    auto* gestionnaire = new TGestionnaireInterlocuteurs();
    TSingletonDictionnaireExtensions::AjouterExtension(IGestionnaireInterlocuteurs::IID,
                                                       IPtr<IInterface>(gestionnaire));
    if (AAvecServeurPrincipal)
      gestionnaire->AjouterInterlocuteur({1, 2}, IPtr<IInterlocuteur>(new TInterlocuteurEssai()));
  }
  void TearDown() override {
    TFabriqueServicesLocaux::Retirer();
    TSingletonDictionnaireExtensions::SupprimerExtension(IFabriqueProxiesServeurHttp::IID);
    TSingletonDictionnaireExtensions::SupprimerExtension(IGestionnaireInterlocuteurs::IID);
  }
  // The published base, read: its list in use.
  TListeProxiesServicesInvocables* Publier() {
    FInstanciateur = IPtr<TInstanciateurBaseServeurHttp>(new TInstanciateurBaseServeurHttp());
    TBaseXi* baseXi = nullptr;
    TNetBase* netBase = nullptr;
    FInstanciateur->InstancierBase(0, baseXi, netBase);
    FBaseXi.reset(baseXi);
    FNetBase.reset(netBase);
    FInstanciateur->ApresLectureBase(FNetBase.get());
    return FNetBase->GetProxies();
  }

  DistantsEssai* FDistants = nullptr;
  IPtr<TInstanciateurBaseServeurHttp> FInstanciateur;
  std::unique_ptr<TBaseXi> FBaseXi;
  std::unique_ptr<TNetBase> FNetBase;
};

// The registry's service, on the registry (not on the list in use).
void VerifierServiceLocal(TListeProxiesServicesInvocables* AServices, const TGUID& AService, const char* AClasse) {
  auto* service = dynamic_cast<TServiceInvocable*>(AServices->GetProxy(AService).get());
  ASSERT_NE(service, nullptr) << AClasse;
  EXPECT_EQ(VersUtf8(service->ClassName()), AClasse);
  EXPECT_NE(dynamic_cast<TProxiesServicesLocauxVlm*>(service->Liste()), nullptr) << AClasse;
  EXPECT_NE(service->Liste(), AServices) << AClasse;
}

}  // namespace

TEST_F(BasePublieeEssai, IntegriteRepondueLocalementLeResteParLeServeurPrincipal) {
  Enregistrer(true);
  TListeProxiesServicesInvocables* services = Publier();
  ASSERT_NE(services, nullptr);
  EXPECT_EQ(dynamic_cast<TProxiesServicesLocauxVlm*>(services), nullptr);
  VerifierServiceLocal(services, IServiceIntegriteEtablissement::IID, "TServiceEtablissement");
  VerifierServiceLocal(services, IServiceIntegriteDiscipline::IID, "TServiceDiscipline");
  EXPECT_EQ(services->GetProxy(IServiceEleve::IID).get(), FDistants->FDistant.get());
}

TEST_F(BasePublieeEssai, SansServeurPrincipalLeRegistreSeul) {
  Enregistrer(false);
  TListeProxiesServicesInvocables* services = Publier();
  ASSERT_NE(dynamic_cast<TProxiesServicesLocauxVlm*>(services), nullptr);
  auto* eleves = dynamic_cast<TServiceInvocable*>(services->GetProxy(IServiceEleve::IID).get());
  ASSERT_NE(eleves, nullptr);
  EXPECT_EQ(VersUtf8(eleves->ClassName()), "TServiceEleve");
  EXPECT_EQ(eleves->Liste(), services);
}

}  // namespace RegistreLocalBasePublieeTest
