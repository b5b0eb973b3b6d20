#pragma once
// The internship sessions of the year, each of one internship type
// (required). Sessions may share a name. A new session takes the built-in
// type "En entreprise" when the types table knows it. No restriction.
// Main thread only.
#include <cstdint>

#include "platform/TableauDynamique.h"
#include "tables/common/ModeleTableTrv.h"

class TXiTypeDeStage;

struct TypeSessionDeStage {
  uint32_t Ident;
  Chaine Libelle;
  uint32_t NumeroTypeDeStage;
};
MK_TYPEINFO_RECORD(TypeSessionDeStage, MK_CHAMP(TypeSessionDeStage, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeSessionDeStage, Libelle, &TypeInfo_String),
                   MK_CHAMP(TypeSessionDeStage, NumeroTypeDeStage, &TypeInfo_Cardinal));
MK_DECLARER_ARTICLE(TypeSessionDeStage);

class TXiSessionDeStage_Base : public TXiClientServeur<TypeSessionDeStage> {
  MK_CLASSE(TXiSessionDeStage_Base);

 public:
  explicit TXiSessionDeStage_Base(TXiTypeDeStage* ATypes);

  void DeclarerReferences() override;

  TXiTypeDeStage* FTypes;
  TIndexComparaison<TypeSessionDeStage>* FIndexTypeLibelle;
  TIndexComparaison<TypeSessionDeStage>* FIndexLibelle;
};

class TXiSessionDeStage : public TXiSessionDeStage_Base {
  MK_CLASSE(TXiSessionDeStage);

 public:
  explicit TXiSessionDeStage(TXiTypeDeStage* ATypes);

  // Zeroes, then the default type.
  void InitialiserArticle(TypeSessionDeStage& AArticle) override;
  using TXiSessionDeStage_Base::InitialiserArticle;

  // The sessions of a type, by name.
  TCardinalDynArray NumerosSessionsDeTypeDeStage(uint32_t ANumeroTypeDeStage);
  // The built-in type "En entreprise" of the types table, 0 when not set.
  uint32_t NumeroTypeDeStageParDefaut() const;
};
