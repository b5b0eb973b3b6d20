#pragma once
// The pillars that a class works on, at which level: one row per class,
// pillar and level. Main thread only.
#include <cstdint>

#include "foundation/TypeListe.h"
#include "tables/common/ModeleTableTrv.h"

class TXiClasse;
class TXiPalier;
class TXiPilierDeCompetence;

struct TypeRelationClassePilierDeCompetence {
  uint32_t Ident;
  uint32_t NumeroClasse;
  uint32_t NumeroPilierDeCompetence;
  uint32_t NumeroPalier;
};
MK_TYPEINFO_RECORD(TypeRelationClassePilierDeCompetence,
                   MK_CHAMP(TypeRelationClassePilierDeCompetence, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeRelationClassePilierDeCompetence, NumeroClasse, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeRelationClassePilierDeCompetence, NumeroPilierDeCompetence, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeRelationClassePilierDeCompetence, NumeroPalier, &TypeInfo_Cardinal));
MK_DECLARER_ARTICLE(TypeRelationClassePilierDeCompetence);

class TXiRelationClassePilierDeCompetence_Base : public TXiClientServeur<TypeRelationClassePilierDeCompetence> {
  MK_CLASSE(TXiRelationClassePilierDeCompetence_Base);

 public:
  TXiRelationClassePilierDeCompetence_Base(TXiClasse* AClasses, TXiPalier* APaliers, TXiPilierDeCompetence* APiliers);

  void DeclarerReferences() override;

  // The link of that key, 0 when none.
  uint32_t NumeroRelation(uint32_t ANumeroClasse, uint32_t ANumeroPilier, uint32_t ANumeroPalier);
  // The links of a pillar, by level then class.
  TypeListeCardinal NumerosRelationsDePilier(uint32_t ANumeroPilier);
  // The links of a pillar at a level, by class.
  TypeListeCardinal NumerosRelationsDePilierEtPalier(uint32_t ANumeroPilier, uint32_t ANumeroPalier);
  // Each class linked with the pillar once, in the order of
  // NumerosRelationsDePilier.
  TypeListeCardinal NumerosClassesDePilier(uint32_t ANumeroPilier);

  TXiClasse* FClasses;
  TXiPalier* FPaliers;
  TXiPilierDeCompetence* FPiliers;
  TIndexComparaison<TypeRelationClassePilierDeCompetence>* FIndexClassePilierPalier;  // unique
  TIndexComparaison<TypeRelationClassePilierDeCompetence>* FIndexPilierPalierClasse;
  TIndexComparaison<TypeRelationClassePilierDeCompetence>* FIndexPalier;
};

class TXiRelationClassePilierDeCompetence : public TXiRelationClassePilierDeCompetence_Base {
  MK_CLASSE(TXiRelationClassePilierDeCompetence);

 public:
  TXiRelationClassePilierDeCompetence(TXiClasse* AClasses, TXiPalier* APaliers, TXiPilierDeCompetence* APiliers);

  // The class's links, by pillar then level.
  TypeListeCardinal NumerosRelationsDeClasse(uint32_t ANumeroClasse);
  // The class's links with the pillar, by level.
  TypeListeCardinal NumerosRelationsDeClasseEtPilier(uint32_t ANumeroClasse, uint32_t ANumeroPilier);
  // The class's links at the level, in the order of NumerosRelationsDeClasse.
  TypeListeCardinal NumerosRelationsDeClasseEtPalier(uint32_t ANumeroClasse, uint32_t ANumeroPalier);
  // NumerosRelationsDeClasseEtPilier with the pillar "LVE-A2".
  TypeListeCardinal NumerosRelationsLVEDeClasse(uint32_t ANumeroClasse);
  TypeListeCardinal NumerosRelationsDePalier(uint32_t ANumeroPalier);
  // Each pillar of the class's links once, ascending.
  TypeListeCardinal NumerosPiliersDeClasse(uint32_t ANumeroClasse);
  // The level of each link of the class with the pillar, ascending.
  TypeListeCardinal NumerosPaliersDeClasseEtPilier(uint32_t ANumeroClasse, uint32_t ANumeroPilier);
  bool ClasseAvecRelation(uint32_t ANumeroClasse);
  bool ClasseAvecPilier(uint32_t ANumeroClasse, uint32_t ANumeroPilier);
  bool ClasseAvecPalier(uint32_t ANumeroClasse, uint32_t ANumeroPalier);
};
