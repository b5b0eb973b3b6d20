#pragma once
// The pupils' absences: every change to the pupil-absence table goes
// through this service. Beyond the plain setters (which open no transaction)
// it keeps an absence consistent with the school's calendar: the defaults of
// its reason at creation and on a change of reason, the report-card
// half-day count, the closing of open absences, the merge of absences that
// continue one another, and the conversion of all absences to the year's
// open days and holidays. Creating an absence opens its follow-up row and
// plans the meals it covers; deleting one removes its follow-ups and
// incident-file elements and unplans its meals (the meal service is the
// school base's own). A merge leaves the meals alone: the pupil is absent
// when he was before it. Plain registration, mask 10. Main thread only.
#include "services/framework/ServiceLocal.h"
#include "services/interfaces/ServiceTrv_AbsenceEleve.h"

class TXiAbsenceEleve;
class TRequetesAbsenceEleve;

class TServiceAbsenceEleve final : public TServiceLocal, public IServiceAbsenceEleve {
  MK_CLASSE(TServiceAbsenceEleve);

 public:
  TServiceAbsenceEleve(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, TNetBase* ANetBase);

  void EnregistrerProxies() override;

  // In one transaction: the record's references checked, the reason's
  // defaults (or those of an absence of unknown reason) applied to a copy,
  // the row created, its report-card count computed when given as -1, its
  // follow-up row created and its meals planned.
  void Creer(TypeAbsenceEleve& AAbsenceEleve, bool AAffecterStatutMotif, uint32_t& ANumeroCree) override;
  // The record replaces the row, keeping the stored Ident.
  void Modifier(uint32_t ANumeroAbsenceEleve, TypeAbsenceEleve& AAbsenceEleve) override;
  // The new end, then the report-card count for it, in one transaction.
  void ModifierPlaceFin(uint32_t ANumeroAbsenceEleve, uint32_t APlaceFin) override;
  MK_OPERATIONS_GENEREES(TServiceAbsenceEleve);
  // The reason (0 accepted) and its defaults; then, when asked, the pupil's
  // continuous absences merged.
  void ModifierMotifAbsence(uint32_t ANumeroAbsenceEleve, uint32_t ANumeroMotif, bool AAvecRegroupement) override;
  IPtr<IResultat> ModifierMotifTableau(TOpenArray<uint32_t> ATableauAbsences, uint32_t ANumeroMotif,
                                       TypeOptionOperationTableau AOption) override;
  // The count travels as a Cardinal; the row keeps it signed.
  void ModifierDJBulletin(uint32_t ANumeroAbsenceEleve, uint32_t ADJBulletin) override;
  // These three check their row first (0 accepted).
  void ModifierLettreTypeEntreprise(uint32_t ANumeroAbsenceEleve, uint32_t ANumeroLettreTypeEntreprise) override;
  IPtr<IResultat> ModifierLettreTypeEntrepriseTableau(TOpenArray<uint32_t> ATableauAbsences,
                                                      uint32_t ANumeroLettreTypeEntreprise,
                                                      TypeOptionOperationTableau AOption) override;
  void ModifierProfesseur(uint32_t ANumeroAbsenceEleve, uint32_t ANumeroProfesseur) override;
  void ModifierSMSType(uint32_t ANumeroAbsenceEleve, uint32_t ANumeroSMSType) override;
  void ModifierPourPublipostage(uint32_t ANumeroAbsenceEleve, uint32_t ANumeroLettreType, TDateTime ADateEcheance,
                                bool AEnvoyerLettre) override;
  // The end APlace, or the effective end for 0.
  void Fermer(uint32_t ANumeroAbsenceEleve, uint32_t APlace) override;
  IPtr<IResultat> AffecterDJBulletinAbsenceTableau(TOpenArray<uint32_t> ATableauAbsences, bool ADJBruteSelect,
                                                   TypeOptionOperationTableau AOption) override;
  void ConvertirSuivantJoursOuvresEtFeries(bool AActualiserDJBulletin) override;
  // Always answers nil.
  IPtr<IResultat> RegrouperContinues(uint32_t ANumeroEleve) override;
  void DupliquerSuivisAbsenceRetardFils(uint32_t AOldAbsence, uint32_t ANewAbsence) override;
  void FermerOuvertesDeEleveNumeroALaDate(uint32_t ANumeroEleve, TDateTime ADate) override;
  void Supprimer(uint32_t ANumeroAbsenceEleve) override;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  TXiAbsenceEleve& Xi() const;
  TRequetesAbsenceEleve& Requetes() const;
  // The meal service told of the span of the absence (nothing when it no
  // longer exists): planned for a creation, unplanned otherwise.
  void AvertirRepas(uint32_t ANumeroAbsenceEleve, bool APourCreation);
  // The deletion with its cascade (incident-file elements, follow-ups) in
  // one transaction; the meal service told when AAvertirRepas. Without it
  // for the absence a merge takes into the one before.
  void SupprimerAvecCascade(uint32_t ANumeroAbsenceEleve, bool AAvertirRepas);
  void SupprimerSansRepas(uint32_t ANumeroAbsenceEleve);
  // The count the settings give to an open absence, in hundredths.
  int32_t DemiJourneesBulletinBrutesOuCalculees(uint32_t ANumeroAbsenceEleve, bool ABrutes);
};
