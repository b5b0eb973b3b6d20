#pragma once
// The service interface of the links between levels and grading periods, as
// the storage layer reaches it through the base's list of service proxies
// (the built-in links of the mock exams are created through it). The
// service itself lives in the domain layer, which completes this interface.
// Main thread only.
#include <cstdint>

#include "foundation/Interface.h"

class TListeProxiesServicesInvocables;

class IServiceRelationNiveauPeriodeNotation : public virtual IInterface {
 public:
  static constexpr TGUID IID = "{CC4CDC90-8106-41E8-A82D-090E5FC8CAAE}"_guid;
  // The operations in slot order, as both ends of a remote call name them.
  static constexpr const char16_t* cOperations[] = {u"CreerSurModele", u"Creer", u"Supprimer"};
  // A user's link between the period and the level.
  virtual void Creer(uint32_t ANumeroPeriodeNotation, uint32_t ANumeroNiveau, uint32_t& ANumeroCree) = 0;

 protected:
  ~IServiceRelationNiveauPeriodeNotation() = default;
};

namespace ServiceTrv_RelationNiveauPeriodeNotation {
// The service registered under the interface's GUID: Exception "Service non
// recensé %s" when none is, the interface-conversion error when the
// registered object does not offer the interface.
void ServiceRelationNiveauPeriodeNotation(TListeProxiesServicesInvocables* AListe,
                                          IPtr<IServiceRelationNiveauPeriodeNotation>& AService);
}  // namespace ServiceTrv_RelationNiveauPeriodeNotation
