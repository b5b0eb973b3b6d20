#include "services/interfaces/ServiceVlm_RelationCoursRessource.h"

#include <gtest/gtest.h>

#include "datacore/ListeProxiesServicesInvocables.h"
#include "foundation/ObjetInterfacable.h"
#include "platform/Exceptions.h"

namespace ServiceVlm_RelationCoursRessourceTest {

namespace {

class TServiceRelationCoursRessourceEssai : public TObjetInterfacable, public IServiceRelationCoursRessource {
 public:
  TServiceRelationCoursRessourceEssai() : TObjetInterfacable(true) {}
  IServiceRelationCoursRessource* CommeInterface() { return this; }
  void Creer(uint32_t, uint32_t, TypeGenreRessource, uint32_t& ANumeroCree) override { ANumeroCree = 1; }
  void CreerPourLibelleSalle(uint32_t, const Chaine&) override {}

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TServiceRelationCoursRessourceEssai, IServiceRelationCoursRessource>(this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }
};

}  // namespace

TEST(ServiceVlm_RelationCoursRessource, ServiceRecenseOuErreur) {
  TListeProxiesServicesInvocables services;
  IPtr<IServiceRelationCoursRessource> service;
  try {
    ServiceVlm_RelationCoursRessource::ServiceRelationCoursRessource(&services, service);
    ADD_FAILURE() << "an unregistered service must raise";
  } catch (const Exception& e) {
    EXPECT_NE(e.Message().find(u"AFBE4C96-5460-45E5-9DD4-3F9B543C0BB4"), Chaine::npos);
  }
  EXPECT_FALSE(service);
  auto* proxy = new TServiceRelationCoursRessourceEssai();
  services.RecenserProxy(IServiceRelationCoursRessource::IID, proxy->CommeInterface());
  ServiceVlm_RelationCoursRessource::ServiceRelationCoursRessource(&services, service);
  ASSERT_TRUE(service);
  EXPECT_EQ(service.get(), proxy->CommeInterface());
}

}  // namespace ServiceVlm_RelationCoursRessourceTest
