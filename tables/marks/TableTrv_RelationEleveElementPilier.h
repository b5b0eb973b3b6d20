#pragma once
// A pupil's acquisition level on one element of a competence pillar, under
// one of the pupil's pillar validations: the same element may be recorded
// once per validation (once per language service of the language pillar).
// Main thread only.
#include <cstdint>

#include "foundation/TypeListe.h"
#include "platform/DateHeure.h"
#include "tables/common/ModeleTableTrv.h"

class TXiElementPilierDeCompetence;
class TXiEleve;
class TXiNiveauDAcquisition;
class TXiRelationElevePilierDeCompetence;

struct TypeRelationEleveElementPilier {
  uint32_t Ident;
  uint32_t NumeroEleve;
  uint32_t NumeroElementPilier;
  uint32_t NumeroRelationElevePilier;
  uint32_t NumeroNiveauDAcquisition;  // 0 when not given
  TDateTime Date;
  Chaine Observation;
};
MK_TYPEINFO_RECORD(TypeRelationEleveElementPilier, MK_CHAMP(TypeRelationEleveElementPilier, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeRelationEleveElementPilier, NumeroEleve, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeRelationEleveElementPilier, NumeroElementPilier, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeRelationEleveElementPilier, NumeroRelationElevePilier, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeRelationEleveElementPilier, NumeroNiveauDAcquisition, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeRelationEleveElementPilier, Date, &TypeInfo_TDateTime),
                   MK_CHAMP(TypeRelationEleveElementPilier, Observation, &TypeInfo_String));
MK_DECLARER_ARTICLE(TypeRelationEleveElementPilier);

class TXiRelationEleveElementPilier_Base : public TXiClientServeur<TypeRelationEleveElementPilier> {
  MK_CLASSE(TXiRelationEleveElementPilier_Base);

 public:
  TXiRelationEleveElementPilier_Base(TXiElementPilierDeCompetence* AElements, TXiEleve* AEleves,
                                     TXiNiveauDAcquisition* ANiveauxDAcquisition,
                                     TXiRelationElevePilierDeCompetence* ARelationsElevesPiliers);

  // Pupil, element and validation not null; acquisition level 0 allowed.
  void DeclarerReferences() override;

  TXiElementPilierDeCompetence* FElements;
  TXiEleve* FEleves;
  TXiNiveauDAcquisition* FNiveauxDAcquisition;
  TXiRelationElevePilierDeCompetence* FRelationsElevesPiliers;
  TIndexComparaison<TypeRelationEleveElementPilier>* FIndexEleveElementRelation;  // unique
  TIndexComparaison<TypeRelationEleveElementPilier>* FIndexRelationElementEleve;
  TIndexComparaison<TypeRelationEleveElementPilier>* FIndexElement;
  TIndexComparaison<TypeRelationEleveElementPilier>* FIndexNiveauDAcquisition;
};

class TXiRelationEleveElementPilier : public TXiRelationEleveElementPilier_Base {
  MK_CLASSE(TXiRelationEleveElementPilier);

 public:
  TXiRelationEleveElementPilier(TXiElementPilierDeCompetence* AElements, TXiEleve* AEleves,
                                TXiNiveauDAcquisition* ANiveauxDAcquisition,
                                TXiRelationElevePilierDeCompetence* ARelationsElevesPiliers);

  // The result of that pupil, element and validation, 0 when none.
  uint32_t NumeroRelation(uint32_t ANumeroEleve, uint32_t ANumeroElement, uint32_t ANumeroRelationElevePilier);
  // By element, then validation.
  TypeListeCardinal NumerosRelationsDEleve(uint32_t ANumeroEleve);
  TypeListeCardinal NumerosRelationsDElement(uint32_t ANumeroElement);
  // By element, then pupil.
  TypeListeCardinal NumerosRelationsDeRelationPilier(uint32_t ANumeroRelationElevePilier);
  TypeListeCardinal NumerosRelationsDeNiveauDAcquisition(uint32_t ANumeroNiveauDAcquisition);
};
