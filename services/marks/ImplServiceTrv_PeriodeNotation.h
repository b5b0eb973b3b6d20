#pragma once
// The grading periods over which marks are averaged and report cards
// issued. A new period is attached at once to every teaching service (each
// given the link it must start with) and to every class, the whole creation
// in one transaction so that a refused link leaves no half-attached period.
// The deletion of a period removes or redirects, in one transaction,
// everything that depends on it: appraisals, assessment links (a link that
// uses it as second period only keeps its assessment with no second
// period), service, class, level and pupil links, coefficient sets and
// coefficients, the class councils' sessions going to the year's period.
// The texts are changed only on periods the table lets be modified; the
// dates and the whole-row replacement check no modifiability. The other
// services are reached through the service's own list, but the routine
// that links a service to the period, which uses the base's. Plain
// registration, mask 10. Main thread only.
#include "services/framework/ServiceLocal.h"
#include "services/interfaces/ServiceTrv_PeriodeNotation.h"

class TXiPeriodeNotation;

class TServicePeriodeNotation final : public TServiceLocal, public IServicePeriodeNotation {
  MK_CLASSE(TServicePeriodeNotation);

 public:
  TServicePeriodeNotation(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, TNetBase* ANetBase);

  void EnregistrerProxies() override;

  // The table's defaults with the label, abbreviation, kind of notation and
  // modifiability; the trimester is kept only for a trimestrial period and
  // the semester only for a semestrial one, the other staying at the
  // default. Then every service and every class gets its link. Any refusal
  // undoes the whole creation.
  void Creer(const Chaine& ALibelle, const Chaine& AAbreviation, TypeGenreNotation AGenreNotation,
             TypeNotationTrimestrielle ANotationTrimestrielle, TypeNotationSemestrielle ANotationSemestrielle,
             bool AModifiable, uint32_t& ANumeroCree) override;
  // The period must exist (EExceptionArticleInexistant); APeriodeNotation
  // takes the stored Ident and replaces the row.
  void Modifier(uint32_t ANumeroPeriodeNotation, TypePeriodeNotation& APeriodeNotation) override;
  MK_OPERATIONS_GENEREES(TServicePeriodeNotation);
  // The period must exist and be deletable (a predefined period is not),
  // before anything changes; then in one transaction, each list taken when
  // its turn comes and a list found empty making no call: the appraisals;
  // the assessment links whose main period it is; the second period of the
  // links whose second period it is set to none, one by one; the service
  // links; the class links, one by one; the coefficient sets, the level
  // links and the general coefficients, one by one; the pupils' coefficient
  // set links and the pupil links; the councils' sessions moved to the
  // year's predefined period; then the period. The array calls stop at the
  // first failure, and any failure undoes everything.
  void Supprimer(uint32_t ANumeroPeriodeNotation) override;

  // LierServiceAPeriodeNotation for every teaching service of the base, in
  // ascending number order.
  void LierAuxServices(uint32_t ANumeroPeriodeNotation);
  // A class-period link created for every class of the base (ascending)
  // that has none with the period.
  void LierAuxClasses(uint32_t ANumeroPeriodeNotation);

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  TXiPeriodeNotation& Xi() const;
};
