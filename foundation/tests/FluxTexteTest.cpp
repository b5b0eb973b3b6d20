#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "foundation/EntitesSgml.h"
#include "foundation/FluxTexte.h"
#include "platform/Encodage.h"
#include "platform/Exceptions.h"

namespace FluxTexteTest {

namespace {

using Octets = std::vector<uint8_t>;

class DossierTemporaire {
 public:
  DossierTemporaire() {
    char modele[] = "/tmp/fluxtextetestXXXXXX";
    FChemin = mkdtemp(modele);
  }
  ~DossierTemporaire() { std::filesystem::remove_all(FChemin); }
  std::string Chemin(const std::string& ANom = "") const { return FChemin + "/" + ANom; }
  Chaine Nom(const std::string& ANom = "") const { return DepuisUtf8(Chemin(ANom)); }
  void Ecrire(const std::string& ANom, const Octets& AOctets) const {
    std::filesystem::create_directories(std::filesystem::path(Chemin(ANom)).parent_path());
    std::ofstream(Chemin(ANom), std::ios::binary)
        .write(reinterpret_cast<const char*>(AOctets.data()), static_cast<std::streamsize>(AOctets.size()));
  }
  Octets Contenu(const std::string& ANom) const {
    std::ifstream f(Chemin(ANom), std::ios::binary);
    return Octets(std::istreambuf_iterator<char>(f), {});
  }

