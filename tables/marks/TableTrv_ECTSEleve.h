#pragma once
// The ECTS credits a pupil obtains for a service in a grading period (the
// link of the service with the period). Main thread only.
#include <cstdint>

#include "platform/TableauDynamique.h"
#include "tables/common/ModeleTableTrv.h"

class TXiEleve;
class TXiRelationPeriodeNotationService;

struct TypeECTSEleve {
  uint32_t Ident;
  uint32_t NumeroEleve;
  uint32_t NumeroRelationPeriodeNotationService;
  int32_t NbECTS;
};
MK_TYPEINFO_RECORD(TypeECTSEleve, MK_CHAMP(TypeECTSEleve, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeECTSEleve, NumeroEleve, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeECTSEleve, NumeroRelationPeriodeNotationService, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeECTSEleve, NbECTS, &TypeInfo_Integer));
MK_DECLARER_ARTICLE(TypeECTSEleve);

class TXiECTSEleve_Base : public TXiClientServeur<TypeECTSEleve> {
  MK_CLASSE(TXiECTSEleve_Base);

 public:
  TXiECTSEleve_Base(TXiEleve* AEleves, TXiRelationPeriodeNotationService* ARelationsPeriodeNotationService);

  // Both not null.
  void DeclarerReferences() override;

  // 0 when none.
  uint32_t NumeroECTSEleve(uint32_t ANumeroEleve, uint32_t ANumeroRelationPeriodeNotationService);
  void NumerosECTSDeRelationPeriodeNotationService(uint32_t ANumeroRelationPeriodeNotationService,
                                                   TCardinalDynArray& ANumeros);

  TXiEleve* FEleves;
  TXiRelationPeriodeNotationService* FRelationsPeriodeNotationService;
  TIndexComparaison<TypeECTSEleve>* FIndexEleveRelation;  // 1, unique
  TIndexComparaison<TypeECTSEleve>* FIndexRelation;
};

class TXiECTSEleve : public TXiECTSEleve_Base {
  MK_CLASSE(TXiECTSEleve);

 public:
  TXiECTSEleve(TXiEleve* AEleves, TXiRelationPeriodeNotationService* ARelationsPeriodeNotationService);
};
