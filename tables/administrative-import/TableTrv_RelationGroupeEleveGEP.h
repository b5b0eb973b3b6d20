#pragma once
// The imported pupils of each imported group of the administrative import.
// Main thread only.
#include <cstdint>

#include "foundation/TypeListe.h"
#include "tables/common/ModeleTableTrv.h"

class TXiEleveGEP;
class TXiGroupeGEP;

struct TypeRelationGroupeEleveGEP {
  uint32_t Ident;
  uint32_t NumeroEleveGEP;   // TXiEleveGEP, never 0
  uint32_t NumeroGroupeGEP;  // TXiGroupeGEP, never 0
};
MK_TYPEINFO_RECORD(TypeRelationGroupeEleveGEP, MK_CHAMP(TypeRelationGroupeEleveGEP, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeRelationGroupeEleveGEP, NumeroEleveGEP, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeRelationGroupeEleveGEP, NumeroGroupeGEP, &TypeInfo_Cardinal));
MK_DECLARER_ARTICLE(TypeRelationGroupeEleveGEP);

class TXiRelationGroupeEleveGEP_Base : public TXiClientServeur<TypeRelationGroupeEleveGEP> {
  MK_CLASSE(TXiRelationGroupeEleveGEP_Base);

 public:
  TXiRelationGroupeEleveGEP_Base(TXiEleveGEP* AElevesGEP, TXiGroupeGEP* AGroupesGEP);

  // Both not null.
  void DeclarerReferences() override;

  TXiEleveGEP* FElevesGEP;
  TXiGroupeGEP* FGroupesGEP;
  TIndexComparaison<TypeRelationGroupeEleveGEP>* FIndexEleveGroupe;  // unique
  TIndexComparaison<TypeRelationGroupeEleveGEP>* FIndexGroupeEleve;
};

class TXiRelationGroupeEleveGEP : public TXiRelationGroupeEleveGEP_Base {
  MK_CLASSE(TXiRelationGroupeEleveGEP);

 public:
  TXiRelationGroupeEleveGEP(TXiEleveGEP* AElevesGEP, TXiGroupeGEP* AGroupesGEP);

  // By group.
  TypeListeCardinal NumerosRelationsDEleveGEP(uint32_t ANumeroEleveGEP);
  // By pupil.
  TypeListeCardinal NumerosRelationsDeGroupeGEP(uint32_t ANumeroGroupeGEP);
};
