#include "foundation/FormateurTexte.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/Encodage.h"
#include "platform/Exceptions.h"
#include "platform/Flux.h"

namespace FormateurTexteTest {

namespace {

std::string Texte(const TMemoryStream& AFlux) {
  const std::vector<uint8_t> octets = AFlux.Octets();
  return std::string(octets.begin(), octets.end());
}

}  // namespace

TEST(FormateurTexte, UneLigneParValeurAvecEntete) {
  TMemoryStream flux;
  TFormateurTexte f(TEncoding::UTF8(), u"  ", u"H", false, &flux, true);
  EXPECT_EQ(f.WriteBoolean(true), 7);
  EXPECT_EQ(f.WriteLongInt(-5), 4);
  EXPECT_EQ(f.WriteDouble(2.5), 5);
  EXPECT_EQ(Texte(flux), "Htrue\r\n-5\r\n2.5\r\n");
}

TEST(FormateurTexte, SectionsIndentees) {
  TMemoryStream flux;
  TFormateurTexte f(TEncoding::UTF8(), u"  ", u"", false, &flux, true);
  EXPECT_EQ(f.BeginWriteSection(u"S"), 0);
  f.WriteLongInt(1);
  EXPECT_EQ(f.BeginWriteSection(u"Interne"), 0);
  f.WriteString(u"é");
  EXPECT_EQ(f.EndWriteSection(), 0);
  f.WriteLongInt(2);
  EXPECT_EQ(f.EndWriteSection(), 0);
  f.WriteLongInt(3);
  // Ending a section that is not open leaves the indentation empty.
  EXPECT_EQ(f.EndWriteSection(), 0);
  f.WriteLongInt(4);
  EXPECT_EQ(Texte(flux), "S\r\n  1\r\n  Interne\r\n    \xC3\xA9\r\n  2\r\n3\r\n4\r\n");
}

TEST(FormateurTexte, SectionsDeLectureIndententAussi) {
  TMemoryStream flux;
  TFormateurTexte f(TEncoding::UTF8(), u"->", u"", false, &flux, true);
  EXPECT_EQ(f.BeginReadSection(u"S"), 0);
  f.WriteBoolean(false);
  EXPECT_EQ(f.EndReadSection(), 0);
  f.WriteBoolean(true);
  EXPECT_EQ(Texte(flux), "->false\r\ntrue\r\n");
}

TEST(FormateurTexte, TexteVideDonneUneLigneVide) {
  TMemoryStream flux;
  TFormateurTexte f(TEncoding::UTF8(), u"  ", u"H", false, &flux, true);
  EXPECT_EQ(f.WriteString(u""), 3);
  f.BeginWriteSection(u"");
  EXPECT_EQ(f.EcrireBrut(u""), 4);
  EXPECT_EQ(Texte(flux), "H\r\n\r\n  \r\n");
}

TEST(FormateurTexte, OctetsUnParLigne) {
  TMemoryStream flux;
  TFormateurTexte f(TEncoding::UTF8(), u"  ", u"", false, &flux, true);
  const uint8_t octets[] = {0, 7, 255};
  EXPECT_EQ(f.WriteBuffer(octets, 3), 11);
  EXPECT_EQ(Texte(flux), "0\r\n7\r\n255\r\n");
}

TEST(FormateurTexte, EnteteSeulementEnDebutDeFlux) {
  TMemoryStream flux;
  flux.Write("ancien\r\n", 8);
  TFormateurTexte f(TEncoding::UTF8(), u"  ", u"H", false, &flux, true);
  f.WriteLongInt(1);
  EXPECT_EQ(Texte(flux), "ancien\r\n1\r\n");
  flux.SetSize(0);
  f.WriteLongInt(2);
  EXPECT_EQ(Texte(flux), "H2\r\n");
}

TEST(FormateurTexte, NeLitPas) {
  TMemoryStream flux;
  flux.Write("true\r\n", 6);
  flux.SetPosition(0);
  TFormateurTexte f(TEncoding::UTF8(), u"  ", u"", false, &flux, true);
  Chaine texte = u"x";
  EXPECT_EQ(f.ReadString(texte), 0);
  EXPECT_EQ(texte, u"");
  Boolean b;
  EXPECT_THROW(f.ReadBoolean(b), EConvertError);
  EXPECT_EQ(flux.GetPosition(), 0);
}

TEST(FormateurTexte, EcritureCourte) {
  class TFluxPlein : public TMemoryStream {
   public:
    int32_t Write(const void*, int32_t) override { return 0; }
  } flux;
  TFormateurTexte leve(TEncoding::UTF8(), u"  ", u"", false, &flux, true);
  try {
    leve.WriteString(u"");
    FAIL() << "aucune exception";
  } catch (const EWriteError& e) {
    EXPECT_STREQ(e.what(), "Erreur d'écriture dans le flux");
  }
  TFormateurTexte sansLever(TEncoding::UTF8(), u"  ", u"", false, &flux, false);
  EXPECT_EQ(sansLever.WriteLongInt(1), -1);
}

TEST(FormateurTexte, ProprietaireDuFlux) {
  // Owned streams go with the formatter (the sanitizer checks the leak).
  auto* flux = new TMemoryStream;
  {
    TFormateurTexte f(TEncoding::UTF8(), u"  ", u"", true, flux, true);
    f.WriteLongInt(1);
    EXPECT_EQ(f.GetStream(), flux);
  }
  TFormateurTexte sansFlux(TEncoding::UTF8(), u"  ", u"", false, nullptr, true);
  sansFlux.WriteLongInt(1);
  EXPECT_EQ(static_cast<TMemoryStream*>(sansFlux.GetStream())->GetSize(), 3);
}

}  // namespace FormateurTexteTest