 private:
  std::string FChemin;
};

}  // namespace

TEST(FluxTexte, LectureSelonLaMarque) {
  struct Cas {
    const char* nom;
    Octets octets;
    TEncoding* parDefaut;
    TEncoding* effectif;
  };
  const Cas kCas[] = {
      {"utf8 avec marque", {0xEF, 0xBB, 0xBF, 0xC3, 0xA9, 0x61}, TEncoding::Default(), TEncoding::UTF8()},
      {"utf8 sans marque", {0xC3, 0xA9, 0x61}, TEncoding::UTF8(), TEncoding::UTF8()},
      {"utf16 le", {0xFF, 0xFE, 0xE9, 0x00, 0x61, 0x00}, TEncoding::UTF8(), TEncoding::Unicode()},
      {"utf16 be", {0xFE, 0xFF, 0x00, 0xE9, 0x00, 0x61}, nullptr, TEncoding::BigEndianUnicode()},
      {"1252 par defaut", {0xE9, 0x61}, nullptr, TEncoding::Default()},
  };
  for (const Cas& c : kCas) {
    TFluxMemoireTexte flux;
    flux.WriteBuffer(c.octets.data(), static_cast<int32_t>(c.octets.size()));
    Chaine contenu;
    TEncoding* effectif = nullptr;
    EXPECT_EQ(flux.LireContenu(contenu, c.parDefaut, effectif), static_cast<int32_t>(c.octets.size())) << c.nom;
    EXPECT_EQ(contenu, u"éa") << c.nom;
    EXPECT_EQ(effectif, c.effectif) << c.nom;
  }
  TFluxMemoireTexte vide;
  Chaine contenu = u"x";
  EXPECT_EQ(vide.LireContenu(contenu, TEncoding::UTF8()), 0);
  EXPECT_EQ(contenu, u"");
}

TEST(FluxTexte, EcritureDansUnFichier) {
  DossierTemporaire dossier;
  {
    TFichierTexte fichier(dossier.Nom("vide.txt"), TFileStream::fmCreate);
    EXPECT_EQ(fichier.EcrireContenu(u"", TEncoding::UTF8()), 0);
  }
  EXPECT_EQ(dossier.Contenu("vide.txt"), Octets{});
  {
    TFichierTexte fichier(dossier.Nom("x.txt"), TFileStream::fmCreate);
    EXPECT_EQ(fichier.EcrireContenu(u"un texte plus long", TEncoding::UTF8()), 21);
    EXPECT_EQ(fichier.EcrireContenu(u"x", TEncoding::UTF8()), 4);
  }
  EXPECT_EQ(dossier.Contenu("x.txt"), (Octets{0xEF, 0xBB, 0xBF, 0x78}));
  TFichierTexte relu(dossier.Nom("x.txt"), TFileStream::fmOpenRead);
  Chaine contenu;
  EXPECT_EQ(relu.LireContenu(contenu, nullptr), 4);
  EXPECT_EQ(contenu, u"x");
  TFluxMemoireTexte memoire;
  EXPECT_EQ(memoire.EcrireContenu(u"é", nullptr), 1);
  EXPECT_EQ(memoire.Octets(), Octets{0xE9});
}

TEST(FluxTexte, RessourceUtf16QuelQueSoitLeDefaut) {
  DossierTemporaire module;
  module.Ecrire("RCDATA/CHAINES", {0xFF, 0xFE, 0x41, 0x00, 0x09, 0x20});
  for (TEncoding* parDefaut : {static_cast<TEncoding*>(nullptr), TEncoding::UTF8(), TEncoding::ASCII()}) {
    TRessourceTexte ressource(module.Nom(), u"CHAINES", u"RCDATA");
    Chaine contenu;
    EXPECT_EQ(ressource.LireContenu(contenu, parDefaut), 6);
    EXPECT_EQ(contenu, u"A\x2009");
  }
}

TEST(FluxTexte, DecoderEntites) {
  const TEntitesXml xml;
  EXPECT_EQ(FluxTexte::DecoderEntites(u"a &amp; b", xml, false), u"a & b");
  EXPECT_EQ(FluxTexte::DecoderEntites(u"a &amp; b", xml, true), u"a &amp; b");
  EXPECT_EQ(FluxTexte::DecoderEntites(u"&#233;", xml, true), u"é");
  EXPECT_EQ(FluxTexte::DecoderEntites(u"&#38;#65; &#233;&#1; &lt;", xml, true), u"&amp;#65; é&#1; &lt;");
  EXPECT_EQ(FluxTexte::DecoderEntites(u"&#38;#65;", xml, false), u"&#65;");
  EXPECT_THROW(FluxTexte::DecoderEntites(u"&nbsp;", xml, false), EConvertError);
}

TEST(FluxTexte, EncoderEntites) {
  const TEntitesXml xml;
  EXPECT_EQ(FluxTexte::EncoderEntites(u"é € ω ω", TEncoding::ASCII(), xml), u"&#233; &#8364; &#969; &#969;");
  EXPECT_EQ(FluxTexte::EncoderEntites(u"é € ω", TEncoding::Default(), xml), u"é € &#969;");
  EXPECT_EQ(FluxTexte::EncoderEntites(u"é ω", TEncoding::UTF8(), xml), u"é ω");
  TEntitesSgml html;
  html.AjouterEntite(969, u"&omega;");
  EXPECT_EQ(FluxTexte::EncoderEntites(u"ω", TEncoding::ASCII(), html), u"&omega;");
}

TEST(FluxTexte, EchapperHtmlEtFinsDeLigne) {
  EXPECT_EQ(FluxTexte::EchapperHtml(u"<a href=\"x\">&'</a>", false), u"&lt;a href=\"x\"&gt;&amp;'&lt;/a&gt;");
  EXPECT_EQ(FluxTexte::EchapperHtml(u"\"&lt;\"", true), u"&quot;&amp;lt;&quot;");
  EXPECT_EQ(FluxTexte::FinsDeLigneEnBr(u"a\r\nb\nc\r\n"), u"a<br>\r\nb\nc<br>\r\n");
  struct Cas {
    const char16_t* texte;
    int32_t mode;
    const char16_t* attendu;
  };
  const Cas kCas[] = {
      {u"a\r\r\nb", FluxTexte::FDL_LF, u"a\n\nb"},
      {u"a\r\r\nb", FluxTexte::FDL_CRLF, u"a\r\n\r\nb"},
      {u"a\nb\n\rc", FluxTexte::FDL_CR, u"a\rb\r\rc"},
      {u"sans", FluxTexte::FDL_CRLF, u"sans"},
  };
  for (const Cas& c : kCas) EXPECT_EQ(FluxTexte::AjusterFinsDeLigne(c.texte, c.mode), c.attendu);
  EXPECT_THROW(FluxTexte::AjusterFinsDeLigne(u"a", 3), ERangeError);
  EXPECT_EQ(FluxTexte::kFinsDeLigne[FluxTexte::FDL_CR], u"\r");
}

}  // namespace FluxTexteTest
