#pragma once
// Which subject-MEF relations each forecast service implements: one row per
// (service, relation) pair. The table also answers whether a service matches
// a relation (same subject, weighting, discipline and durations) and which
// service of a forecast class should implement a relation. Finders give 0,
// False or an empty result for numbers that designate no row, except
// NumerosMEFDeService. No restriction, no built-in row. Main thread only.
#include <cstdint>

#include "foundation/TypeEnsemble.h"
#include "foundation/TypeListe.h"
#include "tables/common/ModeleTableTrv.h"

class TXiRelationMatiereMEF;
class TXiServicePrevisionnel;

struct TypeRelationServicePrevisionnelMatiereMEF {
  uint32_t Ident;
  uint32_t NumeroServicePrev;         // TXiServicePrevisionnel
  uint32_t NumeroRelationMatiereMEF;  // TXiRelationMatiereMEF
};
MK_TYPEINFO_RECORD(TypeRelationServicePrevisionnelMatiereMEF,
                   MK_CHAMP(TypeRelationServicePrevisionnelMatiereMEF, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeRelationServicePrevisionnelMatiereMEF, NumeroServicePrev, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeRelationServicePrevisionnelMatiereMEF, NumeroRelationMatiereMEF, &TypeInfo_Cardinal));
MK_DECLARER_ARTICLE(TypeRelationServicePrevisionnelMatiereMEF);

class TXiRelationServicePrevisionnelMatiereMEF_Base
    : public TXiClientServeur<TypeRelationServicePrevisionnelMatiereMEF> {
  MK_CLASSE(TXiRelationServicePrevisionnelMatiereMEF_Base);

 public:
  TXiRelationServicePrevisionnelMatiereMEF_Base(TXiRelationMatiereMEF* ARelationsMatiereMEF,
                                                TXiServicePrevisionnel* AServices);

  void DeclarerReferences() override;

  // The links of the service, by relation.
  TypeListeCardinal NumerosRelationsDeService(uint32_t ANumeroServicePrev);
  // The subject-MEF relations of the service, ascending.
  TypeListeCardinal NumerosRelationsMatiereMEFDeService(uint32_t ANumeroServicePrev);
  // The services that implement the relation, ascending.
  TypeListeCardinal NumerosServicesDeRelationMatiereMEF(uint32_t ANumeroRelationMatiereMEF);
  // The link, 0 when none.
  uint32_t NumeroRelation(uint32_t ANumeroServicePrev, uint32_t ANumeroRelationMatiereMEF);
  // The MEF of the service's subject-MEF relations. EExceptionArticleInexistant
  // when a link names a relation that does not exist.
  TypeEnsembleCardinal NumerosMEFDeService(uint32_t ANumeroServicePrev);
  // TXiServicePrevisionnel::EstServiceRacine.
  bool EstServiceRacine(uint32_t ANumeroServicePrev);
  // Both exist and the service's three durations equal the establishment's
  // durations of the relation (within the duration tolerance).
  bool EstDureesConformes(uint32_t ANumeroRelationMatiereMEF, uint32_t ANumeroServicePrev);
  // Both exist; the service is a father and not a grouping; same subject,
  // discipline and weighting; conforming durations.
  bool EstServiceConformeARelation(uint32_t ANumeroServicePrev, uint32_t ANumeroRelationMatiereMEF);
  // Both exist; the service is a root; same subject, modality, weighting and
  // discipline; conforming durations.
  bool EstServiceCorrespondantARelation(uint32_t ANumeroServicePrev, uint32_t ANumeroRelationMatiereMEF);
  // The services linked to the relation that conform to it, ascending.
  TypeListeCardinal NumerosServicesConformesDeRelation(uint32_t ANumeroRelationMatiereMEF);
  // Among the services of the forecast class that correspond to the
  // relation, ascending: the first already linked to the relation, else the
  // first whose MEF do not include the relation's MEF; 0 when none.
  uint32_t NumeroServiceCorrespondant(uint32_t ANumeroClassePrev, uint32_t ANumeroRelationMatiereMEF);

  TXiRelationMatiereMEF* FRelationsMatiereMEF;
  TXiServicePrevisionnel* FServices;
  // NumeroServicePrev, NumeroRelationMatiereMEF
  TIndexComparaison<TypeRelationServicePrevisionnelMatiereMEF>* FIndexServiceRelation;  // unique
  // NumeroRelationMatiereMEF, NumeroServicePrev
  TIndexComparaison<TypeRelationServicePrevisionnelMatiereMEF>* FIndexRelationService;  // non-unique
};

class TXiRelationServicePrevisionnelMatiereMEF : public TXiRelationServicePrevisionnelMatiereMEF_Base {
  MK_CLASSE(TXiRelationServicePrevisionnelMatiereMEF);

 public:
  TXiRelationServicePrevisionnelMatiereMEF(TXiRelationMatiereMEF* ARelationsMatiereMEF,
                                           TXiServicePrevisionnel* AServices);
};
