#pragma once
// The pupils' exemptions from a subject: every change to their table goes
// through this service. Plain registration, mask 10. No row is protected.
// A deletion first removes the incident-file elements that name the
// exemption (the files stay), through the elements' service of the
// service's own list, in one transaction. Main thread only.
#include "services/framework/ServiceLocal.h"
#include "services/interfaces/ServiceTrv_Dispense.h"

class TServiceDispense final : public TServiceLocal, public IServiceDispense {
  MK_CLASSE(TServiceDispense);

 public:
  TServiceDispense(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, TNetBase* ANetBase);

  void EnregistrerProxies() override;

  // The pupil and the subject must exist (0 refused for both); the table's
  // blank row with the pupil, subject, dates and comment. The dates are
  // stored as given, in whatever order.
  void Creer(uint32_t ANumeroEleve, uint32_t ANumeroMatiere, TDateTime ADateDebut, TDateTime ADateFin,
             const Chaine& ACommentaire, uint32_t& ANumeroCree) override;
  // A copy of the caller's record, given the stored row's Ident, replaces
  // the row: the caller's record keeps the Ident it was given.
  void Modifier(uint32_t ANumeroDispense, TypeDispense& ADispense) override;
  // The elements naming the exemption, then the exemption; one transaction.
  void Supprimer(uint32_t ANumeroDispense) override;
  MK_OPERATIONS_GENEREES(TServiceDispense);

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  TXiDispense& Xi() const;
};
