#pragma once
// The follow-ups of absences and latenesses (letters and SMS sent, calls,
// the family's answers). Plain registration, mask 10. Nothing refers to a
// follow-up, so a deletion has no cascade and opens no transaction; the
// table protects no row, so the one modifiable check (the SMS template's)
// refuses only a number of no row. Every change of one field reads the row
// (EExceptionArticleInexistant when it is missing), sets the field and
// writes it back, the table checking the references; dates are stored with
// their time. The array changes count each element that succeeds. Main
// thread only.
#include <cstdint>

#include "services/framework/ServiceLocal.h"
#include "services/interfaces/ServiceTrv_SuiviAbsenceRetard.h"

class TXiSuiviAbsenceRetard;

class TServiceSuiviAbsenceRetard final : public TServiceLocal, public IServiceSuiviAbsenceRetard {
  MK_CLASSE(TServiceSuiviAbsenceRetard);

 public:
  TServiceSuiviAbsenceRetard(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, TNetBase* ANetBase);

  void EnregistrerProxies() override;

  // The caller's record as it is (the table checks it and gives the ident,
  // which the caller gets back).
  void Creer(TypeSuiviAbsenceRetard& ASuiviAbsenceRetard, uint32_t& ANumeroCree) override;
  // The caller's record written, given the stored row's Ident first (which
  // the caller gets back).
  void Modifier(uint32_t ANumeroSuiviAbsenceRetard, TypeSuiviAbsenceRetard& ASuiviAbsenceRetard) override;
  // The exchange made by the school.
  void ModifierMedia(uint32_t ANumeroSuiviAbsenceRetard, uint32_t ANumeroMedia) override;
  void ModifierPersonnel(uint32_t ANumeroSuiviAbsenceRetard, uint32_t ANumeroPersonnel) override;
  void ModifierDate(uint32_t ANumeroSuiviAbsenceRetard, TDateTime ADate) override;
  void ModifierInterlocuteur(uint32_t ANumeroSuiviAbsenceRetard, const Chaine& AInterlocuteur) override;
  // The family's answer.
  void ModifierMediaDeReponse(uint32_t ANumeroSuiviAbsenceRetard, uint32_t ANumeroMedia) override;
  void ModifierPersonnelDeReponse(uint32_t ANumeroSuiviAbsenceRetard, uint32_t ANumeroPersonnel) override;
  void ModifierDateReponse(uint32_t ANumeroSuiviAbsenceRetard, TDateTime ADate) override;
  void ModifierInterlocuteurReponse(uint32_t ANumeroSuiviAbsenceRetard, const Chaine& AInterlocuteur) override;
  MK_OPERATIONS_GENEREES(TServiceSuiviAbsenceRetard);
  // The template must exist (0, none, accepted) before the row is read.
  void ModifierLettreType(uint32_t ANumeroSuiviAbsenceRetard, uint32_t ANumeroLettreType) override;
  // The follow-up must exist (0 refused); then the table deletes it.
  void Supprimer(uint32_t ANumeroSuiviAbsenceRetard) override;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  TXiSuiviAbsenceRetard& Xi() const;
};
