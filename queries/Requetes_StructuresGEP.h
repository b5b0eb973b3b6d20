#pragma once
// TRequetesStructuresGEP: holds, for the code that reaches them through the
// base object, the ministry divisions and pupils with their group links. It
// answers nothing itself. The tables are the base object's (not owned).
#include "datacore/RequetesXi.h"

class TXiDivisionGEP;
class TXiRelationGroupeDivisionGEP;
class TXiRelationGroupeEleveGEP;
class TXiEleveGEP;

class TRequetesStructuresGEP : public TRequetesXi {
  MK_CLASSE(TRequetesStructuresGEP);

 public:
  TRequetesStructuresGEP(TXiDivisionGEP* ADivisionsGEP, TXiRelationGroupeDivisionGEP* ARelationsGroupeDivisionGEP,
                         TXiRelationGroupeEleveGEP* ARelationsGroupeEleveGEP, TXiEleveGEP* AElevesGEP);

  TXiDivisionGEP* DivisionsGEP() const { return FDivisionsGEP; }
  TXiRelationGroupeDivisionGEP* RelationsGroupeDivisionGEP() const { return FRelationsGroupeDivisionGEP; }
  TXiRelationGroupeEleveGEP* RelationsGroupeEleveGEP() const { return FRelationsGroupeEleveGEP; }
  TXiEleveGEP* ElevesGEP() const { return FElevesGEP; }

 private:
  TXiDivisionGEP* FDivisionsGEP;
  TXiRelationGroupeDivisionGEP* FRelationsGroupeDivisionGEP;
  TXiRelationGroupeEleveGEP* FRelationsGroupeEleveGEP;
  TXiEleveGEP* FElevesGEP;
};
