#pragma once
// The options of a speciality. The option's host establishments hang on
// the relation: its deletion takes them first, through their own service.
// Plain registration, mask 10. Main thread only.
#include "services/framework/ServiceLocal.h"
#include "services/interfaces/ServiceTrv_RelationSpecialiteOption.h"

class TXiRelationSpecialiteOption;

class TServiceRelationSpecialiteOption final : public TServiceLocal, public IServiceRelationSpecialiteOption {
  MK_CLASSE(TServiceRelationSpecialiteOption);

 public:
  TServiceRelationSpecialiteOption(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, TNetBase* ANetBase);

  void EnregistrerProxies() override;

  // The option and the speciality must exist (0 refused), then the table's
  // defaults with both.
  void Creer(uint32_t ANumeroOption, uint32_t ANumeroSpecialite, uint32_t& ANumeroCree) override;
  // The relation must exist (0 refused). In one transaction: its
  // option-establishment rows, when there are any, deleted by their service
  // all or none, then the relation.
  void Supprimer(uint32_t ANumeroRelationSpecialiteOption) override;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  TXiRelationSpecialiteOption& Xi() const;
};
