#pragma once
// Catalogue entries written in every form a C++ literal takes, read both by
// the compiler (this folder is compiled into the module's test) and by the
// module's generator (this folder stands for a program's sources).
#include <cstddef>

#include "platform/Ressources.h"

namespace LitterauxEssai {
extern const TResourceString rsEssaiAccents;
extern const TResourceString rsEssaiGuillemets;
extern const TResourceString rsEssaiFinsDeLigne;
extern const TResourceString rsEssaiConcatenation;
extern const TResourceString rsEssaiOctalHexa;
extern const TResourceString rsEssaiUnicode;
extern const TResourceString rsEssaiBalises;
extern const TResourceString rsEssaiBrut;
extern const TResourceString rsEssaiVide;
extern const TResourceString rsEssaiCleEchappee;
extern const TResourceString rsEssaiNumerote;
extern const TResourceString* const kEntrees[];
extern const size_t kNombreEntrees;
}  // namespace LitterauxEssai
