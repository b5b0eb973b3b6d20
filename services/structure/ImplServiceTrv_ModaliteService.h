#pragma once
// The teachers' service modalities of a school base. Plain registration,
// mask 10. The built-in rows can be neither modified nor deleted; a deleted
// modality is first taken from its teachers. Main thread only.
#include "services/framework/ServiceLocal.h"
#include "services/interfaces/ServiceTrv_ModaliteService.h"

class TXiModaliteService;

class TServiceModaliteService final : public TServiceLocal, public IServiceModaliteService {
  MK_CLASSE(TServiceModaliteService);

 public:
  TServiceModaliteService(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, TNetBase* ANetBase);

  void EnregistrerProxies() override;

  void CreerSurModele(TypeModaliteService& AModaliteService, uint32_t& ANumeroCree) override;
  // The table's defaults with the label.
  void Creer(const Chaine& ALibelle, uint32_t& ANumeroCree) override;
  MK_OPERATIONS_GENEREES(TServiceModaliteService);
  // The deletability check, then in one transaction: the teachers of the
  // modality left without one, then the row.
  void Supprimer(uint32_t ANumeroModaliteService) override;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  TXiModaliteService& Xi() const;
};
