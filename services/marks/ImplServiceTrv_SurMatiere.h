#pragma once
// The groupings of subjects under which teaching services are listed on
// report cards. Plain registration, mask 10. The table protects no
// grouping: labels change without check, and a deleted grouping is first
// taken off its teaching services by their service, in one transaction.
// Main thread only.
#include "services/framework/ServiceLocal.h"
#include "services/interfaces/ServiceTrv_SurMatiere.h"

class TXiSurMatiere;

class TServiceSurMatiere final : public TServiceLocal, public IServiceSurMatiere {
  MK_CLASSE(TServiceSurMatiere);

 public:
  TServiceSurMatiere(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, TNetBase* ANetBase);

  void EnregistrerProxies() override;

  void CreerSurModele(TypeSurMatiere& ASurMatiere, uint32_t& ANumeroCree) override;
  // The table's defaults with the label (the table refuses one taken).
  void Creer(const Chaine& ALibelle, uint32_t& ANumeroCree) override;
  MK_OPERATIONS_GENEREES(TServiceSurMatiere);
  // In one transaction: the grouping must exist, each of its teaching
  // services is given no grouping by their service, then the row goes. Any
  // failure undoes it all and goes on to the caller.
  void Supprimer(uint32_t ANumeroSurMatiere) override;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  TXiSurMatiere& Xi() const;
};
