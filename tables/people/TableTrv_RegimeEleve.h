#pragma once
// The boarding and meal regimes of pupils (half-boarder, day pupil, boarder,
// and those users add): the meals each includes, whether it is boarding, and
// its code in the national pupil database. Long labels are unique; codes may
// repeat. The predefined regimes are created by the storage layer; the table
// restricts no change. Main thread only.
#include <cstdint>

#include "foundation/TypeListe.h"
#include "platform/Ensemble.h"
#include "tables/common/ModeleTableTrv.h"

// One byte.
enum TypeGenreRepasEleve : uint8_t { RepasMidi, RepasSoir };
MK_TYPEINFO_ENUMERATION(TypeGenreRepasEleve, u"RepasMidi", u"RepasSoir");
static_assert(sizeof(TypeGenreRepasEleve) == 1);

// One byte: bit 0 RepasMidi, bit 1 RepasSoir.
using TypeRepasEleve = TEnsemble<TypeGenreRepasEleve, RepasMidi, RepasSoir>;
MK_TYPEINFO_ENSEMBLE(TypeRepasEleve, &TypeInfo_TypeGenreRepasEleve);
static_assert(sizeof(TypeRepasEleve) == 1);

struct TypeRegimeEleve {
  uint32_t Ident;
  Chaine LibelleCourt;
  Chaine LibelleLong;
  TypeRepasEleve GenreRegime;
  Boolean Internat;
  Chaine CodeSconet;
};
MK_TYPEINFO_RECORD(TypeRegimeEleve, MK_CHAMP(TypeRegimeEleve, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeRegimeEleve, LibelleCourt, &TypeInfo_String),
                   MK_CHAMP(TypeRegimeEleve, LibelleLong, &TypeInfo_String),
                   MK_CHAMP(TypeRegimeEleve, GenreRegime, &TypeInfo_TypeRepasEleve),
                   MK_CHAMP(TypeRegimeEleve, Internat, &TypeInfo_Boolean),
                   MK_CHAMP(TypeRegimeEleve, CodeSconet, &TypeInfo_String));
MK_DECLARER_ARTICLE(TypeRegimeEleve);

class TXiRegimeEleve_Base : public TXiClientServeur<TypeRegimeEleve> {
  MK_CLASSE(TXiRegimeEleve_Base);

 public:
  TXiRegimeEleve_Base();

  TIndexComparaison<TypeRegimeEleve>* FIndexLibelleLong;  // unique
  TIndexComparaison<TypeRegimeEleve>* FIndexCodeSconet;   // non-unique
};

class TXiRegimeEleve : public TXiRegimeEleve_Base {
  MK_CLASSE(TXiRegimeEleve);

 public:
  TXiRegimeEleve();

  // The regime whose LibelleLong is ALibelle as the unique index compares
  // labels (case ignored, accents and blanks kept), 0 when none.
  uint32_t NumeroRegimeDeLibelle(const Chaine& ALibelle);
  // The regime with the empty long label, 0 when none.
  uint32_t GetRegimeSansLibelle();
  // True when the regime exists and includes that meal; False for an absent
  // regime and for a meal ordinal above 7 (outside the stored byte).
  bool EstRegimeAvecRepas(uint32_t ANumeroRegime, TypeGenreRepasEleve ARepas);
  bool EstRegimeAvecRepasMidi(uint32_t ANumeroRegime);
  // Every regime, in LibelleLong order.
  TypeListeCardinal GetRegimesParLibelle();
};
