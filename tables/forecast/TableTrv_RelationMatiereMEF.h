#pragma once
// The subjects that each MEF teaches, with their election modality,
// weighting, discipline, headcounts and durations (the MEF's minimum, maximum
// and split durations, and the durations the establishment chose). A relation
// is a mother, or stands alone, when NumeroRelationMere designates itself; a
// daughter designates its mother (TXiRelationRelationsMatiereMEF records the
// pair). Once a base is read no relation may name the empty subject. No
// restriction, no built-in row. Main thread only.
#include <cstdint>

#include "foundation/Duree.h"
#include "foundation/TypeListe.h"
#include "tables/common/ModeleTableTrv.h"
#include "tables/types/Type_ModaliteDElection.h"

class TParametresPrevisionnel;
class TXiDiscipline;
class TXiMatiere;
class TXiMEF;
class TXiPonderation;

struct TypeRelationMatiereMEF {
  uint32_t Ident;
  // The mother (this table): the relation itself for a mother or a relation
  // without daughters; 0 for none.
  uint32_t NumeroRelationMere;
  uint32_t NumeroMatiere;      // TXiMatiere
  uint32_t NumeroMEF;          // TXiMEF
  uint32_t NumeroPonderation;  // TXiPonderation
  uint32_t NumeroDiscipline;   // TXiDiscipline, 0 for none
  // Pupils following the subject.
  uint32_t Effectif;
  uint32_t EffectifParGroupe;
  // Set by the MEF.
  TypeDuree DureeMinimum;
  TypeDuree DureeMaximum;
  TypeDuree DureeDedoublee;
  // Chosen by the establishment.
  TypeDuree DureeClasseEtablissement;
  TypeDuree DureeDedoubleeEtablissement;
  TypeDuree DureeReduiteEtablissement;
  TypeModaliteDElection ModaliteDElection;
  // Came from the administrative import.
  Boolean DepuisGEP;
  Boolean Desactivee;
  Boolean CreationManuelle;
};
MK_TYPEINFO_RECORD(TypeRelationMatiereMEF, MK_CHAMP(TypeRelationMatiereMEF, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeRelationMatiereMEF, NumeroRelationMere, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeRelationMatiereMEF, NumeroMatiere, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeRelationMatiereMEF, NumeroMEF, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeRelationMatiereMEF, NumeroPonderation, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeRelationMatiereMEF, NumeroDiscipline, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeRelationMatiereMEF, Effectif, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeRelationMatiereMEF, EffectifParGroupe, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeRelationMatiereMEF, DureeMinimum, &TypeInfo_TypeDuree),
                   MK_CHAMP(TypeRelationMatiereMEF, DureeMaximum, &TypeInfo_TypeDuree),
                   MK_CHAMP(TypeRelationMatiereMEF, DureeDedoublee, &TypeInfo_TypeDuree),
                   MK_CHAMP(TypeRelationMatiereMEF, DureeClasseEtablissement, &TypeInfo_TypeDuree),
                   MK_CHAMP(TypeRelationMatiereMEF, DureeDedoubleeEtablissement, &TypeInfo_TypeDuree),
                   MK_CHAMP(TypeRelationMatiereMEF, DureeReduiteEtablissement, &TypeInfo_TypeDuree),
                   MK_CHAMP(TypeRelationMatiereMEF, ModaliteDElection, &TypeInfo_TypeModaliteDElection),
                   MK_CHAMP(TypeRelationMatiereMEF, DepuisGEP, &TypeInfo_Boolean),
                   MK_CHAMP(TypeRelationMatiereMEF, Desactivee, &TypeInfo_Boolean),
                   MK_CHAMP(TypeRelationMatiereMEF, CreationManuelle, &TypeInfo_Boolean));
MK_DECLARER_ARTICLE(TypeRelationMatiereMEF);

class TXiRelationMatiereMEF_Base : public TXiClientServeur<TypeRelationMatiereMEF> {
  MK_CLASSE(TXiRelationMatiereMEF_Base);

 public:
  // AParametresPrevisionnel must not be null: every new relation reads it.
  TXiRelationMatiereMEF_Base(TParametresPrevisionnel* AParametresPrevisionnel, TXiDiscipline* ADisciplines,
                             TXiMatiere* AMatieres, TXiMEF* AMEFs, TXiPonderation* APonderations);

