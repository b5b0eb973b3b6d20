#pragma once
// The pupils' internships. Plain registration, mask 10. Only the change of
// the date ranges checks that the internship may be modified; the other
// one-field changes rely on the read of the internship (a missing one
// raises). The subject and the company an internship is given must exist,
// the offer may be none. New date ranges replace those of the current
// school year, and the pupil's planned meal absences follow them through
// the meal-absence service: the meals he would have taken on the days of
// the old ranges are given back, and every meal of his regime on every day
// of the new ranges, days off included, is planned absent. A deletion takes
// the ranges (meal absences untouched), the supervisor and teacher links
// and the follow-ups with it, in one transaction. Main thread only.
#include "services/framework/ServiceLocal.h"
#include "services/interfaces/ServiceTrv_Stage.h"

class TXiStage;

class TServiceStage final : public TServiceLocal, public IServiceStage {
  MK_CLASSE(TServiceStage);

 public:
  TServiceStage(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, TNetBase* ANetBase);

  void EnregistrerProxies() override;

  // The caller's record created as given.
  void CreerSurModele(TypeStage& AStage, uint32_t& ANumeroCree) override;
  // The table's defaults with the four numbers (the table checks them).
  void Creer(uint32_t ANumeroSessionDeStage, uint32_t ANumeroEleve, uint32_t ANumeroEntreprise,
             uint32_t ANumeroSujetDeStage, uint32_t& ANumeroCree) override;
  // The internship checked as modifiable; then in one transaction: the
  // pupil must exist (EExceptionArticleInexistant otherwise, nothing
  // changed); each range that begins on or after the first date of the
  // school year gives back, meal kind by meal kind and day by day, the
  // planned absence of each meal the pupil takes that day (his regime and
  // his weekly attendance), then is deleted; each element of ADates, in
  // order, becomes a range, and every day of it gets a planned absence for
  // each meal kind of the pupil's regime, whatever his weekly attendance.
  void ModifierDates(uint32_t ANumeroStage, const TIntervalDatetimeDynArray& ADates) override;
  MK_OPERATIONS_GENEREES(TServiceStage);
  // The state set; then the interruption date follows it: today (the
  // program clock's date) for an interruption that had none, 0 for any
  // other state that had one, kept otherwise.
  void ModifierEtat(uint32_t ANumeroStage, TypeEtatStage AEtat) override;
  // The offer must exist or be 0 (none).
  void ModifierOffreDeStage(uint32_t ANumeroStage, uint32_t ANumeroOffreDeStage) override;
  // The subject must exist (0 refused).
  void ModifierSujetDeStage(uint32_t ANumeroStage, uint32_t ANumeroSujetDeStage) override;
  // The company must exist (0 refused).
  void ModifierEntreprise(uint32_t ANumeroStage, uint32_t ANumeroEntreprise) override;
  // The internship must exist (0 refused).
  void Supprimer(uint32_t ANumeroStage) override;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  TXiStage& Xi() const;
};
