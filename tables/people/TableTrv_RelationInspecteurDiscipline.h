#pragma once
// Which inspector follows which discipline: one row per pair. Main thread
// only.
#include <cstdint>

#include "foundation/TypeListe.h"
#include "tables/common/ModeleTableTrv.h"

class TXiDiscipline;
class TXiInspecteurPedagogique;

struct TypeRelationInspecteurDiscipline {
  uint32_t Ident;
  uint32_t NumeroInspecteur;  // TXiInspecteurPedagogique
  uint32_t NumeroDiscipline;  // TXiDiscipline
};
MK_TYPEINFO_RECORD(TypeRelationInspecteurDiscipline,
                   MK_CHAMP(TypeRelationInspecteurDiscipline, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeRelationInspecteurDiscipline, NumeroInspecteur, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeRelationInspecteurDiscipline, NumeroDiscipline, &TypeInfo_Cardinal));
MK_DECLARER_ARTICLE(TypeRelationInspecteurDiscipline);

class TXiRelationInspecteurDiscipline_Base : public TXiClientServeur<TypeRelationInspecteurDiscipline> {
  MK_CLASSE(TXiRelationInspecteurDiscipline_Base);

 public:
  TXiRelationInspecteurDiscipline_Base(TXiDiscipline* ADisciplines, TXiInspecteurPedagogique* AInspecteurs);

  // Both ends must exist (0 not allowed).
  void DeclarerReferences() override;

  // Relation numbers: of the discipline (index 2), of the inspector (index 1).
  TypeListeCardinal GetRelationsDeDiscipline(uint32_t ANumeroDiscipline);
  TypeListeCardinal GetRelationsDInspecteur(uint32_t ANumeroInspecteur);
  // The disciplines of the inspector's relations, in the order of index 1.
  TypeListeCardinal GetDisciplinesDInspecteur(uint32_t ANumeroInspecteur);

  TXiDiscipline* FDisciplines;
  TXiInspecteurPedagogique* FInspecteurs;
  TIndexComparaison<TypeRelationInspecteurDiscipline>* FIndexInspecteurDiscipline;  // 1, unique
  TIndexComparaison<TypeRelationInspecteurDiscipline>* FIndexDisciplineInspecteur;  // 2
};

class TXiRelationInspecteurDiscipline : public TXiRelationInspecteurDiscipline_Base {
  MK_CLASSE(TXiRelationInspecteurDiscipline);

 public:
  TXiRelationInspecteurDiscipline(TXiDiscipline* ADisciplines, TXiInspecteurPedagogique* AInspecteurs);
};
