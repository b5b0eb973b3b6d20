#pragma once
// The discipline expected to teach each class or group position of a
// forecast structure: one row per (structure, kind of position, position),
// the discipline 0 when none is set. No restriction, no built-in row. Main
// thread only.
#include <cstdint>

#include "platform/TableauDynamique.h"
#include "tables/common/ModeleTableTrv.h"
#include "tables/forecast/Type_GenreStructure.h"

class TXiDiscipline;
class TXiStructurePRV;

struct TypeRelationDisciplineStructurePRV {
  uint32_t Ident;
  uint32_t NumeroStructure;  // TXiStructurePRV
  // The rank of the class or group within the structure.
  uint32_t IndiceStructure;
  uint32_t NumeroDiscipline;  // TXiDiscipline, 0 for none
  TypeGenreStructure GenreStructure;
};
MK_TYPEINFO_RECORD(TypeRelationDisciplineStructurePRV,
                   MK_CHAMP(TypeRelationDisciplineStructurePRV, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeRelationDisciplineStructurePRV, NumeroStructure, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeRelationDisciplineStructurePRV, IndiceStructure, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeRelationDisciplineStructurePRV, NumeroDiscipline, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeRelationDisciplineStructurePRV, GenreStructure, &TypeInfo_TypeGenreStructure));
MK_DECLARER_ARTICLE(TypeRelationDisciplineStructurePRV);

class TXiRelationDisciplineStructurePRV_Base : public TXiClientServeur<TypeRelationDisciplineStructurePRV> {
  MK_CLASSE(TXiRelationDisciplineStructurePRV_Base);

 public:
  TXiRelationDisciplineStructurePRV_Base(TXiDiscipline* ADisciplines, TXiStructurePRV* AStructures);

  void DeclarerReferences() override;

  // The structure's links, by kind of position, then position.
  void NumerosRelationsDeStructure(uint32_t ANumeroStructure, TCardinalDynArray& ANumeros);
  void NumerosRelationsDeDiscipline(uint32_t ANumeroDiscipline, TCardinalDynArray& ANumeros);
  // The structure's links whose discipline is 0 or ANumeroDiscipline, in the
  // same order.
  void NumerosRelationsDeStructureEtDiscipline(uint32_t ANumeroStructure, uint32_t ANumeroDiscipline,
                                               TCardinalDynArray& ANumeros);
  // For each forecast structure of the subject, in the structure table's
  // order, its links by NumerosRelationsDeStructureEtDiscipline, appended.
  void NumerosRelationsDeMatiereEtDiscipline(uint32_t ANumeroMatiere, uint32_t ANumeroDiscipline,
                                             TCardinalDynArray& ANumeros);
  // The structure's links of that kind, by position.
  void NumerosRelationsDeStructureEtGenre(uint32_t ANumeroStructure, TypeGenreStructure AGenreStructure,
                                          TCardinalDynArray& ANumeros);

  TXiDiscipline* FDisciplines;
  TXiStructurePRV* FStructures;
  // NumeroStructure, GenreStructure, IndiceStructure
  TIndexComparaison<TypeRelationDisciplineStructurePRV>* FIndexStructureGenreIndice;  // unique
  TIndexComparaison<TypeRelationDisciplineStructurePRV>* FIndexDiscipline;            // non-unique
};

class TXiRelationDisciplineStructurePRV : public TXiRelationDisciplineStructurePRV_Base {
  MK_CLASSE(TXiRelationDisciplineStructurePRV);

 public:
  TXiRelationDisciplineStructurePRV(TXiDiscipline* ADisciplines, TXiStructurePRV* AStructures);
};
