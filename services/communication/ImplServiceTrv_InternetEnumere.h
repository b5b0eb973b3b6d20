#pragma once
// The reusable lists of choices that the questions of news items offer.
// Deleting a list leaves the items that ask from it without list, then
// takes its choices, all in one transaction. Plain registration, mask 10.
// Main thread only.
#include "services/framework/ServiceLocal.h"
#include "services/interfaces/ServiceTrv_InternetEnumere.h"

class TServiceInternetEnumere final : public TServiceLocal, public IServiceInternetEnumere {
  MK_CLASSE(TServiceInternetEnumere);

 public:
  TServiceInternetEnumere(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, TNetBase* ANetBase);

  void EnregistrerProxies() override;

  void CreerSurModele(TypeInternetEnumere& AInternetEnumere, uint32_t& ANumeroCree) override;
  void Creer(const Chaine& ANom, bool AChoixMultiple, uint32_t& ANumeroCree) override;
  MK_OPERATIONS_GENEREES(TServiceInternetEnumere);
  void Supprimer(uint32_t ANumeroInternetEnumere) override;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  TXiInternetEnumere& Xi() const;
};
