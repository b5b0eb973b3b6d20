#pragma once
// The mother-to-daughter links between subject-MEF relations: one row per
// pair, a relation being the daughter of at most one mother. No restriction,
// no built-in row. Main thread only.
#include <cstdint>

#include "foundation/TypeEnsemble.h"
#include "foundation/TypeListe.h"
#include "tables/common/ModeleTableTrv.h"

class TXiRelationMatiereMEF;

struct TypeRelationRelationsMatiereMEF {
  uint32_t Ident;
  uint32_t NumeroRelationMere;   // TXiRelationMatiereMEF
  uint32_t NumeroRelationFille;  // TXiRelationMatiereMEF
};
MK_TYPEINFO_RECORD(TypeRelationRelationsMatiereMEF,
                   MK_CHAMP(TypeRelationRelationsMatiereMEF, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeRelationRelationsMatiereMEF, NumeroRelationMere, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeRelationRelationsMatiereMEF, NumeroRelationFille, &TypeInfo_Cardinal));
MK_DECLARER_ARTICLE(TypeRelationRelationsMatiereMEF);

class TXiRelationRelationsMatiereMEF_Base : public TXiClientServeur<TypeRelationRelationsMatiereMEF> {
  MK_CLASSE(TXiRelationRelationsMatiereMEF_Base);

 public:
  explicit TXiRelationRelationsMatiereMEF_Base(TXiRelationMatiereMEF* ARelationsMatiereMEF);

  void DeclarerReferences() override;

  // The link of the daughter, 0 when the relation is nobody's daughter.
  uint32_t NumeroRelationDeFille(uint32_t ANumeroRelationFille);
  // The links of the mother, by daughter.
  TypeListeCardinal NumerosRelationsDeMere(uint32_t ANumeroRelationMere);
  int32_t NombreRelationsFilles(uint32_t ANumeroMere);
  // The relation exists, is its own mother and has no daughter.
  bool EstRelationMereSansFille(uint32_t ANumeroRelationMatiereMEF);
  // The relation exists, is not deactivated and has no daughter.
  bool EstRelationActiveSansFille(uint32_t ANumeroRelationMatiereMEF);
  // The subject-MEF relations of the MEF; a relation that has daughters
  // enters only with AAvecMeres, a deactivated one only with
  // AAvecDesactivees.
  void NumerosRelationsMatiereMEFDeMEF(uint32_t ANumeroMEF, bool AAvecMeres, bool AAvecDesactivees,
                                       TypeEnsembleCardinal& AEnsemble);

  TXiRelationMatiereMEF* FRelationsMatiereMEF;
  TIndexComparaison<TypeRelationRelationsMatiereMEF>* FIndexMereFille;  // non-unique
  TIndexComparaison<TypeRelationRelationsMatiereMEF>* FIndexFille;      // unique
};

class TXiRelationRelationsMatiereMEF : public TXiRelationRelationsMatiereMEF_Base {
  MK_CLASSE(TXiRelationRelationsMatiereMEF);

 public:
  explicit TXiRelationRelationsMatiereMEF(TXiRelationMatiereMEF* ARelationsMatiereMEF);
};
