#include "http/CompresseurHttp.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/CompressionZlib.h"

namespace CompresseurHttpTest {

std::string ListeEnTexte(const TListeFormatsCompressionHttp& AListe) {
  std::string texte;
  for (size_t i = 0; i < AListe.Nombre(); ++i) {
    if (!texte.empty()) texte += ' ';
    char poids[32];
    std::snprintf(poids, sizeof(poids), "%g", AListe.Element(i).FPoids);
    texte += VersUtf8(AListe.Element(i).FNom) + "=" + poids;
  }
  return texte;
}

TEST(CompresseurHttp, ListeDesFormatsAcceptes) {
  const struct {
    const char16_t* Entete;
    const char* Liste;
  } cas[] = {
      {u"", "identity=0.5"},
      {u"gzip, deflate", "gzip=1 deflate=1 identity=0.5"},
      {u"gzip", "gzip=1 identity=0.5"},
      {u"deflate;q=0.6,gzip;q=0.8", "gzip=0.8 deflate=0.6 identity=0.3"},
      {u"identity;q=0", "identity=0"},
      {u"*;q=0", "*=0"},
      {u"deflate;q=0,*", "*=1 deflate=0"},
      {u"br;q=abc", "br=1 identity=0.5"},
      {u"\"gzip\",DEFLATE;Q=0.5", "gzip=1 DEFLATE=0.5 identity=0.25"},
      // A blank ends an item as a comma does.
      {u"identity; q=0", "identity=1 q=0=1"},
  };
  for (const auto& c : cas) EXPECT_EQ(ListeEnTexte(*TListeFormatsCompressionHttp::Lire(c.Entete)), c.Liste) << VersUtf8(c.Entete);
}

std::vector<uint8_t> OctetsSortie(TMemoryStream& AFlux) { return AFlux.Octets(); }

struct TCasCompression {
  const char16_t* Entete;
  const char16_t* UserAgent;
  bool Actif;
  bool Enregistre;
  bool Resultat;
  const char16_t* Format;
};

// The body "hello hello hello" and what each request gets.
TEST(CompresseurHttp, ChoixDuCodage) {
  const TCasCompression cas[] = {
      {u"", u"", true, true, true, u""},
      {u"gzip, deflate", u"Mozilla/5.0 Firefox/120.0", true, true, true, u"deflate"},
      {u"gzip, deflate", u"Mozilla/5.0 Firefox/120.0", false, true, true, u""},
      {u"gzip", u"", true, true, true, u""},
      {u"identity;q=0", u"", true, true, false, u""},
      {u"*;q=0", u"", true, true, false, u""},
      {u"*", u"", true, true, true, u"deflate"},
      {u"deflate;q=0,*", u"", true, true, true, u""},
      {u"deflate", u"Mozilla/4.0 (compatible; MSIE 6.0; Windows NT 5.1)", true, true, true, u""},
      {u"deflate", u"Mozilla/5.0 (Macintosh) Version/4.0 Safari/530", true, true, true, u""},
      {u"*", u"", true, false, false, u""},
      {u"DEFLATE", u"", true, true, true, u"DEFLATE"},
  };
  const std::string corps = "hello hello hello";
  for (const auto& c : cas) {
    TGestionnaireCompresseursHttp gestionnaire;
    if (c.Enregistre) gestionnaire.AjouterCompresseur(IPtr<ICompresseurHttp>(new TZCompresseurHttp));
    gestionnaire.FActif = c.Actif;
    TMemoryStream entree;
    entree.WriteBuffer(corps.data(), static_cast<int32_t>(corps.size()));
    std::unique_ptr<TMemoryStream> sortie;
    bool compresse = true;
    Chaine format = u"?";
    const auto formats = TListeFormatsCompressionHttp::Lire(c.Entete);
    const std::string nom = VersUtf8(c.Entete) + " / " + VersUtf8(c.UserAgent);
    EXPECT_EQ(gestionnaire.CompresserStream(entree, sortie, compresse, format, *formats, c.UserAgent), c.Resultat) << nom;
    ASSERT_NE(sortie, nullptr);
    EXPECT_EQ(format, c.Format) << nom;
    EXPECT_EQ(compresse, !Chaine(c.Format).empty()) << nom;
    const std::vector<uint8_t> octets = OctetsSortie(*sortie);
    if (!c.Resultat) {
      EXPECT_TRUE(octets.empty()) << nom;
    } else if (compresse) {
      const std::vector<uint8_t> attendu = {0xCB, 0x48, 0xCD, 0xC9, 0xC9, 0x57, 0xC8, 0x40, 0x90, 0x00};
      EXPECT_EQ(octets, attendu) << nom;
    } else {
      EXPECT_EQ(std::string(octets.begin(), octets.end()), corps) << nom;
    }
  }
}

TEST(CompresseurHttp, CorpsVideJamaisRefuse) {
  TGestionnaireCompresseursHttp gestionnaire;
  gestionnaire.AjouterCompresseur(IPtr<ICompresseurHttp>(new TZCompresseurHttp));
  gestionnaire.FActif = true;
  TMemoryStream vide;
  std::unique_ptr<TMemoryStream> sortie;
  bool compresse = true;
  Chaine format;
  const auto formats = TListeFormatsCompressionHttp::Lire(u"identity;q=0");
  EXPECT_TRUE(gestionnaire.CompresserStream(vide, sortie, compresse, format, *formats, u""));
  EXPECT_FALSE(compresse);
  EXPECT_EQ(sortie->GetSize(), 0);
}

TEST(CompresseurHttp, CompresseurDeflate) {
  IPtr<ICompresseurHttp> compresseur(new TZCompresseurHttp);
  EXPECT_TRUE(compresseur->AccepteFormat(u"Deflate", u""));
  EXPECT_TRUE(compresseur->AccepteFormat(u"*", u""));
  EXPECT_FALSE(compresseur->AccepteFormat(u"gzip", u""));
  EXPECT_FALSE(compresseur->AccepteFormat(u"deflate", u"Mozilla/4.0 (compatible; MSIE 6.0)"));
  EXPECT_TRUE(compresseur->AccepteFormat(u"deflate", u"Mozilla/4.0 (compatible; MSIE 7.0)"));
  // The text's bytes, two per character (little-endian), compress; the
  // result packs back two bytes per character, an odd count padded.
  Chaine texte = u"ab";
  compresseur->CompresserTexte(texte);
  const std::vector<uint8_t> utf16 = {'a', 0, 'b', 0};
  std::vector<uint8_t> attendu = CompresserDeflateBrut(utf16.data(), utf16.size());
  if (attendu.size() % 2 != 0) attendu.push_back(0);
  ASSERT_EQ(texte.size() * 2, attendu.size());
  for (size_t i = 0; i < texte.size(); ++i)
    EXPECT_EQ(texte[i], static_cast<Char>(attendu[2 * i] | (attendu[2 * i + 1] << 8)));
}

}  // namespace CompresseurHttpTest
