#pragma once
// The kinds of origin of new pupils (provenances), with their code in the
// national pupil database. Long labels are unique; codes may repeat. The
// table restricts no change and has no built-in row. Main thread only.
#include <cstdint>

#include "tables/common/ModeleTableTrv.h"

struct TypeProvenance {
  uint32_t Ident;
  Chaine LibelleLong;
  Chaine LibelleCourt;
  Chaine CodeSconet;
};
MK_TYPEINFO_RECORD(TypeProvenance, MK_CHAMP(TypeProvenance, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeProvenance, LibelleLong, &TypeInfo_String),
                   MK_CHAMP(TypeProvenance, LibelleCourt, &TypeInfo_String),
                   MK_CHAMP(TypeProvenance, CodeSconet, &TypeInfo_String));
MK_DECLARER_ARTICLE(TypeProvenance);

class TXiProvenance_Base : public TXiClientServeur<TypeProvenance> {
  MK_CLASSE(TXiProvenance_Base);

 public:
  TXiProvenance_Base();

  TIndexComparaison<TypeProvenance>* FIndexLibelleLong;  // unique
  TIndexComparaison<TypeProvenance>* FIndexCodeSconet;   // non-unique
};

class TXiProvenance : public TXiProvenance_Base {
  MK_CLASSE(TXiProvenance);

 public:
  TXiProvenance();
};
