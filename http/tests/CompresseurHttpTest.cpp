#include "http/CompresseurHttp.h"

#include <gtest/gtest.h>

#include <memory>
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

namespace {

// The deflate compressor, counting what it compresses.
class TZCompresseurCompte : public TZCompresseurHttp {
 public:
  void CompresserOctets(std::vector<uint8_t>& AOctets) override {
    ++Compressions;
    TZCompresseurHttp::CompresserOctets(AOctets);
  }
  int Compressions = 0;
};

std::vector<uint8_t> Contenu(TMemoryStream& AFlux) {
  const auto* debut = static_cast<const uint8_t*>(AFlux.Memory());
  return std::vector<uint8_t>(debut, debut + AFlux.GetSize());
}

}  // namespace

// A body with a key is read and compressed once while its validator stays:
// the same bytes as without the cache, the content once inflated; a new
// validator compresses the new content; a body without a key is compressed
// each time.
TEST(CompresseurHttp, FormeCompresseeGardeeAvecSonValidateur) {
  TGestionnaireCompresseursHttp gestionnaire;
  auto* compteur = new TZCompresseurCompte;
  gestionnaire.AjouterCompresseur(IPtr<ICompresseurHttp>(compteur));
  gestionnaire.FActif = true;
  const auto deflate = TListeFormatsCompressionHttp::Lire(u"gzip, deflate");
  const auto identite = TListeFormatsCompressionHttp::Lire(Chaine());
  std::string texte;
  for (int i = 0; i < 2000; ++i) texte += "var v" + std::to_string(i * 7919 % 1000) + " = 1;\n";
  auto envoyer = [&](const std::string& ACorps, const TListeFormatsCompressionHttp& AFormats, const Chaine& ACle,
                     const std::string& AValidateur, Chaine& AFormat) {
    TMemoryStream entree;
    entree.WriteBuffer(ACorps.data(), static_cast<int32_t>(ACorps.size()));
    std::unique_ptr<TMemoryStream> sortie;
    bool compresse = false;
    EXPECT_TRUE(gestionnaire.CompresserStream(entree, sortie, compresse, AFormat, AFormats, u"", ACle, AValidateur));
    return Contenu(*sortie);
  };
  Chaine format;
  const std::vector<uint8_t> sansCache = envoyer(texte, *deflate, Chaine(), std::string(), format);
  EXPECT_EQ(compteur->Compressions, 1);
  EXPECT_EQ(DecompresserDeflateBrut(sansCache.data(), sansCache.size(), 1 << 20), std::vector<uint8_t>(texte.begin(), texte.end()));
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(envoyer(texte, *deflate, u"fichier:/a.js", "v1", format), sansCache) << i;
    EXPECT_EQ(format, u"deflate");
  }
  EXPECT_EQ(compteur->Compressions, 2);
  // A client without compression gets the bytes themselves.
  const std::vector<uint8_t> brut = envoyer(texte, *identite, u"fichier:/a.js", "v1", format);
  EXPECT_EQ(brut, std::vector<uint8_t>(texte.begin(), texte.end()));
  EXPECT_TRUE(format.empty());

  const std::string nouveau = texte + "var fin = 2;\n";
  const std::vector<uint8_t> change = envoyer(nouveau, *deflate, u"fichier:/a.js", "v2", format);
  EXPECT_EQ(compteur->Compressions, 3);
  EXPECT_EQ(DecompresserDeflateBrut(change.data(), change.size(), 1 << 20), std::vector<uint8_t>(nouveau.begin(), nouveau.end()));
  envoyer(nouveau, *deflate, Chaine(), std::string(), format);
  envoyer(nouveau, *deflate, Chaine(), std::string(), format);
  EXPECT_EQ(compteur->Compressions, 5);
  // The bytes and the deflate form of the body under its last validator.
  EXPECT_EQ(gestionnaire.Cache.Nombre(), 2u);
}

}  // namespace CompresseurHttpTest
