#pragma once
// The MEF (course-of-study codes) of the administrative import's divisions
// (GEP): one row per (division, MEF). No restriction, no built-in row.
// Main thread only.
#include <cstdint>

#include "tables/common/ModeleTableTrv.h"

class TXiDivisionGEP;
class TXiMEFGEP;

struct TypeRelationDivisionMEFGEP {
  uint32_t Ident;
  uint32_t NumeroDivision;  // never 0
  uint32_t NumeroMEF;       // never 0
};
MK_TYPEINFO_RECORD(TypeRelationDivisionMEFGEP, MK_CHAMP(TypeRelationDivisionMEFGEP, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeRelationDivisionMEFGEP, NumeroDivision, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeRelationDivisionMEFGEP, NumeroMEF, &TypeInfo_Cardinal));
MK_DECLARER_ARTICLE(TypeRelationDivisionMEFGEP);

class TXiRelationDivisionMEFGEP_Base : public TXiClientServeur<TypeRelationDivisionMEFGEP> {
  MK_CLASSE(TXiRelationDivisionMEFGEP_Base);

 public:
  TXiRelationDivisionMEFGEP_Base(TXiDivisionGEP* ADivisions, TXiMEFGEP* AMEF);

  void DeclarerReferences() override;

  TXiDivisionGEP* FDivisions;
  TXiMEFGEP* FMEF;
  TIndexComparaison<TypeRelationDivisionMEFGEP>* FIndexDivisionMEF;  // unique
  TIndexComparaison<TypeRelationDivisionMEFGEP>* FIndexMEFDivision;  // non-unique
};

class TXiRelationDivisionMEFGEP : public TXiRelationDivisionMEFGEP_Base {
  MK_CLASSE(TXiRelationDivisionMEFGEP);

 public:
  TXiRelationDivisionMEFGEP(TXiDivisionGEP* ADivisions, TXiMEFGEP* AMEF);

  // The rows of a division, by MEF number.
  TypeListeCardinal NumerosRelationsDeDivision(uint32_t ANumeroDivision);
  // The rows of a MEF, by division number.
  TypeListeCardinal NumerosRelationsDeMEF(uint32_t ANumeroMEF);
};
