#pragma once
// A pupil's evaluation on one competence under one of the pupil's pillar
// links: the level reached, its date, who evaluated it (by kind and number)
// and whether it was imported. A single creation refuses a competence of
// another pillar than its link's; the list creation, which reads whole
// evaluations back, checks only that the rows it names exist. Plain
// registration, mask 10; the array operations count their successes. Main
// thread only.
#include "services/framework/ServiceLocal.h"
#include "services/interfaces/ServiceTrv_RelationEleveCompetence.h"

class TXiRelationEleveCompetence;

class TServiceRelationEleveCompetence final : public TServiceLocal, public IServiceRelationEleveCompetence {
  MK_CLASSE(TServiceRelationEleveCompetence);

 public:
  TServiceRelationEleveCompetence(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, TNetBase* ANetBase);

  void EnregistrerProxies() override;

  // Pupil, competence and pillar link must exist (0 refused), the
  // competence's element must belong to the link's pillar ("Erreur logique
  // metier" otherwise); then the row as given.
  void CreerSurModele(TypeRelationEleveCompetence& ARelationEleveCompetence, uint32_t& ANumeroCree) override;
  // The same checks, then the table's defaults with the eight values.
  void Creer(uint32_t ANumeroEleve, uint32_t ANumeroCompetence, uint32_t ANumeroRelationElevePilier,
             TDateTime ADateEvaluation, uint32_t ANumeroNiveauDAcquisition, bool AImportee,
             TypeGenreIndividu AGenreIndividu, uint32_t ANumeroIndividu, uint32_t& ANumeroCree) override;
  MK_OPERATIONS_GENEREES(TServiceRelationEleveCompetence);
  IPtr<IResultat> ModifierNiveauDAcquisitionTableau(TOpenArray<uint32_t> ATableauRelationsEleveCompetence,
                                                    uint32_t ANumeroNiveauDAcquisition,
                                                    TypeOptionOperationTableau AOption) override;
  IPtr<IResultat> ModifierDateEvaluationTableau(TOpenArray<uint32_t> ATableauRelationsEleveCompetence,
                                                TDateTime ADateEvaluation, TypeOptionOperationTableau AOption) override;
  // The kind and the person together.
  void ModifierIndividu(uint32_t ANumeroRelationEleveCompetence, TypeGenreIndividu AGenreIndividu,
                        uint32_t ANumeroIndividu) override;
  IPtr<IResultat> ModifierIndividuTableau(TOpenArray<uint32_t> ATableauRelationsEleveCompetence,
                                          TypeGenreIndividu AGenreIndividu, uint32_t ANumeroIndividu,
                                          TypeOptionOperationTableau AOption) override;
  // First to last: pupil, competence and link must exist, then the row is
  // created. No transaction: the rows before a failing one stay.
  void CreerListe(const TTypeRelationEleveCompetenceDynArray& ATableauRelationsEleveCompetence) override;
  // The evaluation must exist (0 refused); no cascade.
  void Supprimer(uint32_t ANumeroRelationEleveCompetence) override;
  IPtr<IResultat> SupprimerTableau(TOpenArray<uint32_t> ATableauRelationsEleveCompetence,
                                   TypeOptionOperationTableau AOption) override;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  TXiRelationEleveCompetence& Xi() const;
  void VerifierReferences(uint32_t ANumeroEleve, uint32_t ANumeroCompetence,
                          uint32_t ANumeroRelationElevePilier) const;
  void VerifierPilier(uint32_t ANumeroCompetence, uint32_t ANumeroRelationElevePilier) const;
};
