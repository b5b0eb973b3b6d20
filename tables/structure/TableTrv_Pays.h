#pragma once
// The countries, with their code and the nationality adjective. Names and
// nationality adjectives are unique (the empty adjective counts as one);
// codes may repeat. The table restricts no change and has no built-in row.
// Main thread only.
#include <cstdint>

#include "tables/common/ModeleTableTrv.h"

struct TypePays {
  uint32_t Ident;
  Chaine Code;
  Chaine Nom;
  Chaine Nationalite;
};
MK_TYPEINFO_RECORD(TypePays, MK_CHAMP(TypePays, Ident, &TypeInfo_Cardinal), MK_CHAMP(TypePays, Code, &TypeInfo_String),
                   MK_CHAMP(TypePays, Nom, &TypeInfo_String), MK_CHAMP(TypePays, Nationalite, &TypeInfo_String));
MK_DECLARER_ARTICLE(TypePays);

class TXiPays_Base : public TXiClientServeur<TypePays> {
  MK_CLASSE(TXiPays_Base);

 public:
  TXiPays_Base();
};

class TXiPays : public TXiPays_Base {
  MK_CLASSE(TXiPays);

 public:
  TXiPays();

  TIndexComparaison<TypePays>* FIndexNom;          // unique
  TIndexComparaison<TypePays>* FIndexCode;         // non-unique
  TIndexComparaison<TypePays>* FIndexNationalite;  // unique
};
