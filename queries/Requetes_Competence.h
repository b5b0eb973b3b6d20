#pragma once
// TRequetesCompetence: which competence pillars apply to a level, a class,
// a group or a grading service, which of them a teacher or a staff member
// may work on, which evaluations, pupils, classes and services an
// evaluation or a validation concerns, and whether it may be entered.
//
// A pillar applies to a class at a stage (palier) when the class has the
// link (class, pillar, stage); to a group when one of the classes of the
// group's pupils over the school year has it. The modern-language pillar
// "LVE-A2" is validated per language service.
//
// Numbers that designate no row give False, 0 or empty lists; nothing
// raises. Results that are sets are sorted; lists keep the order met. The
// tables and queries are the base object's (not owned). Main thread only.
#include <cstdint>

#include "datacore/RequetesXi.h"
#include "foundation/TypeEnsemble.h"
#include "foundation/TypeListe.h"
#include "tables/common/Type_GenreRessource.h"
#include "tables/marks/Type_GenreEvaluation.h"
#include "tables/types/Type_GenreIndividu.h"

class TXiPalier;
class TXiPilierDeCompetence;
class TXiRelationPalierPilierDeCompetence;
class TXiCompetence;
class TXiSousItem;
class TXiClasse;
class TXiNiveau;
class TXiRelationClassePilierDeCompetence;
class TXiRelationElevePilierDeCompetence;
class TXiEvaluation;
class TXiRelationEvaluationSousItem;
class TXiEvaluationHistorique;
class TXiRelationEvaluationEleve;
class TXiService;
class TXiMetaMatiere;
class TXiInfosBrevetEleve;
class TXiRelationPersonnelRessource;
class TRequetesEleveVlm;
class TRequetesGroupeVlm;
class TRequetesAutorisation;
class TRequetesServiceNotation;
class TRequetesEquipePedagogique;
struct TypeMetaMatiere;

class TRequetesCompetence : public TRequetesXi {
  MK_CLASSE(TRequetesCompetence);

 public:
  TRequetesCompetence(TXiPalier* APaliers, TXiPilierDeCompetence* APiliers,
                      TXiRelationPalierPilierDeCompetence* ARelationsPalierPilier, TXiCompetence* ACompetences,
                      TXiSousItem* ASousItems, TXiClasse* AClasses, TXiNiveau* ANiveaux,
                      TXiRelationClassePilierDeCompetence* ARelationsClassePilier,
                      TXiRelationElevePilierDeCompetence* ARelationsElevePilier, TXiEvaluation* AEvaluations,
                      TXiRelationEvaluationSousItem* ARelationsEvaluationSousItem,
                      TXiEvaluationHistorique* AEvaluationsHistoriques,
                      TXiRelationEvaluationEleve* ARelationsEvaluationEleve, TXiService* AServices,
                      TXiMetaMatiere* AMetaMatieres, TXiInfosBrevetEleve* AInfosBrevetEleve,
                      TXiRelationPersonnelRessource* ARelationsPersonnelRessource,
                      TRequetesEleveVlm* ARequetesEleve, TRequetesGroupeVlm* ARequetesGroupe,
                      TRequetesAutorisation* ARequetesAutorisation,
                      TRequetesServiceNotation* ARequetesServiceNotation,
                      TRequetesEquipePedagogique* ARequetesEquipePedagogique);

  // ---- Pillars of levels, classes and groups
  // For a built-in level of lower secondary (6EME to 3EME) the level-pillar
  // links of the stage "P3"; for one of upper secondary (2ND to TERMINALE)
  // those of "P2".
  void RelationsPalierPilierDeNiveau(uint32_t ANumeroNiveau, TypeListeCardinal& ARelations) const;
  // For each pillar link of the class, the level-pillar link of the same
  // stage and pillar when it exists.
  void RelationsPalierPilierDeClasse(uint32_t ANumeroClasse, TypeEnsembleCardinal& ARelations) const;
  bool EstPilierDeGroupe(uint32_t ANumeroGroupe, uint32_t ANumeroPilier, uint32_t ANumeroPalier) const;
  // The links with the pillar, at any stage, of the classes of the group's
  // pupils over the year.
  void RelationsClassePilierDeGroupe(uint32_t ANumeroGroupe, uint32_t ANumeroPilier,
                                     TypeListeCardinal& ARelations) const;
  bool EleveAItemsDuPilier(uint32_t ANumeroGroupe, uint32_t ANumeroPilier) const;
  // Every pillar link of the classes of the group's pupils over the year.
  void RelationsPilierDesClassesDeGroupe(uint32_t ANumeroGroupe, TypeListeCardinal& ARelations) const;
  bool GroupeAPiliers(uint32_t ANumeroGroupe) const;
  bool EstPalierP2EtPilierMATH(uint32_t ANumeroPalier, uint32_t ANumeroPilier) const;

