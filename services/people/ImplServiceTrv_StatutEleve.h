#pragma once
// The pupils' statuses. Plain registration, mask 10. The table protects no
// row: the label changes check nothing but the row's existence (the read
// raises), and a deleted status leaves its pupils, in their active or
// previous schooling, and the administrative import's pupils with none.
// Main thread only.
#include "services/framework/ServiceLocal.h"
#include "services/interfaces/ServiceTrv_StatutEleve.h"

class TXiStatutEleve;

class TServiceStatutEleve final : public TServiceLocal, public IServiceStatutEleve {
  MK_CLASSE(TServiceStatutEleve);

 public:
  TServiceStatutEleve(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, TNetBase* ANetBase);

  void EnregistrerProxies() override;

  // The record created as given (the table checks it and gives the ident).
  void CreerSurModele(TypeStatutEleve& AStatutEleve, uint32_t& ANumeroCree) override;
  // The table's defaults with the long label.
  void Creer(const Chaine& ALibelleLong, uint32_t& ANumeroCree) override;
  MK_OPERATIONS_GENEREES(TServiceStatutEleve);
  // The status must exist; in one transaction: the pupils whose active,
  // then whose previous schooling has it given none by the pupils' service,
  // each import pupil that has it rewritten whole without it by the import
  // pupils' service of the base's own list, then the row deleted. Any
  // failure undoes it all and goes on to the caller.
  void Supprimer(uint32_t ANumeroStatutEleve) override;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  TXiStatutEleve& Xi() const;
};
