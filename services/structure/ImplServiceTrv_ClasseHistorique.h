#pragma once
// The former classes, which keep the history rows of deleted classes
// pointing at something: a name (unique) and a level. The class service
// makes them when it deletes a class and deletes them when a new class of
// the same name takes their history back. Plain registration, mask 10.
// Main thread only.
#include "services/framework/ServiceLocal.h"
#include "services/interfaces/ServiceTrv_ClasseHistorique.h"

class TXiClasseHistorique;

class TServiceClasseHistorique final : public TServiceLocal, public IServiceClasseHistorique {
  MK_CLASSE(TServiceClasseHistorique);

 public:
  TServiceClasseHistorique(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, TNetBase* ANetBase);

  void EnregistrerProxies() override;

  // The table's defaults with the name and the level (0: none), created;
  // the table refuses a name already there and a level that does not exist.
  void Creer(const Chaine& ANom, uint32_t ANumeroNiveau, uint32_t& ANumeroCree) override;
  // The row checked as deletable, then deleted by its table, which refuses
  // while history rows still name it.
  void Supprimer(uint32_t ANumeroClasseHistorique) override;
  MK_OPERATIONS_GENEREES(TServiceClasseHistorique);

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  TXiClasseHistorique& Xi() const;
};
