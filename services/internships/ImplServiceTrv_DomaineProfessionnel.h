#pragma once
// The professional domains of the companies that host internships. Plain
// registration, mask 10. The label is set without a check (a missing row
// raises on the read). A deletion leaves each company of the domain without
// domain, through the companies' service, then deletes the row, in one
// transaction. Main thread only.
#include "services/framework/ServiceLocal.h"
#include "services/interfaces/ServiceTrv_DomaineProfessionnel.h"

class TXiDomaineProfessionnel;

class TServiceDomaineProfessionnel final : public TServiceLocal, public IServiceDomaineProfessionnel {
  MK_CLASSE(TServiceDomaineProfessionnel);

 public:
  TServiceDomaineProfessionnel(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, TNetBase* ANetBase);

  void EnregistrerProxies() override;

  void CreerSurModele(TypeDomaineProfessionnel& ADomaineProfessionnel, uint32_t& ANumeroCree) override;
  // The table's defaults with the label.
  void Creer(const Chaine& ALibelle, uint32_t& ANumeroCree) override;
  MK_OPERATIONS_GENEREES(TServiceDomaineProfessionnel);
  void Supprimer(uint32_t ANumeroDomaineProfessionnel) override;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  TXiDomaineProfessionnel& Xi() const;
};
