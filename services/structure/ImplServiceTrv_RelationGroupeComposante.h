#pragma once
// The components of the groups: the classes, class parts or other resources
// (teachers, groups, rooms) a group is made of, each numbered in the table
// of its kind. Creating or deleting a component asks the group service to
// bring the group's contract up to date in the same transaction, so that a
// refusal of the group undoes the component's change; changing a
// component's number leaves the group alone. Plain registration, mask 10.
// The array deletion counts no success: its partial result shows a success
// count of 0. Main thread only.
#include "services/framework/ServiceLocal.h"
#include "services/interfaces/ServiceTrv_RelationGroupeComposante.h"

class TXiRelationGroupeComposante;

class TServiceRelationGroupeComposante final : public TServiceLocal, public IServiceRelationGroupeComposante {
  MK_CLASSE(TServiceRelationGroupeComposante);

 public:
  TServiceRelationGroupeComposante(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, TNetBase* ANetBase);

  void EnregistrerProxies() override;

  // The table's defaults with the group and the component (the table checks
  // them), then the group's update; one transaction.
  void Creer(uint32_t ANumeroGroupe, uint32_t ANumeroComposante, TypeGenreRessource AGenreComposante,
             uint32_t& ANumeroCree) override;
  // The component must exist in the table of its new kind (0 accepted); the
  // link takes both.
  void ModifierNumeroComposante(uint32_t ANumeroRelationGroupeComposante, uint32_t ANumeroComposante,
                                TypeGenreRessource AGenreComposante) override;
  // The link must exist (0 refused); deleted, then its group's update; one
  // transaction.
  void Supprimer(uint32_t ANumeroRelationGroupeComposante) override;
  IPtr<IResultat> SupprimerTableau(TOpenArray<uint32_t> ATableauRelationsGroupeComposante,
                                   TypeOptionOperationTableau AOption) override;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  TXiRelationGroupeComposante& Xi() const;
  // The group's contract brought up to date by the group service.
  void MettreAJourGroupe(uint32_t ANumeroGroupe) const;
};
