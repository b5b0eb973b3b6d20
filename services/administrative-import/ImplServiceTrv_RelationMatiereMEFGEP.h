#pragma once
// The subjects of the administrative import's MEF, with the service,
// minimum, maximum and split-group durations and the election mode. Plain
// registration, mask 10. The array operations count no success: their
// partial results show a success count of 0. Main thread only.
#include "services/framework/ServiceLocal.h"
#include "services/interfaces/ServiceTrv_RelationMatiereMEFGEP.h"

class TXiRelationMatiereMEFGEP;

class TServiceRelationMatiereMEFGEP final : public TServiceLocal, public IServiceRelationMatiereMEFGEP {
  MK_CLASSE(TServiceRelationMatiereMEFGEP);

 public:
  TServiceRelationMatiereMEFGEP(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, TNetBase* ANetBase);

  void EnregistrerProxies() override;

  // The row as given (the table checks its references and its key).
  void CreerSurModele(TypeRelationMatiereMEFGEP& ARelationMatiereMEFGEP, uint32_t& ANumeroCree) override;
  // The table's defaults with the three values; the table's checks only.
  void Creer(uint32_t ANumeroMatiereGEP, uint32_t ANumeroMEFGEP, TypeModaliteDElection AModaliteDElection,
             uint32_t& ANumeroCree) override;
  // The imported subject must exist (0 refused).
  void ModifierMatiere(uint32_t ANumeroRelationMatiereMEFGEP, uint32_t ANumeroMatiereGEP) override;
  IPtr<IResultat> ModifierMatiereTableau(TOpenArray<uint32_t> ATableauRelationsMatiereMEFGEP,
                                         uint32_t ANumeroMatiereGEP, TypeOptionOperationTableau AOption) override;
  MK_OPERATIONS_GENEREES(TServiceRelationMatiereMEFGEP);
  // The link must exist (0 refused).
  void Supprimer(uint32_t ANumeroRelationMatiereMEFGEP) override;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  TXiRelationMatiereMEFGEP& Xi() const;
};
