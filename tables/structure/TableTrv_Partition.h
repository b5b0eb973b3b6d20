#pragma once
// The partitions: each is one way of dividing a class into class parts
// (halves, girls and boys, subject groups...). A partition belongs to a real
// class, never to the class table's empty class, and its name is unique
// within its class. Main thread only.
#include <cstdint>

#include "tables/common/ModeleTableTrv.h"
#include "tables/structure/Type_GenreGenerationAutomatiquePartie.h"

class TXiClasse;

struct TypePartition {
  uint32_t Ident;
  Chaine Nom;
  uint32_t NumeroClasse;
  // A colour (TColor) given to the parts.
  int32_t CouleurParties;
  TypeGenreGenerationAutomatiquePartie GenerationAutomatique;
  // The partition holds variable-size groups.
  Boolean Gaev;
};
MK_TYPEINFO_RECORD(TypePartition, MK_CHAMP(TypePartition, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypePartition, Nom, &TypeInfo_String),
                   MK_CHAMP(TypePartition, NumeroClasse, &TypeInfo_Cardinal),
                   MK_CHAMP(TypePartition, CouleurParties, &TypeInfo_Integer),
                   MK_CHAMP(TypePartition, GenerationAutomatique, &TypeInfo_TypeGenreGenerationAutomatiquePartie),
                   MK_CHAMP(TypePartition, Gaev, &TypeInfo_Boolean));
MK_DECLARER_ARTICLE(TypePartition);

class TXiPartition_Base : public TXiClientServeur<TypePartition> {
  MK_CLASSE(TXiPartition_Base);

 public:
  explicit TXiPartition_Base(TXiClasse* AClasses);

  void DeclarerReferences() override;
  // The class table's empty class, as it is when the values are declared,
  // is refused as the class of a partition.
  void DeclarerValeursInterdites() override;

  TXiClasse* FClasses;
  TIndexComparaison<TypePartition>* FIndexClasseNom;
  TIndexComparaison<TypePartition>* FIndexGenerationAutomatique;
};

class TXiPartition : public TXiPartition_Base {
  MK_CLASSE(TXiPartition);

 public:
  explicit TXiPartition(TXiClasse* AClasses);

  // The class is the class table's empty class: a partition must be given
  // its real class before it can be created.
  void InitialiserArticle(TypePartition& AArticle) override;
  using TXiPartition_Base::InitialiserArticle;

  // The partitions of the class, ordered by name.
  TypeListeCardinal GetPartitionsDeClasse(uint32_t ANumeroClasse);
  // Its class, 0 when the partition does not exist.
  uint32_t GetNumeroClasse(uint32_t ANumeroPartition) const;
  // False when the partition does not exist.
  bool EstPartitionGaev(uint32_t ANumeroPartition) const;
};
