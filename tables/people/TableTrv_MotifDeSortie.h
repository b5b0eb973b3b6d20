#pragma once
// The reasons why a pupil left the school, with their code in the national
// pupil database. Long labels are unique; codes may repeat. The table
// restricts no change and has no built-in row. Main thread only.
#include <cstdint>

#include "tables/common/ModeleTableTrv.h"

struct TypeMotifDeSortie {
  uint32_t Ident;
  Chaine LibelleLong;
  Chaine LibelleCourt;
  Chaine CodeSconet;
};
MK_TYPEINFO_RECORD(TypeMotifDeSortie, MK_CHAMP(TypeMotifDeSortie, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeMotifDeSortie, LibelleLong, &TypeInfo_String),
                   MK_CHAMP(TypeMotifDeSortie, LibelleCourt, &TypeInfo_String),
                   MK_CHAMP(TypeMotifDeSortie, CodeSconet, &TypeInfo_String));
MK_DECLARER_ARTICLE(TypeMotifDeSortie);

class TXiMotifDeSortie_Base : public TXiClientServeur<TypeMotifDeSortie> {
  MK_CLASSE(TXiMotifDeSortie_Base);

 public:
  TXiMotifDeSortie_Base();

  TIndexComparaison<TypeMotifDeSortie>* FIndexLibelleLong;  // unique
  TIndexComparaison<TypeMotifDeSortie>* FIndexCodeSconet;   // non-unique
};

class TXiMotifDeSortie : public TXiMotifDeSortie_Base {
  MK_CLASSE(TXiMotifDeSortie);

 public:
  TXiMotifDeSortie();
};
