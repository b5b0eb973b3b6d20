#pragma once
// The member rooms of the room groups, with their priority in the group.
// Plain registration, mask 10. The availabilities follow the group: a room
// that joins a group loses its own (the group's stand for it), one that
// leaves it takes a copy of the group's, each in one transaction with the
// relation's change through the availability service of the service's own
// list. The array operations count the elements done. Main thread only.
#include "services/framework/ServiceLocal.h"
#include "services/interfaces/ServiceTrv_RelationSalles.h"

class TXiRelationSalles;

class TServiceRelationSalles final : public TServiceLocal, public IServiceRelationSalles {
  MK_CLASSE(TServiceRelationSalles);

 public:
  TServiceRelationSalles(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, TNetBase* ANetBase);

  void EnregistrerProxies() override;

  // In one transaction: the row created as given (the table checks the
  // rooms and the pair), then the member room's own availabilities deleted
  // (OOT_AnnulerSiErreur), the availability service asked even when the
  // room has none. A refused deletion undoes the new row.
  void CreerSurModele(TypeRelationSalles& ARelationSalles, uint32_t& ANumeroCree) override;
  // The same from the table's defaults with the group, the room and the
  // priority.
  void Creer(uint32_t ANumeroGroupe, uint32_t ANumeroSalle, uint32_t APriorite, uint32_t& ANumeroCree) override;
  MK_OPERATIONS_GENEREES(TServiceRelationSalles);
  // The relations' priorities renumbered 1, 2, 3... in the array's order;
  // a row that already holds its rank is not written, and a failing
  // element takes no rank, so the rooms that succeed stay consecutive.
  IPtr<IResultat> MiseAJourPrioriteTableau(TOpenArray<uint32_t> ATableauRelationSalles,
                                           TypeOptionOperationTableau AOption) override;
  // Each relation's room moved to ANumeroGroupe after APrioriteMax: the
  // relation deleted (the room takes its former group's availabilities),
  // then the room added to the new group (it loses them again) at the next
  // priority. Each element in one transaction of its own: a room the new
  // group refuses stays in its former group, and takes no priority.
  IPtr<IResultat> RaccrochementGroupeTableau(TOpenArray<uint32_t> ATableauRelationSalles, uint32_t ANumeroGroupe,
                                             uint32_t APrioriteMax, TypeOptionOperationTableau AOption) override;
  // The relation read (EExceptionArticleInexistant when absent, 0
  // included); in one transaction the group's availabilities copied onto
  // the room (OOT_ContinuerSiErreur: the copies refused are let go), then
  // the relation deleted.
  void Supprimer(uint32_t ANumeroRelationSalles) override;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  TXiRelationSalles& Xi() const;
};
