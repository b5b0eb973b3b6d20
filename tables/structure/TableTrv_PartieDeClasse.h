#pragma once
// The class parts: the pieces into which a partition divides a class (the
// parts of one partition are sisters), or parts outside any partition. Parts
// of one partition have distinct names; parts outside any partition share
// the partition key 0, so their names differ across all classes. The table
// keeps the number of its reserved empty class part (no partition, empty
// name, in the empty class), set by the initial-articles manager after
// loading, which may be neither modified nor deleted; it follows the table's
// rollbacks and returns to 0 when the table is cleared.
// The unit also gives the lists and sets of (resource kind, number) pairs.
// Main thread only.
#include <cstdint>

#include "foundation/TypeEnsemble.h"
#include "tables/common/ListeGenreRessourceEtNumero.h"
#include "tables/common/ModeleTableTrv.h"
#include "tables/structure/Type_GenreGenerationAutomatiquePartie.h"

class TXiClasse;
class TXiDivisionGEP;
class TXiMatiere;
class TXiPartition;

enum TypeFantomitudePartie : uint8_t {
  fPartieNonFantome,
  fPartieFantomeSubstituableClasse,
  fPartieFantomeCarToutesSoeursEnsembles,
};
MK_TYPEINFO_ENUMERATION(TypeFantomitudePartie, u"fPartieNonFantome", u"fPartieFantomeSubstituableClasse",
                        u"fPartieFantomeCarToutesSoeursEnsembles");

struct TypePartieDeClasse {
  uint32_t Ident;
  Chaine Nom;
  uint32_t Effectif;
  Boolean HorsEnseignement;
  uint32_t NumeroClasse;
  // 0 for a part outside any partition.
  uint32_t NumeroPartition;
  uint32_t NumeroDivisionGEP;
  Chaine NomDivisionGEP;
  TypeGenreGenerationAutomatiquePartie GenerationAutomatique;
  // For GAPMatiere, the number of the subject.
  uint32_t ValeurGeneration;
  TypeFantomitudePartie Fantomitude;
};
MK_TYPEINFO_RECORD(TypePartieDeClasse, MK_CHAMP(TypePartieDeClasse, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypePartieDeClasse, Nom, &TypeInfo_String),
                   MK_CHAMP(TypePartieDeClasse, Effectif, &TypeInfo_Cardinal),
                   MK_CHAMP(TypePartieDeClasse, HorsEnseignement, &TypeInfo_Boolean),
                   MK_CHAMP(TypePartieDeClasse, NumeroClasse, &TypeInfo_Cardinal),
                   MK_CHAMP(TypePartieDeClasse, NumeroPartition, &TypeInfo_Cardinal),
                   MK_CHAMP(TypePartieDeClasse, NumeroDivisionGEP, &TypeInfo_Cardinal),
                   MK_CHAMP(TypePartieDeClasse, NomDivisionGEP, &TypeInfo_String),
                   MK_CHAMP(TypePartieDeClasse, GenerationAutomatique, &TypeInfo_TypeGenreGenerationAutomatiquePartie),
                   MK_CHAMP(TypePartieDeClasse, ValeurGeneration, &TypeInfo_Cardinal),
                   MK_CHAMP(TypePartieDeClasse, Fantomitude, &TypeInfo_TypeFantomitudePartie));
MK_DECLARER_ARTICLE(TypePartieDeClasse);

class TXiPartieDeClasse_Base : public TXiClientServeur<TypePartieDeClasse> {
  MK_CLASSE(TXiPartieDeClasse_Base);

 public:
  TXiPartieDeClasse_Base(TXiClasse* AClasses, TXiDivisionGEP* ADivisionsGEP, TXiMatiere* AMatieres,
                         TXiPartition* APartitions);

  // The generation value refers, by the generation rule, to the table that
  // the base associates with the rule (the subjects for GAPMatiere).
  void DeclarerReferences() override;

  // Lists in index order, number order for equal keys.
  TypeListeCardinal GetPartiesDeClasse(uint32_t ANumeroClasse);
  TypeListeCardinal GetPartiesDeDivisionGEP(uint32_t ANumeroDivisionGEP);
  // The parts generated for the subject (GAPMatiere).
  TypeListeCardinal GetPartiesDeMatiere(uint32_t ANumeroMatiere);
  // The parts of the class whose partition is not ANumeroPartition.
  TypeListeCardinal GetPartiesDeClasseHorsPartition(uint32_t ANumeroClasse, uint32_t ANumeroPartition);
  // Ordered by name.
  TypeListeCardinal GetPartiesDePartition(uint32_t ANumeroPartition);
  // 0 when the part does not exist.
  uint32_t GetNumeroClasse(uint32_t ANumeroPartie) const;
  uint32_t GetNumeroPartition(uint32_t ANumeroPartie) const;
  // False when the part does not exist, else whether its partition holds
  // variable-size groups.
  bool EstPartieGAEV(uint32_t ANumeroPartie) const;
  // Ascending numbers, the part itself left out; empty when the part does
  // not exist.
  TypeListeCardinal GetAutresPartiesDeLaClasse(uint32_t ANumeroPartie);
  // The other parts of the same partition (for a part outside any
  // partition: every other part outside any partition, whatever its class).
  TypeListeCardinal GetPartiesSoeurs(uint32_t ANumeroPartie);
  bool SontPartiesSoeurs(uint32_t ANumeroPartie, uint32_t ANumeroAutre);
  // Ascending numbers.
  TypeListeCardinal GetPartiesGAEVDeClasse(uint32_t ANumeroClasse);

  TXiClasse* FClasses;
  TXiDivisionGEP* FDivisionsGEP;
  TXiMatiere* FMatieres;
  TXiPartition* FPartitions;
  TIndexComparaison<TypePartieDeClasse>* FIndexPartitionNom;
  TIndexComparaison<TypePartieDeClasse>* FIndexClasse;
  TIndexComparaison<TypePartieDeClasse>* FIndexDivisionGEP;
  TIndexComparaison<TypePartieDeClasse>* FIndexGeneration;

 private:
  // The parts of the key, less ANumeroPartie, in ascending order.
  TypeListeCardinal AutresPartiesDeCle(TIndexComparaison_* AIndex, uint32_t AValeurCle, uint32_t ANumeroPartie);
};

class TXiPartieDeClasse : public TXiPartieDeClasse_Base {
  MK_CLASSE(TXiPartieDeClasse);

 public:
  TXiPartieDeClasse(TXiClasse* AClasses, TXiDivisionGEP* ADivisionsGEP, TXiMatiere* AMatieres,
                    TXiPartition* APartitions);

  TEtatTransactionXi* CreerEtat() const override;
  void CopierEtat(TEtatTransactionXi& AEtat, TypeSensCopieEtat ASens) override;
  // False for the reserved empty class part.
  bool EstModifiable(uint32_t ANumero) override;
  bool EstSupprimable(uint32_t ANumero) override;
  void Vider() override;
  void InitialiserArticle(TypePartieDeClasse& AArticle) override;
  using TXiPartieDeClasse_Base::InitialiserArticle;

  // The reserved empty class part, 0 when not set.
  uint32_t NumeroPartieDeClasseVide() const { return FNumeroPartieDeClasseVide; }
  // Set by the initial-articles manager once it has found or made the row.
  void SetNumeroPartieDeClasseVide(uint32_t ANumero) { FNumeroPartieDeClasseVide = ANumero; }

 private:
  uint32_t FNumeroPartieDeClasseVide = 0;
};
