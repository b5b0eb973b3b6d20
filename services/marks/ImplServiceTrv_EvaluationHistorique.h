#pragma once
// The competence evaluations of former years: only whole rows are written
// (created as given, replaced keeping the stored Ident). Plain
// registration, mask 10; every row may be changed and deleted. A deletion
// takes the evaluation's sub-item links (and the pupils' results on them)
// first, in one transaction. Main thread only.
#include "services/framework/ServiceLocal.h"
#include "services/interfaces/ServiceTrv_EvaluationHistorique.h"

class TServiceEvaluationHistorique final : public TServiceLocal, public IServiceEvaluationHistorique {
  MK_CLASSE(TServiceEvaluationHistorique);

 public:
  TServiceEvaluationHistorique(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, TNetBase* ANetBase);

  void EnregistrerProxies() override;

  // The caller's record as it is; its GUID is not checked.
  void CreerSurModele(TypeEvaluationHistorique& AEvaluationHistorique, uint32_t& ANumeroCree) override;
  // A copy of the caller's record, given the stored row's Ident, replaces
  // the row; "Article inexistant" and nothing written when there is none.
  void ModifierSurModele(uint32_t ANumeroEvaluationHistorique,
                         TypeEvaluationHistorique& AEvaluationHistorique) override;
  void Supprimer(uint32_t ANumeroEvaluationHistorique) override;
  MK_OPERATIONS_GENEREES(TServiceEvaluationHistorique);

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  TXiEvaluationHistorique& Xi() const;
};
