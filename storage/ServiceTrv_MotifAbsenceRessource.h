#pragma once
// The service interface of the resource absence reasons, as the storage layer creates
// their predefined rows through it. The service itself lives in the domain
// layer, which declares its other operations; the storage layer reaches it
// through the base's list of service proxies. Main thread only.
#include <cstdint>

#include "foundation/I_Resultat.h"
#include "foundation/Interface.h"
#include "platform/TableauDynamique.h"
#include "storage/Type_OptionOperationTableau.h"
#include "tables/teaching/TableTrv_MotifAbsenceRessource.h"

class TListeProxiesServicesInvocables;

class IServiceMotifAbsenceRessource : public virtual IInterface {
 public:
  static constexpr TGUID IID = "{FB84C0BE-F0C1-4C87-8F7A-7E27283A5F82}"_guid;
  // A row from a full record; its number.
  virtual void CreerSurModele(TypeMotifAbsenceRessource& AMotifAbsenceRessource, uint32_t& ANumeroCree) = 0;
  // The refusals in the result (AOption says whether the others still go);
  // an implementation that does not offer it raises the abstract-operation
  // error.
  virtual IPtr<IResultat> SupprimerTableau(TOpenArray<uint32_t> ANumeros, TypeOptionOperationTableau AOption);

 protected:
  ~IServiceMotifAbsenceRessource() = default;
};

namespace ServiceTrv_MotifAbsenceRessource {
// The service registered under the interface's GUID: Exception "Service non
// recensé %s" when none is (or AListe is nil), the interface-conversion error
// when the registered object does not offer the interface.
void ServiceMotifAbsenceRessource(TListeProxiesServicesInvocables* AListe,
                                  IPtr<IServiceMotifAbsenceRessource>& AService);
}  // namespace ServiceTrv_MotifAbsenceRessource
