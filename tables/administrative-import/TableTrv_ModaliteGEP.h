#pragma once
// The teaching modalities of the administrative import: a unique code,
// whether it is a co-teaching, and whether the import has processed it.
// The table restricts no change and has no built-in row. Main thread only.
#include <cstdint>

#include "tables/common/ModeleTableTrv.h"

struct TypeModaliteGEP {
  uint32_t Ident;
  Chaine Code;
  Boolean CoEns;
  Boolean Traite;
};
MK_TYPEINFO_RECORD(TypeModaliteGEP, MK_CHAMP(TypeModaliteGEP, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeModaliteGEP, Code, &TypeInfo_String),
                   MK_CHAMP(TypeModaliteGEP, CoEns, &TypeInfo_Boolean),
                   MK_CHAMP(TypeModaliteGEP, Traite, &TypeInfo_Boolean));
MK_DECLARER_ARTICLE(TypeModaliteGEP);

class TXiModaliteGEP_Base : public TXiClientServeur<TypeModaliteGEP> {
  MK_CLASSE(TXiModaliteGEP_Base);

 public:
  TXiModaliteGEP_Base();

  // The modality with exactly that code, 0 when none.
  uint32_t GetNumeroModaliteGEP(const Chaine& ACode);

  TIndexComparaison<TypeModaliteGEP>* FIndexCode;  // unique
};

class TXiModaliteGEP : public TXiModaliteGEP_Base {
  MK_CLASSE(TXiModaliteGEP);

 public:
  TXiModaliteGEP();
};
