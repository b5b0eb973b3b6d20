#pragma once
// The orientations that pupils may be directed to after the year (the offer
// of the orientation procedure), each with its cycle of studies. A label
// exists once. Main thread only.
#include <cstdint>

#include "tables/common/ModeleTableTrv.h"

enum TypeCycle : uint8_t { CycleIndetermine, CycleCourt, CycleLong };
MK_TYPEINFO_ENUMERATION(TypeCycle, u"CycleIndetermine", u"CycleCourt", u"CycleLong");

struct TypeOrientation {
  uint32_t Ident;
  Chaine Libelle;
  TypeCycle Cycle;
};
MK_TYPEINFO_RECORD(TypeOrientation, MK_CHAMP(TypeOrientation, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeOrientation, Libelle, &TypeInfo_String),
                   MK_CHAMP(TypeOrientation, Cycle, &TypeInfo_TypeCycle));
MK_DECLARER_ARTICLE(TypeOrientation);

class TXiOrientation_Base : public TXiClientServeur<TypeOrientation> {
  MK_CLASSE(TXiOrientation_Base);

 public:
  TXiOrientation_Base();

  // The orientation of that label (compared without regard to case), 0 when none.
  uint32_t NumeroDeLibelle(const Chaine& ALibelle);

  TIndexComparaison<TypeOrientation>* FIndexLibelle;  // 1, unique
};

class TXiOrientation : public TXiOrientation_Base {
  MK_CLASSE(TXiOrientation);

 public:
  TXiOrientation();
};
