#pragma once
// The parent-child links between forecast services: one row per link, a
// service having at most one parent. The table also answers what the
// forecast asks about a parent and its children: the children (or every
// descendant), the sum of one kind of duration over them, the first child
// with hours of a kind, and whether a child was made by hand. No
// restriction, no built-in row. Main thread only.
#include <cstdint>

#include "foundation/Duree.h"
#include "foundation/TypeEnsemble.h"
#include "tables/common/ModeleTableTrv.h"
#include "tables/forecast/Type_GenreDureePrev.h"

class TXiServicePrevisionnel;

struct TypeRelationServicesPrevisionnels {
  uint32_t Ident;
  uint32_t NumeroServicePere;  // TXiServicePrevisionnel
  uint32_t NumeroServiceFils;  // TXiServicePrevisionnel
};
MK_TYPEINFO_RECORD(TypeRelationServicesPrevisionnels,
                   MK_CHAMP(TypeRelationServicesPrevisionnels, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeRelationServicesPrevisionnels, NumeroServicePere, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeRelationServicesPrevisionnels, NumeroServiceFils, &TypeInfo_Cardinal));
MK_DECLARER_ARTICLE(TypeRelationServicesPrevisionnels);

class TXiRelationServicesPrevisionnels_Base : public TXiClientServeur<TypeRelationServicesPrevisionnels> {
  MK_CLASSE(TXiRelationServicesPrevisionnels_Base);

 public:
  explicit TXiRelationServicesPrevisionnels_Base(TXiServicePrevisionnel* AServices);

  void DeclarerReferences() override;

  // The link whose child is the service, 0 when none.
  uint32_t NumeroRelationDeServiceFils(uint32_t ANumeroService);
  // The service's parent, 0 when it has none.
  uint32_t NumeroServicePere(uint32_t ANumeroService);
  // The children of the service, or with ADescendants every descendant,
  // each once. Should the links loop, a service already reached is not
  // followed again.
  void NumerosServicesFils(uint32_t ANumeroService, bool ADescendants, TypeEnsembleCardinal& AEnsemble);
  // The sum of the durations of kind AGenreDuree over the children that are
  // not parents themselves; zero when the service does not exist, is not a
  // parent or is a grouping.
  void DureeDesFils(uint32_t ANumeroService, TypeGenreDureePrev AGenreDuree, TypeDuree& ADuree);
  // True with the first child (ascending) not made by hand whose duration of
  // kind AGenreDuree is greater than zero; False with 0 when there is none,
  // or when the service does not exist, is not a parent or is a grouping.
  bool PremierFilsAvecDuree(uint32_t ANumeroService, TypeGenreDureePrev AGenreDuree, uint32_t& ANumeroFils);
  // The service exists, is a parent, not a grouping, and none of its
  // children was made by hand.
  bool EstPereSansFilsManuel(uint32_t ANumeroService);

  TXiServicePrevisionnel* FServices;
  TIndexComparaison<TypeRelationServicesPrevisionnels>* FIndexPereFils;  // non-unique
  TIndexComparaison<TypeRelationServicesPrevisionnels>* FIndexFils;      // unique
};

class TXiRelationServicesPrevisionnels : public TXiRelationServicesPrevisionnels_Base {
  MK_CLASSE(TXiRelationServicesPrevisionnels);

 public:
  explicit TXiRelationServicesPrevisionnels(TXiServicePrevisionnel* AServices);
};
