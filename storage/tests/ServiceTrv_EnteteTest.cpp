#include "services/interfaces/ServiceTrv_Entete.h"

#include <gtest/gtest.h>

#include "datacore/ListeProxiesServicesInvocables.h"
#include "foundation/ObjetInterfacable.h"
#include "platform/Exceptions.h"
#include "platform/Texte.h"

namespace ServiceTrv_EnteteTest {

namespace {

class TServiceEnteteEssai : public TObjetInterfacable, public IServiceEntete {
 public:
  TServiceEnteteEssai() : TObjetInterfacable(true) {}
  IServiceEntete* CommeInterface() { return this; }
  void CreerSurModele(TypeEnteteCP&, uint32_t& ANumeroCree) override { ANumeroCree = 3; }
  void ModifierSurModele(uint32_t ANumeroEntete, TypeEnteteCP& AEntete) override {
    NumeroRemplace = ANumeroEntete;
    LibelleRemplacant = AEntete.Libelle;
  }
  uint32_t NumeroRemplace = 0;
  Chaine LibelleRemplacant;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TServiceEnteteEssai, IServiceEntete>(this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }
};

}  // namespace

TEST(ServiceTrv_Entete, ServiceRecenseOuErreur) {
  TListeProxiesServicesInvocables services;
  IPtr<IServiceEntete> service;
  try {
    ServiceTrv_Entete::ServiceEntete(&services, service);
    FAIL() << "no error";
  } catch (const Exception& e) {
    EXPECT_EQ(VersUtf8(e.Message()), "Service non recensé {D6749427-FB29-404F-9346-9D4A3154AC87}");
  }
  EXPECT_FALSE(service);
  auto* local = new TServiceEnteteEssai();
  services.RecenserProxy(IServiceEntete::IID, local->CommeInterface());
  ServiceTrv_Entete::ServiceEntete(&services, service);
  ASSERT_TRUE(service);
  EXPECT_EQ(service.get(), local->CommeInterface());
  TypeEnteteCP entete{};
  uint32_t numero = 0;
  service->CreerSurModele(entete, numero);
  EXPECT_EQ(numero, 3u);
  entete.Libelle = u"Principal";
  service->ModifierSurModele(numero, entete);
  EXPECT_EQ(local->NumeroRemplace, 3u);
  EXPECT_EQ(local->LibelleRemplacant, u"Principal");
}

}  // namespace ServiceTrv_EnteteTest
