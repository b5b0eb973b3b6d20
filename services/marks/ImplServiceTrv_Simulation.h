#pragma once
// The simulations of general coefficients, a teacher's or nobody's.
// Plain registration, mask 10. A deleted simulation's coefficients and its
// links to the classes go with it, each by its service. Main thread only.
#include "services/framework/ServiceLocal.h"
#include "services/interfaces/ServiceTrv_Simulation.h"

class TXiSimulation;

class TServiceSimulation final : public TServiceLocal, public IServiceSimulation {
  MK_CLASSE(TServiceSimulation);

 public:
  TServiceSimulation(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, TNetBase* ANetBase);

  void EnregistrerProxies() override;

  // The record created as given (the table checks it and gives the ident).
  void CreerSurModele(TypeSimulation& ASimulation, uint32_t& ANumeroCree) override;
  // The teacher must exist, or be 0 (nobody's); then the table's defaults
  // with the teacher and the label.
  void Creer(uint32_t ANumeroProfesseur, const Chaine& ALibelle, uint32_t& ANumeroCree) override;
  MK_OPERATIONS_GENEREES(TServiceSimulation);
  // The simulation must exist; in one transaction: each of its general
  // coefficients, then each of its class links deleted by its service, then
  // the row deleted. Any failure undoes it all and goes on to the caller.
  void Supprimer(uint32_t ANumeroSimulation) override;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  TXiSimulation& Xi() const;
};
