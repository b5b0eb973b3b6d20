#pragma once
// The size of a stored record as the stored formats count it. A record
// that holds texts of any length (`string`) is written field by field, and
// its documented layout gives each such field the 4 bytes of a reference to
// the text, while in memory it is a whole Chaine: the C++ size of the record
// says nothing of the documented one. TailleEnregistrementStocke walks the
// record's type information instead, so that a unit can static_assert its
// record against the documented size:
//   static_assert(TailleEnregistrementStocke(TypeInfo_TypeNetPays) == 16);
// Packed records without texts are checked with sizeof and offsetof.
#include <cstdint>

#include "platform/TypeInfo.h"

// A field without type information has no width that the description
// could give: the evaluation then fails to compile.
consteval int32_t TailleEnregistrementStocke(const TTypeInfo& AType) {
  switch (AType.Kind) {
    case tkUString:
    case tkWString:
    case tkLString:
    case tkString:
    case tkDynArray:
    case tkInterface:
    case tkClass:
      return 4;
    case tkRecord: {
      int32_t taille = 0;
      for (int32_t i = 0; i < AType.NombreChamps; ++i) {
        taille += TailleEnregistrementStocke(*AType.Champs[i].Type);
      }
      return taille;
    }
    case tkArray: {
      // Arrays of texts do not occur in stored records: the array keeps its
      // in-memory width.
      return AType.Taille;
    }
    default:
      return AType.Taille;
  }
}
