#pragma once
// The foods of each canteen meal: a food is served at most once in a meal.
// Main thread only.
#include <cstdint>

#include "foundation/TypeListe.h"
#include "tables/common/ModeleTableTrv.h"
#include "tables/communication/Type_GenrePlat.h"

class TXiInternetAliment;
class TXiInternetRepas;

struct TypeInternetRelationRepasAliment {
  uint32_t Ident;
  uint32_t NumeroInternetRepas;    // TXiInternetRepas, never 0
  uint32_t NumeroInternetAliment;  // TXiInternetAliment, never 0
};
MK_TYPEINFO_RECORD(TypeInternetRelationRepasAliment,
                   MK_CHAMP(TypeInternetRelationRepasAliment, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeInternetRelationRepasAliment, NumeroInternetRepas, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeInternetRelationRepasAliment, NumeroInternetAliment, &TypeInfo_Cardinal));
MK_DECLARER_ARTICLE(TypeInternetRelationRepasAliment);

class TXiInternetRelationRepasAliment_Base : public TXiClientServeur<TypeInternetRelationRepasAliment> {
  MK_CLASSE(TXiInternetRelationRepasAliment_Base);

 public:
  TXiInternetRelationRepasAliment_Base(TXiInternetAliment* AAliments, TXiInternetRepas* ARepas);

  // The food and the meal, 0 not allowed.
  void DeclarerReferences() override;

  TXiInternetAliment* FAliments;
  TXiInternetRepas* FRepas;
  TIndexComparaison<TypeInternetRelationRepasAliment>* FIndexRepasAliment;  // 1, unique
  TIndexComparaison<TypeInternetRelationRepasAliment>* FIndexAlimentRepas;  // 2
};

class TXiInternetRelationRepasAliment : public TXiInternetRelationRepasAliment_Base {
  MK_CLASSE(TXiInternetRelationRepasAliment);

 public:
  TXiInternetRelationRepasAliment(TXiInternetAliment* AAliments, TXiInternetRepas* ARepas);

  // The food links of a meal, by food number.
  TypeListeCardinal NumerosRelationsDeRepas(uint32_t ANumeroInternetRepas);
  // The meal links of a food, by meal number.
  TypeListeCardinal NumerosRelationsDAliment(uint32_t ANumeroInternetAliment);
  // The foods of a meal, ascending.
  TDynArray<uint32_t> NumerosAlimentsDeRepas(uint32_t ANumeroInternetRepas);
  // Those whose dish kind is APlat, in the same order. Raises
  // EExceptionArticleInexistant when a linked food does not exist.
  TDynArray<uint32_t> NumerosAlimentsDeRepasEtDePlat(uint32_t ANumeroInternetRepas, TypeGenrePlat APlat);
};
