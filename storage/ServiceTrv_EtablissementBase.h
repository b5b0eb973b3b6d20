#pragma once
// The service interface of the establishments managed by the base, as the
// storage layer reaches it through the base's list of service proxies (the
// principal establishment of a new base is created through it). The service
// itself lives in the domain layer; its array operations, which the storage
// never calls, are declared there. Main thread only.
#include <cstdint>

#include "foundation/Interface.h"
#include "tables/reference/TableTrv_EtablissementBase.h"

class TListeProxiesServicesInvocables;

class IServiceEtablissementBase : public virtual IInterface {
 public:
  static constexpr TGUID IID = "{DCA30121-CDF0-490C-B863-C402429402F1}"_guid;
  virtual void Creer(TypeRangEtablissement ARang, const Chaine& ANom, const Chaine& ANumeroRNE,
                     uint32_t& ANumeroCree) = 0;
  virtual void ModifierRang(uint32_t ANumeroEtablissementBase, TypeRangEtablissement ARang) = 0;
  virtual void ModifierSensible(uint32_t ANumeroEtablissementBase, bool ASensible) = 0;
  virtual void ModifierNumeroRNESconet(uint32_t ANumeroEtablissementBase, const Chaine& ANumeroRNESconet) = 0;
  virtual void ModifierDateFichiersSconet(uint32_t ANumeroEtablissementBase, TDateTime ADateFichiersSconet) = 0;
  virtual void ModifierAnneeScolaireSconet(uint32_t ANumeroEtablissementBase, int32_t AAnneeScolaireSconet) = 0;
  virtual void ModifierOrigineConstruction(uint32_t ANumeroEtablissementBase,
                                           TypeOrigineConstruction AOrigineConstruction) = 0;
  virtual void ModifierCheminExportViraMel(uint32_t ANumeroEtablissementBase, const Chaine& AChemin) = 0;
  virtual void ModifierNumeroHebergement(uint32_t ANumeroEtablissementBase, const Chaine& ANumeroHebergement) = 0;
  virtual void ModifierCheminExportSocleEnt(uint32_t ANumeroEtablissementBase, const Chaine& AChemin) = 0;
  virtual void ModifierEtablissement(uint32_t ANumeroEtablissementBase, uint32_t ANumeroEtablissement) = 0;
  virtual void ModifierEnteteParDefaut(uint32_t ANumeroEtablissementBase, uint32_t ANumeroEntete) = 0;
  virtual void Supprimer(uint32_t ANumeroEtablissementBase) = 0;

 protected:
  ~IServiceEtablissementBase() = default;
};

namespace ServiceTrv_EtablissementBase {
// The service registered under the interface's GUID: Exception "Service non
// recensé %s" when none is, the interface-conversion error when the
// registered object does not offer the interface.
void ServiceEtablissementBase(TListeProxiesServicesInvocables* AListe, IPtr<IServiceEtablissementBase>& AService);
}  // namespace ServiceTrv_EtablissementBase
