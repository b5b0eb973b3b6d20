#pragma once
// The product's own course service (the week of a course, its place and
// duration, the roll-call weeks, the shift of every course to a new school
// year). The domain layer only reaches it; its operations are the peer's.
// Written here rather than generated because its getter keeps the
// product's short name. Main thread only.
#include "foundation/Interface.h"

class TListeProxiesServicesInvocables;

class IServiceCoursVlm : public virtual IInterface {
 public:
  static constexpr TGUID IID = "{3FC2FF42-FCCA-4FBB-B425-8D3DAC7973EC}"_guid;

 protected:
  ~IServiceCoursVlm() = default;
};

namespace ServiceVlm_Cours {
// The service registered under IServiceCoursVlm's GUID in the list:
// Exception "Service non recensé %s" when none is (or the list is nil).
void ServiceCours(TListeProxiesServicesInvocables* AListe, IPtr<IServiceCoursVlm>& AService);
}  // namespace ServiceVlm_Cours
