#pragma once
// The named coefficient sets of a class for a grading period, to which
// pupils can be attached: every change to their table goes through this
// service. Plain registration, mask 10. A deletion first takes the set's
// pupil links and its general coefficients, each through its own service on
// the service's own list, then the set, in one transaction. Main thread
// only.
#include "services/framework/ServiceLocal.h"
#include "services/interfaces/ServiceTrv_JeuCoefficient.h"

class TServiceJeuCoefficient final : public TServiceLocal, public IServiceJeuCoefficient {
  MK_CLASSE(TServiceJeuCoefficient);

 public:
  TServiceJeuCoefficient(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, TNetBase* ANetBase);

  void EnregistrerProxies() override;

  // The class and the grading period must exist (0 refused for both),
  // checked before anything is written; the table's blank row with them and
  // the label. The table refuses a label its class already has for the
  // period.
  void Creer(uint32_t ANumeroClasse, const Chaine& ALibelle, uint32_t ANumeroPeriodeNotation,
             uint32_t& ANumeroCree) override;
  MK_OPERATIONS_GENEREES(TServiceJeuCoefficient);
  // The set's pupil links, then its general coefficients, then the set; one
  // transaction: a link or a coefficient that cannot go leaves the set whole.
  void Supprimer(uint32_t ANumeroJeuCoefficient) override;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  TXiJeuCoefficient& Xi() const;
};
