#pragma once
// The service interface of the pupils, as the corrections after a load of a
// product base change pupils through it. The service itself lives in the
// domain layer, which declares its other operations; the storage layer
// reaches it through the base's list of service proxies. Main thread only.
#include <cstdint>

#include "foundation/I_Resultat.h"
#include "foundation/Interface.h"
#include "platform/TableauDynamique.h"
#include "storage/Type_OptionOperationTableau.h"

class TListeProxiesServicesInvocables;

class IServiceEleve : public virtual IInterface {
 public:
  static constexpr TGUID IID = "{66101DE7-68FE-43DE-9B9E-8861782EB307}"_guid;
  // Each sets one field of every listed pupil; the refusals in the result.
  virtual IPtr<IResultat> ModifierExamenScolaireTableau(TOpenArray<uint32_t> ATableauEleves,
                                                        uint32_t ANumeroExamenScolaire,
                                                        TypeOptionOperationTableau AOption) = 0;
  virtual IPtr<IResultat> ModifierDernierEtablissementTableau(TOpenArray<uint32_t> ATableauEleves,
                                                              uint32_t ANumeroEtablissement,
                                                              TypeOptionOperationTableau AOption) = 0;
  virtual IPtr<IResultat> ModifierEtablissementAnneePrecedenteTableau(TOpenArray<uint32_t> ATableauEleves,
                                                                      uint32_t ANumeroEtablissement,
                                                                      TypeOptionOperationTableau AOption) = 0;
  virtual void ModifierEmailAutorise(uint32_t ANumeroEleve, bool AEmailAutorise) = 0;

 protected:
  ~IServiceEleve() = default;
};

namespace ServiceTrv_Eleve {
// The service registered under the interface's GUID: Exception "Service non
// recensé %s" when none is (or AListe is nil), the interface-conversion error
// when the registered object does not offer the interface.
void ServiceEleve(TListeProxiesServicesInvocables* AListe, IPtr<IServiceEleve>& AService);
}  // namespace ServiceTrv_Eleve
