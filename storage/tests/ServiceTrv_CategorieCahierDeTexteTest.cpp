#include "services/interfaces/ServiceTrv_CategorieCahierDeTexte.h"

#include <gtest/gtest.h>

#include "datacore/ListeProxiesServicesInvocables.h"
#include "foundation/ObjetInterfacable.h"
#include "platform/Exceptions.h"

namespace ServiceTrv_CategorieCahierDeTexteTest {

namespace {

class TServiceCategorieCahierDeTexteEssai : public TObjetInterfacable, public IServiceCategorieCahierDeTexte {
 public:
  TServiceCategorieCahierDeTexteEssai() : TObjetInterfacable(true) {}
  IServiceCategorieCahierDeTexte* CommeInterface() { return this; }
  void CreerSurModele(TypeCategorieCahierDeTexte&, uint32_t& ANumeroCree) override { ANumeroCree = 1; }

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TServiceCategorieCahierDeTexteEssai, IServiceCategorieCahierDeTexte>(this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }
};

}  // namespace

TEST(ServiceTrv_CategorieCahierDeTexte, ServiceRecenseOuErreur) {
  TListeProxiesServicesInvocables services;
  IPtr<IServiceCategorieCahierDeTexte> service;
  try {
    ServiceTrv_CategorieCahierDeTexte::ServiceCategorieCahierDeTexte(&services, service);
    ADD_FAILURE() << "an unregistered service must raise";
  } catch (const Exception& e) {
    EXPECT_NE(e.Message().find(u"910C0A09-8419-494C-8221-8D9FF0A58563"), Chaine::npos);
  }
  EXPECT_FALSE(service);
  auto* proxy = new TServiceCategorieCahierDeTexteEssai();
  services.RecenserProxy(IServiceCategorieCahierDeTexte::IID, proxy->CommeInterface());
  ServiceTrv_CategorieCahierDeTexte::ServiceCategorieCahierDeTexte(&services, service);
  ASSERT_TRUE(service);
  EXPECT_EQ(service.get(), proxy->CommeInterface());
}

}  // namespace ServiceTrv_CategorieCahierDeTexteTest
