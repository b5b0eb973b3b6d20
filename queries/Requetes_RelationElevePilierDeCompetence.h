#pragma once
// TRequetesRelationElevePilierDeCompetence: holds, for the pages and
// services that reach them through the base object, the tables of the
// pupils' pillar validations and of the results recorded under them. It
// answers nothing itself. The tables are the base object's (not owned).
#include "datacore/RequetesXi.h"

class TXiRelationElevePilierDeCompetence;
class TXiElementPilierDeCompetence;
class TXiRelationEleveElementPilier;
class TXiCompetence;
class TXiSousItem;
class TXiRelationEvaluationSousItem;
class TXiRelationEleveCompetence;
class TXiRelationEleveSousItem;
class TXiRelationPalierPilierDeCompetence;

class TRequetesRelationElevePilierDeCompetence : public TRequetesXi {
  MK_CLASSE(TRequetesRelationElevePilierDeCompetence);

 public:
  TRequetesRelationElevePilierDeCompetence(TXiRelationElevePilierDeCompetence* ARelationsElevePilier,
                                           TXiElementPilierDeCompetence* AElementsPilier,
                                           TXiRelationEleveElementPilier* ARelationsEleveElementPilier,
                                           TXiCompetence* ACompetences, TXiSousItem* ASousItems,
                                           TXiRelationEvaluationSousItem* ARelationsEvaluationSousItem,
                                           TXiRelationEleveCompetence* ARelationsEleveCompetence,
                                           TXiRelationEleveSousItem* ARelationsEleveSousItem,
                                           TXiRelationPalierPilierDeCompetence* ARelationsPalierPilier);

  TXiRelationElevePilierDeCompetence* RelationsElevePilier() const { return FRelationsElevePilier; }
  TXiElementPilierDeCompetence* ElementsPilier() const { return FElementsPilier; }
  TXiRelationEleveElementPilier* RelationsEleveElementPilier() const { return FRelationsEleveElementPilier; }
  TXiCompetence* Competences() const { return FCompetences; }
  TXiSousItem* SousItems() const { return FSousItems; }
  TXiRelationEvaluationSousItem* RelationsEvaluationSousItem() const { return FRelationsEvaluationSousItem; }
  TXiRelationEleveCompetence* RelationsEleveCompetence() const { return FRelationsEleveCompetence; }
  TXiRelationEleveSousItem* RelationsEleveSousItem() const { return FRelationsEleveSousItem; }
  TXiRelationPalierPilierDeCompetence* RelationsPalierPilier() const { return FRelationsPalierPilier; }

 private:
  TXiRelationElevePilierDeCompetence* FRelationsElevePilier;
  TXiElementPilierDeCompetence* FElementsPilier;
  TXiRelationEleveElementPilier* FRelationsEleveElementPilier;
  TXiCompetence* FCompetences;
  TXiSousItem* FSousItems;
  TXiRelationEvaluationSousItem* FRelationsEvaluationSousItem;
  TXiRelationEleveCompetence* FRelationsEleveCompetence;
  TXiRelationEleveSousItem* FRelationsEleveSousItem;
  TXiRelationPalierPilierDeCompetence* FRelationsPalierPilier;
};
