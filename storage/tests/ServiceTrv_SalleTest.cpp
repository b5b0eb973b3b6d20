#include "services/interfaces/ServiceTrv_Salle.h"

#include <gtest/gtest.h>

#include "datacore/ListeProxiesServicesInvocables.h"
#include "foundation/ObjetInterfacable.h"
#include "storage/tests/ServiceSalleEssai.h"

namespace ServiceTrv_SalleTest {

namespace {

class TServiceSalleProxy : public TServiceSalleCreationEssai {
 public:
  void Creer(const Chaine&, uint32_t& ANumeroCree) override { ANumeroCree = 7; }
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
