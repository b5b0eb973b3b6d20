#pragma once
// The training modules (MEF) of next year's forecast classes with their
// headcounts, kept in step with the forecast teaching services: a new
// module gives the class the services of its subjects, a headcount change
// carries the class's new total to the parent services that had the old one
// and asks the others tied to forecast courses to recompute theirs, a
// deleted module takes away the services that belonged to it alone. Plain
// registration, mask 10; its array operations count no success. Main
// thread only.
#include "services/framework/ServiceLocal.h"
#include "services/interfaces/ServiceTrv_RelationClassePrevMEF.h"

class TXiRelationClassePrevMEF;

class TServiceRelationClassePrevMEF final : public TServiceLocal, public IServiceRelationClassePrevMEF {
  MK_CLASSE(TServiceRelationClassePrevMEF);

 public:
  TServiceRelationClassePrevMEF(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, TNetBase* ANetBase);

  void EnregistrerProxies() override;

  void CreerSurModele(TypeRelationClassePrevMEF& ARelationClassePrevMEF, uint32_t& ANumeroCree) override;
  // In one transaction with the class's forecast services of the module.
  void Creer(uint32_t ANumeroClassePrev, uint32_t ANumeroMEF, uint32_t AEffectif, uint32_t& ANumeroCree) override;
  void ModifierEffectif(uint32_t ANumeroRelationClassePrevMEF, uint32_t AEffectif) override;
  IPtr<IResultat> ModifierEffectifTableau(TOpenArray<uint32_t> ATableauRelationsClassePrevMEF, uint32_t AEffectif,
                                          TypeOptionOperationTableau AOption) override;
  void Supprimer(uint32_t ANumeroRelationClassePrevMEF) override;
  MK_OPERATIONS_GENEREES(TServiceRelationClassePrevMEF);

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  TXiRelationClassePrevMEF& Xi() const;
  // The forecast services of the class tied to a forecast course, directly
  // or through their subject alignment, ascending.
  TCardinalDynArray ServicesAvecCoursDeClassePrev(uint32_t ANumeroClassePrev) const;
};
