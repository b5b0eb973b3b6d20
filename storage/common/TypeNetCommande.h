#pragma once
// The kind of command behind one conversion of a stored record: a creation
// (which every row read from a base file or stream also is), a modification
// command of the main server, or a deletion command. The byte that the
// conversions of the stored tables receive (AGenre) is its ordinal, the same
// as the data core's kinds of change (GMA_Creation, GMA_Modification,
// GMA_Suppression). Scoped: the one-letter names would clash everywhere.
#include <cstdint>

enum class TypeNetCommande : uint8_t {
  C,  // creation, and every row read
  M,  // modification
  S,  // deletion
};

// The command kind of a conversion's genre byte; any value above S is taken
// as S (a conversion never receives one).
constexpr TypeNetCommande NetCommandeDeGenre(uint8_t AGenre) {
  return AGenre <= static_cast<uint8_t>(TypeNetCommande::S) ? static_cast<TypeNetCommande>(AGenre) : TypeNetCommande::S;
}
constexpr uint8_t GenreDeNetCommande(TypeNetCommande ACommande) { return static_cast<uint8_t>(ACommande); }
