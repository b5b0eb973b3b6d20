#pragma once
// Which orientations are open after each level, with the nature of the move
// (promotion, repeating the year...; 0 when not given).
// A pair is linked at most once; both sides are required, and neither can be
// deleted while a row names it. The nature may be none.
// Main thread only.
#include <cstdint>

#include "platform/TableauDynamique.h"
#include "tables/common/ModeleTableTrv.h"

class TXiNature;
class TXiNiveau;
class TXiOrientation;

struct TypeRelationOrientationNiveau {
  uint32_t Ident;
  uint32_t NumeroNiveau;       // TXiNiveau
  uint32_t NumeroOrientation;  // TXiOrientation
  uint32_t NumeroNature;       // TXiNature, 0 none
};
MK_TYPEINFO_RECORD(TypeRelationOrientationNiveau, MK_CHAMP(TypeRelationOrientationNiveau, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeRelationOrientationNiveau, NumeroNiveau, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeRelationOrientationNiveau, NumeroOrientation, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeRelationOrientationNiveau, NumeroNature, &TypeInfo_Cardinal));
MK_DECLARER_ARTICLE(TypeRelationOrientationNiveau);

class TXiRelationOrientationNiveau_Base : public TXiClientServeur<TypeRelationOrientationNiveau> {
  MK_CLASSE(TXiRelationOrientationNiveau_Base);

 public:
  TXiRelationOrientationNiveau_Base(TXiNature* ANatures, TXiNiveau* ANiveaux, TXiOrientation* AOrientations);

  void DeclarerReferences() override;

  // The rows of ANumeroNiveau, in order of NumeroOrientation.
  void NumerosRelationsDeNiveau(uint32_t ANumeroNiveau, TCardinalDynArray& ANumeros);
  // The rows of ANumeroOrientation, in order of NumeroNiveau.
  void NumerosRelationsDOrientation(uint32_t ANumeroOrientation, TCardinalDynArray& ANumeros);
  // The NumeroOrientation of each row of ANumeroNiveau, in ascending order.
  void NumerosOrientationsDeNiveau(uint32_t ANumeroNiveau, TCardinalDynArray& ANumeros);
  // The rows of ANumeroNature.
  void NumerosRelationsDeNature(uint32_t ANumeroNature, TCardinalDynArray& ANumeros);

  TXiNature* FNatures;
  TXiNiveau* FNiveaux;
  TXiOrientation* FOrientations;
  TIndexComparaison<TypeRelationOrientationNiveau>* FIndexNiveauOrientation;  // 1, unique
  TIndexComparaison<TypeRelationOrientationNiveau>* FIndexOrientationNiveau;  // 2
  TIndexComparaison<TypeRelationOrientationNiveau>* FIndexNature;             // 3
};

class TXiRelationOrientationNiveau : public TXiRelationOrientationNiveau_Base {
  MK_CLASSE(TXiRelationOrientationNiveau);

 public:
  TXiRelationOrientationNiveau(TXiNature* ANatures, TXiNiveau* ANiveaux, TXiOrientation* AOrientations);
};
