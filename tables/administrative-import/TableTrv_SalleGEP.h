#pragma once
// The rooms of the administrative import (GEP), as the import gave them: a
// name, unique, and whether the import has processed the row. The school's
// rooms point to them. No reference, no restriction, no built-in row.
// Main thread only.
#include <cstdint>

#include "tables/common/ModeleTableTrv.h"

struct TypeSalleGEP {
  uint32_t Ident;
  Chaine Nom;
  // The import has processed the row.
  Boolean Traite;
};
MK_TYPEINFO_RECORD(TypeSalleGEP, MK_CHAMP(TypeSalleGEP, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeSalleGEP, Nom, &TypeInfo_String), MK_CHAMP(TypeSalleGEP, Traite, &TypeInfo_Boolean));
MK_DECLARER_ARTICLE(TypeSalleGEP);

class TXiSalleGEP_Base : public TXiClientServeur<TypeSalleGEP> {
  MK_CLASSE(TXiSalleGEP_Base);

 public:
  TXiSalleGEP_Base();

  TIndexComparaison<TypeSalleGEP>* FIndexNom;  // unique
};

class TXiSalleGEP : public TXiSalleGEP_Base {
  MK_CLASSE(TXiSalleGEP);

 public:
  TXiSalleGEP();

  // The room of that name, 0 when none.
  uint32_t NumeroSalleGEPDeNom(const Chaine& ANom);
};
