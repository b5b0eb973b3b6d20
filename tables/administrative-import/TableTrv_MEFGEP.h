#pragma once
// Mirror of the administrative import: the training codes (MEF), each with
// its statistical code. The pair (Code, Code2) is unique. The table restricts
// no change and has no built-in row. Main thread only.
#include <cstdint>

#include "foundation/TypeListe.h"
#include "tables/common/ModeleTableTrv.h"

class TXiMEFStat4GEP;

struct TypeMEFGEP {
  uint32_t Ident;
  Chaine Matricule;
  Chaine Code;
  Chaine Code2;
  Chaine Libelle;
  Chaine LibelleLong;
  uint32_t Effectif;
  uint32_t NumeroMEFStat4;  // a row of TXiMEFStat4GEP, 0 for none
};
MK_TYPEINFO_RECORD(TypeMEFGEP, MK_CHAMP(TypeMEFGEP, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeMEFGEP, Matricule, &TypeInfo_String), MK_CHAMP(TypeMEFGEP, Code, &TypeInfo_String),
                   MK_CHAMP(TypeMEFGEP, Code2, &TypeInfo_String), MK_CHAMP(TypeMEFGEP, Libelle, &TypeInfo_String),
                   MK_CHAMP(TypeMEFGEP, LibelleLong, &TypeInfo_String),
                   MK_CHAMP(TypeMEFGEP, Effectif, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeMEFGEP, NumeroMEFStat4, &TypeInfo_Cardinal));
MK_DECLARER_ARTICLE(TypeMEFGEP);

class TXiMEFGEP_Base : public TXiClientServeur<TypeMEFGEP> {
  MK_CLASSE(TXiMEFGEP_Base);

 public:
  explicit TXiMEFGEP_Base(TXiMEFStat4GEP* AMEFStat4);

  // NumeroMEFStat4, null allowed.
  void DeclarerReferences() override;

  // The MEF rows attached to that statistical code, in index order.
  TypeListeCardinal GetMEFGEPDeMEFStat4(uint32_t ANumeroMEFStat4);

  TXiMEFStat4GEP* FMEFStat4;
  TIndexComparaison<TypeMEFGEP>* FIndexCode;            // ("Code", "Code2"), unique
  TIndexComparaison<TypeMEFGEP>* FIndexNumeroMEFStat4;  // non-unique
};

class TXiMEFGEP : public TXiMEFGEP_Base {
  MK_CLASSE(TXiMEFGEP);

 public:
  explicit TXiMEFGEP(TXiMEFStat4GEP* AMEFStat4);
};
