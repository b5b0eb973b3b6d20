#include <gtest/gtest.h>

#include <vector>

#include "foundation/ChaineUtil.h"
#include "platform/Encodage.h"
#include "platform/Exceptions.h"

namespace ChaineUtilTest {

using namespace ChaineUtil;

namespace {

std::vector<Chaine> EnVecteur(const TDynArray<Chaine>& ATableau) {
  return std::vector<Chaine>(ATableau.begin(), ATableau.end());
}

}  // namespace

TEST(ChaineUtil, CompleterADroite) {
  struct Cas {
    Chaine texte;
    int32_t largeur;
    Chaine attendu;
  };
  const Cas cas[] = {
      {u"ab", 5, u"ab   "}, {u"abcdef", 3, u"abcdef"}, {u"abc", 3, u"abc"},
      {u"", 2, u"  "},      {u"ab", 0, u"ab"},         {u"ab", -1, u"ab"},
  };
  for (const Cas& c : cas)
    EXPECT_EQ(CompleterADroite(c.texte, c.largeur), c.attendu) << VersUtf8(c.texte) << c.largeur;
}

TEST(ChaineUtil, SupprimerEtRemplacerCaracteres) {
  struct Cas {
    Chaine texte, caracteres, supprime, remplace;
  };
  const Cas cas[] = {
      {u"Jean-Pierre Dupont", u" -", u"JeanPierreDupont", u"Jean_Pierre_Dupont"},
      {u"01.23/45-67 89", u" ./-", u"0123456789", u"01_23_45_67_89"},
      {u"abc", u"", u"abc", u"abc"},
      {u"", u"ab", u"", u""},
      {u"aaa", u"a", u"", u"___"},
  };
  for (const Cas& c : cas) {
    Chaine texte = c.texte;
    SupprimerCaracteres(texte, c.caracteres);
    EXPECT_EQ(texte, c.supprime) << VersUtf8(c.texte);
    texte = c.texte;
    RemplacerCaracteres(texte, c.caracteres, u'_');
    EXPECT_EQ(texte, c.remplace) << VersUtf8(c.texte);
  }
}

TEST(ChaineUtil, SupprimerBlancs) {
  struct Cas {
    Chaine texte;
    Chaine gauche;
    int32_t nGauche;
    Chaine droite;
    int32_t nDroite;
    Chaine deux;
    int32_t nDeux;
  };
  const Cas cas[] = {
      {u" \t ab c \t", u"ab c \t", 3, u" \t ab c", 2, u"ab c", 5},
      {u"abc", u"abc", 0, u"abc", 0, u"abc", 0},
      {u"", u"", 0, u"", 0, u"", 0},
      {u" \t ", u"", 3, u"", 3, u"", 3},
      // Only blanks and tabs count: other controls stay.
      {u"\r\nab\n", u"\r\nab\n", 0, u"\r\nab\n", 0, u"\r\nab\n", 0},
  };
  for (const Cas& c : cas) {
    Chaine texte = c.texte;
    EXPECT_EQ(SupprimerBlancsAGauche(texte), c.nGauche) << VersUtf8(c.texte);
    EXPECT_EQ(texte, c.gauche);
    texte = c.texte;
    EXPECT_EQ(SupprimerBlancsADroite(texte), c.nDroite) << VersUtf8(c.texte);
    EXPECT_EQ(texte, c.droite);
    texte = c.texte;
    EXPECT_EQ(SupprimerBlancs(texte), c.nDeux) << VersUtf8(c.texte);
    EXPECT_EQ(texte, c.deux);
  }
}

TEST(ChaineUtil, RemplirAvec) {
  Chaine texte = u"abcé";
  RemplirAvec(texte, u'*');
  EXPECT_EQ(texte, u"****");
  Chaine vide;
  RemplirAvec(vide, u'*');
  EXPECT_EQ(vide, u"");
}

TEST(ChaineUtil, Extraire) {
  struct Cas {
    Chaine texte, separateur, debut, reste;
  };
  const Cas cas[] = {
      {u"a=b=c", u"=", u"a", u"b=c"}, {u"abc", u"=", u"abc", u""},
      {u"=x", u"=", u"", u"x"},       {u"x=", u"=", u"x", u""},
      {u"", u"=", u"", u""},          {u"clé::valeur::suite", u"::", u"clé", u"valeur::suite"},
      {u"abc", u"zz", u"abc", u""},   {u"abc", u"", u"abc", u""},
  };
  for (const Cas& c : cas) {
    Chaine texte = c.texte, debut = u"ancien";
    ExtraireJusquA(texte, c.separateur, debut);
    EXPECT_EQ(debut, c.debut) << VersUtf8(c.texte) << " / " << VersUtf8(c.separateur);
    EXPECT_EQ(texte, c.reste) << VersUtf8(c.texte) << " / " << VersUtf8(c.separateur);
    if (c.separateur.size() == 1) {
      texte = c.texte;
      ExtraireJusquACaractere(texte, c.separateur[0], debut);
      EXPECT_EQ(debut, c.debut) << VersUtf8(c.texte);
      EXPECT_EQ(texte, c.reste) << VersUtf8(c.texte);
    }
  }
}

TEST(ChaineUtil, EstChiffreEtContientCaractere) {
  for (Char c = u'0'; c <= u'9'; ++c) EXPECT_TRUE(EstChiffre(c));
  for (Char c : {u'/', u':', u'a', u' ', u'\u0663', u'\uFF11'}) EXPECT_FALSE(EstChiffre(c)) << int(c);
  EXPECT_TRUE(ContientCaractere(u'b', u"abc"));
  EXPECT_TRUE(ContientCaractere(u'é', u"eéè"));
  EXPECT_FALSE(ContientCaractere(u'E', u"eéè"));
  EXPECT_FALSE(ContientCaractere(u'a', u""));
}

TEST(ChaineUtil, AjouterAvecSeparateurEtLigne) {
  struct Cas {
    Chaine texte, ajout, separe, ligne;
  };
  const Cas cas[] = {
      {u"", u"a", u"a", u"a"},
      {u"a", u"b", u"a, b", u"a\r\nb"},
      {u"a", u"", u"a, ", u"a\r\n"},
      {u"", u"", u"", u""},
  };
  for (const Cas& c : cas) {
    Chaine texte = c.texte;
    AjouterAvecSeparateur(texte, c.ajout, u", ");
    EXPECT_EQ(texte, c.separe);
    texte = c.texte;
    AjouterLigne(texte, c.ajout);
    EXPECT_EQ(texte, c.ligne);
  }
}

TEST(ChaineUtil, Decouper) {
  struct Cas {
    Chaine texte, separateur;
    int32_t nombreMax;
    std::vector<Chaine> attendu;
  };
  const Cas cas[] = {
      {u"a;b;c", u";", 2, {u"a", u"b;c"}},
      {u"a;b;c", u";", -1, {u"a", u"b", u"c"}},
      {u"a;", u";", -1, {u"a", u""}},
      {u"a;b;c", u";", 0, {}},
      {u"a;b;c", u";", 1, {u"a;b;c"}},
      {u"a;b;c", u";", 3, {u"a", u"b", u"c"}},
      {u"a;b;c", u";", 10, {u"a", u"b", u"c"}},
      {u"", u";", -1, {u""}},
      {u"", u";", 0, {}},
      {u";;", u";", -1, {u"", u"", u""}},
      {u";;", u";", 2, {u"", u";"}},
      {u"a::b::", u"::", -1, {u"a", u"b", u""}},
      {u"a:b", u"::", -1, {u"a:b"}},
      {u"abc", u"", -1, {u"abc"}},
  };
  for (const Cas& c : cas)
    EXPECT_EQ(EnVecteur(Decouper(c.texte, c.separateur, c.nombreMax)), c.attendu)
        << VersUtf8(c.texte) << " / " << VersUtf8(c.separateur) << " / " << c.nombreMax;
}

TEST(ChaineUtil, ComparerSansAccents) {
  struct Cas {
    Chaine a, b;
    int32_t attendu;
  };
  const Cas cas[] = {
      {u"Élève", u"eleve", 0},
      {u"ECOLE", u"école", 0},
      {u"côte", u"COTE", 0},
      {u"Noël", u"noel", 0},
      {u"a", u"b", -1},
      {u"b", u"a", 1},
      {u"Zoé", u"zoe ", -1},
      {u"", u"", 0},
      {u"", u"a", -1},
      // String sort: hyphens and apostrophes are symbols, sorted before letters.
      {u"co-op", u"coop", -1},
      {u"l'eau", u"leau", -1},
      {u"co-op", u"co-op", 0},
      {u"Dupont-Durand", u"dupont-durand", 0},
  };
  for (const Cas& c : cas) {
    EXPECT_EQ(ComparerSansAccents(c.a, c.b), c.attendu) << VersUtf8(c.a) << " / " << VersUtf8(c.b);
    EXPECT_EQ(ComparerSansAccents(c.b, c.a), -c.attendu) << VersUtf8(c.b) << " / " << VersUtf8(c.a);
  }
}

TEST(ChaineUtil, LibererEncodage) {
  TEncoding* encodage = TEncoding::UTF8();
  LibererEncodage(encodage);
  EXPECT_EQ(encodage, nullptr);
  EXPECT_EQ(TEncoding::UTF8()->GetBytes(u"é").size(), 2u);  // still alive

  encodage = TEncoding::GetEncoding(1252);
  LibererEncodage(encodage);  // freed: the sanitizer reports a leak otherwise
  EXPECT_EQ(encodage, nullptr);

  LibererEncodage(encodage);
  EXPECT_EQ(encodage, nullptr);
}

TEST(ChaineUtil, DetecterEncodage) {
  struct Cas {
    const char* nom;
    std::vector<uint8_t> octets;
    TEncoding* attendu;
    int32_t longueur;
  };
  TEncoding* defaut = TEncoding::ASCII();
  const Cas cas[] = {
      {"UTF-8", {0xEF, 0xBB, 0xBF, 0x41}, TEncoding::UTF8(), 3},
      {"UTF-8, marque seule", {0xEF, 0xBB, 0xBF}, TEncoding::UTF8(), 3},
      {"UTF-16 LE", {0xFF, 0xFE, 0x41, 0x00}, TEncoding::Unicode(), 2},
      {"UTF-16 BE", {0xFE, 0xFF, 0x00, 0x41}, TEncoding::BigEndianUnicode(), 2},
      {"sans marque", {0x41, 0x42}, defaut, 0},
      {"marque tronquée", {0xEF, 0xBB}, defaut, 0},
      {"vide", {}, defaut, 0},
  };
  for (const Cas& c : cas) {
    TEncoding* encodage = nullptr;
    EXPECT_EQ(DetecterEncodage(c.octets, encodage, defaut), c.longueur) << c.nom;
    EXPECT_EQ(encodage, c.attendu) << c.nom;
  }
  TEncoding* encodage = TEncoding::UTF8();
  EXPECT_EQ(DetecterEncodage({0x41}, encodage, nullptr), 0);
  EXPECT_EQ(encodage, TEncoding::Default());
}

TEST(ChaineUtil, FiltrerParEncodage) {
  struct Cas {
    const char* nom;
    const TEncoding* encodage;
    Chaine texte, attendu;
  };
  const Cas cas[] = {
      {"ASCII, accents ôtés", TEncoding::ASCII(), u"Élève à l'école, Noël", u"Eleve a l'ecole, Noel"},
      {"ASCII, sans équivalent", TEncoding::ASCII(), u"5 € œ", u"5 ? ?"},
      {"ASCII, ligature décomposée", TEncoding::ASCII(), u"ﬁn", u"fin"},
      {"ASCII, texte pur", TEncoding::ASCII(), u"abc 123", u"abc 123"},
      {"1252, caractères du jeu gardés", TEncoding::Default(), u"5 € œ é", u"5 € œ é"},
      {"1252, proche ou ?", TEncoding::Default(), u"ĉa ł", u"ca ?"},
      {"UTF-8, tout gardé", TEncoding::UTF8(), u"ł € \U0001F600", u"ł € \U0001F600"},
      {"UTF-16, tout gardé", TEncoding::Unicode(), u"ł €", u"ł €"},
      {"vide", TEncoding::ASCII(), u"", u""},
  };
  for (const Cas& c : cas) EXPECT_EQ(FiltrerParEncodage(c.texte, c.encodage), c.attendu) << c.nom;
  EXPECT_THROW(FiltrerParEncodage(u"a", nullptr), EArgumentException);
}

TEST(ChaineUtil, ContientNonAscii) {
  struct Cas {
    Chaine texte;
    bool attendu;
  };
  const Cas cas[] = {{u"abc", false}, {u"", false}, {u"\u007F", false}, {u"a\u0080", true}, {u"é", true}};
  for (const Cas& c : cas) EXPECT_EQ(ContientNonAscii(c.texte), c.attendu) << VersUtf8(c.texte);
}

TEST(ChaineUtil, NomFichierAscii) {
  struct Cas {
    Chaine texte, attendu;
  };
  const Cas cas[] = {
      {u"Élève de 3ème?", u"Eleve_de_3eme"},
      {u"a*b,c\"d~e/f\\g<h>i:j|k", u"abcdefghijk"},
      {u"€ 5", u"_5"},
      {u"rapport.pdf", u"rapport.pdf"},
      {u"", u""},
  };
  for (const Cas& c : cas) EXPECT_EQ(NomFichierAscii(c.texte), c.attendu) << VersUtf8(c.texte);
}

}  // namespace ChaineUtilTest
