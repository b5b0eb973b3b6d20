#include "queries/Requetes_RelationElevePilierDeCompetence.h"

MK_DEFINIR_CLASSE(TRequetesRelationElevePilierDeCompetence, TRequetesXi, nullptr)

TRequetesRelationElevePilierDeCompetence::TRequetesRelationElevePilierDeCompetence(
    TXiRelationElevePilierDeCompetence* ARelationsElevePilier, TXiElementPilierDeCompetence* AElementsPilier,
    TXiRelationEleveElementPilier* ARelationsEleveElementPilier, TXiCompetence* ACompetences,
    TXiSousItem* ASousItems, TXiRelationEvaluationSousItem* ARelationsEvaluationSousItem,
    TXiRelationEleveCompetence* ARelationsEleveCompetence, TXiRelationEleveSousItem* ARelationsEleveSousItem,
    TXiRelationPalierPilierDeCompetence* ARelationsPalierPilier)
    : FRelationsElevePilier(ARelationsElevePilier),
      FElementsPilier(AElementsPilier),
      FRelationsEleveElementPilier(ARelationsEleveElementPilier),
      FCompetences(ACompetences),
      FSousItems(ASousItems),
      FRelationsEvaluationSousItem(ARelationsEvaluationSousItem),
      FRelationsEleveCompetence(ARelationsEleveCompetence),
      FRelationsEleveSousItem(ARelationsEleveSousItem),
      FRelationsPalierPilier(ARelationsPalierPilier) {}
