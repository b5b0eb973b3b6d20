#pragma once
// The teachers who follow the internships: each link carries the teacher's
// rank under the internship and an appraisal. Plain registration, mask 10;
// no transaction of its own. Main thread only.
#include "services/framework/ServiceLocal.h"
#include "services/interfaces/ServiceTrv_RelationStageProfesseur.h"

class TXiRelationStageProfesseur;

class TServiceRelationStageProfesseur final : public TServiceLocal, public IServiceRelationStageProfesseur {
  MK_CLASSE(TServiceRelationStageProfesseur);

 public:
  TServiceRelationStageProfesseur(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, TNetBase* ANetBase);

  void EnregistrerProxies() override;

  // The internship and the teacher must exist; the new teacher ranks after
  // those the internship already has. Ranks are never compacted: a deleted
  // teacher leaves a gap.
  void Creer(uint32_t ANumeroStage, uint32_t ANumeroProfesseur, uint32_t& ANumeroCree) override;
  MK_OPERATIONS_GENEREES(TServiceRelationStageProfesseur);
  // The link must exist and the table must allow its deletion.
  void Supprimer(uint32_t ANumeroRelationStageProfesseur) override;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  TXiRelationStageProfesseur& Xi() const;
};
