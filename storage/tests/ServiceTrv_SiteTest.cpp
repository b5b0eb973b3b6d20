#include "services/interfaces/ServiceTrv_Site.h"

#include <gtest/gtest.h>

#include "datacore/ListeProxiesServicesInvocables.h"
#include "foundation/ObjetInterfacable.h"

namespace ServiceTrv_SiteTest {

namespace {

class TServiceSiteProxy : public TObjetInterfacable, public IServiceSite {
 public:
  TServiceSiteProxy() : TObjetInterfacable(true) {}
  IServiceSite* CommeInterface() { return this; }
  void CreerSurModele(TypeSite&, uint32_t& ANumeroCree) override { ANumeroCree = 7; }

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TServiceSiteProxy, IServiceSite>(this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }
};

}  // namespace

TEST(ServiceTrv_Site, ServiceRecenseOuErreur) {
  TListeProxiesServicesInvocables services;
  IPtr<IServiceSite> service;
  EXPECT_THROW(ServiceTrv_Site::ServiceSite(&services, service), Exception);
  EXPECT_FALSE(service);
  auto* proxy = new TServiceSiteProxy();
  services.RecenserProxy(IServiceSite::IID, proxy->CommeInterface());
  ServiceTrv_Site::ServiceSite(&services, service);
  ASSERT_TRUE(service);
  EXPECT_EQ(service.get(), proxy->CommeInterface());
}

}  // namespace ServiceTrv_SiteTest
