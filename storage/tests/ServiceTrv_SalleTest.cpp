#include "services/interfaces/ServiceTrv_Salle.h"

#include <gtest/gtest.h>

#include "datacore/ListeProxiesServicesInvocables.h"
#include "foundation/ObjetInterfacable.h"

namespace ServiceTrv_SalleTest {

namespace {

class TServiceSalleProxy : public TObjetInterfacable, public IServiceSalle {
 public:
  TServiceSalleProxy() : TObjetInterfacable(true) {}
  IServiceSalle* CommeInterface() { return this; }
  void Creer(const Chaine&, uint32_t& ANumeroCree) override { ANumeroCree = 7; }

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TServiceSalleProxy, IServiceSalle>(this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }
};

}  // namespace

TEST(ServiceTrv_Salle, ServiceRecenseOuErreur) {
  TListeProxiesServicesInvocables services;
  IPtr<IServiceSalle> service;
  EXPECT_THROW(ServiceTrv_Salle::ServiceSalle(&services, service), Exception);
  EXPECT_FALSE(service);
  auto* proxy = new TServiceSalleProxy();
  services.RecenserProxy(IServiceSalle::IID, proxy->CommeInterface());
  ServiceTrv_Salle::ServiceSalle(&services, service);
  ASSERT_TRUE(service);
  EXPECT_EQ(service.get(), proxy->CommeInterface());
}

}  // namespace ServiceTrv_SalleTest
