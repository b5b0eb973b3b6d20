#include "foundation/FluxEnPlace.h"

#include <gtest/gtest.h>

#include <vector>

#include "foundation/BinaryFormatter.h"
#include "platform/Encodage.h"

namespace FluxEnPlaceTest {

namespace {

std::vector<uint8_t> Lus(TStream& AFlux) {
  std::vector<uint8_t> octets(static_cast<size_t>(AFlux.GetSize()));
  AFlux.SetPosition(0);
  if (!octets.empty()) AFlux.ReadBuffer(octets.data(), static_cast<int32_t>(octets.size()));
  return octets;
}

TEST(FluxMemoireEnPlace, RepriseSansCopie) {
  std::vector<uint8_t> octets{1, 2, 3, 4, 5};
  const uint8_t* memoire = octets.data();
  TFluxMemoireEnPlace flux(std::move(octets));
  EXPECT_EQ(flux.Memory(), memoire);
  EXPECT_EQ(flux.GetSize(), 5);
  EXPECT_EQ(flux.GetPosition(), 0);
  EXPECT_EQ(flux.Octets(), (std::vector<uint8_t>{1, 2, 3, 4, 5}));
}

// The bytes read in place are never changed: writing, resizing or loading
// works on the stream's own copy.
TEST(FluxMemoireEnPlace, CopieAuPremierChangement) {
  const std::vector<uint8_t> source{10, 20, 30, 40};
  struct Cas {
    const char* nom;
    void (*changer)(TFluxMemoireEnPlace&);
    std::vector<uint8_t> attendu;
  };
  const Cas cas[] = {
      {"ecriture au milieu", [](TFluxMemoireEnPlace& f) { f.SetPosition(1); f.WriteBuffer("\x63", 1); },
       {10, 99, 30, 40}},
      {"ecriture a la fin", [](TFluxMemoireEnPlace& f) { f.SetPosition(4); f.WriteBuffer("\x07", 1); },
       {10, 20, 30, 40, 7}},
      {"ecriture au-dela", [](TFluxMemoireEnPlace& f) { f.SetPosition(5); f.WriteBuffer("\x07", 1); },
       {10, 20, 30, 40, 0, 7}},
      {"agrandi", [](TFluxMemoireEnPlace& f) { f.SetSize(6); }, {10, 20, 30, 40, 0, 0}},
      {"reduit", [](TFluxMemoireEnPlace& f) { f.SetSize(2); }, {10, 20}},
      {"vide", [](TFluxMemoireEnPlace& f) { f.Clear(); }, {}},
  };
  for (const Cas& c : cas) {
    TFluxMemoireEnPlace flux;
    flux.Referencer(source.data(), static_cast<int64_t>(source.size()));
    EXPECT_EQ(flux.Memory(), source.data()) << c.nom;
    c.changer(flux);
    EXPECT_EQ(Lus(flux), c.attendu) << c.nom;
    EXPECT_EQ(flux.Octets(), c.attendu) << c.nom;
    EXPECT_EQ(source, (std::vector<uint8_t>{10, 20, 30, 40})) << c.nom;
  }
}

TEST(FluxMemoireEnPlace, PositionGardeeALaCopie) {
  std::vector<uint8_t> octets{1, 2, 3};
  TFluxMemoireEnPlace flux(std::move(octets));
  flux.SetPosition(2);
  flux.WriteBuffer("\x09\x08", 2);
  EXPECT_EQ(flux.GetPosition(), 4);
  EXPECT_EQ(flux.Octets(), (std::vector<uint8_t>{1, 2, 9, 8}));
}

// Blocks as ReadStream reads them: in place from a stream in memory, the
// source left just after the block; the same bytes and answers otherwise.
TEST(FluxMemoireEnPlace, LireFluxEnPlace) {
  struct Cas {
    const char* nom;
    std::vector<uint8_t> octets;
    bool enPlace;
  };
  const Cas cas[] = {
      {"bloc entier", {3, 0, 0, 0, 7, 8, 9, 0xAA}, true},
      {"bloc vide", {0, 0, 0, 0, 0xAA}, false},
      {"taille negative", {0xFF, 0xFF, 0xFF, 0xFF, 0xAA}, false},
      {"bloc tronque", {5, 0, 0, 0, 7, 8}, false},
      {"taille tronquee", {5, 0}, false},
  };
  for (const Cas& c : cas) {
    TBytesStream sourceEnPlace(c.octets);
    TBinaryFormatter lecteurEnPlace(TEncoding::UTF8(), false, &sourceEnPlace, false, nullptr);
    TFluxMemoireEnPlace enPlace;
    const int32_t lus = LireFluxEnPlace(lecteurEnPlace, enPlace);

    TBytesStream sourceCopie(c.octets);
    TBinaryFormatter lecteurCopie(TEncoding::UTF8(), false, &sourceCopie, false, nullptr);
    TMemoryStream copie;
    EXPECT_EQ(lus, lecteurCopie.ReadStream(&copie)) << c.nom;
    EXPECT_EQ(enPlace.Octets(), copie.Octets()) << c.nom;
    EXPECT_EQ(sourceEnPlace.GetPosition(), sourceCopie.GetPosition()) << c.nom;
    EXPECT_EQ(enPlace.GetSize() > 0 && enPlace.Memory() == sourceEnPlace.Memory() + 4, c.enPlace) << c.nom;
  }
}

TEST(FluxMemoireEnPlace, LireFluxEnPlaceDestinationPleine) {
  const std::vector<uint8_t> octets{2, 0, 0, 0, 5, 6};
  TBytesStream source(octets);
  TBinaryFormatter lecteur(TEncoding::UTF8(), false, &source, false, nullptr);
  TFluxMemoireEnPlace dejaRempli;
  dejaRempli.WriteBuffer("\x01", 1);
  // A destination that already holds bytes is read into as ReadStream does.
  EXPECT_EQ(LireFluxEnPlace(lecteur, dejaRempli), 6);
  EXPECT_EQ(dejaRempli.Octets(), (std::vector<uint8_t>{1, 5, 6}));
  EXPECT_EQ(source.GetPosition(), 6);
}

}  // namespace

}  // namespace FluxEnPlaceTest
