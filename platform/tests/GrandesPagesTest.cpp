#include "platform/GrandesPages.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>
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


// Whether the mapping that starts at AAdresse is advised huge ("hg" among its
// flags in /proc/self/smaps); nullopt-like -1 when no mapping starts there.
int MappingConseille(uintptr_t AAdresse) {
  std::ifstream smaps("/proc/self/smaps");
  std::string ligne;
  bool dedans = false;
  while (std::getline(smaps, ligne)) {
    const size_t tiret = ligne.find('-');
    if (tiret != std::string::npos && tiret > 0 && ligne.find(' ') > tiret &&
        ligne.find_first_not_of("0123456789abcdef") == tiret) {
      dedans = std::stoull(ligne.substr(0, tiret), nullptr, 16) == AAdresse;
      continue;
    }
    if (dedans && ligne.rfind("VmFlags:", 0) == 0) {
      std::istringstream drapeaux(ligne.substr(8));
      std::string drapeau;
      while (drapeaux >> drapeau)
        if (drapeau == "hg") return 1;
      return 0;
    }
  }
  return -1;
}

// A block taken from the system starts on a 2 MiB boundary, reads zero,
// keeps what is written over its whole length, and is counted while it is
// held; its whole 2 MiB pages are advised huge and its partial last page is
// not (a touch there must not make a whole huge page resident past the end).
TEST(GrandesPages, BlocAligneConseilleEtCompte) {
  struct Cas {
    const char* nom;
    size_t taille;
    size_t entieres;  // the bytes in whole 2 MiB pages
  };
  const Cas kCas[] = {
      {"une grande page", kTailleGrandePage, kTailleGrandePage},
      {"trois pages et demie", 3 * kTailleGrandePage + kTailleGrandePage / 2, 3 * kTailleGrandePage},
      {"taille non multiple des petites pages", 2 * kTailleGrandePage + 12345, 2 * kTailleGrandePage},
  };
  for (const Cas& c : kCas) {
    const size_t avant = OctetsGrandesPagesTenus();
    auto* bloc = static_cast<uint8_t*>(AllouerGrandesPages(c.taille));
    ASSERT_NE(bloc, nullptr) << c.nom;
    const auto adresse = reinterpret_cast<uintptr_t>(bloc);
    EXPECT_EQ(adresse % kTailleGrandePage, 0u) << c.nom;
    EXPECT_GE(OctetsGrandesPagesTenus() - avant, c.taille) << c.nom;
    size_t nonNuls = 0;
    for (size_t i = 0; i < c.taille; i += 4096) nonNuls += bloc[i] != 0;
    EXPECT_EQ(nonNuls + bloc[c.taille - 1], 0u) << c.nom;
    for (size_t i = 0; i < c.taille; ++i) bloc[i] = static_cast<uint8_t>(i * 13 + 1);
    size_t differents = 0;
    for (size_t i = 0; i < c.taille; ++i) differents += bloc[i] != static_cast<uint8_t>(i * 13 + 1);
    EXPECT_EQ(differents, 0u) << c.nom;
    EXPECT_EQ(MappingConseille(adresse), 1) << c.nom;
    if (c.entieres < c.taille) EXPECT_EQ(MappingConseille(adresse + c.entieres), 0) << c.nom;
    LibererGrandesPages(bloc, c.taille);
    EXPECT_EQ(OctetsGrandesPagesTenus(), avant) << c.nom;
    EXPECT_EQ(MappingConseille(adresse), -1) << c.nom;
  }
  LibererGrandesPages(nullptr, kTailleGrandePage);
}

}  // namespace

}  // namespace GrandesPagesTest
