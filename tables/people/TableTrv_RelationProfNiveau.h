#pragma once
// The levels a teacher may teach, with an order of preference, class counts
// and a duration (set by the next-year forecast, stored as they come). One
// row per teacher and level. Main thread only.
#include <cstdint>

#include "foundation/Duree.h"
#include "platform/Boolean.h"
#include "platform/TableauDynamique.h"
#include "tables/common/ModeleTableTrv.h"

class TXiNiveau;
class TXiProfesseur;

struct TypeRelationProfNiveau {
  uint32_t Ident;
  uint32_t NumeroProf;    // TXiProfesseur, never 0
  uint32_t NumeroNiveau;  // TXiNiveau, never 0
  int32_t Ordre;          // rank of preference of the level for the teacher
  int32_t NombreMaxClasses;
  int32_t NombreClasses;
  TypeDuree DureeNiveau;
  Boolean CreationManuelle;  // made by a user rather than generated
};
MK_TYPEINFO_RECORD(TypeRelationProfNiveau, MK_CHAMP(TypeRelationProfNiveau, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeRelationProfNiveau, NumeroProf, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeRelationProfNiveau, NumeroNiveau, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeRelationProfNiveau, Ordre, &TypeInfo_Integer),
                   MK_CHAMP(TypeRelationProfNiveau, NombreMaxClasses, &TypeInfo_Integer),
                   MK_CHAMP(TypeRelationProfNiveau, NombreClasses, &TypeInfo_Integer),
                   MK_CHAMP(TypeRelationProfNiveau, DureeNiveau, &TypeInfo_TypeDuree),
                   MK_CHAMP(TypeRelationProfNiveau, CreationManuelle, &TypeInfo_Boolean));
MK_DECLARER_ARTICLE(TypeRelationProfNiveau);

class TXiRelationProfNiveau_Base : public TXiClientServeur<TypeRelationProfNiveau> {
  MK_CLASSE(TXiRelationProfNiveau_Base);

 public:
  TXiRelationProfNiveau_Base(TXiNiveau* ANiveaux, TXiProfesseur* AProfesseurs);

  void DeclarerReferences() override;
  // The placeholder teacher on NumeroProf.
  void DeclarerValeursInterdites() override;

  // The level's relations by Ordre, then teacher.
  void NumerosRelationsDeNiveau(uint32_t ANumeroNiveau, TCardinalDynArray& ANumeros);
  // The teacher's relations by Ordre, then level.
  void NumerosRelationsDeProfesseur(uint32_t ANumeroProf, TCardinalDynArray& ANumeros);
  // The relation of the teacher and the level, 0 when none.
  uint32_t NumeroRelation(uint32_t ANumeroProf, uint32_t ANumeroNiveau);
  // The Ordre of the relations that the services create for a teacher.
  static int32_t OrdreParDefaut() { return 2; }

  TXiNiveau* FNiveaux;
  TXiProfesseur* FProfesseurs;
  TIndexComparaison<TypeRelationProfNiveau>* FIndexProfNiveau;         // 1, unique
  TIndexComparaison<TypeRelationProfNiveau>* FIndexNiveauOrdreProf;    // 2
  TIndexComparaison<TypeRelationProfNiveau>* FIndexProfOrdreNiveau;    // 3
};

class TXiRelationProfNiveau : public TXiRelationProfNiveau_Base {
  MK_CLASSE(TXiRelationProfNiveau);

 public:
  TXiRelationProfNiveau(TXiNiveau* ANiveaux, TXiProfesseur* AProfesseurs);
};
