#pragma once
// The subjects in which a teacher can stand in for an absent colleague:
// given one by one, all of them, the ones he teaches, or a chosen list;
// each assignment, in one transaction, also marks him as a potential
// substitute through the teachers' service. Plain registration, mask 10.
// The array operations count no success: their partial results show a
// success count of 0; those over teachers record the failed teachers.
// Main thread only.
#include "services/framework/ServiceLocal.h"
#include "services/interfaces/ServiceTrv_RelationRemplacantMatiere.h"

class TXiRelationRemplacantMatiere;

class TServiceRelationRemplacantMatiere final : public TServiceLocal, public IServiceRelationRemplacantMatiere {
  MK_CLASSE(TServiceRelationRemplacantMatiere);

 public:
  TServiceRelationRemplacantMatiere(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, TNetBase* ANetBase);

  void EnregistrerProxies() override;

  // The table's defaults with the teacher and the subject; the table alone
  // checks them (and refuses a pair already there).
  void Creer(uint32_t ANumeroRemplacant, uint32_t ANumeroMatiere, uint32_t& ANumeroCree) override;
  // The relation must exist (0 refused).
  void Supprimer(uint32_t ANumeroRelationRemplacantMatiere) override;
  IPtr<IResultat> SupprimerTableau(TOpenArray<uint32_t> ATableauRelationsRemplacantMatiere,
                                   TypeOptionOperationTableau AOption) override;
  // Every subject but the built-in empty one that the teacher does not have
  // yet is given to him.
  void AffecterToutesLesMatieresAuProfesseur(uint32_t ANumeroProfesseur) override;
  IPtr<IResultat> AffecterToutesLesMatieresAuxProfesseurs(TOpenArray<uint32_t> ANumerosProfesseurs,
                                                          TypeOptionOperationTableau AOption) override;
  // The teacher's subjects replaced by those of the courses he takes part
  // in over the year, ascending, each once (a course without subject gives
  // none); none when he has no course.
  void AffecterLesMatieresEnseigneesAuProfesseur(uint32_t ANumeroProfesseur) override;
  IPtr<IResultat> AffecterLesMatieresEnseigneesAuxProfesseurs(TOpenArray<uint32_t> ANumerosProfesseurs,
                                                              TypeOptionOperationTableau AOption) override;
  // Each given subject, in order, given to the teacher without looking at
  // those he has: the table refuses a pair already there, which undoes the
  // whole assignment.
  void AffecterMatieresAuProfesseur(TOpenArray<uint32_t> ANumerosMatieres, uint32_t ANumeroProfesseur) override;
  IPtr<IResultat> AffecterMatieresAuxProfesseurs(TOpenArray<uint32_t> ANumerosMatieres,
                                                 TOpenArray<uint32_t> ANumerosProfesseurs,
                                                 TypeOptionOperationTableau AOption) override;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  TXiRelationRemplacantMatiere& Xi() const;
  // AAffectation (the subjects given), then the teacher marked as a
  // potential substitute unless he already is, all in one transaction.
  void Affectation(uint32_t ANumeroProfesseur, const std::function<void()>& AAffectation);
  // The array form over teachers of a single assignment.
  IPtr<IResultat> AffectationTableau(TOpenArray<uint32_t> ANumerosProfesseurs, TypeOptionOperationTableau AOption,
                                     const std::function<void(uint32_t)>& AAffectation);
};
