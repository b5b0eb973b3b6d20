#pragma once
// The disciplines of the administrative import file (GEP), with the file's
// own code (unique) and label, beside the school's own subjects. No
// restriction, no built-in row. Main thread only.
#include <cstdint>

#include "tables/common/ModeleTableTrv.h"

struct TypeDisciplineGEP {
  uint32_t Ident;
  // The discipline's code in the file.
  Chaine Nom;
  Chaine Libelle;
};
MK_TYPEINFO_RECORD(TypeDisciplineGEP, MK_CHAMP(TypeDisciplineGEP, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeDisciplineGEP, Nom, &TypeInfo_String),
                   MK_CHAMP(TypeDisciplineGEP, Libelle, &TypeInfo_String));
MK_DECLARER_ARTICLE(TypeDisciplineGEP);

class TXiDisciplineGEP_Base : public TXiClientServeur<TypeDisciplineGEP> {
  MK_CLASSE(TXiDisciplineGEP_Base);

 public:
  TXiDisciplineGEP_Base();

  TIndexComparaison<TypeDisciplineGEP>* FIndexNom;  // unique
};

class TXiDisciplineGEP : public TXiDisciplineGEP_Base {
  MK_CLASSE(TXiDisciplineGEP);

 public:
  TXiDisciplineGEP();
};
