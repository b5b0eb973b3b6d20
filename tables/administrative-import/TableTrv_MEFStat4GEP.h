#pragma once
// Mirror of the administrative import: the statistical training codes (MEF
// stat 4), each with whether it gives the right to the vocational allowance.
// Codes are unique. The table restricts no change and has no built-in row.
// Main thread only.
#include <cstdint>

#include "tables/common/ModeleTableTrv.h"

struct TypeMEFStat4GEP {
  uint32_t Ident;
  Chaine Code;
  Boolean IndemnitePP;
};
MK_TYPEINFO_RECORD(TypeMEFStat4GEP, MK_CHAMP(TypeMEFStat4GEP, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeMEFStat4GEP, Code, &TypeInfo_String),
                   MK_CHAMP(TypeMEFStat4GEP, IndemnitePP, &TypeInfo_Boolean));
MK_DECLARER_ARTICLE(TypeMEFStat4GEP);

class TXiMEFStat4GEP_Base : public TXiClientServeur<TypeMEFStat4GEP> {
  MK_CLASSE(TXiMEFStat4GEP_Base);

 public:
  TXiMEFStat4GEP_Base();

  TIndexComparaison<TypeMEFStat4GEP>* FIndexCode;  // unique
};

class TXiMEFStat4GEP : public TXiMEFStat4GEP_Base {
  MK_CLASSE(TXiMEFStat4GEP);

 public:
  TXiMEFStat4GEP();

  // The row whose Code is exactly ACode (case and accents count); False and
  // 0 when none.
  bool TryNumeroDeCode(const Chaine& ACode, uint32_t& ANumero);
};
