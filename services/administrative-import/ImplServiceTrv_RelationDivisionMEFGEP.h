#pragma once
// The modules (MEF) of the administrative import's divisions: add and
// remove only, no cascade, no transaction. Plain registration, mask 10. The
// array operation counts no success: its partial result shows a success
// count of 0. Main thread only.
#include "services/framework/ServiceLocal.h"
#include "services/interfaces/ServiceTrv_RelationDivisionMEFGEP.h"

class TXiRelationDivisionMEFGEP;

class TServiceRelationDivisionMEFGEP final : public TServiceLocal, public IServiceRelationDivisionMEFGEP {
  MK_CLASSE(TServiceRelationDivisionMEFGEP);

 public:
  TServiceRelationDivisionMEFGEP(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, TNetBase* ANetBase);

  void EnregistrerProxies() override;

  // The table's defaults with the division and the MEF; the table's checks
  // only.
  void Creer(uint32_t ANumeroDivision, uint32_t ANumeroMEF, uint32_t& ANumeroCree) override;
  // The link must exist (0 refused).
  void Supprimer(uint32_t ANumeroRelationDivisionMEFGEP) override;
  MK_OPERATIONS_GENEREES(TServiceRelationDivisionMEFGEP);

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  TXiRelationDivisionMEFGEP& Xi() const;
};
