#pragma once
// The pairs of teachers that the timetable must not put together. Plain
// registration, mask 10. Its deletion array does not count the relations
// deleted. Main thread only.
#include "services/framework/ServiceLocal.h"
#include "services/interfaces/ServiceTrv_RelationProfsIncompatibles.h"

class TXiRelationProfsIncompatibles;

class TServiceRelationProfsIncompatibles final : public TServiceLocal, public IServiceRelationProfsIncompatibles {
  MK_CLASSE(TServiceRelationProfsIncompatibles);

 public:
  TServiceRelationProfsIncompatibles(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, TNetBase* ANetBase);

  void EnregistrerProxies() override;

  // The table's defaults with the two teachers (the table checks both).
  void Creer(uint32_t ANumeroProf1, uint32_t ANumeroProf2, uint32_t& ANumeroCree) override;
  // The relation must exist (0 refused).
  void Supprimer(uint32_t ANumeroRelationProfsIncompatibles) override;
  MK_OPERATIONS_GENEREES(TServiceRelationProfsIncompatibles);

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  TXiRelationProfsIncompatibles& Xi() const;
};
