#pragma once
// A pupil's bonus on a service in a period: one row per pupil and
// service-period link. Main thread only.
#include <cstdint>

#include "foundation/TypeListe.h"
#include "tables/common/ModeleTableTrv.h"
#include "tables/types/Type_Note.h"

class TXiEleve;
class TXiRelationPeriodeNotationService;

struct TypeRelationEleveService {
  uint32_t Ident;
  uint32_t NumeroEleve;
  uint32_t NumeroRelationPeriodeNotationService;
  TypeNote Bonus;
};
MK_TYPEINFO_RECORD(TypeRelationEleveService, MK_CHAMP(TypeRelationEleveService, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeRelationEleveService, NumeroEleve, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeRelationEleveService, NumeroRelationPeriodeNotationService, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeRelationEleveService, Bonus, &TypeInfo_Word));
MK_DECLARER_ARTICLE(TypeRelationEleveService);

class TXiRelationEleveService_Base : public TXiClientServeur<TypeRelationEleveService> {
  MK_CLASSE(TXiRelationEleveService_Base);

 public:
  TXiRelationEleveService_Base(TXiEleve* AEleves, TXiRelationPeriodeNotationService* ARelationsPeriodeService);

  void DeclarerReferences() override;

  TXiEleve* FEleves;
  TXiRelationPeriodeNotationService* FRelationsPeriodeService;
  TIndexComparaison<TypeRelationEleveService>* FIndexEleveRelation;  // unique
  TIndexComparaison<TypeRelationEleveService>* FIndexRelationEleve;  // non-unique
};

class TXiRelationEleveService : public TXiRelationEleveService_Base {
  MK_CLASSE(TXiRelationEleveService);

 public:
  TXiRelationEleveService(TXiEleve* AEleves, TXiRelationPeriodeNotationService* ARelationsPeriodeService);

  TypeListeCardinal NumerosRelationsDEleve(uint32_t ANumeroEleve);
  TypeListeCardinal NumerosRelationsDeRelationPeriodeNotationService(uint32_t ANumeroRelation);
};
