#include "queries/Requetes_StructuresGEP.h"

MK_DEFINIR_CLASSE(TRequetesStructuresGEP, TRequetesXi, nullptr)

TRequetesStructuresGEP::TRequetesStructuresGEP(TXiDivisionGEP* ADivisionsGEP,
                                               TXiRelationGroupeDivisionGEP* ARelationsGroupeDivisionGEP,
                                               TXiRelationGroupeEleveGEP* ARelationsGroupeEleveGEP,
                                               TXiEleveGEP* AElevesGEP)
    : FDivisionsGEP(ADivisionsGEP),
      FRelationsGroupeDivisionGEP(ARelationsGroupeDivisionGEP),
      FRelationsGroupeEleveGEP(ARelationsGroupeEleveGEP),
      FElevesGEP(AElevesGEP) {}
