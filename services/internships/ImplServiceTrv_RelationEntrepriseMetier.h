#pragma once
// The trades of the host companies. Plain registration, mask 10; no
// transaction of its own. Main thread only.
#include "services/framework/ServiceLocal.h"
#include "services/interfaces/ServiceTrv_RelationEntrepriseMetier.h"

class TXiRelationEntrepriseMetier;

class TServiceRelationEntrepriseMetier final : public TServiceLocal, public IServiceRelationEntrepriseMetier {
  MK_CLASSE(TServiceRelationEntrepriseMetier);

 public:
  TServiceRelationEntrepriseMetier(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, TNetBase* ANetBase);

  void EnregistrerProxies() override;

  // The table's defaults with both (the table's checks only).
  void Creer(uint32_t ANumeroEntreprise, uint32_t ANumeroMetier, uint32_t& ANumeroCree) override;
  MK_OPERATIONS_GENEREES(TServiceRelationEntrepriseMetier);
  // The link must exist and the table must allow its deletion.
  void Supprimer(uint32_t ANumeroRelationEntrepriseMetier) override;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  TXiRelationEntrepriseMetier& Xi() const;
};
