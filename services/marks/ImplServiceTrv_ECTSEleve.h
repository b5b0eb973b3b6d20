#pragma once
// The ECTS credits a pupil earned in one service and grading period (the
// service's link with the period). The table allows every change and
// deletion and refuses a second row of the pupil for one link. No
// operation opens a transaction. Plain registration, mask 10. Main thread
// only.
#include "services/framework/ServiceLocal.h"
#include "services/interfaces/ServiceTrv_ECTSEleve.h"

class TServiceECTSEleve final : public TServiceLocal, public IServiceECTSEleve {
  MK_CLASSE(TServiceECTSEleve);

 public:
  TServiceECTSEleve(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, TNetBase* ANetBase);

  void EnregistrerProxies() override;

  // The table's defaults with the three values; no check.
  void Creer(uint32_t ANumeroEleve, uint32_t ANumeroRelationPeriodeNotationService, int32_t ANbECTS,
             uint32_t& ANumeroCree) override;
  MK_OPERATIONS_GENEREES(TServiceECTSEleve);
  void Supprimer(uint32_t ANumeroECTSEleve) override;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  TXiECTSEleve& Xi() const;
};
