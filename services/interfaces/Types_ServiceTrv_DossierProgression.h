#pragma once
// What the progression folders' service answers about the official
// programmes: the subjects of a level (each with the title of its
// programme) and the levels the programmes file knows.
#include <vector>

#include "platform/Texte.h"
#include "platform/TypeInfo.h"

// One subject of a level's official programme.
struct TStringMatiereProgramme {
  Chaine Libelle;
  Chaine TitreProgramme;
};
MK_TYPEINFO_RECORD(TStringMatiereProgramme, MK_CHAMP(TStringMatiereProgramme, Libelle, &TypeInfo_String),
                   MK_CHAMP(TStringMatiereProgramme, TitreProgramme, &TypeInfo_String));
using TStringMatiereProgrammeDynArray = std::vector<TStringMatiereProgramme>;
MK_TYPEINFO_TABLEAU_DYNAMIQUE(TStringMatiereProgrammeDynArray, &TypeInfo_TStringMatiereProgramme);

using TStringDynArray = std::vector<Chaine>;
MK_TYPEINFO_TABLEAU_DYNAMIQUE(TStringDynArray, &TypeInfo_String);
