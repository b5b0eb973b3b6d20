#pragma once
// The subjects a parent meeting is about: the subject set for the meeting
// (0 for none) and the subject a user chose instead (0 for none; the empty
// subject hides the relation). A meeting has each subject at most once, and
// any number of relations without subject. No row is refused modification
// or deletion; the table keeps no state of its own. Main thread only.
#include <cstdint>

#include "platform/TableauDynamique.h"
#include "tables/common/ModeleTableTrv.h"

class TXiMatiere;
class TXiRencontre;

struct TypeRelationRencontreMatiere {
  uint32_t Ident;
  uint32_t NumeroRencontre;           // TXiRencontre, never 0
  uint32_t NumeroMatiere;             // TXiMatiere, 0 for none
  uint32_t NumeroMatiereUtilisateur;  // TXiMatiere, 0 for none
};
MK_TYPEINFO_RECORD(TypeRelationRencontreMatiere, MK_CHAMP(TypeRelationRencontreMatiere, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeRelationRencontreMatiere, NumeroRencontre, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeRelationRencontreMatiere, NumeroMatiere, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeRelationRencontreMatiere, NumeroMatiereUtilisateur, &TypeInfo_Cardinal));
MK_DECLARER_ARTICLE(TypeRelationRencontreMatiere);

class TXiRelationRencontreMatiere_Base : public TXiClientServeur<TypeRelationRencontreMatiere> {
  MK_CLASSE(TXiRelationRencontreMatiere_Base);

 public:
  TXiRelationRencontreMatiere_Base(TXiMatiere* AMatieres, TXiRencontre* ARencontres);

  // The meeting (0 not allowed); both subjects (0 allowed).
  void DeclarerReferences() override;
  // The class of a record in index 1 (meeting, subject).
  virtual TypeModeIndexation FiltreIndexConditionnel(const TypeRelationRencontreMatiere& AArticle) = 0;

  // The meeting's relations, by subject.
  void NumerosRelationsDeRencontre(uint32_t ANumeroRencontre, TCardinalDynArray& ANumeros);
  void NumerosRelationsDeRencontreEtMatiere(uint32_t ANumeroRencontre, uint32_t ANumeroMatiere,
                                            TCardinalDynArray& ANumeros);
  // The meeting's relations without subject whose user subject is 0 or the
  // empty subject, by article number.
  void NumerosRelationsSansMatiereDeRencontre(uint32_t ANumeroRencontre, TCardinalDynArray& ANumeros);
  // The distinct non-zero subjects of the meeting's relations, ascending.
  void NumerosMatieresDeRencontre(uint32_t ANumeroRencontre, TCardinalDynArray& ANumeros);
  // The subjects shown for the meeting: the user subject of each relation,
  // or else its subject; relations whose user subject is the empty subject
  // are left out. Ascending, or with ATrier in the order of the subjects'
  // (Libelle, Code) index.
  void NumerosMatieresEffectivesDeRencontre(uint32_t ANumeroRencontre, bool ATrier, TCardinalDynArray& ANumeros);
  void NumerosRelationsDeMatiere(uint32_t ANumeroMatiere, TCardinalDynArray& ANumeros);
  void NumerosRelationsDeMatiereUtilisateur(uint32_t ANumeroMatiere, TCardinalDynArray& ANumeros);

  TXiMatiere* FMatieres;
  TXiRencontre* FRencontres;
  TIndexComparaison<TypeRelationRencontreMatiere>* FIndexRencontreMatiere;     // 1, conditional
  TIndexComparaison<TypeRelationRencontreMatiere>* FIndexMatiere;              // 2
  TIndexComparaison<TypeRelationRencontreMatiere>* FIndexMatiereUtilisateur;   // 3
};

class TXiRelationRencontreMatiere : public TXiRelationRencontreMatiere_Base {
  MK_CLASSE(TXiRelationRencontreMatiere);

 public:
  TXiRelationRencontreMatiere(TXiMatiere* AMatieres, TXiRencontre* ARencontres);

  // modeUnique when the relation has a subject, modeNonUnique otherwise:
  // every row is in the index.
  TypeModeIndexation FiltreIndexConditionnel(const TypeRelationRencontreMatiere& AArticle) override;
};
