#pragma once
// The insurance companies that pupils may be insured with. Names are unique.
// The table restricts no change and has no built-in row. Main thread only.
#include <cstdint>

#include "tables/common/ModeleTableTrv.h"

struct TypeCompagnieAssurance {
  uint32_t Ident;
  Chaine Nom;
};
MK_TYPEINFO_RECORD(TypeCompagnieAssurance, MK_CHAMP(TypeCompagnieAssurance, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeCompagnieAssurance, Nom, &TypeInfo_String));
MK_DECLARER_ARTICLE(TypeCompagnieAssurance);

class TXiCompagnieAssurance_Base : public TXiClientServeur<TypeCompagnieAssurance> {
  MK_CLASSE(TXiCompagnieAssurance_Base);

 public:
  TXiCompagnieAssurance_Base();

  TIndexComparaison<TypeCompagnieAssurance>* FIndexNom;  // unique
};

class TXiCompagnieAssurance : public TXiCompagnieAssurance_Base {
  MK_CLASSE(TXiCompagnieAssurance);

 public:
  TXiCompagnieAssurance();
};
