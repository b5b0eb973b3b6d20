#pragma once
// The import management of a school base: what an import asks of the base
// around its work. Plain registration, mask 10. Main thread only.
#include "services/framework/ServiceLocal.h"
#include "services/interfaces/ServiceTrv_GestionImportation.h"

class TServiceGestionImportation final : public TServiceLocal, public IServiceGestionImportation {
  MK_CLASSE(TServiceGestionImportation);

 public:
  TServiceGestionImportation(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, TNetBase* ANetBase);

  void EnregistrerProxies() override;

  // Nothing: no verifier runs beside an import in this program; callers
  // only expect the calls to return.
  void VerouillerLeVerificateur() override;
  void DeverouillerLeVerificateur() override;
  // The school base object's clean-up of the rows that exist only for the
  // rows pointing to them (TBaseXi::PurgerArticlesNonReferences): a row
  // whose deletion fails stays and is journaled, a medical file that cannot
  // go raises.
  void SupprimerLesArticlesOrphelins() override;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;
};
