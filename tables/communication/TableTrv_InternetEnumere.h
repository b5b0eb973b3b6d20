#pragma once
// The answer lists that the questions of news items offer: a unique name and
// whether several answers may be chosen. Main thread only.
#include <cstdint>

#include "platform/Boolean.h"
#include "tables/common/ModeleTableTrv.h"

struct TypeInternetEnumere {
  uint32_t Ident;
  Chaine Nom;
  Boolean ChoixMultiple;
};
MK_TYPEINFO_RECORD(TypeInternetEnumere, MK_CHAMP(TypeInternetEnumere, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeInternetEnumere, Nom, &TypeInfo_String),
                   MK_CHAMP(TypeInternetEnumere, ChoixMultiple, &TypeInfo_Boolean));
MK_DECLARER_ARTICLE(TypeInternetEnumere);

class TXiInternetEnumere_Base : public TXiClientServeur<TypeInternetEnumere> {
  MK_CLASSE(TXiInternetEnumere_Base);

 public:
  TXiInternetEnumere_Base();

  TIndexComparaison<TypeInternetEnumere>* FIndexNom;  // unique
};

class TXiInternetEnumere : public TXiInternetEnumere_Base {
  MK_CLASSE(TXiInternetEnumere);

 public:
  TXiInternetEnumere();
};
