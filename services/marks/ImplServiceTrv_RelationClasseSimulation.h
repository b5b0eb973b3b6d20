#pragma once
// The classes of the marking simulations: a link service whose creation
// checks the simulation (the class may be 0). Plain registration, mask 10.
// Main thread only.
#include "services/framework/ServiceLocal.h"
#include "services/interfaces/ServiceTrv_RelationClasseSimulation.h"

class TXiRelationClasseSimulation;

class TServiceRelationClasseSimulation final : public TServiceLocal, public IServiceRelationClasseSimulation {
  MK_CLASSE(TServiceRelationClasseSimulation);

 public:
  TServiceRelationClasseSimulation(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, TNetBase* ANetBase);

  void EnregistrerProxies() override;

  // EExceptionArticleInexistant for a class that is neither 0 nor a class,
  // or for a simulation that is 0 or none.
  void Creer(uint32_t ANumeroCLasse, uint32_t ANumeroSimulation, uint32_t& ANumeroCree) override;
  // The link must exist (0 refused).
  void Supprimer(uint32_t ANumeroRelationClasseSimulation) override;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  TXiRelationClasseSimulation& Xi() const;
};
