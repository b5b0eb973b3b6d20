#pragma once
// The teachers who share a progression: one row per progression and
// teacher. Once a base is read, the empty teacher may not take part.
// No restriction. Main thread only.
#include <cstdint>

#include "platform/TableauDynamique.h"
#include "tables/common/ModeleTableTrv.h"

class TXiProfesseur;
class TXiProgression;

struct TypeRelationProgressionProfesseur {
  uint32_t Ident;
  uint32_t NumeroProgression;
  uint32_t NumeroProfesseur;
};
MK_TYPEINFO_RECORD(TypeRelationProgressionProfesseur,
                   MK_CHAMP(TypeRelationProgressionProfesseur, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeRelationProgressionProfesseur, NumeroProgression, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeRelationProgressionProfesseur, NumeroProfesseur, &TypeInfo_Cardinal));
MK_DECLARER_ARTICLE(TypeRelationProgressionProfesseur);

class TXiRelationProgressionProfesseur_Base : public TXiClientServeur<TypeRelationProgressionProfesseur> {
  MK_CLASSE(TXiRelationProgressionProfesseur_Base);

 public:
  TXiRelationProgressionProfesseur_Base(TXiProfesseur* AProfesseurs, TXiProgression* AProgressions);

  void DeclarerReferences() override;
  // The empty teacher.
  void DeclarerValeursInterdites() override;

  TXiProfesseur* FProfesseurs;
  TXiProgression* FProgressions;
  TIndexComparaison<TypeRelationProgressionProfesseur>* FIndexProgressionProfesseur;  // unique
  TIndexComparaison<TypeRelationProgressionProfesseur>* FIndexProfesseur;
};

class TXiRelationProgressionProfesseur : public TXiRelationProgressionProfesseur_Base {
  MK_CLASSE(TXiRelationProgressionProfesseur);

 public:
  TXiRelationProgressionProfesseur(TXiProfesseur* AProfesseurs, TXiProgression* AProgressions);

  // The relations of a teacher, by relation number.
  TCardinalDynArray NumerosRelationsDeProfesseur(uint32_t ANumeroProfesseur);
  // The relations of a progression, by teacher number.
  TCardinalDynArray NumerosRelationsDeProgression(uint32_t ANumeroProgression);
  // The teachers of a progression, in teacher-number order.
  TCardinalDynArray NumerosProfesseursDeProgression(uint32_t ANumeroProgression);
  // The progressions of a teacher, in relation order.
  TCardinalDynArray NumerosProgressionsDeProfesseur(uint32_t ANumeroProfesseur);
  // 0 when the relation does not exist.
  uint32_t NumeroProgressionDeRelation(uint32_t ANumero);
  // False when either number is 0.
  bool EstProgressionDeProfesseur(uint32_t ANumeroProgression, uint32_t ANumeroProfesseur);
  // The teacher's progressions in the order of the progressions' title index
  // (Titre, NumeroNiveau, NumeroMatiere).
  TCardinalDynArray NumerosProgressionsDeProfesseurParTitre(uint32_t ANumeroProfesseur);
  // Those of that level and subject, in the same order.
  TCardinalDynArray NumerosProgressionsDeProfesseurNiveauMatiere(uint32_t ANumeroProfesseur, uint32_t ANumeroNiveau,
                                                                 uint32_t ANumeroMatiere);
};
