#pragma once
// Which first modern languages each establishment teaches.
// A pair is linked at most once; both sides are required, and neither can be
// deleted while a row names it.
// Main thread only.
#include <cstdint>

#include "platform/TableauDynamique.h"
#include "tables/common/ModeleTableTrv.h"

class TXiEtablissement;
class TXiLV1;

struct TypeRelationEtablissementLV1 {
  uint32_t Ident;
  uint32_t NumeroEtablissement;  // TXiEtablissement
  uint32_t NumeroLV1;            // TXiLV1
};
MK_TYPEINFO_RECORD(TypeRelationEtablissementLV1, MK_CHAMP(TypeRelationEtablissementLV1, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeRelationEtablissementLV1, NumeroEtablissement, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeRelationEtablissementLV1, NumeroLV1, &TypeInfo_Cardinal));
MK_DECLARER_ARTICLE(TypeRelationEtablissementLV1);

class TXiRelationEtablissementLV1_Base : public TXiClientServeur<TypeRelationEtablissementLV1> {
  MK_CLASSE(TXiRelationEtablissementLV1_Base);

 public:
  TXiRelationEtablissementLV1_Base(TXiEtablissement* AEtablissements, TXiLV1* ALV1);

  void DeclarerReferences() override;

  // The rows of ANumeroEtablissement, in order of NumeroLV1.
  void NumerosRelationsDEtablissement(uint32_t ANumeroEtablissement, TCardinalDynArray& ANumeros);
  // The rows of ANumeroLV1, in order of NumeroEtablissement.
  void NumerosRelationsDeLV1(uint32_t ANumeroLV1, TCardinalDynArray& ANumeros);
  // The NumeroLV1 of each row of ANumeroEtablissement, in ascending order.
  void NumerosLV1DEtablissement(uint32_t ANumeroEtablissement, TCardinalDynArray& ANumeros);

  TXiEtablissement* FEtablissements;
  TXiLV1* FLV1;
  TIndexComparaison<TypeRelationEtablissementLV1>* FIndexEtablissementLV1;  // 1, unique
  TIndexComparaison<TypeRelationEtablissementLV1>* FIndexLV1Etablissement;  // 2
};

class TXiRelationEtablissementLV1 : public TXiRelationEtablissementLV1_Base {
  MK_CLASSE(TXiRelationEtablissementLV1);

 public:
  TXiRelationEtablissementLV1(TXiEtablissement* AEtablissements, TXiLV1* ALV1);
};
