#pragma once
// The professions of the guardians, with a full and a short label. Labels
// are unique; the code of the ministry's pupil database (SCONET) may repeat.
// No reference, no built-in row, no restriction. Main thread only.
#include <cstdint>

#include "tables/common/ModeleTableTrv.h"

struct TypeProfession {
  uint32_t Ident;
  Chaine LibelleLong;
  Chaine LibelleCourt;
  Chaine CodeSconet;
};
MK_TYPEINFO_RECORD(TypeProfession, MK_CHAMP(TypeProfession, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeProfession, LibelleLong, &TypeInfo_String),
                   MK_CHAMP(TypeProfession, LibelleCourt, &TypeInfo_String),
                   MK_CHAMP(TypeProfession, CodeSconet, &TypeInfo_String));
MK_DECLARER_ARTICLE(TypeProfession);

class TXiProfession_Base : public TXiClientServeur<TypeProfession> {
  MK_CLASSE(TXiProfession_Base);

 public:
  TXiProfession_Base();

  TIndexComparaison<TypeProfession>* FIndexLibelleLong;  // unique
  TIndexComparaison<TypeProfession>* FIndexCodeSconet;   // non-unique
};

class TXiProfession : public TXiProfession_Base {
  MK_CLASSE(TXiProfession);

 public:
  TXiProfession();
};
