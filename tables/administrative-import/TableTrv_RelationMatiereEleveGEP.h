#pragma once
// The imported subjects (options) of each imported pupil, by rank, with
// their election modality. Main thread only.
#include <cstdint>

#include "foundation/TypeListe.h"
#include "tables/common/ModeleTableTrv.h"
#include "tables/types/Type_ModaliteDElection.h"

class TXiEleveGEP;
class TXiMatiereGEP;

struct TypeRelationMatiereEleveGEP {
  uint32_t Ident;
  uint32_t Rang;
  uint32_t NumeroEleveGEP;    // TXiEleveGEP, never 0
  uint32_t NumeroMatiereGEP;  // TXiMatiereGEP, never 0
  TypeModaliteDElection ModaliteDElection;
};
MK_TYPEINFO_RECORD(TypeRelationMatiereEleveGEP, MK_CHAMP(TypeRelationMatiereEleveGEP, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeRelationMatiereEleveGEP, Rang, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeRelationMatiereEleveGEP, NumeroEleveGEP, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeRelationMatiereEleveGEP, NumeroMatiereGEP, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeRelationMatiereEleveGEP, ModaliteDElection, &TypeInfo_TypeModaliteDElection));
MK_DECLARER_ARTICLE(TypeRelationMatiereEleveGEP);

class TXiRelationMatiereEleveGEP_Base : public TXiClientServeur<TypeRelationMatiereEleveGEP> {
  MK_CLASSE(TXiRelationMatiereEleveGEP_Base);

 public:
  TXiRelationMatiereEleveGEP_Base(TXiEleveGEP* AElevesGEP, TXiMatiereGEP* AMatieresGEP);

  // Both not null.
  void DeclarerReferences() override;

  TXiEleveGEP* FElevesGEP;
  TXiMatiereGEP* FMatieresGEP;
  TIndexComparaison<TypeRelationMatiereEleveGEP>* FIndexEleveRangMatiere;  // unique
  TIndexComparaison<TypeRelationMatiereEleveGEP>* FIndexMatiere;
};

class TXiRelationMatiereEleveGEP : public TXiRelationMatiereEleveGEP_Base {
  MK_CLASSE(TXiRelationMatiereEleveGEP);

 public:
  TXiRelationMatiereEleveGEP(TXiEleveGEP* AElevesGEP, TXiMatiereGEP* AMatieresGEP);

  // By rank, then subject.
  TypeListeCardinal NumerosRelationsDEleveGEP(uint32_t ANumeroEleveGEP);
  TypeListeCardinal NumerosRelationsDeMatiereGEP(uint32_t ANumeroMatiereGEP);
};
