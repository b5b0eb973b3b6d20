#pragma once
// The trades that host companies practise. Plain registration, mask 10. A
// deletion, once the table lets the trade go, deletes its links to the
// companies through their service, then the row, in one transaction. Main
// thread only.
#include "services/framework/ServiceLocal.h"
#include "services/interfaces/ServiceTrv_Metier.h"

class TXiMetier;

class TServiceMetier final : public TServiceLocal, public IServiceMetier {
  MK_CLASSE(TServiceMetier);

 public:
  TServiceMetier(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, TNetBase* ANetBase);

  void EnregistrerProxies() override;

  void CreerSurModele(TypeMetier& AMetier, uint32_t& ANumeroCree) override;
  // The table's defaults with the label.
  void Creer(const Chaine& ALibelle, uint32_t& ANumeroCree) override;
  MK_OPERATIONS_GENEREES(TServiceMetier);
  void Supprimer(uint32_t ANumeroMetier) override;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  TXiMetier& Xi() const;
};
