#pragma once
// The subjects a teacher teaches, one of them flagged as the main subject.
// One row per subject and teacher. The default subject and the placeholder
// teacher are refused once the base is read. Main thread only.
#include <cstdint>

#include "platform/Boolean.h"
#include "platform/TableauDynamique.h"
#include "tables/common/ModeleTableTrv.h"

class TXiMatiere;
class TXiProfesseur;

struct TypeRelationProfMatiere {
  uint32_t Ident;
  uint32_t NumeroProf;     // TXiProfesseur, never 0
  uint32_t NumeroMatiere;  // TXiMatiere, never 0
  Boolean MatierePrincipale;
  Boolean CreationManuelle;  // made by a user
};
MK_TYPEINFO_RECORD(TypeRelationProfMatiere, MK_CHAMP(TypeRelationProfMatiere, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeRelationProfMatiere, NumeroProf, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeRelationProfMatiere, NumeroMatiere, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeRelationProfMatiere, MatierePrincipale, &TypeInfo_Boolean),
                   MK_CHAMP(TypeRelationProfMatiere, CreationManuelle, &TypeInfo_Boolean));
MK_DECLARER_ARTICLE(TypeRelationProfMatiere);

class TXiRelationProfMatiere_Base : public TXiClientServeur<TypeRelationProfMatiere> {
  MK_CLASSE(TXiRelationProfMatiere_Base);

 public:
  TXiRelationProfMatiere_Base(TXiMatiere* AMatieres, TXiProfesseur* AProfesseurs);

  void DeclarerReferences() override;
  // The default subject on NumeroMatiere, the placeholder teacher on NumeroProf.
  void DeclarerValeursInterdites() override;

  // The subject's relations, by teacher.
  void NumerosRelationsDeMatiere(uint32_t ANumeroMatiere, TCardinalDynArray& ANumeros);
  // The teacher's relations, main subject first, then by subject.
  void NumerosRelationsDeProfesseur(uint32_t ANumeroProf, TCardinalDynArray& ANumeros);
  // The relation of the teacher and the subject, 0 when none.
  uint32_t NumeroRelation(uint32_t ANumeroProf, uint32_t ANumeroMatiere);

  TXiMatiere* FMatieres;
  TXiProfesseur* FProfesseurs;
  TIndexComparaison<TypeRelationProfMatiere>* FIndexProfPrincipaleMatiere;  // 1
  TIndexComparaison<TypeRelationProfMatiere>* FIndexMatiereProf;            // 2, unique
};

class TXiRelationProfMatiere : public TXiRelationProfMatiere_Base {
  MK_CLASSE(TXiRelationProfMatiere);

 public:
  TXiRelationProfMatiere(TXiMatiere* AMatieres, TXiProfesseur* AProfesseurs);
};
