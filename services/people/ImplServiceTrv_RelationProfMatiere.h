#pragma once
// The subjects a teacher teaches, one or more of them flagged as his main
// subject: by hand, or for every teacher at once from the durations the
// next-year forecast wishes him in each subject. Plain registration, mask
// 10. The array operations count no success: their partial results show a
// success count of 0. Main thread only.
#include "services/framework/ServiceLocal.h"
#include "services/interfaces/ServiceTrv_RelationProfMatiere.h"

class TXiRelationProfMatiere;

class TServiceRelationProfMatiere final : public TServiceLocal, public IServiceRelationProfMatiere {
  MK_CLASSE(TServiceRelationProfMatiere);

 public:
  TServiceRelationProfMatiere(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, TNetBase* ANetBase);

  void EnregistrerProxies() override;

  // The row as given (the table checks its references and its key).
  void CreerSurModele(TypeRelationProfMatiere& ARelationProfMatiere, uint32_t& ANumeroCree) override;
  // The table's defaults with the teacher, the subject and the flag; the
  // main-subject flag keeps its default.
  void Creer(uint32_t ANumeroProf, uint32_t ANumeroMatiere, bool ACreationManuelle, uint32_t& ANumeroCree) override;
  MK_OPERATIONS_GENEREES(TServiceRelationProfMatiere);
  // In one transaction, for every teacher but the two built-in ones: the
  // subjects (of relations not made by hand) in which the forecast wishes
  // him for the most grid places become main subjects, ties giving several,
  // and his other relations not made by hand lose the flag; a teacher with
  // no forecast duration keeps no main subject. A relation that refuses the
  // change does not stop the others.
  void InitialiserMatierePrincipale() override;
  // The relation must exist (0 refused).
  void Supprimer(uint32_t ANumeroRelationProfMatiere) override;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  TXiRelationProfMatiere& Xi() const;
  // One teacher's pass of InitialiserMatierePrincipale.
  void InitialiserMatierePrincipaleDuProfesseur(uint32_t ANumeroProf);
};
