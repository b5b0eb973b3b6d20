#pragma once
// The scheduled executions of punishments: when, where, how long and under
// whose supervision a punishment is carried out, whether it was, and the
// postponement that moved it. Plain registration, mask 10. The supervisors
// and the postponement are guarded changes (the table protects no row, so
// they refuse only missing ones); the other one-field changes check nothing
// but the row's existence. A deletion first deletes the execution's
// postponement through its own service when no other execution points to
// it (a shared postponement stays with the others); one transaction. Both
// array operations count each element done. Main thread only.
#include "services/framework/ServiceLocal.h"
#include "services/interfaces/ServiceTrv_ProgrammationPunition.h"

class TXiProgrammationPunition;

class TServiceProgrammationPunition final : public TServiceLocal, public IServiceProgrammationPunition {
  MK_CLASSE(TServiceProgrammationPunition);

 public:
  TServiceProgrammationPunition(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, TNetBase* ANetBase);

  void EnregistrerProxies() override;

  void CreerSurModele(TypeProgrammationPunition& AProgrammationPunition, uint32_t& ANumeroCree) override;
  // The table's default row for the punishment (which must exist).
  void Creer(uint32_t ANumeroPunition, uint32_t& ANumeroCree) override;
  MK_OPERATIONS_GENEREES(TServiceProgrammationPunition);
  // The place of the incident-file kind checked first (0 accepted).
  void ModifierLieu(uint32_t ANumeroProgrammationPunition, uint32_t ANumeroLieu) override;
  void ModifierSurveillants(uint32_t ANumeroProgrammationPunition, uint32_t ANumeroPersonnelSurveillant,
                            uint32_t ANumeroProfesseurSurveillant) override;
  IPtr<IResultat> ModifierSurveillantsTableau(TOpenArray<uint32_t> ATableauProgrammationsPunition,
                                              uint32_t ANumeroPersonnelSurveillant,
                                              uint32_t ANumeroProfesseurSurveillant,
                                              TypeOptionOperationTableau AOption) override;
  // A date above 0 also marks the execution as carried out; 0 clears the
  // date and leaves the state as it was.
  void ModifierDateRealisation(uint32_t ANumeroProgrammationPunition, TDateTime ADateRealisation) override;
  void Supprimer(uint32_t ANumeroProgrammationPunition) override;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  TXiProgrammationPunition& Xi() const;
};
