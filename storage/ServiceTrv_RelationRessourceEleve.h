#pragma once
// The service interface of the pupils' memberships of classes and groups,
// as the storage layer creates them while it reads old grades bases that
// kept them in tables of their own. The service itself lives in the domain
// layer, which declares its other operations; the storage layer reaches it
// through the base's list of service proxies. Main thread only.
#include <cstdint>

#include "foundation/I_Resultat.h"
#include "foundation/Interface.h"
#include "platform/DateHeure.h"
#include "platform/TableauDynamique.h"
#include "storage/Type_OptionOperationTableau.h"
#include "tables/reference/Type_GenreRessource.h"

class TListeProxiesServicesInvocables;

class IServiceRelationRessourceEleveTrv : public virtual IInterface {
 public:
  static constexpr TGUID IID = "{D1D965D1-E7B9-4405-84F3-6D26F98D85A3}"_guid;
  // A membership of the pupil in the resource of that genre over the dates;
  // its number.
  virtual void CreerAvecDates(uint32_t ANumeroRessource, TypeGenreRessource AGenreRessource, uint32_t ANumeroEleve,
                              TDateTime ADateDebut, TDateTime ADateFin, uint32_t& ANumeroCree) = 0;

 protected:
  ~IServiceRelationRessourceEleveTrv() = default;
};

// The service interface of the pupils' memberships as the domain layer
// offers it to the corrections made after a read (the service declares its
// other operations); reached through ServicesInvocables::Service.
class IServiceRelationRessourceEleve : public virtual IInterface {
 public:
  static constexpr TGUID IID = "{ABBB7A85-3474-4A6F-860C-3B7EB4C28D03}"_guid;
  // Sets the end date of every listed membership; the refusals in the result
  // (AOption says whether the others still go).
  virtual IPtr<IResultat> ModifierDateFinTableau(TOpenArray<uint32_t> ATableauRelationRessourceEleve,
                                                 TDateTime ADateFin, TypeOptionOperationTableau AOption) = 0;

 protected:
  ~IServiceRelationRessourceEleve() = default;
};

namespace ServiceTrv_RelationRessourceEleve {
// The service registered under the interface's GUID: Exception "Service non
// recensé %s" when none is (or AListe is nil), the interface-conversion error
// when the registered object does not offer the interface.
void ServiceRelationRessourceEleveTrv(TListeProxiesServicesInvocables* AListe,
                                      IPtr<IServiceRelationRessourceEleveTrv>& AService);
}  // namespace ServiceTrv_RelationRessourceEleve
