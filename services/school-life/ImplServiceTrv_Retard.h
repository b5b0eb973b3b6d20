#pragma once
// The pupils' late arrivals, one row per pupil and place of the year's grid
// (the table's unique key refuses a second one: nothing is merged). A
// creation takes its letter and SMS templates from the reason, or from the
// absences' default templates of late arrivals when it has none (the SMS
// one only when a guardian of the pupil can receive SMS), marks the letter
// as due (DateEcheance 1.0) when it has a template, and opens the late
// arrival's follow-up in the same transaction. A deletion takes the
// follow-ups and incident-file elements with it. Plain registration, mask
// 10. The setters open no transaction. Main thread only.
#include "services/framework/ServiceLocal.h"
#include "services/interfaces/ServiceTrv_Retard.h"

class TXiRetard;

class TServiceRetard final : public TServiceLocal, public IServiceRetard {
  MK_CLASSE(TServiceRetard);

 public:
  TServiceRetard(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, TNetBase* ANetBase);

  void EnregistrerProxies() override;

  // The row as given, then its follow-up, in one transaction.
  void CreerSurModele(TypeRetard& ARetard, uint32_t& ANumeroCree) override;
  // The pupil must exist (0 refused), the reason and the teacher too (0
  // accepted), checked before anything is written; then as above.
  void Creer(uint32_t ANumeroEleve, uint32_t APlace, uint32_t ANumeroMotif, uint32_t ADuree,
             uint32_t ANumeroProfesseur, uint32_t& ANumeroCree) override;
  // The whole row replaced, its stored Ident kept.
  void Modifier(uint32_t ANumeroRetard, TypeRetard& ARetard) override;
  MK_OPERATIONS_GENEREES(TServiceRetard);
  // The reason (0 accepted) brings its letter template, or the default one
  // without a reason, and the due mark that goes with it; the SMS template
  // stays as it was.
  void ModifierMotifRetard(uint32_t ANumeroRetard, uint32_t ANumeroMotif) override;
  // The templates must exist (0 accepted), checked before the row is read.
  void ModifierLettreType(uint32_t ANumeroRetard, uint32_t ANumeroLettreType) override;
  void ModifierLettreTypeEntreprise(uint32_t ANumeroRetard, uint32_t ANumeroLettreTypeEntreprise) override;
  void ModifierSMSType(uint32_t ANumeroRetard, uint32_t ANumeroSMSType) override;
  // The template checked (0 accepted), then the three fields in one write.
  void ModifierPourPublipostage(uint32_t ANumeroRetard, uint32_t ANumeroLettreType, TDateTime ADateEcheance,
                                bool AEnvoyerLettre) override;
  // Every late arrival whose place is off the year, on a closed week day or
  // on a public holiday deleted through Supprimer, by ascending number, each
  // in its own transaction; the first failure stops the pass and goes on to
  // the caller, the deletions made before it stay.
  void ConvertirSuivantJoursOuvresEtFeries() override;
  // The incident-file elements and follow-ups naming the row, then the row,
  // in one transaction.
  void Supprimer(uint32_t ANumeroRetard) override;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  TXiRetard& Xi() const;
  // The row created as ARetard stands, its follow-up opened; the number.
  // The caller holds the transaction.
  uint32_t CreationAvecSuivi(TypeRetard& ARetard);
  // The number of the default letter template of late arrivals (0 when no
  // row holds the ident the absences' parameters keep).
  uint32_t LettreTypeParDefaut() const;
};
