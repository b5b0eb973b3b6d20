#pragma once
// The kinds of internship. Plain registration, mask 10. The three built-in
// kinds refuse a new label and deletion; a deleted kind takes with it,
// through their services and in one transaction, its internship sessions
// and then its offers. Main thread only.
#include "services/framework/ServiceLocal.h"
#include "services/interfaces/ServiceTrv_TypeDeStage.h"

class TXiTypeDeStage;

class TServiceTypeDeStage final : public TServiceLocal, public IServiceTypeDeStage {
  MK_CLASSE(TServiceTypeDeStage);

 public:
  TServiceTypeDeStage(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, TNetBase* ANetBase);

  void EnregistrerProxies() override;

  // The record created as given (the table checks it and gives the ident).
  void CreerSurModele(TypeTypeDeStage& ATypeDeStage, uint32_t& ANumeroCree) override;
  // The table's defaults (a user's kind) with the label.
  void Creer(const Chaine& ALibelle, uint32_t& ANumeroCree) override;
  MK_OPERATIONS_GENEREES(TServiceTypeDeStage);
  // The kind must exist and not be built in; in one transaction: its
  // internship sessions, then its offers deleted by their services, then
  // the row. Any failure undoes it all and goes on to the caller.
  void Supprimer(uint32_t ANumeroTypeDeStage) override;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  TXiTypeDeStage& Xi() const;
};
