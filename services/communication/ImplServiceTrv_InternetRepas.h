#pragma once
// The canteen meals published on the web: one per date value (the table's
// unique key). Deleting a meal deletes its dishes' links, in the same
// transaction, and leaves the dishes in the catalogue. Plain registration,
// mask 10. Main thread only.
#include <cstdint>

#include "services/framework/ServiceLocal.h"
#include "services/interfaces/ServiceTrv_InternetRepas.h"

class TServiceInternetRepas final : public TServiceLocal, public IServiceInternetRepas {
  MK_CLASSE(TServiceInternetRepas);

 public:
  TServiceInternetRepas(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, TNetBase* ANetBase);

  void EnregistrerProxies() override;

  // The record created as given.
  void CreerSurModele(TypeInternetRepas& AInternetRepas, uint32_t& ANumeroCree) override;
  void Creer(TDateTime ADate, const Chaine& ANom, bool APublie, uint32_t& ANumeroCree) override;
  MK_OPERATIONS_GENEREES(TServiceInternetRepas);
  // The existence checked inside the transaction; the links, then the row.
  void Supprimer(uint32_t ANumeroInternetRepas) override;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  TXiInternetRepas& Xi() const;
};
