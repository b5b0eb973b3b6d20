#pragma once
// The components of the groups: one row per (group, component), a component
// being a class, a class part or, by its kind, another resource (a teacher,
// a group, a room), numbered in the table that the base associates with its
// kind. A component is listed at most once per group; the reserved empty
// group has no components. Main thread only.
#include <cstdint>

#include "foundation/TypeEnsemble.h"
#include "tables/common/ListeGenreRessourceEtNumero.h"
#include "tables/common/ModeleTableTrv.h"
#include "tables/common/Type_GenreRessource.h"

class TXiClasse;
class TXiGroupe;
class TXiPartieDeClasse;

struct TypeRelationGroupeComposante {
  uint32_t Ident;
  uint32_t NumeroGroupe;
  // The article number in the table of GenreComposante.
  uint32_t NumeroComposante;
  TypeGenreRessource GenreComposante;
};
MK_TYPEINFO_RECORD(TypeRelationGroupeComposante, MK_CHAMP(TypeRelationGroupeComposante, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeRelationGroupeComposante, NumeroGroupe, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeRelationGroupeComposante, NumeroComposante, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeRelationGroupeComposante, GenreComposante, &TypeInfo_TypeGenreRessource));
MK_DECLARER_ARTICLE(TypeRelationGroupeComposante);

class TXiRelationGroupeComposante_Base : public TXiClientServeur<TypeRelationGroupeComposante> {
  MK_CLASSE(TXiRelationGroupeComposante_Base);

 public:
  TXiRelationGroupeComposante_Base(TXiClasse* AClasses, TXiGroupe* AGroupes, TXiPartieDeClasse* APartiesDeClasse);

  void DeclarerReferences() override;
  // The reserved empty group, as the group table holds it when the values
  // are declared, is refused as the group of a relation.
  void DeclarerValeursInterdites() override;

  // 0 when the group does not hold the component.
  uint32_t GetNumeroRelation(uint32_t ANumeroGroupe, TypeGenreRessource AGenre, uint32_t ANumeroComposante);
  // By group number.
  TypeListeCardinal GetRelationsDeComposante(uint32_t ANumeroComposante, TypeGenreRessource AGenre);
  // In (kind, component) order.
  TypeListeCardinal GetRelationsDeGroupe(uint32_t ANumeroGroupe);
  // The (kind, number) of each component, ordered by kind then number.
  void GetComposantesDeGroupe(uint32_t ANumeroGroupe, TypeListeGenreRessourceEtNumero& AComposantes);
  void GetEnsembleComposantesDeGroupe(uint32_t ANumeroGroupe, TypeEnsembleGenreRessourceEtNumero& AComposantes);
  // One pair (Groupe, group number) per group holding the component, by
  // group number.
  void GetGroupesDeComposante(TypeGenreRessource AGenre, uint32_t ANumeroComposante,
                              TypeListeGenreRessourceEtNumero& AGroupes);
  TypeListeCardinal GetNumerosGroupesDeComposante(TypeGenreRessource AGenre, uint32_t ANumeroComposante);
  // The component numbers of that kind in the group, in relation order.
  TypeListeCardinal GetComposantesDeGenre(TypeGenreRessource AGenre, uint32_t ANumeroGroupe);
  TypeListeCardinal GetPartiesDeGroupe(uint32_t ANumeroGroupe);
  TypeListeCardinal GetClassesComposantesDeGroupe(uint32_t ANumeroGroupe);
  // Each class component, and the class of each class-part component, once.
  void GetClassesDeGroupe(uint32_t ANumeroGroupe, TypeEnsembleCardinal& AClasses);
  bool GroupesOntComposanteCommune(uint32_t ANumeroGroupe, uint32_t ANumeroAutreGroupe);

  TXiClasse* FClasses;
  TXiGroupe* FGroupes;
  TXiPartieDeClasse* FPartiesDeClasse;
  TIndexComparaison<TypeRelationGroupeComposante>* FIndexGroupeGenreComposante;
  TIndexComparaison<TypeRelationGroupeComposante>* FIndexGenreComposanteGroupe;
};

class TXiRelationGroupeComposante : public TXiRelationGroupeComposante_Base {
  MK_CLASSE(TXiRelationGroupeComposante);

 public:
  TXiRelationGroupeComposante(TXiClasse* AClasses, TXiGroupe* AGroupes, TXiPartieDeClasse* APartiesDeClasse);
};
