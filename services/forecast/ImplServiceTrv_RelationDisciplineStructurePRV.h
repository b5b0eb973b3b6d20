#pragma once
// The discipline of each class or group that a forecast structure foresees:
// a plain link service with an unguarded change of discipline. Plain
// registration, mask 10; its array operations count no success. Main
// thread only.
#include "services/framework/ServiceLocal.h"
#include "services/interfaces/ServiceTrv_RelationDisciplineStructurePRV.h"

class TXiRelationDisciplineStructurePRV;

class TServiceRelationDisciplineStructurePRV final : public TServiceLocal,
                                                     public IServiceRelationDisciplineStructurePRV {
  MK_CLASSE(TServiceRelationDisciplineStructurePRV);

 public:
  TServiceRelationDisciplineStructurePRV(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase,
                                         TNetBase* ANetBase);

  void EnregistrerProxies() override;

  // The table checks the structure and the discipline.
  void Creer(uint32_t ANumeroStructure, uint32_t AIndiceStructure, uint32_t ANumeroDiscipline,
             TypeGenreStructure AGenreStructure, uint32_t& ANumeroCree) override;
  MK_OPERATIONS_GENEREES(TServiceRelationDisciplineStructurePRV);
  IPtr<IResultat> ModifierDisciplineTableau(TOpenArray<uint32_t> ATableauRelations, uint32_t ANumeroDiscipline,
                                            TypeOptionOperationTableau AOption) override;
  // The link must exist (0 refused).
  void Supprimer(uint32_t ANumeroRelationDisciplineStructurePRV) override;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  TXiRelationDisciplineStructurePRV& Xi() const;
};
