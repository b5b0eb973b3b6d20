#pragma once
// The service interface of the publics of the web news, as the storage layer adds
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

class IServiceInternetRelationActualitePublic : public virtual IInterface {
 public:
  static constexpr TGUID IID = "{DAFDF9D5-700A-4EBE-90BE-936260E3E400}"_guid;
  // Adds a public (a class, a group, a teacher...) to the web news item; the
  // number of the relation created.
  virtual void AjouterPublicAActualite(TypeGenreInternetPublic AGenrePublic, uint32_t ANumeroPublic,
                                       uint32_t ANumeroInternetActualite, uint32_t& ANumeroCree) = 0;
  // The refusals in the result (AOption says whether the others still go);
  // an implementation that does not offer it raises the abstract-operation
  // error.
  virtual IPtr<IResultat> SupprimerTableau(TOpenArray<uint32_t> ANumeros, TypeOptionOperationTableau AOption);

 protected:
  ~IServiceInternetRelationActualitePublic() = default;
};

namespace ServiceTrv_InternetRelationActualitePublic {
// The service registered under the interface's GUID: Exception "Service non
// recensé %s" when none is (or AListe is nil), the interface-conversion error
// when the registered object does not offer the interface.
void ServiceInternetRelationActualitePublic(TListeProxiesServicesInvocables* AListe,
                                            IPtr<IServiceInternetRelationActualitePublic>& AService);
}  // namespace ServiceTrv_InternetRelationActualitePublic
