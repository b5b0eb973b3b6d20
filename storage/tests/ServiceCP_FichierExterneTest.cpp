#include <gtest/gtest.h>

#include <string>

#include "datacore/ListeProxiesServicesInvocables.h"
#include "foundation/ObjetInterfacable.h"
#include "platform/Exceptions.h"
#include "services/interfaces/ServiceCP_FichierExterne.h"

namespace ServiceCP_FichierExterneTest {

namespace {

// Registered under the external files' GUID but offering nothing of them.
class TObjetSansServiceFichierExterne : public TObjetInterfacable {
 public:
  TObjetSansServiceFichierExterne() : TObjetInterfacable(true) {}
};

}  // namespace

TEST(ServiceCP_FichierExterne, ServiceNonRecense) {
  TListeProxiesServicesInvocables services;
  IPtr<IServiceFichierExterne> obtenu;
  try {
    ServiceCP_FichierExterne::ServiceFichierExterne(&services, obtenu);
    FAIL() << "pas d'exception";
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), u"Service non recensé {44463C4F-FEC3-44CD-BB37-4CEAABCFACB1}");
  }
}

TEST(ServiceCP_FichierExterne, ObjetSansLInterface) {
  TListeProxiesServicesInvocables services;
  auto* objet = new TObjetSansServiceFichierExterne();
  services.RecenserProxy(IServiceFichierExterne::IID, objet);
  IPtr<IServiceFichierExterne> obtenu;
  EXPECT_THROW(ServiceCP_FichierExterne::ServiceFichierExterne(&services, obtenu), Exception);
  EXPECT_FALSE(obtenu);
}

}  // namespace ServiceCP_FichierExterneTest
