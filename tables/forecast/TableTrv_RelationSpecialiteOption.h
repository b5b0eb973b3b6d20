#pragma once
// Which option combinations each speciality allows.
// A pair is linked at most once; both sides are required, and neither can be
// deleted while a row names it.
// Main thread only.
#include <cstdint>

#include "platform/TableauDynamique.h"
#include "tables/common/ModeleTableTrv.h"

class TXiOption;
class TXiSpecialite;

struct TypeRelationSpecialiteOption {
  uint32_t Ident;
  uint32_t NumeroSpecialite;  // TXiSpecialite
  uint32_t NumeroOption;      // TXiOption
};
MK_TYPEINFO_RECORD(TypeRelationSpecialiteOption, MK_CHAMP(TypeRelationSpecialiteOption, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeRelationSpecialiteOption, NumeroSpecialite, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeRelationSpecialiteOption, NumeroOption, &TypeInfo_Cardinal));
MK_DECLARER_ARTICLE(TypeRelationSpecialiteOption);

class TXiRelationSpecialiteOption_Base : public TXiClientServeur<TypeRelationSpecialiteOption> {
  MK_CLASSE(TXiRelationSpecialiteOption_Base);

 public:
  TXiRelationSpecialiteOption_Base(TXiOption* AOptions, TXiSpecialite* ASpecialites);

  void DeclarerReferences() override;

  // The row linking the pair, 0 when none.
  uint32_t NumeroRelation(uint32_t ANumeroSpecialite, uint32_t ANumeroOption);
  // The rows of ANumeroSpecialite, in order of NumeroOption.
  void NumerosRelationsDeSpecialite(uint32_t ANumeroSpecialite, TCardinalDynArray& ANumeros);
  // The rows of ANumeroOption, in order of NumeroSpecialite.
  void NumerosRelationsDOption(uint32_t ANumeroOption, TCardinalDynArray& ANumeros);
  // The NumeroOption of each row of ANumeroSpecialite, in ascending order.
  void NumerosOptionsDeSpecialite(uint32_t ANumeroSpecialite, TCardinalDynArray& ANumeros);

  TXiOption* FOptions;
  TXiSpecialite* FSpecialites;
  TIndexComparaison<TypeRelationSpecialiteOption>* FIndexSpecialiteOption;  // 1, unique
  TIndexComparaison<TypeRelationSpecialiteOption>* FIndexOptionSpecialite;  // 2
};

class TXiRelationSpecialiteOption : public TXiRelationSpecialiteOption_Base {
  MK_CLASSE(TXiRelationSpecialiteOption);

 public:
  TXiRelationSpecialiteOption(TXiOption* AOptions, TXiSpecialite* ASpecialites);
};
