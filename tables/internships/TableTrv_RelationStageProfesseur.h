#pragma once
// The teachers who follow an internship at school, each with a rank among
// the internship's teachers and an appreciation. A teacher follows an
// internship at most once. No restriction. Main thread only.
#include <cstdint>

#include "platform/TableauDynamique.h"
#include "tables/common/ModeleTableTrv.h"

class TXiProfesseur;
class TXiStage;

struct TypeRelationStageProfesseur {
  uint32_t Ident;
  uint32_t NumeroStage;
  uint32_t NumeroProfesseur;
  int32_t OrdreHierarchique;  // rank among the internship's teachers, ascending
  Chaine Appreciation;
};
MK_TYPEINFO_RECORD(TypeRelationStageProfesseur, MK_CHAMP(TypeRelationStageProfesseur, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeRelationStageProfesseur, NumeroStage, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeRelationStageProfesseur, NumeroProfesseur, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeRelationStageProfesseur, OrdreHierarchique, &TypeInfo_Integer),
                   MK_CHAMP(TypeRelationStageProfesseur, Appreciation, &TypeInfo_String));
MK_DECLARER_ARTICLE(TypeRelationStageProfesseur);

class TXiRelationStageProfesseur_Base : public TXiClientServeur<TypeRelationStageProfesseur> {
  MK_CLASSE(TXiRelationStageProfesseur_Base);

 public:
  TXiRelationStageProfesseur_Base(TXiProfesseur* AProfesseurs, TXiStage* AStages);

  void DeclarerReferences() override;

  TXiProfesseur* FProfesseurs;
  TXiStage* FStages;
  TIndexComparaison<TypeRelationStageProfesseur>* FIndexStageProfesseur;  // unique
  TIndexComparaison<TypeRelationStageProfesseur>* FIndexStageOrdre;
  TIndexComparaison<TypeRelationStageProfesseur>* FIndexProfesseurStage;
};

class TXiRelationStageProfesseur : public TXiRelationStageProfesseur_Base {
  MK_CLASSE(TXiRelationStageProfesseur);

 public:
  TXiRelationStageProfesseur(TXiProfesseur* AProfesseurs, TXiStage* AStages);

  // The relation of that teacher and internship, 0 when none.
  uint32_t NumeroRelation(uint32_t ANumeroStage, uint32_t ANumeroProfesseur);
  // The relations of an internship, by rank (ties by relation number).
  TCardinalDynArray NumerosRelationsDeStage(uint32_t ANumeroStage);
  // The relations of a teacher, by internship number.
  TCardinalDynArray NumerosRelationsDeProfesseur(uint32_t ANumeroProfesseur);
  // The teachers of an internship, by rank.
  TCardinalDynArray NumerosProfesseursDeStage(uint32_t ANumeroStage);
  // The internships a teacher follows, in internship-number order.
  TCardinalDynArray NumerosStagesDeProfesseur(uint32_t ANumeroProfesseur);
  // The teacher's appreciation of the internship; empty when the teacher
  // does not follow it.
  Chaine GetAppreciation(uint32_t ANumeroStage, uint32_t ANumeroProfesseur);
};
