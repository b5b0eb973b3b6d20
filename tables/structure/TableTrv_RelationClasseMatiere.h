#pragma once
// The subjects of a class with their pedagogical weight: one row per class
// and subject. Once a base is read no row may name the empty class or the
// blank subject. Main thread only.
#include <cstdint>

#include "foundation/TypeListe.h"
#include "tables/common/ModeleTableTrv.h"

class TXiClasse;
class TXiMatiere;

struct TypeRelationClasseMatiere {
  uint32_t Ident;
  uint32_t NumeroClasse;
  uint32_t NumeroMatiere;
  // The subject's pedagogical weight in the class.
  uint32_t Poids;
};
MK_TYPEINFO_RECORD(TypeRelationClasseMatiere, MK_CHAMP(TypeRelationClasseMatiere, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeRelationClasseMatiere, NumeroClasse, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeRelationClasseMatiere, NumeroMatiere, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeRelationClasseMatiere, Poids, &TypeInfo_Cardinal));
MK_DECLARER_ARTICLE(TypeRelationClasseMatiere);

class TXiRelationClasseMatiere_Base : public TXiClientServeur<TypeRelationClasseMatiere> {
  MK_CLASSE(TXiRelationClasseMatiere_Base);

 public:
  TXiRelationClasseMatiere_Base(TXiClasse* AClasses, TXiMatiere* AMatieres);

  void DeclarerReferences() override;
  // The empty class and the blank subject, as their tables hold them when
  // the values are declared (after a base is read).
  void DeclarerValeursInterdites() override;

  TXiClasse* FClasses;
  TXiMatiere* FMatieres;
  TIndexComparaison<TypeRelationClasseMatiere>* FIndexClasseMatiere;  // unique
  TIndexComparaison<TypeRelationClasseMatiere>* FIndexMatiereClasse;  // non-unique
};

class TXiRelationClasseMatiere : public TXiRelationClasseMatiere_Base {
  MK_CLASSE(TXiRelationClasseMatiere);

 public:
  TXiRelationClasseMatiere(TXiClasse* AClasses, TXiMatiere* AMatieres);

  // Weight 1.
  void InitialiserArticle(TypeRelationClasseMatiere& AArticle) override;
  using TXiRelationClasseMatiere_Base::InitialiserArticle;

  // 0 when none.
  uint32_t NumeroRelation(uint32_t AClasse, uint32_t AMatiere);
  // Ordered by subject.
  TypeListeCardinal NumerosRelationsDeClasse(uint32_t AClasse);
  // Ordered by class.
  TypeListeCardinal NumerosRelationsDeMatiere(uint32_t AMatiere);
};
