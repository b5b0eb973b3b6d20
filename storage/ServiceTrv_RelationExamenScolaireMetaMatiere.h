#pragma once
// The service interface of the exam papers (exam - meta-subject links), as
// the storage layer reaches it through the base's list of service proxies:
// the default-row manager of the papers creates the built-in papers of the
// lower-secondary diploma through it. The service itself lives in the
// domain layer, which completes this interface. Main thread only.
#include <cstdint>

#include "foundation/Interface.h"
#include "platform/Texte.h"

class TListeProxiesServicesInvocables;

class IServiceRelationExamenScolaireMetaMatiere : public virtual IInterface {
 public:
  static constexpr TGUID IID = "{CA024D8F-D7E8-4C94-BF42-AABC2E2BB828}"_guid;
  // A paper of the meta-subject in the exam; raises when refused (for
  // example when the exam has that paper already).
  virtual void AjouterMetaMatiereALExamenScolaire(uint32_t ANumeroMetaMatiere, uint32_t ANumeroExamenScolaire,
                                                  uint32_t AOrdre, const Chaine& ACodeEpreuve, uint16_t ACoefficient,
                                                  bool ANonCalculee, bool AFacultatif, uint32_t& ANumero) = 0;

  virtual void Supprimer(uint32_t ANumeroRelation);

 protected:
  ~IServiceRelationExamenScolaireMetaMatiere() = default;
};

namespace ServiceTrv_RelationExamenScolaireMetaMatiere {
// The service registered under the interface's GUID: Exception "Service non
// recensé %s" when none is (or when there is no list), the
// interface-conversion error when the registered object does not offer it.
void ServiceRelationExamenScolaireMetaMatiere(TListeProxiesServicesInvocables* AListe,
                                              IPtr<IServiceRelationExamenScolaireMetaMatiere>& AService);
}  // namespace ServiceTrv_RelationExamenScolaireMetaMatiere
