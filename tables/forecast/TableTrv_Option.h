#pragma once
// The option combinations of the orientation offer: up to three option
// names taken together. A triple exists once (names compared without regard
// to case); the same names in another order make another combination.
// Main thread only.
#include <cstdint>

#include "tables/common/ModeleTableTrv.h"

struct TypeOption {
  uint32_t Ident;
  Chaine Option1;
  Chaine Option2;
  Chaine Option3;
};
MK_TYPEINFO_RECORD(TypeOption, MK_CHAMP(TypeOption, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeOption, Option1, &TypeInfo_String), MK_CHAMP(TypeOption, Option2, &TypeInfo_String),
                   MK_CHAMP(TypeOption, Option3, &TypeInfo_String));
MK_DECLARER_ARTICLE(TypeOption);

class TXiOption_Base : public TXiClientServeur<TypeOption> {
  MK_CLASSE(TXiOption_Base);

 public:
  TXiOption_Base();

  // The combination of those three names, 0 when none.
  uint32_t NumeroDOptions(const Chaine& AOption1, const Chaine& AOption2, const Chaine& AOption3);

  TIndexComparaison<TypeOption>* FIndexOptions;  // 1, unique
};

class TXiOption : public TXiOption_Base {
  MK_CLASSE(TXiOption);

 public:
  TXiOption();
};
