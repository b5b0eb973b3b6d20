#pragma once
// The bonus given to a pupil in a teaching service for a marking period:
// the row points at the service's link with the period. Plain
// registration, mask 10. The array deletion counts its successes. Main
// thread only.
#include "services/framework/ServiceLocal.h"
#include "services/interfaces/ServiceTrv_RelationEleveService.h"

class TXiRelationEleveService;

class TServiceRelationEleveService final : public TServiceLocal, public IServiceRelationEleveService {
  MK_CLASSE(TServiceRelationEleveService);

 public:
  TServiceRelationEleveService(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, TNetBase* ANetBase);

  void EnregistrerProxies() override;

  // The pupil and the service's link with the period must exist (0
  // refused).
  void Creer(uint32_t ANumeroEleve, uint32_t ANumeroRelationPeriodeNotationService, uint16_t ABonus,
             uint32_t& ANumeroCree) override;
  MK_OPERATIONS_GENEREES(TServiceRelationEleveService);
  // The new link of the service with a period must exist (0 refused).
  void ModifierRelationPeriodeNotationService(uint32_t ANumeroRelationEleveService,
                                              uint32_t ANumeroRelationPeriodeNotationService) override;
  // The row must exist (0 refused).
  void Supprimer(uint32_t ANumeroRelationEleveService) override;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  TXiRelationEleveService& Xi() const;
};
