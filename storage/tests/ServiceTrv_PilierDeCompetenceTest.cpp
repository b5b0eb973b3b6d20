#include "services/interfaces/ServiceTrv_PilierDeCompetence.h"

#include <gtest/gtest.h>

#include <string>

#include "datacore/ListeProxiesServicesInvocables.h"
#include "foundation/MetaInfo.h"
#include "foundation/ObjetInterfacable.h"
#include "platform/Guid.h"
#include "services/interfaces/ServiceTrv_Palier.h"

namespace ServiceTrv_PilierDeCompetenceTest {

namespace {

class TServicePilierEssai : public TObjetInterfacable, public IServicePilierDeCompetence {
 public:
  TServicePilierEssai() : TObjetInterfacable(true) {}
  IServicePilierDeCompetence* CommeInterface() { return this; }
  void Creer(const Chaine&, const Chaine&, const Chaine&, int32_t, TypeOrigineCreationPilier, bool,
             uint32_t& ANumeroCree) override {
    ANumeroCree = 1;
  }
  void ModifierCode(uint32_t, const Chaine&) override {}
  void ModifierLibelle(uint32_t, const Chaine&) override {}
  void ModifierLibelleCourt(uint32_t, const Chaine&) override {}
  void ModifierOrdre(uint32_t, int32_t) override {}
  void Supprimer(uint32_t) override {}

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TServicePilierEssai, IServicePilierDeCompetence>(this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }
};

}  // namespace

TEST(ServiceTrv_PilierDeCompetence, ServiceRecenseOuErreurAvecSonGuid) {
  TListeProxiesServicesInvocables services;
  auto* pilier = new TServicePilierEssai();
  services.RecenserProxy(IServicePilierDeCompetence::IID, pilier->CommeInterface());
  IPtr<IServicePilierDeCompetence> service;
  ServiceTrv_PilierDeCompetence::ServicePilierDeCompetence(&services, service);
  EXPECT_EQ(service.get(), pilier->CommeInterface());
  // Another service of the same family is not registered: its GUID is named.
  IPtr<IServicePalier> paliers;
  try {
    ServiceTrv_Palier::ServicePalier(&services, paliers);
    FAIL() << "no error";
  } catch (const Exception& e) {
    EXPECT_EQ(VersUtf8(e.Message()), "Service non recensé {383A090F-3D78-47CB-A7BB-7E7B8E9CEE05}");
  }
  EXPECT_FALSE(paliers);
  EXPECT_EQ(VersUtf8(GUIDToString(IServicePilierDeCompetence::IID)), "{AF1647B0-ED33-4C27-831E-273204389F3B}");
}

TEST(ServiceTrv_PilierDeCompetence, ExceptionOrdreDeclareeEtRelancee) {
  ServiceTrv_PilierDeCompetence::DeclarerExceptions();
  ServiceTrv_PilierDeCompetence::DeclarerExceptions();
  IPtr<IMetaInfoClasse> meta;
  TSingletonMetaInfo::GetMetaInfoClasse(EOrdrePlusPetitQueUn::StaticClass(), meta);
  ASSERT_TRUE(meta);
  EXPECT_EQ(meta->GetClasse(), EOrdrePlusPetitQueUn::StaticClass());
  const EOrdrePlusPetitQueUn origine(u"Ordre 0");
  try {
    origine.Relancer();
  } catch (const EOrdrePlusPetitQueUn& e) {
    EXPECT_EQ(VersUtf8(e.Message()), "Ordre 0");
  }
}

}  // namespace ServiceTrv_PilierDeCompetenceTest
