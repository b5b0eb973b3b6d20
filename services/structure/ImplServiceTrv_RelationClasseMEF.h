#pragma once
// The training modules (MEF) of the classes: a plain link service. Plain
// registration, mask 10; its array deletion counts no success. Main thread
// only.
#include "services/framework/ServiceLocal.h"
#include "services/interfaces/ServiceTrv_RelationClasseMEF.h"

class TXiRelationClasseMEF;

class TServiceRelationClasseMEF final : public TServiceLocal, public IServiceRelationClasseMEF {
  MK_CLASSE(TServiceRelationClasseMEF);

 public:
  TServiceRelationClasseMEF(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, TNetBase* ANetBase);

  void EnregistrerProxies() override;

  void CreerSurModele(TypeRelationClasseMEF& ARelationClasseMEF, uint32_t& ANumeroCree) override;
  // The table checks the class and the module.
  void Creer(uint32_t ANumeroClasse, uint32_t ANumeroMEF, uint32_t& ANumeroCree) override;
  // The link must exist (0 refused).
  void Supprimer(uint32_t ANumeroRelationClasseMEF) override;
  MK_OPERATIONS_GENEREES(TServiceRelationClasseMEF);

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  TXiRelationClasseMEF& Xi() const;
};
