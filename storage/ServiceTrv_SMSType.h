#pragma once
// The service interface of the SMS templates, as the storage layer reaches it
// through the base's list of service proxies (the default templates are
// created through it). The service itself lives in the domain layer.
// Main thread only.
#include <cstdint>

#include "foundation/Interface.h"
#include "platform/Guid.h"
#include "platform/Texte.h"
#include "tables/teaching/TableTrv_SMSType.h"
#include "tables/teaching/Type_CategorieMessage.h"
#include "tables/teaching/Type_GenreIndividuMessage.h"

class TListeProxiesServicesInvocables;

class IServiceSMSType : public virtual IInterface {
 public:
  static constexpr TGUID IID = "{8ABABB66-A81E-4DA4-B1ED-1D1B0674318D}"_guid;
  // A template with the table's new-row defaults and these values; its
  // number in ANumeroCree.
  virtual void Creer(TypeOrigineCreationSMSType AOrigine, TypeGenreIndividuMessage AGenreDestinataire,
                     TypeCategorieMessage ACategorie, const Chaine& ALibelle, const Chaine& ATexte,
                     TypeProduitsMessage AProduits, uint32_t AOptions, uint32_t& ANumeroCree) = 0;

 protected:
  ~IServiceSMSType() = default;
};

namespace ServiceTrv_SMSType {
// The service registered under the interface's GUID: Exception "Service non
// recensé %s" when none is, the interface-conversion error when the
// registered object does not offer the interface.
void ServiceSMSType(TListeProxiesServicesInvocables* AListe, IPtr<IServiceSMSType>& AService);
}  // namespace ServiceTrv_SMSType
