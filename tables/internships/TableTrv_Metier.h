#pragma once
// The trades (occupations) that host companies practise. A name exists once
// (compared without regard to case). Main thread only.
#include <cstdint>

#include "tables/common/ModeleTableTrv.h"

struct TypeMetier {
  uint32_t Ident;
  Chaine Libelle;
};
MK_TYPEINFO_RECORD(TypeMetier, MK_CHAMP(TypeMetier, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeMetier, Libelle, &TypeInfo_String));
MK_DECLARER_ARTICLE(TypeMetier);

class TXiMetier_Base : public TXiClientServeur<TypeMetier> {
  MK_CLASSE(TXiMetier_Base);

 public:
  TXiMetier_Base();

  TIndexComparaison<TypeMetier>* FIndexLibelle;  // 1, unique
};

class TXiMetier : public TXiMetier_Base {
  MK_CLASSE(TXiMetier);

 public:
  TXiMetier();
};
