#pragma once
// The mentions of the pupils' reports on the current base. TMention is
// never instantiated. Main thread only.
#include <cstdint>

#include "foundation/TypeListe.h"
#include "platform/Texte.h"

class TMention {
 public:
  TMention() = delete;
  // Every mention, in table order.
  static TypeListeCardinal GetListeMentions();
};

namespace VlmMention {
// The mention's label; empty for a missing mention.
Chaine StrLibelle(uint32_t ANumero);
// The label of the mention under the mentions' cursor.
Chaine StrLibelleCourant();
}  // namespace VlmMention
