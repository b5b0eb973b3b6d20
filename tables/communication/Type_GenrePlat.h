#pragma once
// The dish kinds of the foods of the canteen menus, and their translated
// labels. The menus page sends the kinds as numbers; the labels serve the
// screens and reports that name them. Scoped: its value names are too
// common to be global.
#include <cstdint>

#include "platform/Texte.h"
#include "platform/TypeInfo.h"

enum class TypeGenrePlat : uint8_t { Entree, PlatPrincipal, Accompagnement, Boisson, Dessert, Fromage };
MK_TYPEINFO_ENUMERATION(TypeGenrePlat, u"Entree", u"PlatPrincipal", u"Accompagnement", u"Boisson", u"Dessert",
                        u"Fromage");
static_assert(sizeof(TypeGenrePlat) == 1);

// "Entrée", "Plat principal", "Accompagnement", "Boisson", "Dessert",
// "Fromage" (translated). A value outside the enumeration (a byte read from
// outside) raises ERangeError.
Chaine LibelleGenrePlat(TypeGenrePlat APlat);
