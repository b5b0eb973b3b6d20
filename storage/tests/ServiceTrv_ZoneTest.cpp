#include "services/interfaces/ServiceTrv_Zone.h"

#include <gtest/gtest.h>

#include "datacore/ListeProxiesServicesInvocables.h"
#include "foundation/ObjetInterfacable.h"

namespace ServiceTrv_ZoneTest {

namespace {

class TServiceZoneProxy : public TObjetInterfacable, public IServiceZone {
 public:
  TServiceZoneProxy() : TObjetInterfacable(true) {}
  IServiceZone* CommeInterface() { return this; }
  void Creer(const Chaine&, uint32_t& ANumeroCree) override { ANumeroCree = 7; }

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TServiceZoneProxy, IServiceZone>(this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }
};

}  // namespace

TEST(ServiceTrv_Zone, ServiceRecenseOuErreur) {
  TListeProxiesServicesInvocables services;
  IPtr<IServiceZone> service;
  EXPECT_THROW(ServiceTrv_Zone::ServiceZone(&services, service), Exception);
  EXPECT_FALSE(service);
  auto* proxy = new TServiceZoneProxy();
  services.RecenserProxy(IServiceZone::IID, proxy->CommeInterface());
  ServiceTrv_Zone::ServiceZone(&services, service);
  ASSERT_TRUE(service);
  EXPECT_EQ(service.get(), proxy->CommeInterface());
}

}  // namespace ServiceTrv_ZoneTest
