#include "foundation/DebugStream.h"

#include <gtest/gtest.h>

#include "foundation/tests/HexFlux.h"

namespace DebugStreamTest {

namespace {

TEST(DebugStream, AjouterChaine) {
  TDebugStream flux;
  flux.AjouterChaine(u"");
  EXPECT_EQ(Hex(flux), "00000000");
  flux.AjouterChaine(u"é");
  flux.AjouterChaine(u"ab");
  EXPECT_EQ(Hex(flux), "0000000002000000C3A9020000006162");
}

TEST(DebugStream, DecoderAllerRetour) {
  TDebugStream flux;
  for (const Chaine& t : {Chaine(u"A.B @4 : tkInteger"), Chaine(), Chaine(u"été"), Chaine(u"<>")}) flux.AjouterChaine(t);
  std::vector<Chaine> textes;
  TDebugStream::Decoder(flux.Bytes(), static_cast<int32_t>(flux.GetSize()), textes);
  EXPECT_EQ(textes, (std::vector<Chaine>{u"A.B @4 : tkInteger", u"", u"été", u"<>"}));
}

struct CasDecodage {
  const char* nom;
  const char* hex;
  int32_t longueur;  // -1: the data's size
  std::vector<Chaine> attendu;
};

TEST(DebugStream, DecoderCasLimites) {
  const CasDecodage cas[] = {
      {"vide", "", -1, {}},
      {"compte negatif arrete", "0100000061FFFFFFFF0100000062", -1, {u"a"}},
      // The last empty text sits at offset ALongueur - 4: still read.
      {"texte vide final", "010000006100000000", -1, {u"a", u""}},
      // Decoding stops once the offset reaches ALongueur - 1.
      {"longueur bornee", "01000000610100000062", 5, {u"a"}},
      {"compte au-dela des donnees", "0100000061FF000000626364", -1, {u"a"}},
      {"compte tronque", "010000006102", -1, {u"a"}},
      {"longueur au-dela des donnees", "0100000061", 100, {u"a"}},
  };
  for (const auto& c : cas) {
    const std::vector<uint8_t> octets = OctetsDepuisHex(c.hex);
    std::vector<Chaine> textes{u"ancien"};
    TDebugStream::Decoder(octets, c.longueur < 0 ? static_cast<int32_t>(octets.size()) : c.longueur, textes);
    EXPECT_EQ(textes, c.attendu) << c.nom;
  }
}

}  // namespace

}  // namespace DebugStreamTest
