#pragma once
// The departments of the country: a code (kept in its formatted form, see
// FormaterCode) and a name. Towns and addresses point to them. The table
// restricts no change and has no built-in row. Main thread only.
#include <cstdint>

#include "tables/common/ModeleTableTrv.h"

struct TypeDepartement {
  uint32_t Ident;
  // Always in the form FormaterCode gives.
  Chaine Code;
  Chaine Libelle;
};
MK_TYPEINFO_RECORD(TypeDepartement, MK_CHAMP(TypeDepartement, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeDepartement, Code, &TypeInfo_String),
                   MK_CHAMP(TypeDepartement, Libelle, &TypeInfo_String));
MK_DECLARER_ARTICLE(TypeDepartement);

class TXiDepartement_Base : public TXiClientServeur<TypeDepartement> {
  MK_CLASSE(TXiDepartement_Base);

 public:
  TXiDepartement_Base();
};

class TXiDepartement : public TXiDepartement_Base {
  MK_CLASSE(TXiDepartement);

 public:
  TXiDepartement();

  // The code trimmed (characters below 33 at both ends) and upper-cased
  // (French rules); a code that reads as a 32-bit integer gets leading "0"
  // up to three characters: "1" -> "001", " 75 " -> "075", "2a" -> "2A",
  // "971" stays. The empty code stays empty.
  static Chaine FormaterCode(const Chaine& ACode);
  // The department whose code is FormaterCode(ACode), 0 when none.
  uint32_t NumeroDepartementDeCode(const Chaine& ACode);
  // The same search with the code exactly as given.
  uint32_t NumeroDepartementDeCodeFormate(const Chaine& ACode);

  TIndexComparaison<TypeDepartement>* FIndexCode;  // unique
};
