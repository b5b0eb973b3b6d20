#pragma once
// The family or employment situations of the guardians. Labels are unique;
// the code of the ministry's pupil database (SCONET) may repeat. No
// reference, no built-in row, no restriction. Main thread only.
#include <cstdint>

#include "tables/common/ModeleTableTrv.h"

struct TypeSituation {
  uint32_t Ident;
  Chaine LibelleLong;
  Chaine LibelleCourt;
  Chaine CodeSconet;
};
MK_TYPEINFO_RECORD(TypeSituation, MK_CHAMP(TypeSituation, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeSituation, LibelleLong, &TypeInfo_String),
                   MK_CHAMP(TypeSituation, LibelleCourt, &TypeInfo_String),
                   MK_CHAMP(TypeSituation, CodeSconet, &TypeInfo_String));
MK_DECLARER_ARTICLE(TypeSituation);

class TXiSituation_Base : public TXiClientServeur<TypeSituation> {
  MK_CLASSE(TXiSituation_Base);

 public:
  TXiSituation_Base();

  TIndexComparaison<TypeSituation>* FIndexLibelleLong;  // unique
  TIndexComparaison<TypeSituation>* FIndexCodeSconet;   // non-unique
};

class TXiSituation : public TXiSituation_Base {
  MK_CLASSE(TXiSituation);

 public:
  TXiSituation();
};