  // ---- Rights of a teacher or a staff member on pillars
  // The pillars of the stage (in the stage's order) that the teacher (any
  // when 0) may enter and that apply to the service; "LVE-A2" only on a
  // modern-language service.
  void PiliersSaisissablesParProfesseur(uint32_t ANumeroProfesseur, uint32_t ANumeroService, uint32_t ANumeroPalier,
                                        TypeListeCardinal& APiliers) const;
  // The pillars of the stage that the staff member may reach and that apply
  // to the resource (a group or a class); "LVE-A2" only when one of the
  // services of the resource's language validations is a subject service.
  void PiliersAccessiblesAuPersonnel(uint32_t ANumeroPersonnel, uint32_t ANumeroRessource,
                                     TypeGenreRessource AGenreRessource, uint32_t ANumeroPalier,
                                     TypeListeCardinal& APiliers) const;
  // The services named by the pillar validations of the pupils whose last
  // class of the year is the class (of the group's pupils over the year),
  // pupil after pupil in ascending number, each service once in the order
  // met; validations without service add nothing.
  void ServicesCompetencesDeClasse(uint32_t ANumeroClasse, TypeListeCardinal& AServices) const;
  void ServicesCompetencesDeGroupe(uint32_t ANumeroGroupe, TypeListeCardinal& AServices) const;
  // The class services of the "LVE-A2" validations at the stage of the
  // pupils whose last class of the year is the class, each once in the order
  // met; with ASansClasseEtGroupe, the services of a class and a group at
  // once are left out.
  void ServicesDeValidationsDeClasse(uint32_t ANumeroClasse, uint32_t ANumeroPalier, bool ASansClasseEtGroupe,
                                     TypeListeCardinal& AServices) const;
  // The same over every stage.
  void ServicesDeValidationsDeClasse(uint32_t ANumeroClasse, bool ASansClasseEtGroupe,
                                     TypeListeCardinal& AServices) const;
  // The same for the group's pupils whose last class has the "LVE-A2" link
  // at the stage; with AGroupeSeul, a service of a class and a group gives
  // its group-only twin instead.
  void ServicesDeValidationsDeGroupe(uint32_t ANumeroGroupe, uint32_t ANumeroPalier, bool AGroupeSeul,
                                     TypeListeCardinal& AServices) const;
  // The same over every stage (pupils whose last class has the link at any
  // stage).
  void ServicesDeValidationsDeGroupe(uint32_t ANumeroGroupe, bool AGroupeSeul, TypeListeCardinal& AServices) const;
  // The pupils whose last class of the year is the class, when the class
  // has the link (class, pillar, stage).
  void ElevesDePilierDeClasse(uint32_t ANumeroClasse, uint32_t ANumeroPilier, uint32_t ANumeroPalier,
                              TypeListeCardinal& AEleves) const;
  // The group's pupils over the year whose last class has the link with
  // the pillar at the stage (at any stage).
  void ElevesDeGroupeAvecPilier(uint32_t ANumeroGroupe, uint32_t ANumeroPilier, uint32_t ANumeroPalier,
                                TypeListeCardinal& AEleves) const;
  void ElevesDeGroupeAvecPilierSansPalier(uint32_t ANumeroGroupe, uint32_t ANumeroPilier,
                                          TypeListeCardinal& AEleves) const;
  // The meta-subject of the service's subject; False (AMetaMatiere then
  // zeroed) when there is none.
  bool MetaMatiereDuService(uint32_t ANumeroService, TypeMetaMatiere& AMetaMatiere) const;

