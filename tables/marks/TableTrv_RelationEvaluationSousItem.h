#pragma once
// The competences and sub-items an evaluation covers: one link per
// evaluation (of either kind, by TypeGenreEvaluation) and competence or
// sub-item; a competence link has sub-item 0, a sub-item link competence 0.
// Main thread only.
#include <cstdint>

#include "foundation/TypeEnsemble.h"
#include "foundation/TypeListe.h"
#include "platform/TableauDynamique.h"
#include "tables/common/ModeleTableTrv.h"
#include "tables/marks/Type_GenreEvaluation.h"

class TXiCompetence;
class TXiEvaluation;
class TXiEvaluationHistorique;
class TXiSousItem;

struct TypeRelationEvaluationSousItem {
  uint32_t Ident;
  TypeGenreEvaluation GenreEvaluation;
  uint32_t NumeroEvaluation;  // in the table of the kind
  uint32_t NumeroSousItem;    // TXiSousItem; 0 for a competence link
  uint32_t NumeroCompetence;  // TXiCompetence; 0 for a sub-item link
};
MK_TYPEINFO_RECORD(TypeRelationEvaluationSousItem,
                   MK_CHAMP(TypeRelationEvaluationSousItem, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeRelationEvaluationSousItem, GenreEvaluation, &TypeInfo_TypeGenreEvaluation),
                   MK_CHAMP(TypeRelationEvaluationSousItem, NumeroEvaluation, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeRelationEvaluationSousItem, NumeroSousItem, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeRelationEvaluationSousItem, NumeroCompetence, &TypeInfo_Cardinal));
MK_DECLARER_ARTICLE(TypeRelationEvaluationSousItem);

class TXiRelationEvaluationSousItem_Base : public TXiClientServeur<TypeRelationEvaluationSousItem> {
  MK_CLASSE(TXiRelationEvaluationSousItem_Base);

 public:
  TXiRelationEvaluationSousItem_Base(TXiCompetence* ACompetences, TXiEvaluation* AEvaluations,
                                     TXiEvaluationHistorique* AEvaluationsHistoriques, TXiSousItem* ASousItems);

  // Competence and sub-item (0 allowed), the evaluation by its kind (0 not
  // allowed).
  void DeclarerReferences() override;

  TXiCompetence* FCompetences;
  TXiEvaluation* FEvaluations;
  TXiEvaluationHistorique* FEvaluationsHistoriques;
  TXiSousItem* FSousItems;
  TIndexComparaison<TypeRelationEvaluationSousItem>* FIndexEvaluationSousItem;
  TIndexComparaison<TypeRelationEvaluationSousItem>* FIndexSousItemEvaluation;
  TIndexComparaison<TypeRelationEvaluationSousItem>* FIndexEvaluationCompetence;
  TIndexComparaison<TypeRelationEvaluationSousItem>* FIndexCompetenceEvaluation;
  TIndexComparaison<TypeRelationEvaluationSousItem>* FIndexUnique;  // evaluation, sub-item, competence
};

class TXiRelationEvaluationSousItem : public TXiRelationEvaluationSousItem_Base {
  MK_CLASSE(TXiRelationEvaluationSousItem);

 public:
  TXiRelationEvaluationSousItem(TXiCompetence* ACompetences, TXiEvaluation* AEvaluations,
                                TXiEvaluationHistorique* AEvaluationsHistoriques, TXiSousItem* ASousItems);

  // A link of the current year's evaluations.
  void InitialiserArticle(TypeRelationEvaluationSousItem& AArticle) override;

  // 0 when none.
  uint32_t NumeroRelation(TypeGenreEvaluation AGenreEvaluation, uint32_t ANumeroEvaluation, uint32_t ANumeroSousItem,
                          uint32_t ANumeroCompetence);
  // The competence links by competence, then the sub-item links by sub-item.
  TypeListeCardinal NumerosRelationsDEvaluation(uint32_t ANumeroEvaluation, TypeGenreEvaluation AGenreEvaluation);
  // The links of every evaluation of either kind.
  TypeListeCardinal NumerosRelationsDeSousItem(uint32_t ANumeroSousItem);
  TypeListeCardinal NumerosRelationsDeCompetence(uint32_t ANumeroCompetence);
  // Restricted to one kind of evaluation, as sorted sets; the plural forms
  // give the union over the sub-items or competences given.
  TypeEnsembleCardinal NumerosRelationsDeSousItemEtGenre(TypeGenreEvaluation AGenreEvaluation,
                                                         uint32_t ANumeroSousItem);
  TypeEnsembleCardinal NumerosRelationsDeCompetenceEtGenre(TypeGenreEvaluation AGenreEvaluation,
                                                           uint32_t ANumeroCompetence);
  TypeEnsembleCardinal NumerosRelationsDeSousItemsEtGenre(TypeGenreEvaluation AGenreEvaluation,
                                                          const TCardinalDynArray& ANumerosSousItems);
  TypeEnsembleCardinal NumerosRelationsDeCompetencesEtGenre(TypeGenreEvaluation AGenreEvaluation,
                                                            const TCardinalDynArray& ANumerosCompetences);

  // tGE_Evaluation and 0 when the link does not exist.
  TypeGenreEvaluation GenreEvaluationDeRelation(uint32_t ANumero) const;
  uint32_t NumeroEvaluationDeRelation(uint32_t ANumero) const;
  // Both at once; True when the evaluation number read is not 0.
  bool GetEvaluationDeRelation(uint32_t ANumero, TypeGenreEvaluation& AGenre, uint32_t& ANumeroEvaluation) const;
  // The evaluations of kind AGenreEvaluation the links point to, each once,
  // in the order of the links.
  TypeListeCardinal NumerosEvaluationsDeRelations(TypeGenreEvaluation AGenreEvaluation,
                                                  const TypeListeCardinal& ALiens) const;

  // The pillar of the sub-item or competence covered; 0 when ANumero is 0
  // or unreadable.
  uint32_t NumeroPilierDeRelation(uint32_t ANumero);
  // The level of the competence covered (for a sub-item link, of the
  // sub-item's competence); 0 when unreadable.
  uint32_t NumeroPalierDeRelation(uint32_t ANumero);
  // The pillars of the evaluation's links, each once, in link order, 0 left
  // out.
  TypeListeCardinal NumerosPiliersDEvaluation(TypeGenreEvaluation AGenreEvaluation, uint32_t ANumeroEvaluation);
  // The level of the evaluation's first link; 0 without link.
  uint32_t NumeroPalierDEvaluation(TypeGenreEvaluation AGenreEvaluation, uint32_t ANumeroEvaluation);
  // One of the evaluation's links has that level.
  bool EvaluationAvecPalier(TypeGenreEvaluation AGenreEvaluation, uint32_t ANumeroEvaluation, uint32_t ANumeroPalier);
  // The links of the class's current evaluations to the sub-items, then to
  // the competences, of the pillar at the level.
  TypeListeCardinal NumerosRelationsDeClassePilierPalier(uint32_t ANumeroClasse, uint32_t ANumeroPilier,
                                                         uint32_t ANumeroPalier);
};
