#pragma once
// A pupil's validation of one element of a competence pillar, under one of
// the pupil's pillar links: the level, its date and an observation. Nothing
// is checked at creation beyond what the table itself refuses. Plain
// registration, mask 10; the array operations count their successes. Main
// thread only.
#include "services/framework/ServiceLocal.h"
#include "services/interfaces/ServiceTrv_RelationEleveElementPilier.h"

class TXiRelationEleveElementPilier;

class TServiceRelationEleveElementPilier final : public TServiceLocal, public IServiceRelationEleveElementPilier {
  MK_CLASSE(TServiceRelationEleveElementPilier);

 public:
  TServiceRelationEleveElementPilier(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, TNetBase* ANetBase);

  void EnregistrerProxies() override;

  // The table's defaults with the five values.
  void Creer(uint32_t ANumeroEleve, uint32_t ANumeroElementPilier, uint32_t ANumeroRelationElevePilier,
             uint32_t ANumeroNiveauDAcquisition, TDateTime ADate, uint32_t& ANumeroCree) override;
  MK_OPERATIONS_GENEREES(TServiceRelationEleveElementPilier);
  IPtr<IResultat> ModifierNiveauDAcquisitionTableau(TOpenArray<uint32_t> ATableauRelations,
                                                    uint32_t ANumeroNiveauDAcquisition,
                                                    TypeOptionOperationTableau AOption) override;
  // First to last, each row created as given. No transaction: the rows
  // before a failing one stay.
  void CreerListe(const TTypeRelationEleveElementPilierDynArray& ATableauRelations) override;
  // The row must exist and be deletable.
  void Supprimer(uint32_t ANumeroRelationEleveElementPilier) override;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  TXiRelationEleveElementPilier& Xi() const;
};
