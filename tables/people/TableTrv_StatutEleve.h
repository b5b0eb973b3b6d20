#pragma once
// The pupil statuses: a long label (unique), a short label and the code of
// the status in the national pupil database (several statuses may share
// it). The table restricts no change and has no built-in row. Main thread
// only.
#include <cstdint>

#include "tables/common/ModeleTableTrv.h"

struct TypeStatutEleve {
  uint32_t Ident;
  Chaine LibelleLong;
  Chaine LibelleCourt;
  Chaine CodeSconet;
};
MK_TYPEINFO_RECORD(TypeStatutEleve, MK_CHAMP(TypeStatutEleve, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeStatutEleve, LibelleLong, &TypeInfo_String),
                   MK_CHAMP(TypeStatutEleve, LibelleCourt, &TypeInfo_String),
                   MK_CHAMP(TypeStatutEleve, CodeSconet, &TypeInfo_String));
MK_DECLARER_ARTICLE(TypeStatutEleve);

class TXiStatutEleve_Base : public TXiClientServeur<TypeStatutEleve> {
  MK_CLASSE(TXiStatutEleve_Base);

 public:
  TXiStatutEleve_Base();

  TIndexComparaison<TypeStatutEleve>* FIndexLibelleLong;  // unique
  TIndexComparaison<TypeStatutEleve>* FIndexCodeSconet;   // non-unique
};

class TXiStatutEleve : public TXiStatutEleve_Base {
  MK_CLASSE(TXiStatutEleve);

 public:
  TXiStatutEleve();
};
