#pragma once
// The subjects in which a teacher can act as a substitute: one row per
// substitute and subject. The default subject and the placeholder teacher
// are refused once the base is read. Main thread only.
#include <cstdint>

#include "platform/TableauDynamique.h"
#include "tables/common/ModeleTableTrv.h"

class TXiMatiere;
class TXiProfesseur;

struct TypeRelationRemplacantMatiere {
  uint32_t Ident;
  uint32_t NumeroRemplacant;  // TXiProfesseur, never 0
  uint32_t NumeroMatiere;     // TXiMatiere, never 0
};
MK_TYPEINFO_RECORD(TypeRelationRemplacantMatiere, MK_CHAMP(TypeRelationRemplacantMatiere, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeRelationRemplacantMatiere, NumeroRemplacant, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeRelationRemplacantMatiere, NumeroMatiere, &TypeInfo_Cardinal));
MK_DECLARER_ARTICLE(TypeRelationRemplacantMatiere);

class TXiRelationRemplacantMatiere_Base : public TXiClientServeur<TypeRelationRemplacantMatiere> {
  MK_CLASSE(TXiRelationRemplacantMatiere_Base);

 public:
  TXiRelationRemplacantMatiere_Base(TXiMatiere* AMatieres, TXiProfesseur* AProfesseurs);

  void DeclarerReferences() override;
  // The default subject on NumeroMatiere, the placeholder teacher on
  // NumeroRemplacant.
  void DeclarerValeursInterdites() override;

  // The relation of the substitute and the subject, 0 when none.
  uint32_t NumeroRelation(uint32_t ANumeroRemplacant, uint32_t ANumeroMatiere);
  // The subject's relations, by substitute.
  void NumerosRelationsDeMatiere(uint32_t ANumeroMatiere, TCardinalDynArray& ANumeros);
  // The substitute's relations, by subject.
  void NumerosRelationsDeRemplacant(uint32_t ANumeroRemplacant, TCardinalDynArray& ANumeros);

  TXiMatiere* FMatieres;
  TXiProfesseur* FProfesseurs;
  TIndexComparaison<TypeRelationRemplacantMatiere>* FIndexRemplacantMatiere;  // 1, unique
  TIndexComparaison<TypeRelationRemplacantMatiere>* FIndexMatiereRemplacant;  // 2
};

class TXiRelationRemplacantMatiere : public TXiRelationRemplacantMatiere_Base {
  MK_CLASSE(TXiRelationRemplacantMatiere);

 public:
  TXiRelationRemplacantMatiere(TXiMatiere* AMatieres, TXiProfesseur* AProfesseurs);
};
