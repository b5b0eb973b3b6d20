#pragma once
// The service interface of the publics of the web events, as the storage layer adds
// publics while it reads old bases that kept them in tables of their own.
// The service itself lives in the domain layer, which declares its other
// operations; the storage layer reaches it through the base's list of
// service proxies. Main thread only.
#include <cstdint>

#include "foundation/I_Resultat.h"
#include "foundation/Interface.h"
#include "platform/TableauDynamique.h"
#include "storage/Type_OptionOperationTableau.h"
#include "tables/reference/Type_InternetPublic.h"

class TListeProxiesServicesInvocables;

class IServiceInternetRelationEvenementPublic : public virtual IInterface {
 public:
  static constexpr TGUID IID = "{DE5E72F2-E631-4DB4-91A1-F2E24293B957}"_guid;
  // Adds a public (a class, a group, a teacher...) to the web event; the
  // number of the relation created.
  virtual void AjouterPublicAEvenement(TypeGenreInternetPublic AGenrePublic, uint32_t ANumeroPublic,
                                       uint32_t ANumeroInternetEvenement, uint32_t& ANumeroCree) = 0;
  // The refusals in the result (AOption says whether the others still go);
  // an implementation that does not offer it raises the abstract-operation
  // error.
  virtual IPtr<IResultat> SupprimerTableau(TOpenArray<uint32_t> ANumeros, TypeOptionOperationTableau AOption);

 protected:
  ~IServiceInternetRelationEvenementPublic() = default;
};

namespace ServiceTrv_InternetRelationEvenementPublic {
// The service registered under the interface's GUID: Exception "Service non
// recensé %s" when none is (or AListe is nil), the interface-conversion error
// when the registered object does not offer the interface.
void ServiceInternetRelationEvenementPublic(TListeProxiesServicesInvocables* AListe,
                                            IPtr<IServiceInternetRelationEvenementPublic>& AService);
}  // namespace ServiceTrv_InternetRelationEvenementPublic
