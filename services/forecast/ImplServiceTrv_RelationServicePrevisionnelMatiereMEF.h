#pragma once
// The links of the forecast services to the subject-MEF relations they
// serve. Plain registration, mask 10. Its deletion array does not count the
// links deleted. Main thread only.
#include "services/framework/ServiceLocal.h"
#include "services/interfaces/ServiceTrv_RelationServicePrevisionnelMatiereMEF.h"

class TXiRelationServicePrevisionnelMatiereMEF;

class TServiceRelationServicePrevisionnelMatiereMEF final : public TServiceLocal,
                                                            public IServiceRelationServicePrevisionnelMatiereMEF {
  MK_CLASSE(TServiceRelationServicePrevisionnelMatiereMEF);

 public:
  TServiceRelationServicePrevisionnelMatiereMEF(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase,
                                                TNetBase* ANetBase);

  void EnregistrerProxies() override;

  // The table's defaults with the forecast service and the subject-MEF
  // relation (the table checks both).
  void Creer(uint32_t ANumeroServicePrev, uint32_t ANumeroRelationMatiereMEF, uint32_t& ANumeroCree) override;
  // The forecast service must exist (0 refused), then the link must exist
  // and be modifiable.
  void ModifierServicePrev(uint32_t ANumeroRelationServicePrevisionnelMatiereMEF, uint32_t ANumeroService) override;
  // The same with the subject-MEF relation.
  void ModifierRelationMatiereMEF(uint32_t ANumeroRelationServicePrevisionnelMatiereMEF,
                                  uint32_t ANumeroRelationMatiereMEF) override;
  // The link must exist (0 refused).
  void Supprimer(uint32_t ANumeroRelationServicePrevisionnelMatiereMEF) override;
  MK_OPERATIONS_GENEREES(TServiceRelationServicePrevisionnelMatiereMEF);

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  TXiRelationServicePrevisionnelMatiereMEF& Xi() const;
};
