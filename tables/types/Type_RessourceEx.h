#pragma once
// The kinds of resource that a published timetable or a modification date
// names: the five timetable resources in the order of TypeGenreRessource,
// then pupils, guardians and staff. With an article number, a value names a
// row of the table that the base associates with it; InvalideEx names none.
// Also the 52 date-times, one per school week, that such rows keep.
#include <array>
#include <cstdint>

#include "foundation/Domaine.h"
#include "platform/DateHeure.h"
#include "platform/TypeInfo.h"

enum TypeGenreRessourceEx : uint8_t {
  ProfesseurEx,
  GroupeEx,
  ClasseEx,
  PartieEx,
  SalleEx,
  EleveEx,
  ResponsableEx,
  PersonnelEx,
  InvalideEx,
};
MK_TYPEINFO_ENUMERATION(TypeGenreRessourceEx, u"ProfesseurEx", u"GroupeEx", u"ClasseEx", u"PartieEx", u"SalleEx",
                        u"EleveEx", u"ResponsableEx", u"PersonnelEx", u"InvalideEx");
static_assert(sizeof(TypeGenreRessourceEx) == 1);

// One date-time per school week: element 0 is week 1, element 51 week 52.
inline constexpr int32_t cNbSemainesDatesParSemaine = 52;
using TypeDatesParSemaine = std::array<TDateTime, cNbSemainesDatesParSemaine>;
MK_TYPEINFO_TABLEAU_STATIQUE(TypeDatesParSemaine, &TypeInfo_TDateTime, &TypeInfo_TypeIntervalleDomaineHebdomadaire);
static_assert(sizeof(TypeDatesParSemaine) == 416);
