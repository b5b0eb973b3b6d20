#pragma once
// The service interface of the links of a level and a pillar, as the storage
// layer reaches it through the base's list of service proxies: the import of
// the competence reference makes every change through it. The service itself
// lives in the domain layer, which completes this interface. Main thread only.
#include <cstdint>

#include "foundation/Interface.h"
#include "tables/teaching/TableTrv_RelationPalierPilierDeCompetence.h"

class TListeProxiesServicesInvocables;

class IServiceRelationPalierPilierDeCompetence : public virtual IInterface {
 public:
  static constexpr TGUID IID = "{0C6213B5-F409-4545-80C2-59ED0A634555}"_guid;
  // A new link.
  virtual void Creer(uint32_t ANumeroPalier, uint32_t ANumeroPilierDeCompetence, bool ALectureSeule,
                     bool AAvecSousItems, bool AAvecValidationDomaine, const Chaine& AReferenceBO, bool ADepuisXML,
                     const Chaine& AIdLPC, const Chaine& ACodeNOTANET, int32_t AOrdreDansPalier,
                     uint32_t& ANumeroCree) = 0;
  // Replaces the link's record.
  virtual void Modifier(uint32_t ANumeroRelation, TypeRelationPalierPilierDeCompetence& ARelation) = 0;
  virtual void ModifierAvecSousItems(uint32_t ANumeroRelation, bool AAvecSousItems) = 0;
  virtual void Supprimer(uint32_t ANumeroRelation) = 0;

 protected:
  ~IServiceRelationPalierPilierDeCompetence() = default;
};

namespace ServiceTrv_RelationPalierPilierDeCompetence {
// The service registered under the interface's GUID: Exception "Service non
// recensé %s" when none is (or when there is no list), the
// interface-conversion error when the registered object does not offer it.
void ServiceRelationPalierPilierDeCompetence(TListeProxiesServicesInvocables* AListe,
                                             IPtr<IServiceRelationPalierPilierDeCompetence>& AService);
}  // namespace ServiceTrv_RelationPalierPilierDeCompetence
