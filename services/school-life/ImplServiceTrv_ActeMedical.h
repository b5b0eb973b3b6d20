#pragma once
// The catalogue of medical acts that infirmary visits name. No row is
// protected and no change is checked. A deletion, in one transaction,
// leaves the act's visits in place without an act. Plain registration,
// mask 10. Main thread only.
#include "services/framework/ServiceLocal.h"
#include "services/interfaces/ServiceTrv_ActeMedical.h"

class TServiceActeMedical final : public TServiceLocal, public IServiceActeMedical {
  MK_CLASSE(TServiceActeMedical);

 public:
  TServiceActeMedical(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, TNetBase* ANetBase);

  void EnregistrerProxies() override;

  // The caller's record created as given.
  void CreerSurModele(TypeActeMedical& AActeMedical, uint32_t& ANumeroCree) override;
  // The table's defaults with the label.
  void Creer(const Chaine& ALibelle, uint32_t& ANumeroCree) override;
  MK_OPERATIONS_GENEREES(TServiceActeMedical);
  // In one transaction: each visit naming the act, in number order, given
  // no act through the visits' service, then the row. Any failure undoes
  // everything.
  void Supprimer(uint32_t ANumeroActeMedical) override;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  TXiActeMedical& Xi() const;
};
