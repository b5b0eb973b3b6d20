#pragma once
// The mentions the class council gives pupils for a period
// (congratulations, encouragement, warnings, or the school's own). The
// table allows every change and deletion. Deleting a mention deletes, in
// the same transaction, the pupils' period links that carry it, their
// comments with them. Plain registration, mask 10. Main thread only.
#include "services/framework/ServiceLocal.h"
#include "services/interfaces/ServiceTrv_Mention.h"

class TServiceMention final : public TServiceLocal, public IServiceMention {
  MK_CLASSE(TServiceMention);

 public:
  TServiceMention(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, TNetBase* ANetBase);

  void EnregistrerProxies() override;

  // The record created as given (the built-in mentions of a new base).
  void CreerSurModele(TypeMention& AMention, uint32_t& ANumeroCree) override;
  // The table's defaults with the label; the table refuses a label taken.
  void Creer(const Chaine& ALibelle, uint32_t& ANumeroCree) override;
  MK_OPERATIONS_GENEREES(TServiceMention);
  void Supprimer(uint32_t ANumeroMention) override;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  TXiMention& Xi() const;
};
