#pragma once
// The imported pupils of the administrative import's groups. Plain
// registration, mask 10. The array operation counts no success: its partial
// result shows a success count of 0. Main thread only.
#include "services/framework/ServiceLocal.h"
#include "services/interfaces/ServiceTrv_RelationGroupeEleveGEP.h"

class TXiRelationGroupeEleveGEP;

class TServiceRelationGroupeEleveGEP final : public TServiceLocal, public IServiceRelationGroupeEleveGEP {
  MK_CLASSE(TServiceRelationGroupeEleveGEP);

 public:
  TServiceRelationGroupeEleveGEP(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, TNetBase* ANetBase);

  void EnregistrerProxies() override;

  // The row as given (the table checks its references and its key).
  void CreerSurModele(TypeRelationGroupeEleveGEP& ARelationGroupeEleveGEP, uint32_t& ANumeroCree) override;
  // The table's defaults with the pupil and the group; the table's checks
  // only.
  void Creer(uint32_t ANumeroEleveGEP, uint32_t ANumeroGroupeGEP, uint32_t& ANumeroCree) override;
  // The link must exist (0 refused).
  void Supprimer(uint32_t ANumeroRelationGroupeEleveGEP) override;
  MK_OPERATIONS_GENEREES(TServiceRelationGroupeEleveGEP);

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  TXiRelationGroupeEleveGEP& Xi() const;
};
