#pragma once
// The sub-items or competences an evaluation assesses. An evaluation of
// this year acquired by default gives each pupil of its class (or group),
// on each new item, the built-in acquired level. Plain registration, mask
// 10; the array operation counts the elements done. Main thread only.
#include "services/framework/ServiceLocal.h"
#include "services/interfaces/ServiceTrv_RelationEvaluationSousItem.h"

class TXiRelationEvaluationSousItem;

class TServiceRelationEvaluationSousItem final : public TServiceLocal, public IServiceRelationEvaluationSousItem {
  MK_CLASSE(TServiceRelationEvaluationSousItem);

 public:
  TServiceRelationEvaluationSousItem(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, TNetBase* ANetBase);

  void EnregistrerProxies() override;

  // The item (no check of ours), then the default levels of its pupils.
  void CreerAvecSousItem(TypeGenreEvaluation AGenreEvaluation, uint32_t ANumeroEvaluation, uint32_t ANumeroSousItem,
                         uint32_t& ANumeroCree) override;
  void CreerAvecCompetence(TypeGenreEvaluation AGenreEvaluation, uint32_t ANumeroEvaluation, uint32_t ANumeroCompetence,
                           uint32_t& ANumeroCree) override;
  // Each row, first to last, by the table, with the default levels of its
  // pupils; the first failure (a refused row, or one the table declines)
  // stops the loop, the rows before it staying.
  void CreerListe(const TTypeRelationEvaluationSousItemDynArray& ATableauRelationsEvaluationSousItem) override;
  // For an evaluation of this year acquired by default: each pupil of its
  // class (else of its group) on its validation day gets, on the item
  // ANumeroRelationESI (0: on every item of the evaluation) he has no
  // level for yet, the acquired level dated today within the school year.
  void PostTraitementSurAcquisParDefaut(TypeGenreEvaluation AGenreEvaluation, uint32_t ANumeroEvaluation,
                                        uint32_t ANumeroRelationESI) override;
  // In one transaction, the pupils' levels on the item, then the item.
  void Supprimer(uint32_t ANumeroRelationEvaluationSousItem) override;
  IPtr<IResultat> SupprimerTableau(TOpenArray<uint32_t> ATableauRelationsEvaluationSousItem,
                                   TypeOptionOperationTableau AOption) override;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  TXiRelationEvaluationSousItem& Xi() const;
  uint32_t CreationEtDefauts(TypeGenreEvaluation AGenreEvaluation, uint32_t ANumeroEvaluation, uint32_t ANumeroSousItem,
                             uint32_t ANumeroCompetence);
};
