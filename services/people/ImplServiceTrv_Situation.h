#pragma once
// The family situations of the guardians. Plain registration, mask 10. The
// table protects no row: the label changes check nothing but the row's
// existence (the read raises), and a deleted situation's guardians, the
// administrative import's included, are left with none. Main thread only.
#include "services/framework/ServiceLocal.h"
#include "services/interfaces/ServiceTrv_Situation.h"

class TXiSituation;

class TServiceSituation final : public TServiceLocal, public IServiceSituation {
  MK_CLASSE(TServiceSituation);

 public:
  TServiceSituation(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, TNetBase* ANetBase);

  void EnregistrerProxies() override;

  // The record created as given (the table checks it and gives the ident).
  void CreerSurModele(TypeSituation& ASituation, uint32_t& ANumeroCree) override;
  // The table's defaults with both labels.
  void Creer(const Chaine& ALibelleLong, const Chaine& ALibelleCourt, uint32_t& ANumeroCree) override;
  MK_OPERATIONS_GENEREES(TServiceSituation);
  // The situation must exist; in one transaction: its links to the
  // professions deleted, its guardians and the import's guardians given no
  // situation, each by its service, then the row deleted. Any failure
  // undoes it all and goes on to the caller.
  void Supprimer(uint32_t ANumeroSituation) override;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  TXiSituation& Xi() const;
};
