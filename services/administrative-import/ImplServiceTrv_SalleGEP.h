#pragma once
// The rooms of the administrative import. Deleting one first detaches the
// school rooms bound to it, through the rooms' service. Plain registration,
// mask 10. Main thread only.
#include "services/framework/ServiceLocal.h"
#include "services/interfaces/ServiceTrv_SalleGEP.h"

class TXiSalleGEP;

class TServiceSalleGEP final : public TServiceLocal, public IServiceSalleGEP {
  MK_CLASSE(TServiceSalleGEP);

 public:
  TServiceSalleGEP(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, TNetBase* ANetBase);

  void EnregistrerProxies() override;

  // The row as given (the table refuses a name already taken).
  void CreerSurModele(TypeSalleGEP& ASalleGEP, uint32_t& ANumeroCree) override;
  // The table's defaults with the name.
  void Creer(const Chaine& ANom, uint32_t& ANumeroCree) override;
  MK_OPERATIONS_GENEREES(TServiceSalleGEP);
  // The row must exist (0 refused); in one transaction each school room
  // bound to it is given no import room by the rooms' service, then the row
  // is deleted. Any failure undoes it all and goes on to the caller.
  void Supprimer(uint32_t ANumeroSalleGEP) override;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  TXiSalleGEP& Xi() const;
};
