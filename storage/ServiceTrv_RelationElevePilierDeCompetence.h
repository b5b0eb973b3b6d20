#pragma once
// The service interface of the pupils' pillar validations, as the storage
// layer reaches it through the base's list of service proxies: the readers
// of the oldest grades bases create, re-attach and grade validations
// through it. The service itself lives in the domain layer, which completes
// this interface. Main thread only.
#include <cstdint>

#include "foundation/I_Resultat.h"
#include "foundation/Interface.h"
#include "platform/ErreursClasses.h"
#include "platform/TableauDynamique.h"
#include "storage/Type_OptionOperationTableau.h"

class TListeProxiesServicesInvocables;

class IServiceRelationElevePilierDeCompetence : public virtual IInterface {
 public:
  static constexpr TGUID IID = "{1851F5E9-3102-4322-BED1-89C3B71EFADB}"_guid;
  // A validation of the pillar at the level for the pupil, in the service
  // (0 for none); ANumeroCree is the new validation.
  virtual void Creer(uint32_t ANumeroEleve, uint32_t ANumeroPilierDeCompetence, uint32_t ANumeroPalier,
                     uint32_t ANumeroService, uint32_t& ANumeroCree) = 0;
  virtual void ModifierService(uint32_t ANumeroRelationElevePilierDeCompetence, uint32_t ANumeroService) = 0;
  virtual void ModifierNiveauDAcquisition(uint32_t ANumeroRelationElevePilierDeCompetence,
                                          uint32_t ANumeroNiveauDAcquisition) = 0;
  // Deletes the listed validations; the refusals in the result (AOption
  // says whether the others still go). Called by the treatments after load;
  // a service that does not offer it raises the abstract-operation error.
  virtual IPtr<IResultat> SupprimerTableau(TOpenArray<uint32_t> /*ATableauRelations*/,
                                           TypeOptionOperationTableau /*AOption*/) {
    LeverErreurAbstraite();
  }

 protected:
  ~IServiceRelationElevePilierDeCompetence() = default;
};

namespace ServiceTrv_RelationElevePilierDeCompetence {
// The service registered under the interface's GUID: Exception "Service non
// recensé %s" when none is (or when there is no list), the
// interface-conversion error when the registered object does not offer it.
void ServiceRelationElevePilierDeCompetence(TListeProxiesServicesInvocables* AListe,
                                            IPtr<IServiceRelationElevePilierDeCompetence>& AService);
}  // namespace ServiceTrv_RelationElevePilierDeCompetence
