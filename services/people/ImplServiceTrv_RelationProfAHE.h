#pragma once
// A teacher's AHE activities, each with its weekly duration. Plain
// registration, mask 10. Its deletion array does not count the relations
// deleted. Main thread only.
#include "services/framework/ServiceLocal.h"
#include "services/interfaces/ServiceTrv_RelationProfAHE.h"

class TXiRelationProfAHE;

class TServiceRelationProfAHE final : public TServiceLocal, public IServiceRelationProfAHE {
  MK_CLASSE(TServiceRelationProfAHE);

 public:
  TServiceRelationProfAHE(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, TNetBase* ANetBase);

  void EnregistrerProxies() override;

  // The row as given (the table checks its references).
  void CreerSurModele(TypeRelationProfAHE& ARelationProfAHE, uint32_t& ANumeroCree) override;
  // The table's defaults with the teacher, the activity and the duration.
  void Creer(uint32_t ANumeroProfesseur, uint32_t ANumeroAHE, const TypeDuree& ADureeAHE,
             uint32_t& ANumeroCree) override;
  MK_OPERATIONS_GENEREES(TServiceRelationProfAHE);
  // The relation must exist (0 refused).
  void Supprimer(uint32_t ANumeroRelationProfAHE) override;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  TXiRelationProfAHE& Xi() const;
};
