#pragma once
// The pupils' results on the evaluations: one row per evaluation link and
// pupil, with the acquisition level given. Main thread only.
#include <cstdint>

#include "foundation/TypeEnsemble.h"
#include "foundation/TypeListe.h"
#include "platform/DateHeure.h"
#include "tables/common/ModeleTableTrv.h"

class TXiEleve;
class TXiNiveauDAcquisition;
class TXiRelationEvaluationSousItem;

struct TypeRelationEvaluationEleve {
  uint32_t Ident;
  uint32_t NumeroRelationEvaluationSousItem;  // TXiRelationEvaluationSousItem
  uint32_t NumeroEleve;                       // TXiEleve
  uint32_t NumeroNiveauDAcquisition;          // TXiNiveauDAcquisition; 0 when none
  TDateTime DateEvaluation;
  Chaine Observation;
};
MK_TYPEINFO_RECORD(TypeRelationEvaluationEleve, MK_CHAMP(TypeRelationEvaluationEleve, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeRelationEvaluationEleve, NumeroRelationEvaluationSousItem, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeRelationEvaluationEleve, NumeroEleve, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeRelationEvaluationEleve, NumeroNiveauDAcquisition, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeRelationEvaluationEleve, DateEvaluation, &TypeInfo_TDateTime),
                   MK_CHAMP(TypeRelationEvaluationEleve, Observation, &TypeInfo_String));
MK_DECLARER_ARTICLE(TypeRelationEvaluationEleve);

class TXiRelationEvaluationEleve_Base : public TXiClientServeur<TypeRelationEvaluationEleve> {
  MK_CLASSE(TXiRelationEvaluationEleve_Base);

 public:
  TXiRelationEvaluationEleve_Base(TXiEleve* AEleves, TXiNiveauDAcquisition* ANiveaux,
                                  TXiRelationEvaluationSousItem* ARelations);

  // Pupil and link (0 not allowed), acquisition level (0 allowed).
  void DeclarerReferences() override;

  TXiEleve* FEleves;
  TXiNiveauDAcquisition* FNiveaux;
  TXiRelationEvaluationSousItem* FRelations;
  TIndexComparaison<TypeRelationEvaluationEleve>* FIndexRelationEleve;  // unique
  TIndexComparaison<TypeRelationEvaluationEleve>* FIndexEleveRelation;
  TIndexComparaison<TypeRelationEvaluationEleve>* FIndexNiveau;
};

class TXiRelationEvaluationEleve : public TXiRelationEvaluationEleve_Base {
  MK_CLASSE(TXiRelationEvaluationEleve);

 public:
  TXiRelationEvaluationEleve(TXiEleve* AEleves, TXiNiveauDAcquisition* ANiveaux,
                             TXiRelationEvaluationSousItem* ARelations);

  // 0 when none.
  uint32_t NumeroRelation(uint32_t ANumeroRelationEvaluation, uint32_t ANumeroEleve);
  TypeListeCardinal NumerosRelationsDEleve(uint32_t ANumeroEleve);
  TypeListeCardinal NumerosRelationsDeRelationEvaluation(uint32_t ANumeroRelationEvaluation);
  TypeListeCardinal NumerosRelationsDeNiveauDAcquisition(uint32_t ANumeroNiveau);
  // By ascending pupil number.
  TypeListeCardinal NumerosElevesDeRelationEvaluation(uint32_t ANumeroRelationEvaluation);
  TypeEnsembleCardinal EnsembleElevesDeRelationEvaluation(uint32_t ANumeroRelationEvaluation);
  // 0 when the row does not exist.
  uint32_t NumeroEleveDeRelation(uint32_t ANumero) const;
  // The links of former years' evaluations covering the sub-item or
  // competence on which the pupil has a result.
  TypeEnsembleCardinal NumerosRelationsHistoriquesDEleveEtSousItem(uint32_t ANumeroEleve, uint32_t ANumeroSousItem);
  TypeEnsembleCardinal NumerosRelationsHistoriquesDEleveEtCompetence(uint32_t ANumeroEleve,
                                                                     uint32_t ANumeroCompetence);
};
