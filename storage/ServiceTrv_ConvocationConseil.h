#pragma once
// The service interface of the convocations to class councils, as the
// storage layer convokes the council presidents of old timetable bases once
// the whole base is read. The service itself lives in the domain layer,
// which declares its other operations; the storage layer reaches it through
// the base's list of service proxies. Main thread only.
#include <cstdint>

#include "foundation/Interface.h"
#include "tables/teaching/Type_GenreConvocationConseil.h"

class TListeProxiesServicesInvocables;

class IServiceConvocationConseil : public virtual IInterface {
 public:
  static constexpr TGUID IID = "{43EC435C-AB80-4205-AC19-429C12155118}"_guid;
  // A mandatory convocation of that person to that council; its number.
  virtual void CreerObligatoire(uint32_t ANumeroConseil, TypeGenreConvocationConseil AGenreConvoque,
                                uint32_t ANumeroConvoque, uint32_t& ANumeroCree) = 0;

 protected:
  ~IServiceConvocationConseil() = default;
};

namespace ServiceTrv_ConvocationConseil {
// The service registered under the interface's GUID: Exception "Service non
// recensé %s" when none is (or AListe is nil), the interface-conversion error
// when the registered object does not offer the interface.
void ServiceConvocationConseil(TListeProxiesServicesInvocables* AListe, IPtr<IServiceConvocationConseil>& AService);
}  // namespace ServiceTrv_ConvocationConseil
