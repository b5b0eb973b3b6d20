#pragma once
// TRequetesRelationMatiereMEF: whether a subject-MEF relation calls for a
// forecast structure, and whether the forecast takes it. The tables are the base object's (not owned). Main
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
  // The relation exists, is active, has establishment durations summing
  // above 0, a MEF with a level, and is no other relation's daughter (it
  // names no other relation as its mother and no mother-daughter pair names
  // it as the daughter).
  bool EstRelationPrevisionnelle(uint32_t ANumeroRelation) const;

 private:
  // The relation exists, is active, has establishment durations summing
  // above 0 and a MEF with a level.
  bool EstRelationActiveAvecDureeEtNiveau(uint32_t ANumeroRelation) const;

  TXiRelationMatiereMEF* FRelationsMatiereMEF;
  TXiRelationRelationsMatiereMEF* FRelationsRelationsMatiereMEF;
  TXiMEF* FMEFs;
  TXiStructurePRV* FStructuresPRV;
};
