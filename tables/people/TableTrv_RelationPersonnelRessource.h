#pragma once
// The links of staff members to the resources of the school (teachers,
// groups, classes, class parts, rooms), each resource named by its genre and
// its number in the table that the base associates with that genre; for
// example the classes a member follows. A member is linked to a resource at
// most once. Main thread only.
#include <cstdint>

#include "foundation/TypeEnsemble.h"
#include "foundation/TypeListe.h"
#include "tables/common/ModeleTableTrv.h"
#include "tables/common/Type_GenreRessource.h"

class TXiClasse;
class TXiGroupe;
class TXiPartieDeClasse;
class TXiPersonnel;

struct TypeRelationPersonnelRessource {
  uint32_t Ident;
  uint32_t NumeroPersonnel;
  TypeGenreRessource GenreRessource;
  uint32_t NumeroRessource;  // in the table of the genre
};
MK_TYPEINFO_RECORD(TypeRelationPersonnelRessource, MK_CHAMP(TypeRelationPersonnelRessource, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeRelationPersonnelRessource, NumeroPersonnel, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeRelationPersonnelRessource, GenreRessource, &TypeInfo_TypeGenreRessource),
                   MK_CHAMP(TypeRelationPersonnelRessource, NumeroRessource, &TypeInfo_Cardinal));
MK_DECLARER_ARTICLE(TypeRelationPersonnelRessource);

class TXiRelationPersonnelRessource_Base : public TXiClientServeur<TypeRelationPersonnelRessource> {
  MK_CLASSE(TXiRelationPersonnelRessource_Base);

 public:
  TXiRelationPersonnelRessource_Base(TXiClasse* AClasses, TXiGroupe* AGroupes, TXiPartieDeClasse* APartiesDeClasse,
                                     TXiPersonnel* APersonnels);

  // The member must exist; the resource must exist in the table of its genre.
  void DeclarerReferences() override;

  // The link of that member to that resource, 0 when none.
  uint32_t GetNumeroRelation(uint32_t ANumeroPersonnel, TypeGenreRessource AGenre, uint32_t ANumeroRessource);
  // The links of the resource, in index order.
  TypeListeCardinal GetRelationsDeRessource(uint32_t ANumeroRessource, TypeGenreRessource AGenre);
  // The links of the member, in number order.
  TypeListeCardinal GetRelationsDePersonnel(uint32_t ANumeroPersonnel);
  // The resources of that genre linked to the member, ascending.
  TypeEnsembleCardinal GetRessourcesDePersonnel(uint32_t ANumeroPersonnel, TypeGenreRessource AGenre);
  // The members linked to the resource, ascending.
  TypeEnsembleCardinal GetPersonnelsDeRessource(uint32_t ANumeroRessource, TypeGenreRessource AGenre);
  bool EstLieAClasse(uint32_t ANumeroPersonnel, uint32_t ANumeroClasse);
  // The member has at least one link.
  bool EstLieARessource(uint32_t ANumeroPersonnel);

  TXiClasse* FClasses;
  TXiGroupe* FGroupes;
  TXiPartieDeClasse* FPartiesDeClasse;
  TXiPersonnel* FPersonnels;
  TIndexComparaison<TypeRelationPersonnelRessource>* FIndexPersonnelGenreRessource;  // 1, unique
  TIndexComparaison<TypeRelationPersonnelRessource>* FIndexPersonnelGenre;           // 2
  TIndexComparaison<TypeRelationPersonnelRessource>* FIndexPersonnel;                // 3
  TIndexComparaison<TypeRelationPersonnelRessource>* FIndexRessourceGenre;           // 4
};

class TXiRelationPersonnelRessource : public TXiRelationPersonnelRessource_Base {
  MK_CLASSE(TXiRelationPersonnelRessource);

 public:
  TXiRelationPersonnelRessource(TXiClasse* AClasses, TXiGroupe* AGroupes, TXiPartieDeClasse* APartiesDeClasse,
                                TXiPersonnel* APersonnels);
};
