#include "services/interfaces/ServiceTrv_VisaCahierDeTexte.h"

#include <gtest/gtest.h>

#include "datacore/ListeProxiesServicesInvocables.h"
#include "foundation/ObjetInterfacable.h"
#include "platform/Exceptions.h"

namespace ServiceTrv_VisaCahierDeTexteTest {

namespace {

class TServiceVisaCahierDeTexteEssai : public TObjetInterfacable, public IServiceVisaCahierDeTexte {
 public:
  TServiceVisaCahierDeTexteEssai() : TObjetInterfacable(true) {}
  IServiceVisaCahierDeTexte* CommeInterface() { return this; }
  void CreerSurModele(TypeVisaCahierDeTexte&, uint32_t& ANumeroCree) override { ANumeroCree = 1; }

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TServiceVisaCahierDeTexteEssai, IServiceVisaCahierDeTexte>(this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }
};

}  // namespace

TEST(ServiceTrv_VisaCahierDeTexte, ServiceRecenseOuErreur) {
  TListeProxiesServicesInvocables services;
  IPtr<IServiceVisaCahierDeTexte> service;
  try {
    ServiceTrv_VisaCahierDeTexte::ServiceVisaCahierDeTexte(&services, service);
    ADD_FAILURE() << "an unregistered service must raise";
  } catch (const Exception& e) {
    EXPECT_NE(e.Message().find(u"A6F70CDC-338E-4572-A5ED-CEB714B3681E"), Chaine::npos);
  }
  EXPECT_FALSE(service);
  auto* proxy = new TServiceVisaCahierDeTexteEssai();
  services.RecenserProxy(IServiceVisaCahierDeTexte::IID, proxy->CommeInterface());
  ServiceTrv_VisaCahierDeTexte::ServiceVisaCahierDeTexte(&services, service);
  ASSERT_TRUE(service);
  EXPECT_EQ(service.get(), proxy->CommeInterface());
}

}  // namespace ServiceTrv_VisaCahierDeTexteTest
