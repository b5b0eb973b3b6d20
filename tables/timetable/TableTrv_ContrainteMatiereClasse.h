#pragma once
// The subject constraints of the classes that the timetable engine works
// with: incompatibilities between two subjects (or on one), forbidden and
// imposed successions, hourly maxima and weekly orders, one row per class,
// pair of subjects and kind. The services keep the invariants (twin rows of
// the symmetric kinds, MaxHeures only for the hourly kinds, a succession
// kind only for imposed successions); the table does not enforce them. Once
// a base is read no row may name the empty class or the blank subject.
// Main thread only.
#include <cstdint>

#include "foundation/TypeEnsemble.h"
#include "foundation/TypeListe.h"
#include "tables/common/ModeleTableTrv.h"
#include "tables/timetable/Type_IncompatibiliteMatiereClasse.h"

class TXiClasse;
class TXiMatiere;

struct TypeContrainteMatiereClasse {
  uint32_t Ident;
  uint32_t NumeroClasse;  // 0 allowed
  uint32_t NumeroMatiere1;
  // Equal to NumeroMatiere1 for a constraint on one subject.
  uint32_t NumeroMatiere2;
  TypeIncompatibiliteMatiereClasse Incompatibilite;
  // The maximum of the two hourly kinds, 0 for the others.
  uint32_t MaxHeures;
  // gsiAucune unless the kind is SuccessionImposee.
  TypeGenreSuccessionImposee GenreSuccessionImposee;
};
MK_TYPEINFO_RECORD(TypeContrainteMatiereClasse, MK_CHAMP(TypeContrainteMatiereClasse, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeContrainteMatiereClasse, NumeroClasse, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeContrainteMatiereClasse, NumeroMatiere1, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeContrainteMatiereClasse, NumeroMatiere2, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeContrainteMatiereClasse, Incompatibilite, &TypeInfo_TypeIncompatibiliteMatiereClasse),
                   MK_CHAMP(TypeContrainteMatiereClasse, MaxHeures, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeContrainteMatiereClasse, GenreSuccessionImposee,
                            &TypeInfo_TypeGenreSuccessionImposee));
MK_DECLARER_ARTICLE(TypeContrainteMatiereClasse);

class TXiContrainteMatiereClasse_Base : public TXiClientServeur<TypeContrainteMatiereClasse> {
  MK_CLASSE(TXiContrainteMatiereClasse_Base);

 public:
  TXiContrainteMatiereClasse_Base(TXiClasse* AClasses, TXiMatiere* AMatieres);

  void DeclarerReferences() override;
  // The empty class and the blank subject, as their tables hold them when
  // the values are declared (after a base is read).
  void DeclarerValeursInterdites() override;

  TXiClasse* FClasses;
  TXiMatiere* FMatieres;
  // Classe, Matiere1, Matiere2, Incompatibilite: unique.
  TIndexComparaison<TypeContrainteMatiereClasse>* FIndexClasseMatieresIncompatibilite;
  // Matiere1, Matiere2, Classe: non-unique.
  TIndexComparaison<TypeContrainteMatiereClasse>* FIndexMatieresClasse;
  // Classe, Matiere2, Incompatibilite: non-unique.
  TIndexComparaison<TypeContrainteMatiereClasse>* FIndexClasseMatiere2Incompatibilite;
  // Matiere2: non-unique.
  TIndexComparaison<TypeContrainteMatiereClasse>* FIndexMatiere2;
};

class TXiContrainteMatiereClasse : public TXiContrainteMatiereClasse_Base {
  MK_CLASSE(TXiContrainteMatiereClasse);

 public:
  TXiContrainteMatiereClasse(TXiClasse* AClasses, TXiMatiere* AMatieres);

  // Kind Rien, no imposed succession.
  void InitialiserArticle(TypeContrainteMatiereClasse& AArticle) override;
  using TXiContrainteMatiereClasse_Base::InitialiserArticle;

  bool EstContrainte(uint32_t AClasse, uint32_t AMatiere1, uint32_t AMatiere2,
                     TypeIncompatibiliteMatiereClasse AIncompatibilite);
  // True and the constraint's number, else False and 0.
  bool ChercherContrainte(uint32_t AClasse, uint32_t AMatiere1, uint32_t AMatiere2,
                          TypeIncompatibiliteMatiereClasse AIncompatibilite, uint32_t& ANumero);
  // Ordered by second subject, kind, number.
  TypeListeCardinal NumerosContraintesDeClasse(uint32_t AClasse);
  TypeListeCardinal NumerosContraintesDeMatiere1(uint32_t AMatiere);
  TypeListeCardinal NumerosContraintesDeMatiere2(uint32_t AMatiere);
  // Both lists above, ascending, each constraint once.
  TypeEnsembleCardinal NumerosContraintesDeMatiere(uint32_t AMatiere);
  // The twin of the record (same class and kind, subjects swapped); False
  // and 0 when its subjects are equal, when its kind is oriented, or when
  // the twin does not exist.
  bool ChercherContrainteSymetrique(const TypeContrainteMatiereClasse& AArticle, uint32_t& ANumero);
};
