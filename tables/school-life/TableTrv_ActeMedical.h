#pragma once
// The medical acts the infirmary performs: a list of unique labels. No
// built-in row, no refusal. Main thread only.
#include <cstdint>

#include "tables/common/ModeleTableTrv.h"

struct TypeActeMedical {
  uint32_t Ident;
  Chaine Libelle;
};
MK_TYPEINFO_RECORD(TypeActeMedical, MK_CHAMP(TypeActeMedical, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeActeMedical, Libelle, &TypeInfo_String));
MK_DECLARER_ARTICLE(TypeActeMedical);

class TXiActeMedical_Base : public TXiClientServeur<TypeActeMedical> {
  MK_CLASSE(TXiActeMedical_Base);

 public:
  TXiActeMedical_Base();

  TIndexComparaison<TypeActeMedical>* FIndexLibelle;  // 1, unique
};

class TXiActeMedical : public TXiActeMedical_Base {
  MK_CLASSE(TXiActeMedical);

 public:
  TXiActeMedical();
};
