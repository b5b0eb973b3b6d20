#pragma once
// The alternations of the administrative import, with their official code
// and wordings. Plain registration, mask 10. The table allows every change,
// and the numerator change checks nothing beyond the row's existence.
// Main thread only.
#include "services/framework/ServiceLocal.h"
#include "services/interfaces/ServiceTrv_AlternanceGEP.h"

class TXiAlternanceGEP;

class TServiceAlternanceGEP final : public TServiceLocal, public IServiceAlternanceGEP {
  MK_CLASSE(TServiceAlternanceGEP);

 public:
  TServiceAlternanceGEP(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, TNetBase* ANetBase);

  void EnregistrerProxies() override;

  void CreerSurModele(TypeAlternanceGEP& AAlternanceGEP, uint32_t& ANumeroCree) override;
  MK_OPERATIONS_GENEREES(TServiceAlternanceGEP);

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  TXiAlternanceGEP& Xi() const;
};
