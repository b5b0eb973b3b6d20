#pragma once
// The teachers who share a progression. Plain registration, mask 10. Its
// deletion array counts each relation deleted. Main thread only.
#include "services/framework/ServiceLocal.h"
#include "services/interfaces/ServiceTrv_RelationProgressionProfesseur.h"

class TXiRelationProgressionProfesseur;

class TServiceRelationProgressionProfesseur final : public TServiceLocal, public IServiceRelationProgressionProfesseur {
  MK_CLASSE(TServiceRelationProgressionProfesseur);

 public:
  TServiceRelationProgressionProfesseur(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, TNetBase* ANetBase);

  void EnregistrerProxies() override;

  // The table's defaults with the progression and the teacher (the table
  // checks both).
  void Creer(uint32_t ANumeroProgression, uint32_t ANumeroProfesseur, uint32_t& ANumeroCree) override;
  // The relation must exist (0 refused) and the table must accept its
  // deletion.
  void Supprimer(uint32_t ANumeroRelationProgressionProfesseur) override;
  MK_OPERATIONS_GENEREES(TServiceRelationProgressionProfesseur);

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  TXiRelationProgressionProfesseur& Xi() const;
};
