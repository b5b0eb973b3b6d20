#pragma once
// The follow-up events of the internships (a visit, a call, a letter). Plain
// registration, mask 10. Each referred row given to a method is checked
// before the event is read (the internship and the object required, the
// place, templates and supervisor optional); no event is protected, and its
// deletion touches no other row. Array forms count their successes. Main
// thread only.
#include "services/framework/ServiceLocal.h"
#include "services/interfaces/ServiceTrv_SuiviStage.h"

class TXiSuiviStage;

class TServiceSuiviStage final : public TServiceLocal, public IServiceSuiviStage {
  MK_CLASSE(TServiceSuiviStage);

 public:
  TServiceSuiviStage(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, TNetBase* ANetBase);

  void EnregistrerProxies() override;

  // The record created as given (the table checks it and gives the ident).
  void CreerSurModele(TypeSuiviStage& ASuiviStage, uint32_t& ANumeroCree) override;
  // The internship, then the object must exist (0 refused for both); the
  // table's defaults with both and the date as given.
  void Creer(uint32_t ANumeroStage, uint32_t ANumeroObjetDossier, TDateTime ADate, uint32_t& ANumeroCree) override;
  MK_OPERATIONS_GENEREES(TServiceSuiviStage);
  // 0 refused.
  void ModifierObjetDossier(uint32_t ANumeroSuiviStage, uint32_t ANumeroObjetDossier) override;
  // 0 clears the place.
  void ModifierLieuDossier(uint32_t ANumeroSuiviStage, uint32_t ANumeroLieuDossier) override;
  // 0 clears the template.
  void ModifierLettreType(uint32_t ANumeroSuiviStage, uint32_t ANumeroLettreType) override;
  // 0 clears the template.
  void ModifierSMSType(uint32_t ANumeroSuiviStage, uint32_t ANumeroSMSType) override;
  // 0 clears the supervisor.
  void ModifierMaitreDeStage(uint32_t ANumeroSuiviStage, uint32_t ANumeroMaitreDeStage) override;
  // The event must exist; then its row deleted.
  void Supprimer(uint32_t ANumeroSuiviStage) override;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  TXiSuiviStage& Xi() const;
};
