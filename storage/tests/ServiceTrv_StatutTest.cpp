#include "services/interfaces/ServiceTrv_Statut.h"

#include <gtest/gtest.h>

#include "datacore/ListeProxiesServicesInvocables.h"
#include "foundation/ObjetInterfacable.h"

namespace ServiceTrv_StatutTest {

namespace {

class TServiceStatutProxy : public TObjetInterfacable, public IServiceStatut {
 public:
  TServiceStatutProxy() : TObjetInterfacable(true) {}
  IServiceStatut* CommeInterface() { return this; }
  void Creer(const Chaine&, TypeStatutProfesseur, TypeOrigineCreationStatutProfesseur, uint32_t& ANumeroCree) override {
    ANumeroCree = 7;
  }

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TServiceStatutProxy, IServiceStatut>(this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }
};

}  // namespace

TEST(ServiceTrv_Statut, ServiceRecenseOuErreur) {
  TListeProxiesServicesInvocables services;
  IPtr<IServiceStatut> service;
  EXPECT_THROW(ServiceTrv_Statut::ServiceStatut(&services, service), Exception);
  EXPECT_FALSE(service);
  auto* proxy = new TServiceStatutProxy();
  services.RecenserProxy(IServiceStatut::IID, proxy->CommeInterface());
  ServiceTrv_Statut::ServiceStatut(&services, service);
  ASSERT_TRUE(service);
  EXPECT_EQ(service.get(), proxy->CommeInterface());
}

}  // namespace ServiceTrv_StatutTest
