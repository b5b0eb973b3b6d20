#include "platform/GrandesPages.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace GrandesPagesTest {

namespace {

// Advice changes where the bytes lie, never what they are: a block advised
// before it is filled, or after, keeps every byte; small blocks, empty
// ranges and nil are left alone.
TEST(GrandesPages, ConseilSansEffetSurLeContenu) {
  struct Cas {
    const char* nom;
    size_t taille;
    size_t decalage;
    bool avantRemplissage;
  };
  const Cas kCas[] = {
      {"grand bloc avant remplissage", (size_t{9} << 20) + 123, 0, true},
      {"grand bloc decale", (size_t{6} << 20) + 5, 7, true},
      {"grand bloc deja rempli", (size_t{5} << 20), 1, false},
      {"petit bloc", 4096, 3, true},
      {"vide", 0, 0, true},
  };
  for (const Cas& c : kCas) {
    std::vector<uint8_t> bloc;
    bloc.reserve(c.taille + c.decalage + 1);
    uint8_t* memoire = bloc.data() + c.decalage;
    if (c.avantRemplissage) ConseillerGrandesPages(memoire, c.taille);
    bloc.resize(c.taille + c.decalage);
    for (size_t i = 0; i < c.taille; ++i) memoire[i] = static_cast<uint8_t>(i * 31 + 7);
    if (!c.avantRemplissage) ConseillerGrandesPages(memoire, c.taille);
    size_t differents = 0;
    for (size_t i = 0; i < c.taille; ++i) differents += memoire[i] != static_cast<uint8_t>(i * 31 + 7);
    EXPECT_EQ(differents, 0u) << c.nom;
  }
  ConseillerGrandesPages(nullptr, size_t{8} << 20);
}

}  // namespace

}  // namespace GrandesPagesTest
