#pragma once
// Which family situations go with which profession. Plain registration,
// mask 10. The array deletion counts the elements done. Main thread only.
#include "services/framework/ServiceLocal.h"
#include "services/interfaces/ServiceTrv_RelationProfessionSituation.h"

class TXiRelationProfessionSituation;

class TServiceRelationProfessionSituation final : public TServiceLocal, public IServiceRelationProfessionSituation {
  MK_CLASSE(TServiceRelationProfessionSituation);

 public:
  TServiceRelationProfessionSituation(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, TNetBase* ANetBase);

  void EnregistrerProxies() override;

  // The situation, then the profession, must exist (0 refused:
  // EExceptionArticleInexistant before anything is written); then the
  // table's defaults with both (the table refuses the pair twice).
  void Creer(uint32_t ANumeroSituation, uint32_t ANumeroProfession, uint32_t& ANumeroCree) override;
  // The relation must exist (0 refused).
  void Supprimer(uint32_t ANumeroRelationProfessionSituation) override;
  MK_OPERATIONS_GENEREES(TServiceRelationProfessionSituation);

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  TXiRelationProfessionSituation& Xi() const;
};
