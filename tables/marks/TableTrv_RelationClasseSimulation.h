#pragma once
// The classes taking part in a simulation: one row per class and
// simulation. Main thread only.
#include <cstdint>

#include "foundation/TypeListe.h"
#include "tables/common/ModeleTableTrv.h"

class TXiClasse;
class TXiSimulation;

struct TypeRelationClasseSimulation {
  uint32_t Ident;
  uint32_t NumeroSimulation;
  uint32_t NumeroClasse;
};
MK_TYPEINFO_RECORD(TypeRelationClasseSimulation, MK_CHAMP(TypeRelationClasseSimulation, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeRelationClasseSimulation, NumeroSimulation, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeRelationClasseSimulation, NumeroClasse, &TypeInfo_Cardinal));
MK_DECLARER_ARTICLE(TypeRelationClasseSimulation);

class TXiRelationClasseSimulation_Base : public TXiClientServeur<TypeRelationClasseSimulation> {
  MK_CLASSE(TXiRelationClasseSimulation_Base);

 public:
  TXiRelationClasseSimulation_Base(TXiClasse* AClasses, TXiSimulation* ASimulations);

  void DeclarerReferences() override;

  TXiClasse* FClasses;
  TXiSimulation* FSimulations;
  TIndexComparaison<TypeRelationClasseSimulation>* FIndexClasseSimulation;  // unique
  TIndexComparaison<TypeRelationClasseSimulation>* FIndexSimulationClasse;  // non-unique
};

class TXiRelationClasseSimulation : public TXiRelationClasseSimulation_Base {
  MK_CLASSE(TXiRelationClasseSimulation);

 public:
  TXiRelationClasseSimulation(TXiClasse* AClasses, TXiSimulation* ASimulations);

  // Ordered by simulation.
  TypeListeCardinal NumerosRelationsDeClasse(uint32_t AClasse);
  // Ordered by class.
  TypeListeCardinal NumerosRelationsDeSimulation(uint32_t ASimulation);
};
