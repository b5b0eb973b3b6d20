#pragma once
// The structures of forecast classes per discipline: a headcount, a
// duration kind and a number of structures; the forecast services a
// structure groups are its links (TXiRelationStructureServiceClassePrev).
// Main thread only.
#include <cstdint>

#include "foundation/TypeListe.h"
#include "tables/common/ModeleTableTrv.h"
#include "tables/forecast/Type_GenreDureePrev.h"

class TXiDiscipline;

struct TypeStructureClassePrev {
  uint32_t Ident;
  uint32_t NumeroDiscipline;  // TXiDiscipline, 0 for none
  int32_t Effectif;           // -1 in a new row
  TypeGenreDureePrev GenreDuree;
  uint32_t NombreStructures;  // 4294967195 (-101 read as signed) in a new row
};
MK_TYPEINFO_RECORD(TypeStructureClassePrev, MK_CHAMP(TypeStructureClassePrev, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeStructureClassePrev, NumeroDiscipline, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeStructureClassePrev, Effectif, &TypeInfo_Integer),
                   MK_CHAMP(TypeStructureClassePrev, GenreDuree, &TypeInfo_TypeGenreDureePrev),
                   MK_CHAMP(TypeStructureClassePrev, NombreStructures, &TypeInfo_Cardinal));
MK_DECLARER_ARTICLE(TypeStructureClassePrev);

class TXiStructureClassePrev_Base : public TXiClientServeur<TypeStructureClassePrev> {
  MK_CLASSE(TXiStructureClassePrev_Base);

 public:
  explicit TXiStructureClassePrev_Base(TXiDiscipline* ADisciplines);

  // Discipline 0 allowed.
  void DeclarerReferences() override;

  TypeListeCardinal NumerosStructuresClassePrevDeDiscipline(uint32_t ANumeroDiscipline);

  TXiDiscipline* FDisciplines;
  TIndexComparaison<TypeStructureClassePrev>* FIndexDiscipline;
};

class TXiStructureClassePrev : public TXiStructureClassePrev_Base {
  MK_CLASSE(TXiStructureClassePrev);

 public:
  explicit TXiStructureClassePrev(TXiDiscipline* ADisciplines);

  // No discipline, headcount -1, 4294967195 structures, whole-class
  // duration.
  void InitialiserArticle(TypeStructureClassePrev& AArticle) override;
};
