#pragma once
// The course service interface, as the domain layer calls it: deletion of
// one course or of a list of courses, answering the refusals met. Its other
// operations (creation, duplication, placement and the changes of every
// field) are the peer's; this side calls only these two, which share one
// name as overloads, so the interface is written here rather than
// generated. Main thread only.
#include <cstdint>

#include "domain/Types_TraitementEmploiDuTemps.h"
#include "foundation/Interface.h"
#include "platform/Ensemble.h"
#include "platform/TableauDynamique.h"

class TListeProxiesServicesInvocables;

enum TypeOptionSuppressionCours : uint8_t {
  cAutoriserSuppressionVerrouilles,
  cSupprimerAussiSurDomaineCloture,
  cRaiseSiErreur
};
using TypeOptionsSuppressionCours = TEnsemble<TypeOptionSuppressionCours, 0, 2>;

class IServiceCours : public virtual IInterface {
 public:
  static constexpr TGUID IID = "{CAB25FC5-075B-4D99-B885-4C9F9277C09A}"_guid;
  virtual TypeRefusMultiple Supprimer(TOpenArray<uint32_t> AListeCours, TypeOptionsSuppressionCours AOptions) = 0;
  virtual TypeRefus Supprimer(uint32_t ACours, TypeOptionsSuppressionCours AOptions) = 0;

 protected:
  ~IServiceCours() = default;
};

namespace ServiceTrv_Cours {
// The service registered under IServiceCours's GUID in the list: Exception
// "Service non recensé %s" when none is (or the list is nil).
void ServiceCours(TListeProxiesServicesInvocables* AListe, IPtr<IServiceCours>& AService);
}  // namespace ServiceTrv_Cours