  void DeclarerReferences() override;
  // The empty subject, as the subject table holds it when the values are
  // declared (after a base is read), is refused.
  void DeclarerValeursInterdites() override;

  // The relations of the subject (by MEF, modality, mother).
  TypeListeCardinal NumerosRelationsDeMatiere(uint32_t ANumeroMatiere);
  // The relations of the MEF (by subject, modality, weighting, durations).
  TypeListeCardinal NumerosRelationsDeMEF(uint32_t ANumeroMEF);
  TypeListeCardinal NumerosRelationsDeDiscipline(uint32_t ANumeroDiscipline);
  TypeListeCardinal NumerosRelationsDePonderation(uint32_t ANumeroPonderation);
  // The relations of the MEF whose Effectif is AEffectif, in the order of
  // NumerosRelationsDeMEF.
  TypeListeCardinal NumerosRelationsDeMEFDEffectif(uint32_t ANumeroMEF, uint32_t AEffectif);

  TParametresPrevisionnel* FParametresPrevisionnel;
  TXiDiscipline* FDisciplines;
  TXiMatiere* FMatieres;
  TXiMEF* FMEFs;
  TXiPonderation* FPonderations;
  // NumeroMEF, NumeroMatiere, ModaliteDElection, NumeroRelationMere
  TIndexComparaison<TypeRelationMatiereMEF>* FIndexMEFMatiereModaliteMere;
  // NumeroMatiere, NumeroMEF, ModaliteDElection, NumeroRelationMere
  TIndexComparaison<TypeRelationMatiereMEF>* FIndexMatiereMEFModaliteMere;
  // NumeroMEF, NumeroMatiere, ModaliteDElection
  TIndexComparaison<TypeRelationMatiereMEF>* FIndexMEFMatiereModalite;
  // NumeroMEF, NumeroMatiere, ModaliteDElection, NumeroPonderation,
  // DureeClasseEtablissement, DureeDedoubleeEtablissement, DureeReduiteEtablissement
  TIndexComparaison<TypeRelationMatiereMEF>* FIndexMEFMatiereModalitePonderationDurees;
  TIndexComparaison<TypeRelationMatiereMEF>* FIndexDiscipline;
  TIndexComparaison<TypeRelationMatiereMEF>* FIndexPonderation;
  TIndexComparaison<TypeRelationMatiereMEF>* FIndexRelationMere;
};

class TXiRelationMatiereMEF : public TXiRelationMatiereMEF_Base {
  MK_CLASSE(TXiRelationMatiereMEF);

 public:
  TXiRelationMatiereMEF(TParametresPrevisionnel* AParametresPrevisionnel, TXiDiscipline* ADisciplines,
                        TXiMatiere* AMatieres, TXiMEF* AMEFs, TXiPonderation* APonderations);

  // The default weighting of the weighting table, no discipline, no
  // modality, the forecast settings' default number of pupils per group;
  // every other field zero.
  void InitialiserArticle(TypeRelationMatiereMEF& AArticle) override;
  using TXiRelationMatiereMEF_Base::InitialiserArticle;

  // The relations of the subject whose discipline (respectively group size)
  // is the second argument, in the order of NumerosRelationsDeMatiere.
  TypeListeCardinal NumerosRelationsDeMatiereEtDiscipline(uint32_t ANumeroMatiere, uint32_t ANumeroDiscipline);
  TypeListeCardinal NumerosRelationsDeMatiereDEffectifParGroupe(uint32_t ANumeroMatiere,
                                                                 uint32_t AEffectifParGroupe);
  // The MEF of each relation of the subject, one entry per relation.
  TypeListeCardinal NumerosMEFDeMatiere(uint32_t ANumeroMatiere);
  // ANumeroMatiere: the relation's subject; ANumeroMatiereMere: the subject
  // of its mother, or its own when the mother does not exist; both 0 when the
  // relation does not exist.
  void GetMatieresDeRelation(uint32_t ANumero, uint32_t& ANumeroMatiereMere, uint32_t& ANumeroMatiere);
};
