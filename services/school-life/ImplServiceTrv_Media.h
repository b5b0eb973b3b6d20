#pragma once
// The media of the communications with the families and of the absence
// and lateness follow-ups: every change to their table goes through this
// service. Plain registration, mask 10. The built-in media (telephone,
// letter, fax, e-mail, interview, SMS) refuse the label and code changes
// and the deletion, as their table answers. A deletion first detaches the
// medium from the communications and the follow-ups that name it, through
// their services on the service's own list, in one transaction. Main
// thread only.
#include "services/framework/ServiceLocal.h"
#include "services/interfaces/ServiceTrv_Media.h"

class TServiceMedia final : public TServiceLocal, public IServiceMedia {
  MK_CLASSE(TServiceMedia);

 public:
  TServiceMedia(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, TNetBase* ANetBase);

  void EnregistrerProxies() override;

  // The table's blank row (a medium of the school's own) with the code,
  // label and direction.
  void Creer(const Chaine& ACode, const Chaine& ALibelle, bool AEnvoi, uint32_t& ANumeroCree) override;
  MK_OPERATIONS_GENEREES(TServiceMedia);
  // Each communication of the medium rewritten whole without it, each
  // follow-up sent through it, then each answered through it, given
  // medium 0; then the medium.
  void Supprimer(uint32_t ANumeroMedia) override;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  TXiMedia& Xi() const;
};
