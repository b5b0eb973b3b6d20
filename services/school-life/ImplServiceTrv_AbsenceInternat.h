#pragma once
// The pupils' absences from the boarding house: every change to their table
// goes through this service. Plain registration, mask 10. A creation opens
// the absence's follow-up and a deletion removes its follow-ups, each in one
// transaction; the one-field changes check nothing of their own (the table
// checks the references) and open no transaction. The conversion pulls every
// absence onto the open, non-holiday days of the calendar. The follow-ups
// are reached through the service's own list. Main thread only.
#include "services/framework/ServiceLocal.h"
#include "services/interfaces/ServiceTrv_AbsenceInternat.h"

class TServiceAbsenceInternat final : public TServiceLocal, public IServiceAbsenceInternat {
  MK_CLASSE(TServiceAbsenceInternat);

 public:
  TServiceAbsenceInternat(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, TNetBase* ANetBase);

  void EnregistrerProxies() override;

  // The table's blank row with the pupil, the two dates and the reason
  // (nothing taken from the reason), then its follow-up (GAR_AbsenceInternat)
  // once the table has numbered it; one transaction.
  void Creer(uint32_t ANumeroEleve, TDateTime ADateDebutAbsence, TDateTime ADateFinAbsence, uint32_t ANumeroMotif,
             uint32_t& ANumeroCree) override;
  MK_OPERATIONS_GENEREES(TServiceAbsenceInternat);
  // Every absence, in ascending number order, pulled onto open days: its
  // start carried forward past the closed dates, then its end back; an
  // absence whose dates are all closed is deleted with its follow-ups. No
  // transaction of its own: each deletion opens one, each date is written
  // alone, and an exception stops the walk with the rows before it
  // converted.
  void ConvertirSuivantJoursOuvresEtFeries() override;
  // The absence's follow-ups, then the absence; one transaction.
  void Supprimer(uint32_t ANumeroAbsenceInternat) override;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  TXiAbsenceInternat& Xi() const;
};
