#pragma once
// How groups are named automatically: a pattern of four components (level,
// class, subject code, suffix, a letter, a number, a number within the
// class, or nothing) put together in order, and the suffix text. The
// resource parameters keep one such record; the pattern travels as one
// little-endian 32-bit word, first component in the low byte.
#include <array>
#include <cstdint>

#include "platform/TableauDynamique.h"
#include "platform/Texte.h"
#include "platform/TypeInfo.h"

enum TEnumOptionsNomGroupe : uint8_t {
  eongVide,
  eongNiveau,
  eongClasse,
  eongCodeMatiere,
  eongSuff,
  eongNumABC,
  eongNum123,
  eongNumParClasse
};
MK_TYPEINFO_ENUMERATION(TEnumOptionsNomGroupe, u"eongVide", u"eongNiveau", u"eongClasse", u"eongCodeMatiere",
                        u"eongSuff", u"eongNumABC", u"eongNum123", u"eongNumParClasse");

// The four components of a group name, in order.
using TypePatternNommageGroupe = std::array<TEnumOptionsNomGroupe, 4>;
static_assert(sizeof(TypePatternNommageGroupe) == 4);
// A pattern as the resources service receives it.
using TDynTypePatternNommageGroupe = TDynArray<TEnumOptionsNomGroupe>;

struct TypeNommageGroupe {
  TypePatternNommageGroupe PatternNom{};
  Chaine SuffixeNom;
};

// Class, subject code, suffix, number; the suffix translated ("Gr.").
TypeNommageGroupe NommageGroupeParDefaut();
