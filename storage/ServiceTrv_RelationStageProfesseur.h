#pragma once
// The service interface of the internship-teacher relations, as the storage
// layer reaches it through the base's list of service proxies (the teachers
// of the grades product's oldest internships become relations through it).
// The service itself lives in the domain layer. Main thread only.
#include <cstdint>

#include "foundation/Interface.h"
#include "platform/ErreursClasses.h"

class TListeProxiesServicesInvocables;

class IServiceRelationStageProfesseur : public virtual IInterface {
 public:
  static constexpr TGUID IID = "{C3FD9D04-B9AF-43AF-BCC2-43587F1CCAEA}"_guid;
  // Links the internship to the teacher.
  virtual void Creer(uint32_t ANumeroStage, uint32_t ANumeroProfesseur, uint32_t& ANumeroCree) = 0;
  // Sets the teacher's rank among the internship's teachers; called by the
  // corrections after a read (a service that does not offer it raises the
  // abstract-operation error).
  virtual void ModifierOrdreHierarchique(uint32_t /*ANumeroRelationStageProfesseur*/,
                                         int32_t /*AOrdreHierarchique*/) {
    LeverErreurAbstraite();
  }

 protected:
  ~IServiceRelationStageProfesseur() = default;
};

namespace ServiceTrv_RelationStageProfesseur {
// The service registered under the interface's GUID: Exception "Service non
// recensé %s" when none is, the interface-conversion error when the
// registered object does not offer the interface.
void ServiceRelationStageProfesseur(TListeProxiesServicesInvocables* AListe,
                                    IPtr<IServiceRelationStageProfesseur>& AService);
}  // namespace ServiceTrv_RelationStageProfesseur
