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
  void ModifierDateDebut(uint32_t ANumeroAbsenceInternat, TDateTime ADateDebutAbsence) override;
  void ModifierDateFin(uint32_t ANumeroAbsenceInternat, TDateTime ADateFinAbsence) override;
  void ModifierMotif(uint32_t ANumeroAbsenceInternat, uint32_t ANumeroMotif) override;
  IPtr<IResultat> ModifierMotifTableau(TOpenArray<uint32_t> ATableauAbsencesInternat, uint32_t ANumeroMotif,
                                       TypeOptionOperationTableau AOption) override;
  void ModifierReglement(uint32_t ANumeroAbsenceInternat, bool AReglement) override;
  IPtr<IResultat> ModifierReglementTableau(TOpenArray<uint32_t> ATableauAbsencesInternat, bool AReglement,
                                           TypeOptionOperationTableau AOption) override;
  void ModifierDateEcheance(uint32_t ANumeroAbsenceInternat, TDateTime ADateEcheance) override;
  IPtr<IResultat> ModifierDateEcheanceTableau(TOpenArray<uint32_t> ATableauAbsencesInternat, TDateTime ADateEcheance,
                                              TypeOptionOperationTableau AOption) override;
  void ModifierLettreType(uint32_t ANumeroAbsenceInternat, uint32_t ANumeroLettreType) override;
  IPtr<IResultat> ModifierLettreTypeTableau(TOpenArray<uint32_t> ATableauAbsencesInternat, uint32_t ANumeroLettreType,
                                            TypeOptionOperationTableau AOption) override;
  void ModifierSMSType(uint32_t ANumeroAbsenceInternat, uint32_t ANumeroSMSType) override;
  IPtr<IResultat> ModifierSMSTypeTableau(TOpenArray<uint32_t> ATableauAbsencesInternat, uint32_t ANumeroSMSType,
                                         TypeOptionOperationTableau AOption) override;
  void ModifierEnvoyerLettre(uint32_t ANumeroAbsenceInternat, bool AEnvoyerLettre) override;
  IPtr<IResultat> ModifierEnvoyerLettreTableau(TOpenArray<uint32_t> ATableauAbsencesInternat, bool AEnvoyerLettre,
                                               TypeOptionOperationTableau AOption) override;
  void ModifierEnvoyerSMS(uint32_t ANumeroAbsenceInternat, bool AEnvoyerSMS) override;
  IPtr<IResultat> ModifierEnvoyerSMSTableau(TOpenArray<uint32_t> ATableauAbsencesInternat, bool AEnvoyerSMS,
                                            TypeOptionOperationTableau AOption) override;
  // Every absence, in ascending number order, pulled onto open days: its
  // start carried forward past the closed dates, then its end back; an
  // absence whose dates are all closed is deleted with its follow-ups. No
  // transaction of its own: each deletion opens one, each date is written
  // alone, and an exception stops the walk with the rows before it
  // converted.
  void ConvertirSuivantJoursOuvresEtFeries() override;
  // The absence's follow-ups, then the absence; one transaction.
  void Supprimer(uint32_t ANumeroAbsenceInternat) override;
  IPtr<IResultat> SupprimerTableau(TOpenArray<uint32_t> ATableauAbsencesInternat,
                                   TypeOptionOperationTableau AOption) override;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  TXiAbsenceInternat& Xi() const;
};
