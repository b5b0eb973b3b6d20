#pragma once
// The built-in levels by their default labels: NiveauBidon has the empty
// label, then "6EME", "5EME", "4EME", "3EME", "2NDE", "1ERE", "TERMINALE".
#include <cstdint>

enum TypeEnumereLibelleNiveauParDefaut : uint8_t {
  NiveauBidon,
  NiveauSixieme,
  NiveauCinquieme,
  NiveauQuatrieme,
  NiveauTroisieme,
  NiveauSeconde,
  NiveauPremiere,
  NiveauTerminale,
};

inline constexpr const char16_t* cLibellesNiveauParDefaut[] = {u"",     u"6EME", u"5EME", u"4EME",
                                                              u"3EME", u"2NDE", u"1ERE", u"TERMINALE"};
