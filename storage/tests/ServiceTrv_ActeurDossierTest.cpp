#include <gtest/gtest.h>

#include <string>

#include "datacore/ListeProxiesServicesInvocables.h"
#include "foundation/ObjetInterfacable.h"
#include "services/interfaces/ServiceTrv_ActeurDossier.h"

namespace ServiceTrv_ActeurDossierTest {

namespace {

class TServiceActeurDossierMinimal : public TObjetInterfacable, public IServiceActeurDossier {
 public:
  TServiceActeurDossierMinimal() : TObjetInterfacable(true) {}
  void Creer(TypeActeurDossier&, uint32_t& ANumeroCree) override { ANumeroCree = 1; }
  void Modifier(uint32_t, TypeActeurDossier&) override {}

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TServiceActeurDossierMinimal, IServiceActeurDossier>(this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }
};

}  // namespace

TEST(ServiceTrv_ActeurDossier, ServiceRecense) {
  TListeProxiesServicesInvocables services;
  auto* service = new TServiceActeurDossierMinimal();
  IServiceActeurDossier& interfaceService = *service;
  services.RecenserProxy(IServiceActeurDossier::IID, &interfaceService);
  IPtr<IServiceActeurDossier> obtenu;
  ServiceTrv_ActeurDossier::ServiceActeurDossier(&services, obtenu);
  EXPECT_EQ(obtenu.get(), &interfaceService);
}

TEST(ServiceTrv_ActeurDossier, ServiceNonRecense) {
  TListeProxiesServicesInvocables services;
  IPtr<IServiceActeurDossier> obtenu;
  try {
    ServiceTrv_ActeurDossier::ServiceActeurDossier(&services, obtenu);
    FAIL() << "pas d'exception";
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), u"Service non recensé {A3202AF9-B3A2-46DE-B27C-C99654522E27}");
  }
  EXPECT_THROW(ServiceTrv_ActeurDossier::ServiceActeurDossier(nullptr, obtenu), Exception);
}

}  // namespace ServiceTrv_ActeurDossierTest
