#pragma once
// The service interface of the pupils' competence evaluations, as the
// storage layer reaches it through the base's list of service proxies: once
// an old grades base is read, the evaluations merged from its grading
// periods receive their level and date through it. The service itself lives
// in the domain layer, which completes this interface. Main thread only.
#include <cstdint>

#include "foundation/Interface.h"
#include "platform/DateHeure.h"

class TListeProxiesServicesInvocables;

class IServiceRelationEleveCompetence : public virtual IInterface {
 public:
  static constexpr TGUID IID = "{F6490704-911A-4759-8785-02A41875EBB1}"_guid;
  virtual void ModifierNiveauDAcquisition(uint32_t ANumeroRelationEleveCompetence,
                                          uint32_t ANumeroNiveauDAcquisition) = 0;
  virtual void ModifierDateEvaluation(uint32_t ANumeroRelationEleveCompetence, TDateTime ADateEvaluation) = 0;

 protected:
  ~IServiceRelationEleveCompetence() = default;
};

namespace ServiceTrv_RelationEleveCompetence {
// The service registered under the interface's GUID: Exception "Service non
// recensé %s" when none is (or when there is no list), the
// interface-conversion error when the registered object does not offer it.
void ServiceRelationEleveCompetence(TListeProxiesServicesInvocables* AListe,
                                    IPtr<IServiceRelationEleveCompetence>& AService);
}  // namespace ServiceTrv_RelationEleveCompetence
