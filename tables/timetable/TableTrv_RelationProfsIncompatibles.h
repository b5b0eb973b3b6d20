#pragma once
// Pairs of teachers that must not be put together. (A, B) and (B, A) are two
// different rows. The placeholder teacher is refused on both sides once the
// base is read. Main thread only.
#include <cstdint>

#include "platform/TableauDynamique.h"
#include "tables/common/ModeleTableTrv.h"

class TXiProfesseur;

struct TypeRelationProfsIncompatibles {
  uint32_t Ident;
  uint32_t NumeroProf1;  // TXiProfesseur, never 0
  uint32_t NumeroProf2;  // TXiProfesseur, never 0
};
MK_TYPEINFO_RECORD(TypeRelationProfsIncompatibles,
                   MK_CHAMP(TypeRelationProfsIncompatibles, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeRelationProfsIncompatibles, NumeroProf1, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeRelationProfsIncompatibles, NumeroProf2, &TypeInfo_Cardinal));
MK_DECLARER_ARTICLE(TypeRelationProfsIncompatibles);

class TXiRelationProfsIncompatibles_Base : public TXiClientServeur<TypeRelationProfsIncompatibles> {
  MK_CLASSE(TXiRelationProfsIncompatibles_Base);

 public:
  explicit TXiRelationProfsIncompatibles_Base(TXiProfesseur* AProfesseurs);

  void DeclarerReferences() override;
  // The placeholder teacher on both sides.
  void DeclarerValeursInterdites() override;

  // The rows whose first (second) teacher is ANumeroProf, by the other one.
  void NumerosRelationsDeProf1(uint32_t ANumeroProf, TCardinalDynArray& ANumeros);
  void NumerosRelationsDeProf2(uint32_t ANumeroProf, TCardinalDynArray& ANumeros);
  // The first list followed by the second.
  void NumerosRelationsDeProfesseur(uint32_t ANumeroProf, TCardinalDynArray& ANumeros);

  TXiProfesseur* FProfesseurs;
  TIndexComparaison<TypeRelationProfsIncompatibles>* FIndexProf1Prof2;  // 1, unique
  TIndexComparaison<TypeRelationProfsIncompatibles>* FIndexProf2Prof1;  // 2
};

class TXiRelationProfsIncompatibles : public TXiRelationProfsIncompatibles_Base {
  MK_CLASSE(TXiRelationProfsIncompatibles);

 public:
  explicit TXiRelationProfsIncompatibles(TXiProfesseur* AProfesseurs);
};
