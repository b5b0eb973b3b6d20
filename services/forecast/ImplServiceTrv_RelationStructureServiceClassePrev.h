#pragma once
// The forecast services of the class structures of the forecast. Plain
// registration, mask 10. Its deletion array does not count the links
// deleted. Main thread only.
#include "services/framework/ServiceLocal.h"
#include "services/interfaces/ServiceTrv_RelationStructureServiceClassePrev.h"

class TXiRelationStructureServiceClassePrev;

class TServiceRelationStructureServiceClassePrev final : public TServiceLocal,
                                                         public IServiceRelationStructureServiceClassePrev {
  MK_CLASSE(TServiceRelationStructureServiceClassePrev);

 public:
  TServiceRelationStructureServiceClassePrev(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase,
                                             TNetBase* ANetBase);

  void EnregistrerProxies() override;

  // The row as given (the table checks its references).
  void CreerSurModele(TypeRelationStructureServiceClassePrev& ARelationStructureServiceClassePrev,
                      uint32_t& ANumeroCree) override;
  // The table's defaults with the structure and the service (the table
  // checks both).
  void Creer(uint32_t ANumeroStructure, uint32_t ANumeroService, uint32_t& ANumeroCree) override;
  // The link must exist (0 refused).
  void Supprimer(uint32_t ANumeroRelationStructureServiceClassePrev) override;
  IPtr<IResultat> SupprimerTableau(TOpenArray<uint32_t> ATableauRelationsStructureServiceClassePrev,
                                   TypeOptionOperationTableau AOption) override;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  TXiRelationStructureServiceClassePrev& Xi() const;
};
