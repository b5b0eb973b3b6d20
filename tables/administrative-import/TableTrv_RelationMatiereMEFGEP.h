#pragma once
// The subjects of the administrative import's MEF (GEP), with the service,
// minimum, maximum and split-group durations of the subject in the MEF and
// its election modality: one row per (subject, MEF, election modality). No
// restriction, no built-in row. Main thread only.
#include <cstdint>

#include "tables/common/ModeleTableTrv.h"
#include "tables/types/Type_ModaliteDElection.h"

class TXiMatiereGEP;
class TXiMEFGEP;

struct TypeRelationMatiereMEFGEP {
  uint32_t Ident;
  uint32_t NumeroMatiereGEP;  // never 0
  uint32_t NumeroMEFGEP;      // never 0
  uint32_t DureeService;
  uint32_t DureeMinimum;
  uint32_t DureeMaximum;
  // Taught in split groups.
  uint32_t DureeDedoublee;
  TypeModaliteDElection ModaliteDElection;
};
MK_TYPEINFO_RECORD(TypeRelationMatiereMEFGEP, MK_CHAMP(TypeRelationMatiereMEFGEP, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeRelationMatiereMEFGEP, NumeroMatiereGEP, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeRelationMatiereMEFGEP, NumeroMEFGEP, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeRelationMatiereMEFGEP, DureeService, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeRelationMatiereMEFGEP, DureeMinimum, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeRelationMatiereMEFGEP, DureeMaximum, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeRelationMatiereMEFGEP, DureeDedoublee, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeRelationMatiereMEFGEP, ModaliteDElection, &TypeInfo_TypeModaliteDElection));
MK_DECLARER_ARTICLE(TypeRelationMatiereMEFGEP);

class TXiRelationMatiereMEFGEP_Base : public TXiClientServeur<TypeRelationMatiereMEFGEP> {
  MK_CLASSE(TXiRelationMatiereMEFGEP_Base);

 public:
  TXiRelationMatiereMEFGEP_Base(TXiMatiereGEP* AMatieres, TXiMEFGEP* AMEF);

  void DeclarerReferences() override;

  TXiMatiereGEP* FMatieres;
  TXiMEFGEP* FMEF;
  // Matiere, MEF, ModaliteDElection: unique.
  TIndexComparaison<TypeRelationMatiereMEFGEP>* FIndexMatiereMEFModalite;
  TIndexComparaison<TypeRelationMatiereMEFGEP>* FIndexMEF;  // non-unique
};

class TXiRelationMatiereMEFGEP : public TXiRelationMatiereMEFGEP_Base {
  MK_CLASSE(TXiRelationMatiereMEFGEP);

 public:
  TXiRelationMatiereMEFGEP(TXiMatiereGEP* AMatieres, TXiMEFGEP* AMEF);

  // The rows of a subject, in (MEF, election modality) order.
  TypeListeCardinal NumerosRelationsDeMatiereGEP(uint32_t ANumeroMatiereGEP);
  // The rows of a MEF, by article number.
  TypeListeCardinal NumerosRelationsDeMEFGEP(uint32_t ANumeroMEFGEP);
};
