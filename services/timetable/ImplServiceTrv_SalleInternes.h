#pragma once
// What the rooms' service shares between its sources: the walks along the
// groups of rooms, and the occupation levels of a room over the places of the grid's week, which
// the check of a room's occurrences measures the timetable's use with. For
// each place, level i holds the weeks in which exactly i courses use the
// room there; at the start every week of the year is at level 0. Every week
// set is cut to the year's weeks (1 to 52). Places outside the grid's week
// have no levels: a course whose places do not all lie inside it is left
// out of the count whole, so that its places inside are not counted alone.
// Main thread only.
#include <cstdint>
#include <vector>

#include "foundation/Domaine.h"
#include "tables/timetable/TableTrv_RelationSalles.h"

namespace HierarchieSalles {

// The links of a group to every member, simple rooms and groups alike.
inline constexpr uint32_t cToutesRelations = cRelationsSallesSimples + cRelationsSallesMultiples;
// The groups above the room, nearest first.
std::vector<uint32_t> GroupesDessus(TXiRelationSalles& ARelations, uint32_t ASalle);
// Every room below the room (members, their members...), each once, the
// room itself left out.
std::vector<uint32_t> SallesDessous(TXiRelationSalles& ARelations, uint32_t ASalle);
// Both walks stop where they would meet a room twice: a cycle of groups,
// which the main server should never send, ends them.

}  // namespace HierarchieSalles

class TNiveauxOccupation {
 public:
  // The places 0 to ANombrePlaces - 1 (none when 0 or less).
  explicit TNiveauxOccupation(int32_t ANombrePlaces);

  int32_t NombrePlaces() const { return static_cast<int32_t>(FNiveaux.size()); }
  // Each week of ASemaines at the place rises one level (a new top level
  // when the top one holds such a week). False, nothing changed, for a
  // place outside the grid.
  bool Ajouter(uint32_t APlace, const TypeDomaine& ASemaines);
  // Each week of ASemaines at the place goes down one level; a week at
  // level 0 stays there. False, nothing changed, for a place outside.
  bool Retirer(uint32_t APlace, const TypeDomaine& ASemaines);
  // ASemaines added, respectively removed, at the ADuree places from
  // APremiere: nothing, and False, when one of them lies outside the grid.
  bool AjouterCours(uint32_t APremiere, uint32_t ADuree, const TypeDomaine& ASemaines);
  bool RetirerCours(uint32_t APremiere, uint32_t ADuree, const TypeDomaine& ASemaines);
  // The weeks at that level of the place (empty beyond its top level or
  // outside the grid).
  TypeDomaine Niveau(uint32_t APlace, uint32_t ANiveau) const;
  // The highest level that holds a week of the year, over every place; 0
  // when none.
  int32_t Maximum() const;

 private:
  bool DansGrille(uint32_t APremiere, uint32_t ADuree) const;

  std::vector<std::vector<TypeDomaine>> FNiveaux;
};
