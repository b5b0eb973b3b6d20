#pragma once
// The super-subjects: the labelled groupings under which services are listed
// on report cards. Labels are unique. Main thread only.
#include <cstdint>

#include "tables/common/ModeleTableTrv.h"

struct TypeSurMatiere {
  uint32_t Ident;
  Chaine Libelle;
};
MK_TYPEINFO_RECORD(TypeSurMatiere, MK_CHAMP(TypeSurMatiere, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeSurMatiere, Libelle, &TypeInfo_String));
MK_DECLARER_ARTICLE(TypeSurMatiere);

class TXiSurMatiere_Base : public TXiClientServeur<TypeSurMatiere> {
  MK_CLASSE(TXiSurMatiere_Base);

 public:
  TXiSurMatiere_Base();

  TIndexComparaison<TypeSurMatiere>* FIndexLibelle;  // unique
};

class TXiSurMatiere : public TXiSurMatiere_Base {
  MK_CLASSE(TXiSurMatiere);

 public:
  TXiSurMatiere();
};
