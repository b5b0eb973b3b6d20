#pragma once
// The options of the pupils of the administrative import, by rank, with
// their election mode. Plain registration, mask 10. The array operations
// count no success: their partial results show a success count of 0. Main
// thread only.
#include "services/framework/ServiceLocal.h"
#include "services/interfaces/ServiceTrv_RelationMatiereEleveGEP.h"

class TXiRelationMatiereEleveGEP;

class TServiceRelationMatiereEleveGEP final : public TServiceLocal, public IServiceRelationMatiereEleveGEP {
  MK_CLASSE(TServiceRelationMatiereEleveGEP);

 public:
  TServiceRelationMatiereEleveGEP(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, TNetBase* ANetBase);

  void EnregistrerProxies() override;

  // The table's defaults with the four values; the table's checks only.
  void Creer(uint32_t ARang, uint32_t ANumeroEleveGEP, uint32_t ANumeroMatiereGEP,
             TypeModaliteDElection AModaliteDElection, uint32_t& ANumeroCree) override;
  // The imported subject must exist (0 refused).
  void ModifierMatiereGEP(uint32_t ANumeroRelationMatiereEleveGEP, uint32_t ANumeroMatiereGEP) override;
  IPtr<IResultat> ModifierMatiereGEPTableau(TOpenArray<uint32_t> ATableauRelationsMatiereEleveGEP,
                                            uint32_t ANumeroMatiereGEP, TypeOptionOperationTableau AOption) override;
  // The link must exist (0 refused).
  void Supprimer(uint32_t ANumeroRelationMatiereEleveGEP) override;
  MK_OPERATIONS_GENEREES(TServiceRelationMatiereEleveGEP);

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  TXiRelationMatiereEleveGEP& Xi() const;
};
