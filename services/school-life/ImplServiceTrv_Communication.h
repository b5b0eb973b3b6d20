#pragma once
// The communications with the pupils' families: every change to their
// table goes through this service. Plain registration, mask 10. The whole
// rows are taken as given; the letter sent and the SMS template must exist
// or be 0; the staff member is changed only where the table allows the row
// to be changed. A deletion first removes the incident-file elements that
// name the communication (the files stay), through the elements' service
// of the service's own list, in one transaction. Main thread only.
#include "services/framework/ServiceLocal.h"
#include "services/interfaces/ServiceTrv_Communication.h"

class TServiceCommunication final : public TServiceLocal, public IServiceCommunication {
  MK_CLASSE(TServiceCommunication);

 public:
  TServiceCommunication(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, TNetBase* ANetBase);

  void EnregistrerProxies() override;

  // The caller's record created as given (it receives the new Ident).
  void Creer(TypeCommunication& ACommunication, uint32_t& ANumeroCree) override;
  // The caller's record, given the stored row's Ident, replaces the row.
  void Modifier(uint32_t ANumeroCommunication, TypeCommunication& ACommunication) override;
  // 0 detaches the communication; another number must name a live row.
  void ModifierLettreEnvoyee(uint32_t ANumeroCommunication, uint32_t ANumeroLettreEnvoyee) override;
  void ModifierSMSType(uint32_t ANumeroCommunication, uint32_t ANumeroSMSType) override;
  MK_OPERATIONS_GENEREES(TServiceCommunication);
  // The elements naming the communication (OOT_AnnulerSiErreur: one that
  // fails undoes the whole deletion), then the communication.
  void Supprimer(uint32_t ANumeroCommunication) override;
  // SupprimerTableau over every row, in the table's order.
  IPtr<IResultat> SupprimerToutes(TypeOptionOperationTableau AOption) override;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  TXiCommunication& Xi() const;
};
