#pragma once
// The week alternations of the administrative import, unique by code.
// Main thread only.
#include <cstdint>

#include "tables/common/ModeleTableTrv.h"

struct TypeAlternanceGEP {
  uint32_t Ident;
  Chaine Code;
  uint32_t Numerateur;
  Chaine CodeOfficiel;
  Chaine LibelleCourt;
  Chaine LibelleLong;
};
MK_TYPEINFO_RECORD(TypeAlternanceGEP, MK_CHAMP(TypeAlternanceGEP, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeAlternanceGEP, Code, &TypeInfo_String),
                   MK_CHAMP(TypeAlternanceGEP, Numerateur, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeAlternanceGEP, CodeOfficiel, &TypeInfo_String),
                   MK_CHAMP(TypeAlternanceGEP, LibelleCourt, &TypeInfo_String),
                   MK_CHAMP(TypeAlternanceGEP, LibelleLong, &TypeInfo_String));
MK_DECLARER_ARTICLE(TypeAlternanceGEP);

class TXiAlternanceGEP_Base : public TXiClientServeur<TypeAlternanceGEP> {
  MK_CLASSE(TXiAlternanceGEP_Base);

 public:
  TXiAlternanceGEP_Base();

  TIndexComparaison<TypeAlternanceGEP>* FIndexCode;  // unique
};

class TXiAlternanceGEP : public TXiAlternanceGEP_Base {
  MK_CLASSE(TXiAlternanceGEP);

 public:
  TXiAlternanceGEP();
};
