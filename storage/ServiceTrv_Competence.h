#pragma once
// The service interface of the competences, as the storage layer reaches it
// through the base's list of service proxies: the import of the competence
// reference makes every change through it. The service itself lives in the
// domain layer, which completes this interface. Main thread only.
#include <cstdint>

#include "foundation/Interface.h"
#include "tables/teaching/TableTrv_Competence.h"

class TListeProxiesServicesInvocables;

class IServiceCompetence : public virtual IInterface {
 public:
  static constexpr TGUID IID = "{AD7F0E46-AFBE-47F9-90FE-EF34C89F946D}"_guid;
  // A new competence from a whole record.
  virtual void CreerSurModele(TypeCompetence& ACompetence, uint32_t& ANumeroCree) = 0;
  // Replaces the competence's record.
  virtual void ModifierSurModele(uint32_t ANumeroCompetence, TypeCompetence& ACompetence) = 0;
  virtual void Supprimer(uint32_t ANumeroCompetence) = 0;

  // A competence under a pillar element, from the reference when
  // ADepuisXML; its number.
  virtual void Creer(uint32_t ANumeroElementPilierDeCompetence, int32_t AOrdre, const Chaine& ALibelle,
                     const Chaine& AIdCompetence, bool ADepuisXML, uint32_t& ANumeroCree);

 protected:
  ~IServiceCompetence() = default;
};

namespace ServiceTrv_Competence {
// The service registered under the interface's GUID: Exception "Service non
// recensé %s" when none is (or when there is no list), the
// interface-conversion error when the registered object does not offer it.
void ServiceCompetence(TListeProxiesServicesInvocables* AListe, IPtr<IServiceCompetence>& AService);
}  // namespace ServiceTrv_Competence
