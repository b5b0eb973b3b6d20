#pragma once
// The mother-daughter pairs of the subject-MEF relations, which the
// relations' own field NumeroRelationMere mirrors: a mother names itself, a
// daughter its mother, a relation out of any pair itself again. Every
// change of a pair changes that field through the subject-MEF relations'
// service, in the same transaction. Plain registration, mask 10. Its
// deletion array does not count the pairs deleted. Main thread only.
#include "services/framework/ServiceLocal.h"
#include "services/interfaces/ServiceTrv_RelationRelationsMatiereMEF.h"

class TXiRelationRelationsMatiereMEF;

class TServiceRelationRelationsMatiereMEF final : public TServiceLocal, public IServiceRelationRelationsMatiereMEF {
  MK_CLASSE(TServiceRelationRelationsMatiereMEF);

 public:
  TServiceRelationRelationsMatiereMEF(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, TNetBase* ANetBase);

  void EnregistrerProxies() override;

  // In one transaction: the pair (the table checks both relations), then
  // the mother made its own mother and the daughter given the mother.
  void Creer(uint32_t ANumeroRelationMere, uint32_t ANumeroRelationFille, uint32_t& ANumeroCree) override;
  // The pair must exist (0 refused). In one transaction: the daughter made
  // its own mother, then the pair goes.
  void Supprimer(uint32_t ANumeroRelationRelationsMatiereMEF) override;
  MK_OPERATIONS_GENEREES(TServiceRelationRelationsMatiereMEF);

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  TXiRelationRelationsMatiereMEF& Xi() const;
};
