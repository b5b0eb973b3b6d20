#pragma once
// The subjects that a pupil follows, ranked, with the way each was chosen,
// for the current year and for the previous one: in one year kind a pupil
// follows a subject once and holds a rank once. Once a base is read no row
// may name the blank subject. Main thread only.
#include <cstdint>

#include "foundation/TypeListe.h"
#include "tables/common/ModeleTableTrv.h"
#include "tables/types/Type_ModaliteDElection.h"
#include "tables/forecast/Type_GenreAnnee.h"

class TXiEleve;
class TXiMatiere;

struct TypeRelationMatiereEleve {
  uint32_t Ident;
  uint32_t NumeroMatiere;
  uint32_t NumeroEleve;
  // The subject's rank among the pupil's subjects of that year.
  uint32_t Ordre;
  TypeGenreAnnee GenreAnnee;
  TypeModaliteDElection ModaliteDElection;
};
MK_TYPEINFO_RECORD(TypeRelationMatiereEleve, MK_CHAMP(TypeRelationMatiereEleve, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeRelationMatiereEleve, NumeroMatiere, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeRelationMatiereEleve, NumeroEleve, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeRelationMatiereEleve, Ordre, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeRelationMatiereEleve, GenreAnnee, &TypeInfo_TypeGenreAnnee),
                   MK_CHAMP(TypeRelationMatiereEleve, ModaliteDElection, &TypeInfo_TypeModaliteDElection));
MK_DECLARER_ARTICLE(TypeRelationMatiereEleve);

class TXiRelationMatiereEleve_Base : public TXiClientServeur<TypeRelationMatiereEleve> {
  MK_CLASSE(TXiRelationMatiereEleve_Base);

 public:
  TXiRelationMatiereEleve_Base(TXiEleve* AEleves, TXiMatiere* AMatieres);

  void DeclarerReferences() override;
  // The blank subject, as the subjects table holds it when the values are
  // declared (after a base is read).
  void DeclarerValeursInterdites() override;

  TXiEleve* FEleves;
  TXiMatiere* FMatieres;
  // GenreAnnee, Eleve, Matiere: unique.
  TIndexComparaison<TypeRelationMatiereEleve>* FIndexAnneeEleveMatiere;
  // GenreAnnee, Eleve, Ordre: unique.
  TIndexComparaison<TypeRelationMatiereEleve>* FIndexAnneeEleveOrdre;
  // GenreAnnee, Matiere, Eleve: non-unique.
  TIndexComparaison<TypeRelationMatiereEleve>* FIndexAnneeMatiereEleve;
  // Matiere, GenreAnnee, Eleve, Ordre: non-unique.
  TIndexComparaison<TypeRelationMatiereEleve>* FIndexMatiereAnneeEleveOrdre;
  // Eleve: non-unique.
  TIndexComparaison<TypeRelationMatiereEleve>* FIndexEleve;
};

class TXiRelationMatiereEleve : public TXiRelationMatiereEleve_Base {
  MK_CLASSE(TXiRelationMatiereEleve);

 public:
  TXiRelationMatiereEleve(TXiEleve* AEleves, TXiMatiere* AMatieres);

  // 0 when none.
  uint32_t NumeroRelation(TypeGenreAnnee AGenreAnnee, uint32_t AEleve, uint32_t AMatiere);
  // The link holding that rank, 0 when none.
  uint32_t NumeroRelationDOrdre(TypeGenreAnnee AGenreAnnee, uint32_t AEleve, uint32_t AOrdre);
  // Both years.
  TypeListeCardinal NumerosRelationsDEleve(uint32_t AEleve);
  // Ordered by year kind, pupil, rank.
  TypeListeCardinal NumerosRelationsDeMatiere(uint32_t AMatiere);
  // The pupil's links of that year kind whose rank is at least AOrdre, in
  // rank order.
  TypeListeCardinal NumerosRelationsDEleveDepuisOrdre(uint32_t AEleve, TypeGenreAnnee AGenreAnnee, uint32_t AOrdre);
};
