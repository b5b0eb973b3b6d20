#pragma once
// The service interface of the postponed punishment sessions, as the storage
// layer reaches it through the base's list of service proxies (old schedules
// that kept only a postponement date get their postponement row through
// it). The service itself lives in the domain layer. Main thread only.
#include <cstdint>

#include "foundation/Interface.h"
#include "platform/DateHeure.h"

class TListeProxiesServicesInvocables;

class IServiceReportPunition : public virtual IInterface {
 public:
  static constexpr TGUID IID = "{A2ED10A0-0901-46B0-93F8-F6186393AE7E}"_guid;
  // A new postponement on ADateReport; its article number.
  virtual void Creer(TDateTime ADateReport, uint32_t& ANumeroCree) = 0;

 protected:
  ~IServiceReportPunition() = default;
};

namespace ServiceTrv_ReportPunition {
// The service registered under the interface's GUID: Exception "Service non
// recensé %s" when none is, the interface-conversion error when the
// registered object does not offer the interface.
void ServiceReportPunition(TListeProxiesServicesInvocables* AListe, IPtr<IServiceReportPunition>& AService);
}  // namespace ServiceTrv_ReportPunition
