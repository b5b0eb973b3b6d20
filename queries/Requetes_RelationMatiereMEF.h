#pragma once
// TRequetesRelationMatiereMEF: whether a subject-MEF relation calls for a
// forecast structure. The tables are the base object's (not owned). Main
// thread only.
#include <cstdint>

#include "datacore/RequetesXi.h"

class TXiRelationMatiereMEF;
class TXiRelationRelationsMatiereMEF;
class TXiMEF;
class TXiStructurePRV;

class TRequetesRelationMatiereMEF : public TRequetesXi {
  MK_CLASSE(TRequetesRelationMatiereMEF);

 public:
  TRequetesRelationMatiereMEF(TXiRelationMatiereMEF* ARelationsMatiereMEF,
                              TXiRelationRelationsMatiereMEF* ARelationsRelationsMatiereMEF, TXiMEF* AMEFs,
                              TXiStructurePRV* AStructuresPRV);

  // The relation exists, is active, has establishment durations summing
  // above 0, a MEF with a level, and no daughter relation.
  bool RelationDoitAvoirStructure(uint32_t ANumeroRelation) const;

 private:
  TXiRelationMatiereMEF* FRelationsMatiereMEF;
  TXiRelationRelationsMatiereMEF* FRelationsRelationsMatiereMEF;
  TXiMEF* FMEFs;
  TXiStructurePRV* FStructuresPRV;
};
