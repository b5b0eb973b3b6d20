#pragma once
// The internship sessions. Plain registration, mask 10. A session's date
// ranges are rows of their own table, changed here directly: a new set of
// ranges replaces those that begin in the current school year, the ranges
// of earlier years staying as the record of what was. A deletion takes
// every range with it, then the session's internships (through their
// service, so that each one's own cascade runs) and its links to classes
// and groups, in one transaction. Main thread only.
#include "services/framework/ServiceLocal.h"
#include "services/interfaces/ServiceTrv_SessionDeStage.h"

class TXiSessionDeStage;

class TServiceSessionDeStage final : public TServiceLocal, public IServiceSessionDeStage {
  MK_CLASSE(TServiceSessionDeStage);

 public:
  TServiceSessionDeStage(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, TNetBase* ANetBase);

  void EnregistrerProxies() override;

  // The caller's record created as given.
  void CreerSurModele(TypeSessionDeStage& ASessionDeStage, uint32_t& ANumeroCree) override;
  // The table's defaults with the label.
  void Creer(const Chaine& ALibelle, uint32_t& ANumeroCree) override;
  MK_OPERATIONS_GENEREES(TServiceSessionDeStage);
  // The session checked as modifiable; then in one transaction its ranges
  // that begin on or after the first date of the school year are deleted
  // and one range is created per element of ADates, in order.
  void ModifierDates(uint32_t ANumeroSessionDeStage, const TIntervalDatetimeDynArray& ADates) override;
  // The session must exist (0 refused).
  void Supprimer(uint32_t ANumeroSessionDeStage) override;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  TXiSessionDeStage& Xi() const;
};
