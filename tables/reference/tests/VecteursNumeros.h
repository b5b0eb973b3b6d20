#pragma once
// Article numbers of a list, a set or an array as a std::vector, so that the
// table tests compare them with EXPECT_EQ and see them printed on failure.
#include <cstdint>
#include <vector>

#include "foundation/TypeEnsemble.h"
#include "foundation/TypeListe.h"
#include "platform/TableauDynamique.h"

inline std::vector<uint32_t> Vecteur(const TypeListeCardinal& AListe) {
  std::vector<uint32_t> v;
  for (int32_t i = 0; i < AListe.Count(); ++i) v.push_back(AListe.Element(i));
  return v;
}

inline std::vector<uint32_t> Vecteur(const TypeEnsembleCardinal& AEnsemble) {
  std::vector<uint32_t> v;
  for (int32_t i = 0; i < AEnsemble.Count(); ++i) v.push_back(AEnsemble.Element(i));
  return v;
}

inline std::vector<uint32_t> Vecteur(const TCardinalDynArray& ATableau) { return {ATableau.begin(), ATableau.end()}; }
