#pragma once
// TRequetesCompetenceEleve: the competence data of one pupil: the date of
// the latest entry, the services evaluated for a pillar and the pupil's
// first-language validation at the stage "P3". Numbers that designate no
// row give 0 or empty lists; nothing raises. The tables, block and queries
// are the base object's (not owned). Main thread only.
#include <cstdint>

#include "datacore/RequetesXi.h"
#include "foundation/TypeListe.h"
#include "platform/DateHeure.h"

class TXiNiveauDAcquisition;
class TXiPalier;
class TXiPilierDeCompetence;
class TXiRelationPalierPilierDeCompetence;
class TXiElementPilierDeCompetence;
class TXiCompetence;
class TXiSousItem;
class TXiMatiere;
class TXiEleve;
class TXiRelationElevePilierDeCompetence;
class TXiRelationEleveElementPilier;
class TXiRelationEleveCompetence;
class TXiRelationEleveSousItem;
class TXiEvaluation;
class TXiRelationEvaluationSousItem;
class TXiRelationEvaluationEleve;
class TXiRelationClassePilierDeCompetence;
class TXiInfosBrevetEleve;
class TXiService;
class TXiEvaluationHistorique;
class TParametresAnnee;
class TRequetesEleveVlm;
class TRequetesServiceNotation;

class TRequetesCompetenceEleve : public TRequetesXi {
  MK_CLASSE(TRequetesCompetenceEleve);

 public:
  TRequetesCompetenceEleve(
      TXiNiveauDAcquisition* ANiveauxDAcquisition, TXiPalier* APaliers, TXiPilierDeCompetence* APiliers,
      TXiRelationPalierPilierDeCompetence* ARelationsPalierPilier, TXiElementPilierDeCompetence* AElementsPilier,
      TXiCompetence* ACompetences, TXiSousItem* ASousItems, TXiMatiere* AMatieres, TXiEleve* AEleves,
      TXiRelationElevePilierDeCompetence* ARelationsElevePilier,
      TXiRelationEleveElementPilier* ARelationsEleveElementPilier,
      TXiRelationEleveCompetence* ARelationsEleveCompetence, TXiRelationEleveSousItem* ARelationsEleveSousItem,
      TXiEvaluation* AEvaluations, TXiRelationEvaluationSousItem* ARelationsEvaluationSousItem,
      TXiRelationEvaluationEleve* ARelationsEvaluationEleve,
      TXiRelationClassePilierDeCompetence* ARelationsClassePilier, TXiInfosBrevetEleve* AInfosBrevetEleve,
      TXiService* AServices, TXiEvaluationHistorique* AEvaluationsHistoriques, TParametresAnnee* AParametresAnnee,
      TRequetesEleveVlm* ARequetesEleve, TRequetesServiceNotation* ARequetesServiceNotation);

  // The latest date of the pupil's competence data: the validation dates of
  // the evaluations of his results, the dates of his exam certificate
  // records, of his sub-item, competence and element results and of his
  // pillar validations; 0 when there is none.
  TDateTime DateDerniereSaisieCompetences(uint32_t ANumeroEleve) const;
  // For the pillar "LVE-A2" the pupil's subject services; for any other
  // pillar a list holding 0.
  void ServicesEvaluesDEleve(uint32_t ANumeroPilier, uint32_t ANumeroEleve, TypeListeCardinal& AServices) const;
  // The first of the pupil's "LVE-A2" validations at "P3" whose service
  // exists and whose subject belongs to the meta-subject "LV1"; 0 when none.
  uint32_t ValidationP3DansMatiereLangue(uint32_t ANumeroEleve) const;

 private:
  TXiNiveauDAcquisition* FNiveauxDAcquisition;
  TXiPalier* FPaliers;
  TXiPilierDeCompetence* FPiliers;
  TXiRelationPalierPilierDeCompetence* FRelationsPalierPilier;
  TXiElementPilierDeCompetence* FElementsPilier;
  TXiCompetence* FCompetences;
  TXiSousItem* FSousItems;
  TXiMatiere* FMatieres;
  TXiEleve* FEleves;
  TXiRelationElevePilierDeCompetence* FRelationsElevePilier;
  TXiRelationEleveElementPilier* FRelationsEleveElementPilier;
  TXiRelationEleveCompetence* FRelationsEleveCompetence;
  TXiRelationEleveSousItem* FRelationsEleveSousItem;
  TXiEvaluation* FEvaluations;
  TXiRelationEvaluationSousItem* FRelationsEvaluationSousItem;
  TXiRelationEvaluationEleve* FRelationsEvaluationEleve;
  TXiRelationClassePilierDeCompetence* FRelationsClassePilier;
  TXiInfosBrevetEleve* FInfosBrevetEleve;
  TXiService* FServices;
  TXiEvaluationHistorique* FEvaluationsHistoriques;
  TParametresAnnee* FParametresAnnee;
  TRequetesEleveVlm* FRequetesEleve;
  TRequetesServiceNotation* FRequetesServiceNotation;
};
