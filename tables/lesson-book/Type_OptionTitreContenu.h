#pragma once
// How a lesson content copied from a progression is titled in the lesson
// book: its own title; its folder's title, " : " and its title; or also the
// parent folder's title and " - " in front.
#include <cstdint>

#include "platform/TypeInfo.h"

enum TypeOptionTitreContenu : uint8_t { tOTC_Titre, tOTC_SousDossierTitre, tOTC_DossierSousDossierTitre };
MK_TYPEINFO_ENUMERATION(TypeOptionTitreContenu, u"tOTC_Titre", u"tOTC_SousDossierTitre",
                        u"tOTC_DossierSousDossierTitre");
