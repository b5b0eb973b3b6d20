#pragma once
// The product's own course service (the week of a course, its place and
// duration, the roll-call weeks, the shift of every course to a new school
// year), declared in services/interfaces/decl/ServiceVlm_Cours.svc, and its
// getter under the product's short name. Main thread only.
#include "services/interfaces/ServiceVlm_Cours.h"

namespace ServiceVlm_Cours {
// The service registered under IServiceCoursVlm's GUID in the list:
// Exception "Service non recensé %s" when none is (or the list is nil).
void ServiceCours(TListeProxiesServicesInvocables* AListe, IPtr<IServiceCoursVlm>& AService);
}  // namespace ServiceVlm_Cours
