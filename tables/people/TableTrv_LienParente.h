#pragma once
// The kinship links between a pupil and a guardian (mother, father, ...).
// Labels are unique; the code of the ministry's pupil database (SCONET) may
// repeat. No reference, no built-in row, no restriction. Main thread only.
#include <cstdint>

#include "tables/common/ModeleTableTrv.h"

struct TypeLienParente {
  uint32_t Ident;
  Chaine LibelleLong;
  Chaine LibelleCourt;
  Chaine CodeSconet;
};
MK_TYPEINFO_RECORD(TypeLienParente, MK_CHAMP(TypeLienParente, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeLienParente, LibelleLong, &TypeInfo_String),
                   MK_CHAMP(TypeLienParente, LibelleCourt, &TypeInfo_String),
                   MK_CHAMP(TypeLienParente, CodeSconet, &TypeInfo_String));
MK_DECLARER_ARTICLE(TypeLienParente);

class TXiLienParente_Base : public TXiClientServeur<TypeLienParente> {
  MK_CLASSE(TXiLienParente_Base);

 public:
  TXiLienParente_Base();

  TIndexComparaison<TypeLienParente>* FIndexLibelleLong;  // unique
  TIndexComparaison<TypeLienParente>* FIndexCodeSconet;   // non-unique
};

class TXiLienParente : public TXiLienParente_Base {
  MK_CLASSE(TXiLienParente);

 public:
  TXiLienParente();
};
