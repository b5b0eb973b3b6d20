#pragma once
// The sub-families of the users' families of elements. Plain registration,
// mask 10. A deleted sub-family's links to the elements go with it. The
// array deletion counts no success: its partial result always says 0
// elements done. Main thread only.
#include "services/framework/ServiceLocal.h"
#include "services/interfaces/ServiceTrv_SousFamille.h"

class TXiSousFamille;

class TServiceSousFamille final : public TServiceLocal, public IServiceSousFamille {
  MK_CLASSE(TServiceSousFamille);

 public:
  TServiceSousFamille(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, TNetBase* ANetBase);

  void EnregistrerProxies() override;

  // The table's defaults with the name and the family (the table checks
  // the family and the name's uniqueness within it).
  void Creer(const Chaine& ANom, uint32_t ANumeroFamille, uint32_t& ANumeroCree) override;
  MK_OPERATIONS_GENEREES(TServiceSousFamille);
  // The sub-family must exist; in one transaction: its element links
  // deleted by their service, then the row deleted. Any failure undoes it
  // all and goes on to the caller.
  void Supprimer(uint32_t ANumeroSousFamille) override;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  TXiSousFamille& Xi() const;
};
