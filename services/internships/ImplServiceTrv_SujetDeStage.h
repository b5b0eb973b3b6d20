#pragma once
// The subjects of internships. Plain registration, mask 10. No subject is
// protected; a deleted subject takes with it, through their services and in
// one transaction, the offers about it and then the internships about it.
// Main thread only.
#include "services/framework/ServiceLocal.h"
#include "services/interfaces/ServiceTrv_SujetDeStage.h"

class TXiSujetDeStage;

class TServiceSujetDeStage final : public TServiceLocal, public IServiceSujetDeStage {
  MK_CLASSE(TServiceSujetDeStage);

 public:
  TServiceSujetDeStage(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, TNetBase* ANetBase);

  void EnregistrerProxies() override;

  // The record created as given (the table checks it and gives the ident).
  void CreerSurModele(TypeSujetDeStage& ASujetDeStage, uint32_t& ANumeroCree) override;
  // The table's defaults with the label.
  void Creer(const Chaine& ALibelle, uint32_t& ANumeroCree) override;
  MK_OPERATIONS_GENEREES(TServiceSujetDeStage);
  // The subject must exist; in one transaction: the offers about it, then
  // the internships about it deleted by their services, then the row. Any
  // failure undoes it all and goes on to the caller.
  void Supprimer(uint32_t ANumeroSujetDeStage) override;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  TXiSujetDeStage& Xi() const;
};
