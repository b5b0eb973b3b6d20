#pragma once
// The groups of rooms: one row per (group, member room), with the member's
// priority in the group. A group is itself a room (usually one of several
// occurrences) and may be a member of another group; the walks below go up
// and down these groups. Once a base is read no row may name the built-in
// empty room. No restriction, no built-in row. Main thread only.
#include <cstdint>

#include "tables/common/ModeleTableTrv.h"

class TXiSalle;

struct TypeRelationSalles {
  uint32_t Ident;
  // The room that is the group.
  uint32_t NumeroGroupe;
  // A member room of the group.
  uint32_t NumeroSalle;
  uint32_t PrioriteSalle;
};
MK_TYPEINFO_RECORD(TypeRelationSalles, MK_CHAMP(TypeRelationSalles, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeRelationSalles, NumeroGroupe, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeRelationSalles, NumeroSalle, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeRelationSalles, PrioriteSalle, &TypeInfo_Cardinal));
MK_DECLARER_ARTICLE(TypeRelationSalles);

// The options of TXiRelationSalles::NumerosRelationsDeGroupe, to be added:
// the links to simple rooms, the links to multiple rooms, and one level down
// under each multiple room, its links to simple rooms.
inline constexpr uint32_t cRelationsSallesSimples = 1;
inline constexpr uint32_t cRelationsSallesMultiples = 2;
inline constexpr uint32_t cRelationsSousSallesMultiples = 4;

// The flags of TXiRelationSalles::GenreDeSalle, to be added.
inline constexpr uint32_t cGenreSalleSimple = 1;
inline constexpr uint32_t cGenreSalleMultiple = 2;
inline constexpr uint32_t cGenreSalleMembreDeGroupe = 4;
inline constexpr uint32_t cGenreSalleMembreDeGroupeMembre = 8;

class TXiRelationSalles_Base : public TXiClientServeur<TypeRelationSalles> {
  MK_CLASSE(TXiRelationSalles_Base);

 public:
  explicit TXiRelationSalles_Base(TXiSalle* ASalles);

  void DeclarerReferences() override;
  // The empty room, as the room table holds it when the values are declared
  // (after a base is read), is refused as group and as member.
  void DeclarerValeursInterdites() override;

  TXiSalle* FSalles;
  TIndexComparaison<TypeRelationSalles>* FIndexGroupeSalle;     // unique
  TIndexComparaison<TypeRelationSalles>* FIndexSalleGroupe;     // non-unique
  TIndexComparaison<TypeRelationSalles>* FIndexGroupePriorite;  // non-unique
};

class TXiRelationSalles : public TXiRelationSalles_Base {
  MK_CLASSE(TXiRelationSalles);

 public:
  explicit TXiRelationSalles(TXiSalle* ASalles);

  // The links in which the room is a member, by group number.
  TypeListeCardinal NumerosRelationsDeSalle(uint32_t ASalle);
  // The group of the room's first link as a member, 0 when none.
  uint32_t NumeroGroupeDeSalle(uint32_t ASalle);
  // The last room reached by going up the groups from ASalle (ASalle itself
  // when it is in no group). On a cycle of groups the walk stops before it
  // meets a room twice and answers the last room it reached.
  uint32_t NumeroGroupeSommetDeSalle(uint32_t ASalle);
  // The same walk, 0 when the room is in no group.
  uint32_t NumeroGroupeRacineDeSalle(uint32_t ASalle);
  // The group's links in the order of (group, member), as selected by
  // AOptions (a sum of cRelationsSalles... values).
  TypeListeCardinal NumerosRelationsDeGroupe(uint32_t AGroupe, uint32_t AOptions);
  // The member of each of those links, in the same order.
  TypeListeCardinal NumerosSallesDeGroupe(uint32_t AGroupe, uint32_t AOptions);
  // The occurrences of those members, added up. EExceptionArticleInexistant
  // when a member room does not exist.
  int32_t NombreOccurrencesDeGroupe(uint32_t AGroupe, uint32_t AOptions);
  // The highest priority among the group's direct links, 0 when none.
  uint32_t PrioriteMaxDeGroupe(uint32_t AGroupe);
  // A sum of cGenreSalle... flags; 0 when the room does not exist.
  uint32_t GenreDeSalle(uint32_t ASalle);
};
