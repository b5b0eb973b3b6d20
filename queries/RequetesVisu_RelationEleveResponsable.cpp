#include "queries/RequetesVisu_RelationEleveResponsable.h"

MK_DEFINIR_CLASSE(TRequetesVisuRelationEleveResponsable, TRequetesVisu, nullptr)

TRequetesVisuRelationEleveResponsable::TRequetesVisuRelationEleveResponsable(
    TXiRelationEleveResponsable* ARelationsEleveResponsable)
    : FRelationsEleveResponsable(ARelationsEleveResponsable) {}
