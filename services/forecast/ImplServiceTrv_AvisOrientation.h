#pragma once
// The opinions offered on pupils' orientations (labels unique). Changes and
// deletions ask the table whether the row may be modified or deleted.
// Nothing cascades. Plain registration, mask 10. Main thread only.
#include "services/framework/ServiceLocal.h"
#include "services/interfaces/ServiceTrv_AvisOrientation.h"

class TServiceAvisOrientation final : public TServiceLocal, public IServiceAvisOrientation {
  MK_CLASSE(TServiceAvisOrientation);

 public:
  TServiceAvisOrientation(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, TNetBase* ANetBase);

  void EnregistrerProxies() override;

  void CreerSurModele(TableTrv_AvisOrientation::TypeAvisOrientation& AAvisOrientation, uint32_t& ANumeroCree) override;
  void Creer(const Chaine& ALibelle, uint32_t& ANumeroCree) override;
  void ModifierLibelle(uint32_t ANumeroAvisOrientation, const Chaine& ALibelle) override;
  void Supprimer(uint32_t ANumeroAvisOrientation) override;
  MK_OPERATIONS_GENEREES(TServiceAvisOrientation);

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  TXiAvisOrientation& Xi() const;
};
