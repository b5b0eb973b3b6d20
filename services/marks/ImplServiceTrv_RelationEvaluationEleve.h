#pragma once
// A pupil's level for one item of an evaluation, with the date and an
// observation. Plain registration, mask 10; the array operations count the
// elements done. Main thread only.
#include "services/framework/ServiceLocal.h"
#include "services/interfaces/ServiceTrv_RelationEvaluationEleve.h"

class TXiRelationEvaluationEleve;

class TServiceRelationEvaluationEleve final : public TServiceLocal, public IServiceRelationEvaluationEleve {
  MK_CLASSE(TServiceRelationEvaluationEleve);

 public:
  TServiceRelationEvaluationEleve(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, TNetBase* ANetBase);

  void EnregistrerProxies() override;

  // The table's defaults with the four values, no check of ours.
  void Creer(uint32_t ANumeroRelationEvaluationSousItem, uint32_t ANumeroEleve, uint32_t ANumeroNiveauDAcquisition,
             TDateTime ADateEvaluation, uint32_t& ANumeroCree) override;
  MK_OPERATIONS_GENEREES(TServiceRelationEvaluationEleve);
  IPtr<IResultat> ModifierNiveauDAcquisitionTableau(TOpenArray<uint32_t> ATableauRelationsEvaluationEleve,
                                                    uint32_t ANumeroNiveauDAcquisition,
                                                    TypeOptionOperationTableau AOption) override;
  IPtr<IResultat> ModifierDateEvaluationTableau(TOpenArray<uint32_t> ATableauRelationsEvaluationEleve,
                                                TDateTime ADateEvaluation, TypeOptionOperationTableau AOption) override;
  IPtr<IResultat> ModifierObservationTableau(TOpenArray<uint32_t> ATableauRelationsEvaluationEleve,
                                             const Chaine& AObservation, TypeOptionOperationTableau AOption) override;
  // Each row, first to last, by the table; the first failure stops the
  // loop, the rows before it staying created.
  void CreerListe(const TTypeRelationEvaluationEleveDynArray& ATableauRelationsEvaluationEleve) override;
  void Supprimer(uint32_t ANumeroRelationEvaluationEleve) override;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  TXiRelationEvaluationEleve& Xi() const;
};
