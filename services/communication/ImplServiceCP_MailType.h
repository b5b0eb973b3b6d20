#pragma once
// TServiceMailTypeCP: the mail templates (subject and body of the school's
// e-mails), as every product shares them: the changes of label, subject and
// body, each checked as modifiable, and the deletion without cascade (the
// table refuses a template another row still names). Every method answers
// nil on success and raises its refusals. Created alone, it registers
// IServiceMailTypeCP for every kind of client; the school creates its
// subclass TServiceMailType instead. Main thread only.
#include <cstdint>

#include "services/framework/ServiceLocal.h"
#include "services/interfaces/ServiceCP_MailType.h"

class TServiceMailTypeCP : public TServiceCP, public virtual IServiceMailTypeCP {
  MK_CLASSE(TServiceMailTypeCP);

 public:
  // ABase: the school base object, whose mail-template table the service
  // changes; ANetBase is not used.
  TServiceMailTypeCP(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, TNetBase* ANetBase);

  void EnregistrerProxies() override;

  IPtr<IResultat> ModifierLibelle(uint32_t ANumeroMailType, const Chaine& ALibelle) override;
  IPtr<IResultat> ModifierObjet(uint32_t ANumeroMailType, const Chaine& AObjet) override;
  IPtr<IResultat> ModifierTexte(uint32_t ANumeroMailType, const Chaine& ATexte) override;
  IPtr<IResultat> Supprimer(uint32_t ANumeroMailType) override;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;
  TXiMailType& Table() const;
};