  // ---- Entry tests (False when an argument is 0)
  bool ProfesseurPeutSaisirEvaluations(uint32_t ANumeroProfesseur, uint32_t ANumeroPilier,
                                       uint32_t ANumeroService) const;
  bool ProfesseurPeutValiderItems(uint32_t ANumeroProfesseur, uint32_t ANumeroPilier, uint32_t ANumeroClasse) const;
  bool ProfesseurPeutValiderCompetences(uint32_t ANumeroProfesseur, uint32_t ANumeroPilier,
                                        uint32_t ANumeroClasse) const;
  bool PersonnelPeutSaisirEvaluations(uint32_t ANumeroPersonnel, uint32_t ANumeroEvaluation,
                                      uint32_t ANumeroPilier) const;
  bool PersonnelPeutValiderItems(uint32_t ANumeroPersonnel, uint32_t ANumeroPilier) const;
  // Staff members never validate competences.
  bool PersonnelPeutValiderCompetences(uint32_t ANumeroPersonnel, uint32_t ANumeroPilier) const;
  // The pupil has a validation of the pillar; with AMode 3 and a teacher,
  // the teacher must also be allowed to enter the pillar.
  bool EleveAPilierValide(uint32_t ANumeroEleve, uint32_t ANumeroProfesseur, int32_t AMode,
                          uint32_t ANumeroPilier) const;

  // ---- Evaluations
  // The service's evaluations linked (as current evaluations) to the
  // sub-item ASousItem.
  void EvaluationsDeServiceAvecLien(uint32_t ANumeroService, uint32_t ANumeroSousItem,
                                    TypeListeCardinal& AEvaluations) const;
  // The individual's evaluations on the resource linked to the sub-item.
  void EvaluationsDIndividuAvecLien(uint32_t ANumeroIndividu, TypeGenreIndividu AGenreIndividu,
                                    uint32_t ANumeroRessource, TypeGenreRessource AGenreRessource,
                                    uint32_t ANumeroSousItem, TypeListeCardinal& AEvaluations) const;
  // The evaluations of AListe[0..ADernier] without any link of the kind.
  void EvaluationsSansLien(TypeGenreEvaluation AGenreEvaluation, const TypeListeCardinal& AListe,
                           int32_t ADernier, TypeListeCardinal& AEvaluations) const;
  bool EvaluationConcerneRessource(uint32_t ANumeroEvaluation, uint32_t ANumeroService) const;
  // The evaluation exists (of the service when one is given) and is of the
  // class or group; with AAvecGroupes, an evaluation of one of the groups of
  // the class's pupils over the year concerns the class too (the competence
  // pages always ask so).
  bool EvaluationConcerneClasseOuGroupe(uint32_t ANumeroEvaluation, uint32_t ANumeroService,
                                        TypeGenreRessource AGenreRessource, uint32_t ANumeroRessource,
                                        bool AAvecGroupes) const;
  // The pupil is in the evaluation's class, or its group, on its
  // DateValidation.
  bool EleveConcerneParEvaluation(uint32_t ANumeroEvaluation, uint32_t ANumeroEleve) const;
  // The current evaluations linked to the sub-item (the competence) that
  // pass EvaluationConcerneClasseOuGroupe.
  void EvaluationsDeSousItem(uint32_t ANumeroSousItem, uint32_t ANumeroService, TypeGenreRessource AGenreRessource,
                             uint32_t ANumeroRessource, bool AAvecGroupes, TypeEnsembleCardinal& AEvaluations) const;
  void EvaluationsDeCompetence(uint32_t ANumeroCompetence, uint32_t ANumeroService,
                               TypeGenreRessource AGenreRessource, uint32_t ANumeroRessource, bool AAvecGroupes,
                               TypeEnsembleCardinal& AEvaluations) const;
  // For a link of a former evaluation: the last classes of the year of the
  // pupils with a result on it that have the link (class, pillar, stage).
  void ClassesDeResultats(uint32_t ANumeroRelation, uint32_t ANumeroPilier, uint32_t ANumeroPalier,
                          TypeEnsembleCardinal& AClasses) const;
  bool EvaluationHistoriqueDuService(uint32_t ANumeroEvaluationHistorique, uint32_t ANumeroService) const;
  // The results of the class's pupils concerned by the pillar on the links
  // of former evaluations to the pillar's sub-items and competences at the
  // stage; LiensDePilierAvecResultats the links that have one.
  void ResultatsDePilier(uint32_t ANumeroClasse, uint32_t ANumeroPilier, uint32_t ANumeroPalier,
                         TypeEnsembleCardinal& AResultats) const;
  void LiensDePilierAvecResultats(uint32_t ANumeroClasse, uint32_t ANumeroPilier, uint32_t ANumeroPalier,
                                  TypeEnsembleCardinal& ALiens) const;
  // A current evaluation one of whose pillars applies to the class (the
  // group) at the evaluation's stage; a staff member's evaluation only when
  // the staff member is linked to the class (one of the group's classes).
  bool EvaluationPorteSurRessource(TypeGenreEvaluation AGenreEvaluation, uint32_t ANumeroEvaluation,
                                   TypeGenreRessource AGenreRessource, uint32_t ANumeroRessource) const;
  bool EvaluationPorteSurLVEA2(TypeGenreEvaluation AGenreEvaluation, uint32_t ANumeroEvaluation) const;
  // The service exists, the teacher (when given) teaches it, and one pillar
  // of the list applies to it at the stage.
  bool ServicePorteSurPiliers(uint32_t ANumeroService, uint32_t ANumeroProfesseur, const TypeListeCardinal& APiliers,
                              uint32_t ANumeroPalier) const;
  // The same for a staff member linked to the service's class (to one of
  // its group's classes for a service without class).
  bool ServiceDuPersonnelPorteSurPiliers(uint32_t ANumeroService, uint32_t ANumeroPersonnel,
                                         const TypeListeCardinal& APiliers, uint32_t ANumeroPalier) const;

