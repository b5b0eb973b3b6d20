#pragma once
// Which orientations each establishment offers.
// A pair is linked at most once; both sides are required, and neither can be
// deleted while a row names it.
// Main thread only.
#include <cstdint>

#include "platform/TableauDynamique.h"
#include "tables/common/ModeleTableTrv.h"

class TXiEtablissement;
class TXiOrientation;

struct TypeRelationOrientationEtablissement {
  uint32_t Ident;
  uint32_t NumeroOrientation;    // TXiOrientation
  uint32_t NumeroEtablissement;  // TXiEtablissement
};
MK_TYPEINFO_RECORD(TypeRelationOrientationEtablissement,
                   MK_CHAMP(TypeRelationOrientationEtablissement, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeRelationOrientationEtablissement, NumeroOrientation, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeRelationOrientationEtablissement, NumeroEtablissement, &TypeInfo_Cardinal));
MK_DECLARER_ARTICLE(TypeRelationOrientationEtablissement);

class TXiRelationOrientationEtablissement_Base : public TXiClientServeur<TypeRelationOrientationEtablissement> {
  MK_CLASSE(TXiRelationOrientationEtablissement_Base);

 public:
  TXiRelationOrientationEtablissement_Base(TXiEtablissement* AEtablissements, TXiOrientation* AOrientations);

  void DeclarerReferences() override;

  // The rows of ANumeroOrientation, in order of NumeroEtablissement.
  void NumerosRelationsDOrientation(uint32_t ANumeroOrientation, TCardinalDynArray& ANumeros);
  // The rows of ANumeroEtablissement, in order of NumeroOrientation.
  void NumerosRelationsDEtablissement(uint32_t ANumeroEtablissement, TCardinalDynArray& ANumeros);
  // The NumeroEtablissement of each row of ANumeroOrientation, in ascending order.
  void NumerosEtablissementsDOrientation(uint32_t ANumeroOrientation, TCardinalDynArray& ANumeros);

  TXiEtablissement* FEtablissements;
  TXiOrientation* FOrientations;
  TIndexComparaison<TypeRelationOrientationEtablissement>* FIndexOrientationEtablissement;  // 1, unique
  TIndexComparaison<TypeRelationOrientationEtablissement>* FIndexEtablissementOrientation;  // 2
};

class TXiRelationOrientationEtablissement : public TXiRelationOrientationEtablissement_Base {
  MK_CLASSE(TXiRelationOrientationEtablissement);

 public:
  TXiRelationOrientationEtablissement(TXiEtablissement* AEtablissements, TXiOrientation* AOrientations);
};
