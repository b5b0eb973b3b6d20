#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/kit/LecteurRTF.h"

namespace LecteurRTFTest {

namespace R = ::LecteurRTF;

R::TDocument Lu(const std::string& ARTF) {
  R::TDocument document;
  const R::TResultat resultat = R::Lire(ARTF, document);
  EXPECT_TRUE(resultat.Reussi()) << ARTF << " : " << static_cast<int>(resultat.Erreur) << " @" << resultat.Position;
  return document;
}

TEST(LecteurRTF, TexteEtParagraphes) {
  const struct {
    const char* Nom;
    std::string RTF;
    Chaine Texte;
  } cas[] = {
      {"deux paragraphes", "{\\rtf1\\ansi Bonjour\\par le monde\\par}", u"Bonjour\nle monde"},
      {"accents 1252", "{\\rtf1 \\'e9t\\'e9 \\'80 \\'9c}", u"été € œ"},
      {"octets 1252 bruts", "{\\rtf1 \xe9t\xe9}", u"été"},
      {"unicode et substitut", "{\\rtf1 a\\u8364?b\\uc2\\u-3913xyc}", u"a€b\uF0B7c"},
      {"symboles", "{\\rtf1 \\{x\\}\\\\\\~\\tab y\\line z}", u"{x}\\\u00A0\ty\u2028z"},
      {"fins de ligne du fichier", "{\\rtf1 ab\r\ncd}", u"abcd"},
      {"destinations sautées",
       "{\\rtf1{\\fonttbl{\\f0 Arial;}}{\\*\\generator W;}{\\info{\\title T}}{\\pict\\bin3 }}}}vu}", u"vu"},
      {"après la dernière accolade", "{\\rtf1 fin}\0reste", u"fin"},
  };
  for (const auto& c : cas) EXPECT_EQ(Lu(c.RTF).TexteBrut(), c.Texte) << c.Nom;
}

TEST(LecteurRTF, FormatsCouleursEtLiens) {
  const R::TDocument d = Lu(
      "{\\rtf1{\\colortbl;\\red255\\green0\\blue0;\\red0\\green128\\blue255;}"
      "\\b gras\\b0  {\\i ita}\\ul sou\\ulnone\\cf1 rouge\\cf2 bleu\\plain  nu\\par"
      "{\\field{\\*\\fldinst{HYPERLINK \"http://www.exemple.fr/aide\"}}{\\fldrslt{\\ul lien}}} "
      "{\\field{\\*\\fldinst{HYPERLINK \\\\l \"ancre\"}}{\\fldrslt interne}}"
      "{\\field{\\*\\fldinst{PAGE}}{\\fldrslt 3}}}");
  ASSERT_EQ(d.Paragraphes.size(), 2u);
  const std::vector<R::TFragment>& f = d.Paragraphes[0].Fragments;
  ASSERT_EQ(f.size(), 7u);
  EXPECT_EQ(f[0].Texte, u"gras");
  EXPECT_TRUE(f[0].Gras);
  EXPECT_EQ(f[1].Texte, u" ");
  EXPECT_FALSE(f[1].Gras);
  EXPECT_EQ(f[2].Texte, u"ita");
  EXPECT_TRUE(f[2].Italique);
  EXPECT_TRUE(f[3].Souligne);
  EXPECT_EQ(f[4].Texte, u"rouge");
  EXPECT_EQ(f[4].Couleur, 0x0000FF);
  EXPECT_EQ(f[5].Couleur, 0xFF8000);
  EXPECT_EQ(f[6].Texte, u" nu");
  EXPECT_EQ(f[6].Couleur, -1);
  const std::vector<R::TFragment>& l = d.Paragraphes[1].Fragments;
  ASSERT_EQ(l.size(), 4u);
  EXPECT_EQ(l[0].Texte, u"lien");
  EXPECT_EQ(l[0].Lien, u"http://www.exemple.fr/aide");
  EXPECT_EQ(l[1].Lien, u"");
  EXPECT_EQ(l[2].Texte, u"interne");
  EXPECT_EQ(l[2].Lien, u"ancre");
  EXPECT_EQ(l[3].Texte, u"3");
  EXPECT_EQ(l[3].Lien, u"");
  // Links one after the other, as many as the text holds.
  std::string liens = "{\\rtf1 ";
  for (int32_t i = 0; i < 3 * R::cProfondeurMax; ++i)
    liens += "{\\field{\\*\\fldinst{HYPERLINK \"http://e.fr/" + std::to_string(i) + "\"}}{\\fldrslt " +
             std::to_string(i) + "}} ";
  const R::TDocument d2 = Lu(liens + "}");
  ASSERT_EQ(d2.Paragraphes.size(), 1u);
  ASSERT_EQ(d2.Paragraphes[0].Fragments.size(), static_cast<size_t>(6 * R::cProfondeurMax));
  EXPECT_EQ(d2.Paragraphes[0].Fragments.back().Texte, u" ");
  EXPECT_EQ(d2.Paragraphes[0].Fragments[2 * 100].Lien, u"http://e.fr/100");
}

TEST(LecteurRTF, UnTexteMalFormeOuCoupeNeDonneRien) {
  const std::string profond = "{\\rtf1 " + std::string(static_cast<size_t>(R::cProfondeurMax), '{') + "x" +
                              std::string(static_cast<size_t>(R::cProfondeurMax) + 1, '}');
  std::string couleurs = "{\\rtf1{\\colortbl";
  for (size_t i = 0; i <= R::cCouleursMax; ++i) couleurs += "\\red1;";
  couleurs += "}}";
  const struct {
    const char* Nom;
    std::string RTF;
    R::TErreur Erreur;
  } cas[] = {
      {"vide", "", R::TErreur::PasRTF},
      {"pas du RTF", "Bonjour", R::TErreur::PasRTF},
      {"coupé dans un groupe", "{\\rtf1 Bonjour {\\b gras", R::TErreur::Tronque},
      {"coupé dans un contrôle", "{\\rtf1 a\\", R::TErreur::Tronque},
      {"coupé dans un \\'", "{\\rtf1 a\\'e", R::TErreur::Tronque},
      {"binaire plus long que le texte", "{\\rtf1 \\bin99 ab}", R::TErreur::Tronque},
      {"accolade de trop", "{\\rtf1 a}}", R::TErreur::Aucune},
      {"fermante d'abord", "}{\\rtf1 a}", R::TErreur::PasRTF},
      {"trop profond", profond, R::TErreur::TropProfond},
      {"hexa invalide", "{\\rtf1 \\'zz}", R::TErreur::ControleInvalide},
      {"mot trop long", "{\\rtf1 \\" + std::string(R::cLettresMotMax + 1, 'a') + " x}", R::TErreur::ControleInvalide},
      {"paramètre trop long", "{\\rtf1 \\cf12345678901 x}", R::TErreur::ControleInvalide},
      {"trop de couleurs", couleurs, R::TErreur::TropDElements},
      {"trop long", "{\\rtf1 " + std::string(R::cTailleMax, 'a') + "}", R::TErreur::TropLong},
  };
  for (const auto& c : cas) {
    R::TDocument document;
    document.Paragraphes.resize(3);
    const R::TResultat resultat = R::Lire(c.RTF, document);
    EXPECT_EQ(resultat.Erreur, c.Erreur) << c.Nom;
    if (c.Erreur != R::TErreur::Aucune) EXPECT_TRUE(document.Paragraphes.empty()) << c.Nom;
  }
}

}  // namespace LecteurRTFTest
