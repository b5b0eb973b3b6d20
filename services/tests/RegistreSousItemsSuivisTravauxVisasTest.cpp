// The local registry gives the competences' sub-items, the absences' and
// latenesses' follow-ups, the homework, the lesson-book visas and the
// timetable's violations the program's own services: each under its GUID,
// announced to the client kinds 2 and 8 (mask 10), the object behind the
// proxy being the service itself, not a stand-in.
#include <gtest/gtest.h>

#include <functional>

#include "link/ProxyServiceInvocable.h"
#include "services/framework/ServicesLocauxExistants.h"
#include "services/interfaces/DeclarationsServices.h"
#include "services/interfaces/ServiceTrv_SousItem.h"
#include "services/interfaces/ServiceTrv_SuiviAbsenceRetard.h"
#include "services/interfaces/ServiceTrv_TravailAFaire.h"
#include "services/interfaces/ServiceTrv_Violation.h"
#include "services/interfaces/ServiceTrv_VisaCahierDeTexte.h"
#include "services/lesson-book/ImplServiceTrv_TravailAFaire.h"
#include "services/lesson-book/ImplServiceTrv_VisaCahierDeTexte.h"
#include "services/marks/ImplServiceTrv_SousItem.h"
#include "services/school-life/ImplServiceTrv_SuiviAbsenceRetard.h"
#include "services/tests/BaseServicesEssai.h"
#include "services/timetable/ImplServiceTrv_Violation.h"

namespace RegistreSousItemsSuivisTravauxVisasTest {

// Whether the service registered under I in the list is an object of class T.
template <class I, class T>
bool EstLeServiceDuProgramme(TListeProxiesServicesInvocables* AListe) {
  const IPtr<I> service = ServicesInvocables::Service<I>(AListe);
  return dynamic_cast<T*>(service.get()) != nullptr;
}

TEST(RegistreSousItemsSuivisTravauxVisas, ChacunRecenseAvecLeMasqueDixEtSonService) {
  DeclarerServicesInterfaces();
  TBaseServicesEssai b;
  ServicesLocauxExistants::Creer(b.Liste(), &b.Base(), b.NetBase());
  const struct {
    const char* Nom;
    TGUID Guid;
    std::function<bool(TListeProxiesServicesInvocables*)> Reel;
  } services[] = {
      {"IServiceSousItem", IServiceSousItem::IID, EstLeServiceDuProgramme<IServiceSousItem, TServiceSousItem>},
      {"IServiceSuiviAbsenceRetard", IServiceSuiviAbsenceRetard::IID,
       EstLeServiceDuProgramme<IServiceSuiviAbsenceRetard, TServiceSuiviAbsenceRetard>},
      {"IServiceTravailAFaire", IServiceTravailAFaire::IID,
       EstLeServiceDuProgramme<IServiceTravailAFaire, TServiceTravailAFaire>},
      {"IServiceVisaCahierDeTexte", IServiceVisaCahierDeTexte::IID,
       EstLeServiceDuProgramme<IServiceVisaCahierDeTexte, TServiceVisaCahierDeTexte>},
      {"IServiceViolation", IServiceViolation::IID, EstLeServiceDuProgramme<IServiceViolation, TServiceViolation>},
  };
  for (const auto& service : services) {
    SCOPED_TRACE(service.Nom);
    const IPtr<IProxyServiceInvocable> proxy = Supports<IProxyServiceInvocable>(b.Liste()->Proxy(service.Guid).get());
    ASSERT_TRUE(proxy);
    EXPECT_EQ(proxy->GetTypesClient(), 10);
    EXPECT_TRUE(service.Reel(b.Liste()));
  }
}

}  // namespace RegistreSousItemsSuivisTravauxVisasTest
