#pragma once
// The coefficient set that applies to a pupil in a grading period: at most
// one per pupil and period. Main thread only.
#include <cstdint>

#include "foundation/TypeListe.h"
#include "tables/common/ModeleTableTrv.h"

class TXiEleve;
class TXiJeuCoefficient;
class TXiPeriodeNotation;

struct TypeRelationEleveJeuCoefficient {
  uint32_t Ident;
  uint32_t NumeroEleve;
  uint32_t NumeroJeuCoefficient;
  uint32_t NumeroPeriodeNotation;
};
MK_TYPEINFO_RECORD(TypeRelationEleveJeuCoefficient,
                   MK_CHAMP(TypeRelationEleveJeuCoefficient, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeRelationEleveJeuCoefficient, NumeroEleve, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeRelationEleveJeuCoefficient, NumeroJeuCoefficient, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeRelationEleveJeuCoefficient, NumeroPeriodeNotation, &TypeInfo_Cardinal));
MK_DECLARER_ARTICLE(TypeRelationEleveJeuCoefficient);

class TXiRelationEleveJeuCoefficient_Base : public TXiClientServeur<TypeRelationEleveJeuCoefficient> {
  MK_CLASSE(TXiRelationEleveJeuCoefficient_Base);

 public:
  TXiRelationEleveJeuCoefficient_Base(TXiEleve* AEleves, TXiJeuCoefficient* AJeuxCoefficient,
                                      TXiPeriodeNotation* APeriodesNotation);

  void DeclarerReferences() override;

  TXiEleve* FEleves;
  TXiJeuCoefficient* FJeuxCoefficient;
  TXiPeriodeNotation* FPeriodesNotation;
  TIndexComparaison<TypeRelationEleveJeuCoefficient>* FIndexElevePeriode;  // unique
  TIndexComparaison<TypeRelationEleveJeuCoefficient>* FIndexPeriodeEleve;  // non-unique
  TIndexComparaison<TypeRelationEleveJeuCoefficient>* FIndexJeuEleve;      // non-unique
};

class TXiRelationEleveJeuCoefficient : public TXiRelationEleveJeuCoefficient_Base {
  MK_CLASSE(TXiRelationEleveJeuCoefficient);

 public:
  TXiRelationEleveJeuCoefficient(TXiEleve* AEleves, TXiJeuCoefficient* AJeuxCoefficient,
                                 TXiPeriodeNotation* APeriodesNotation);

  // The pupil's link for the period; 0 when none.
  uint32_t NumeroRelation(uint32_t AEleve, uint32_t APeriodeNotation);
  // Ordered by grading period.
  TypeListeCardinal NumerosRelationsDEleve(uint32_t AEleve);
  // Ordered by pupil.
  TypeListeCardinal NumerosRelationsDeJeuCoefficient(uint32_t AJeuCoefficient);
  TypeListeCardinal NumerosRelationsDePeriodeNotation(uint32_t APeriodeNotation);
};
