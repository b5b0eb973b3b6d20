#pragma once
// The school-holiday zones, the label under which the holiday file lists each
// zone, and one holiday period.
#include <array>
#include <cstdint>

#include "platform/DateHeure.h"
#include "platform/TableauDynamique.h"
#include "platform/TypeInfo.h"

// One byte. Calédonie and Wallis-et-Futuna follow a school year that starts
// in January; the other zones one that starts in August.
enum class TypeZoneDeVacances : uint8_t {
  ZoneNulle,
  ZoneA,
  ZoneB,
  ZoneC,
  ZoneCorse,
  ZoneGuadeloupe,
  ZoneMartinique,
  ZoneGuyane,
  ZoneReunion,
  ZoneMayotte,
  ZoneCaledonie,
  ZonePolynesie,
  ZoneStPierreMiquelon,
  ZoneWallisFutuna
};
MK_TYPEINFO_ENUMERATION(TypeZoneDeVacances, u"ZoneNulle", u"ZoneA", u"ZoneB", u"ZoneC", u"ZoneCorse",
                        u"ZoneGuadeloupe", u"ZoneMartinique", u"ZoneGuyane", u"ZoneReunion", u"ZoneMayotte",
                        u"ZoneCaledonie", u"ZonePolynesie", u"ZoneStPierreMiquelon", u"ZoneWallisFutuna");
static_assert(sizeof(TypeZoneDeVacances) == 1);

// The attribute "libelle" of each zone in the holiday file, by zone; they are
// keys of the file, never shown, and must match it exactly (ZoneNulle has
// none).
inline constexpr std::array<const char16_t*, 14> NomsZonesDeVacances = {
    u"",           u"A",          u"B",         u"C",         u"Corse",     u"Guadeloupe",
    u"Martinique", u"Guyane",     u"Réunion",   u"Mayotte",   u"Calédonie", u"Polynésie",
    u"StPierreMiquelon", u"WallisFutuna"};

// One holiday period.
struct TypePlageVacances {
  TDateTime DateDebut = 0;
  TDateTime DateFin = 0;
};
static_assert(sizeof(TypePlageVacances) == 16);

using TypeTableauVacancesScolaires = TDynArray<TypePlageVacances>;
