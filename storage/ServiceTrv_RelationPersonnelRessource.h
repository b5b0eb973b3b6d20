#pragma once
// The service interface of the staff-resource relations, as the storage
// layer reaches it through the base's list of service proxies (bases older
// than the staff-resource table give every staff member every class after
// the read). The service itself lives in the domain layer. Main thread only.
#include <cstdint>

#include "foundation/I_Resultat.h"
#include "foundation/Interface.h"
#include "platform/TableauDynamique.h"
#include "storage/Type_OptionOperationTableau.h"
#include "tables/reference/Type_GenreRessource.h"

class TListeProxiesServicesInvocables;

class IServiceRelationPersonnelRessource : public virtual IInterface {
 public:
  static constexpr TGUID IID = "{F1919D81-985C-439A-A33A-72255477B5F0}"_guid;
  // Attaches the resources ANumerosRessources, all of kind AGenre, to the
  // staff member ANumeroPersonnel; AOption says what a failure on one of
  // them does to the others. AResultat gathers the failures.
  virtual void AffecterLesResourcesAuPersonnel(const TCardinalDynArray& ANumerosRessources, TypeGenreRessource AGenre,
                                               uint32_t ANumeroPersonnel, TypeOptionOperationTableau AOption,
                                               IPtr<IResultat>& AResultat) = 0;

 protected:
  ~IServiceRelationPersonnelRessource() = default;
};

namespace ServiceTrv_RelationPersonnelRessource {
// The service registered under the interface's GUID: Exception "Service non
// recensé %s" when none is, the interface-conversion error when the
// registered object does not offer the interface.
void ServiceRelationPersonnelRessource(TListeProxiesServicesInvocables* AListe,
                                       IPtr<IServiceRelationPersonnelRessource>& AService);
}  // namespace ServiceTrv_RelationPersonnelRessource
