#pragma once
// The company supervisors of the internships: each link carries the
// supervisor's rank under the internship and an appraisal. Plain
// registration, mask 10; no transaction of its own. Main thread only.
#include "services/framework/ServiceLocal.h"
#include "services/interfaces/ServiceTrv_RelationStageMaitreDeStage.h"

class TXiRelationStageMaitreDeStage;

class TServiceRelationStageMaitreDeStage final : public TServiceLocal, public IServiceRelationStageMaitreDeStage {
  MK_CLASSE(TServiceRelationStageMaitreDeStage);

 public:
  TServiceRelationStageMaitreDeStage(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, TNetBase* ANetBase);

  void EnregistrerProxies() override;

  // The row as given (the table's checks only).
  void CreerSurModele(TypeRelationStageMaitreDeStage& ARelationStageMaitreDeStage, uint32_t& ANumeroCree) override;
  // The internship and the supervisor must exist; the new supervisor ranks
  // after those the internship already has. Ranks are never compacted: a
  // deleted supervisor leaves a gap.
  void Creer(uint32_t ANumeroStage, uint32_t ANumeroMaitreDeStage, uint32_t& ANumeroCree) override;
  MK_OPERATIONS_GENEREES(TServiceRelationStageMaitreDeStage);
  // The link must exist; then the table's deletion.
  void Supprimer(uint32_t ANumeroRelationStageMaitreDeStage) override;
  // Its partial result counts the links deleted.
  IPtr<IResultat> SupprimerTableau(TOpenArray<uint32_t> ATableauRelationsStageMaitreDeStage,
                                   TypeOptionOperationTableau AOption) override;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  TXiRelationStageMaitreDeStage& Xi() const;
};
