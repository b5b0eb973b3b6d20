#include "services/interfaces/ServiceTrv_ContenuDeCours.h"

#include <gtest/gtest.h>

#include "datacore/ListeProxiesServicesInvocables.h"
#include "foundation/ObjetInterfacable.h"
#include "platform/Exceptions.h"

namespace ServiceTrv_ContenuDeCoursTest {

namespace {

class TServiceContenuDeCoursEssai : public TObjetInterfacable, public IServiceContenuDeCours {
 public:
  TServiceContenuDeCoursEssai() : TObjetInterfacable(true) {}
  IServiceContenuDeCours* CommeInterface() { return this; }
  void CreerDeCahierDeTexte(uint32_t, uint32_t, const Chaine&, const Chaine&, uint32_t& ANumeroCree) override {
    ANumeroCree = 1;
  }

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TServiceContenuDeCoursEssai, IServiceContenuDeCours>(this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }
};

}  // namespace

TEST(ServiceTrv_ContenuDeCours, ServiceRecenseOuErreur) {
  TListeProxiesServicesInvocables services;
  IPtr<IServiceContenuDeCours> service;
  try {
    ServiceTrv_ContenuDeCours::ServiceContenuDeCours(&services, service);
    ADD_FAILURE() << "an unregistered service must raise";
  } catch (const Exception& e) {
    EXPECT_NE(e.Message().find(u"28AB602A-8A0A-4486-8649-8DB08FCDC2E7"), Chaine::npos);
  }
  EXPECT_FALSE(service);
  auto* proxy = new TServiceContenuDeCoursEssai();
  services.RecenserProxy(IServiceContenuDeCours::IID, proxy->CommeInterface());
  ServiceTrv_ContenuDeCours::ServiceContenuDeCours(&services, service);
  ASSERT_TRUE(service);
  EXPECT_EQ(service.get(), proxy->CommeInterface());
}

}  // namespace ServiceTrv_ContenuDeCoursTest
