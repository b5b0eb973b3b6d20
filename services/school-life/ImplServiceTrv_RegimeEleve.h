#pragma once
// The pupils' meal and boarding regimes of a school base. Plain
// registration, mask 10. No row is built in: every field may change
// without check, and a deletion takes the regime off the pupils and off the
// administrative import's pupils, inside its transaction. Main thread only.
#include "services/framework/ServiceLocal.h"
#include "services/interfaces/ServiceTrv_RegimeEleve.h"

class TXiRegimeEleve;

class TServiceRegimeEleve final : public TServiceLocal, public IServiceRegimeEleve {
  MK_CLASSE(TServiceRegimeEleve);

 public:
  TServiceRegimeEleve(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, TNetBase* ANetBase);

  void EnregistrerProxies() override;

  // The caller's record as given (the table refuses a long label already
  // taken).
  void CreerSurModele(TypeRegimeEleve& ARegimeEleve, uint32_t& ANumeroCree) override;
  // The table's defaults with the long label, the meals and the boarding;
  // the short label and the Sconet code keep the defaults.
  void Creer(const Chaine& ALibelleLong, TypeRepasEleve AGenreRegime, bool AInternat, uint32_t& ANumeroCree) override;
  MK_OPERATIONS_GENEREES(TServiceRegimeEleve);
  // The regime must exist (0 refused). In one transaction: its pupils given
  // no regime by the pupils' service (the call made even for none), then
  // each import pupil having it rewritten whole without it, then the row
  // deleted. Any failure undoes it all and goes on to the caller.
  void Supprimer(uint32_t ANumeroRegimeEleve) override;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  TXiRegimeEleve& Xi() const;
};
