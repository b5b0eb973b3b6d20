#pragma once
// The pupils' provenances. Plain registration, mask 10. No change is
// checked for modifiability. A deletion, in one transaction, leaves the
// pupils that had the provenance without one (at once, through the pupils'
// service) and the administrative import's pupils too (one by one, each row
// written back whole through its direct service). Main thread only.
#include "services/framework/ServiceLocal.h"
#include "services/interfaces/ServiceTrv_Provenance.h"

class TXiProvenance;

class TServiceProvenance final : public TServiceLocal, public IServiceProvenance {
  MK_CLASSE(TServiceProvenance);

 public:
  TServiceProvenance(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, TNetBase* ANetBase);

  void EnregistrerProxies() override;

  // The caller's record created as given.
  void CreerSurModele(TypeProvenance& AProvenance, uint32_t& ANumeroCree) override;
  // The table's defaults with the long label.
  void Creer(const Chaine& ALibelleLong, uint32_t& ANumeroCree) override;
  MK_OPERATIONS_GENEREES(TServiceProvenance);
  // The provenance must exist (0 refused); then in one transaction: the
  // pupils having it given none (OOT_AnnulerSiErreur), each administrative
  // import pupil having it read, its provenance set to 0 and written back,
  // then the provenance deleted. A list found empty makes no call; any
  // refusal undoes everything and reaches the caller.
  void Supprimer(uint32_t ANumeroProvenance) override;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  TXiProvenance& Xi() const;
};