 private:
  // The pillar applies to the class (the group) at the stage.
  bool PilierDeClasse(uint32_t ANumeroClasse, uint32_t ANumeroPilier, uint32_t ANumeroPalier) const;
  bool PilierDeService(uint32_t ANumeroService, uint32_t ANumeroPilier, uint32_t ANumeroPalier) const;
  bool EstPilierLVE(uint32_t ANumeroPilier) const;
  void ClassesDeGroupe(uint32_t ANumeroGroupe, TypeEnsembleCardinal& AClasses) const;
  void ElevesDeGroupeSurAnnee(uint32_t ANumeroGroupe, TypeEnsembleCardinal& AEleves) const;
  void AjouterServicesCompetencesDEleves(const TypeEnsembleCardinal& AEleves, TypeListeCardinal& AServices) const;
  void AjouterServicesDeValidations(const TypeListeCardinal& AServicesEleve, bool AGroupeSeul, bool ASansClasseEtGroupe,
                                    TypeListeCardinal& AServices) const;
  void EvaluationsDeLiens(const TypeEnsembleCardinal& ALiens, uint32_t ANumeroService,
                          TypeGenreRessource AGenreRessource, uint32_t ANumeroRessource, bool AAvecGroupes,
                          TypeEnsembleCardinal& AEvaluations) const;
  // The links of former evaluations to the pillar's sub-items and
  // competences at the stage, when the class's pupils concern the pillar;
  // those pupils in AEleves.
  void LiensHistoriquesDePilier(uint32_t ANumeroClasse, uint32_t ANumeroPilier, uint32_t ANumeroPalier,
                                TypeEnsembleCardinal& AEleves, TypeEnsembleCardinal& ALiens) const;

  TXiPalier* FPaliers;
  TXiPilierDeCompetence* FPiliers;
  TXiRelationPalierPilierDeCompetence* FRelationsPalierPilier;
  TXiCompetence* FCompetences;
  TXiSousItem* FSousItems;
  TXiClasse* FClasses;
  TXiNiveau* FNiveaux;
  TXiRelationClassePilierDeCompetence* FRelationsClassePilier;
  TXiRelationElevePilierDeCompetence* FRelationsElevePilier;
  TXiEvaluation* FEvaluations;
  TXiRelationEvaluationSousItem* FRelationsEvaluationSousItem;
  TXiEvaluationHistorique* FEvaluationsHistoriques;
  TXiRelationEvaluationEleve* FRelationsEvaluationEleve;
  TXiService* FServices;
  TXiMetaMatiere* FMetaMatieres;
  TXiInfosBrevetEleve* FInfosBrevetEleve;
  TXiRelationPersonnelRessource* FRelationsPersonnelRessource;
  TRequetesEleveVlm* FRequetesEleve;
  TRequetesGroupeVlm* FRequetesGroupe;
  TRequetesAutorisation* FRequetesAutorisation;
  TRequetesServiceNotation* FRequetesServiceNotation;
  TRequetesEquipePedagogique* FRequetesEquipePedagogique;
};
