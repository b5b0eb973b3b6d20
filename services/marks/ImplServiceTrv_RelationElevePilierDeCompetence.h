#pragma once
// The pupils' validations of competence pillars. Kept consistent with what
// the school knows of the pupil: the links his classes call for, the
// modern-language links ("LVE-A2") that follow the subjects of his notation
// services, and his national-exam record of each level, which points at his
// modern-language link there. Plain registration, mask 10; the array
// operations count their successes. Main thread only.
#include "services/framework/ServiceLocal.h"
#include "services/interfaces/ServiceTrv_RelationElevePilierDeCompetence.h"

class TXiRelationElevePilierDeCompetence;

class TServiceRelationElevePilierDeCompetence final : public TServiceLocal,
                                                      public IServiceRelationElevePilierDeCompetence {
  MK_CLASSE(TServiceRelationElevePilierDeCompetence);

 public:
  TServiceRelationElevePilierDeCompetence(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase,
                                          TNetBase* ANetBase);

  void EnregistrerProxies() override;

  // The row as given; no national-exam record is touched.
  void CreerSurModele(TypeRelationElevePilierDeCompetence& ARelationElevePilierDeCompetence,
                      uint32_t& ANumeroCree) override;
  // In one transaction: the pupil, pillar and level must exist (0 refused),
  // the service too unless 0; the link, then the pupil's national-exam
  // record of the level created, or pointed at a modern-language link it
  // lacks.
  void Creer(uint32_t ANumeroEleve, uint32_t ANumeroPilierDeCompetence, uint32_t ANumeroPalier,
             uint32_t ANumeroService, uint32_t& ANumeroCree) override;
  void ModifierService(uint32_t ANumeroRelationElevePilierDeCompetence, uint32_t ANumeroService) override;
  void ModifierNiveauDAcquisition(uint32_t ANumeroRelationElevePilierDeCompetence,
                                  uint32_t ANumeroNiveauDAcquisition) override;
  IPtr<IResultat> ModifierNiveauDAcquisitionTableau(TOpenArray<uint32_t> ATableauRelations,
                                                    uint32_t ANumeroNiveauDAcquisition,
                                                    TypeOptionOperationTableau AOption) override;
  // New class 0: every link of the pupil goes (failures left). Entering a
  // class: the links its pillars call for. Changing class: the new class
  // receives the former one's pillars it lacks, the pupil the links of the
  // new class's own pillars and of the former class's modern-language
  // levels, and loses the modern-language links of services no longer his.
  void ModifierLesCompetencesDEleveNumeroSuiteAChangmentClasse(uint32_t ANumeroEleve,
                                                               uint32_t ANumeroNouvelleClasse,
                                                               uint32_t ANumeroAncienneClasse) override;
  MK_OPERATIONS_GENEREES(TServiceRelationElevePilierDeCompetence);
  // Every modern-language link the pupil's services call for.
  void AjouterLVE(uint32_t ANumeroEleve) override;
  // A subject has gained (links added) or lost (unused links removed) its
  // modern-language flag; nothing when the flag is unchanged.
  void AjouterLVESurChangementStickerLVE(uint32_t ANumeroMatiere, bool AAncienneValeurLVE,
                                         bool ANouvelleValeurLVE) override;
  // In one transaction: the evaluations hanging on the link, the records
  // pointing at it, the pupil's record of the level when this was his last
  // link there, then the link.
  void Supprimer(uint32_t ANumeroRelationElevePilierDeCompetence) override;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  TXiRelationElevePilierDeCompetence& Xi() const;
  // The link (pupil, pillar, level, service) created when missing.
  void Assurer(uint32_t AEleve, uint32_t APilier, uint32_t APalier, uint32_t AService);
  // Assurer for each service through which the pupil is evaluated in the
  // pillar.
  void AssurerServicesEvalues(uint32_t AEleve, uint32_t APilier, uint32_t APalier);
  void AjouterLVEDeMatiere(uint32_t AMatiere);
  void RetirerLVEDeMatiere(uint32_t AMatiere);
};
