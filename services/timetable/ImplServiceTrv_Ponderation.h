#pragma once
// The weightings of courses. Plain registration, mask 10. Creation takes
// any denominator, 0 included; the numerator's and the denominator's
// changes, on weightings the table lets be modified (not the default one),
// refuse to leave a zero denominator with "Modification impossible"
// (TResultatBaseModificationElementImpossible), the row unchanged. The
// import flag is changed without a modifiability check. A deletion, of a
// weighting the table lets be deleted, moves in one transaction every row
// that uses it (courses over weeks 1 to 52, subject-MEF links, forecast
// services and structures, entry precisions) to the default weighting,
// each through its service on the service's own list; a course the course
// service refuses to move undoes the whole deletion with "Modification
// impossible". Main thread only.
#include "services/framework/ServiceLocal.h"
#include "services/interfaces/ServiceTrv_Ponderation.h"

class TXiPonderation;

class TServicePonderation final : public TServiceLocal, public IServicePonderation {
  MK_CLASSE(TServicePonderation);

 public:
  TServicePonderation(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, TNetBase* ANetBase);

  void EnregistrerProxies() override;

  // The caller's record created as given.
  void CreerSurModele(TypePonderation& APonderation, uint32_t& ANumeroCree) override;
  // The table's defaults with the three values; the denominator unchecked.
  void Creer(double ANumerateur, double ADenominateur, bool ADepuisSTSWEB, uint32_t& ANumeroCree) override;
  // The weighting checked as modifiable and read, the numerator set; a
  // stored denominator of 0 refuses the write.
  void ModifierNumerateur(uint32_t ANumeroPonderation, double ANumerateur) override;
  // The weighting checked as modifiable and read; a denominator of 0
  // refused; set and written.
  void ModifierDenominateur(uint32_t ANumeroPonderation, double ADenominateur) override;
  // The weighting read (EExceptionArticleInexistant when absent), its flag
  // set, written back.
  void ModifierDepuisSTSWEB(uint32_t ANumeroPonderation, bool ADepuisSTSWEB) override;
  MK_OPERATIONS_GENEREES(TServicePonderation);
  // As ModifierDenominateur, both values set.
  void ModifierNumerateurDenominateur(uint32_t ANumeroPonderation, double ANumerateur, double ADenominateur) override;
  // The weighting must exist and be deletable; then in one transaction, in
  // this order, with the table's default weighting: its courses (over weeks
  // 1 to 52), subject-MEF links, forecast services, forecast structures and
  // entry precisions, each list at once (OOT_AnnulerSiErreur for the
  // arrays), then the weighting deleted. A list found empty makes no call.
  void Supprimer(uint32_t ANumeroPonderation) override;

  // "Modification impossible" raised when the record's denominator is 0.
  static void VerifierDenominateur(const TypePonderation& APonderation);

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  TXiPonderation& Xi() const;
};
