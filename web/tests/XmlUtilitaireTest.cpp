#include "web/XmlUtilitaire.h"

#include <gtest/gtest.h>

#include "platform/Texte.h"

namespace XmlUtilitaireTest {

namespace {

std::string U8(ChaineVue ATexte) { return VersUtf8(ATexte); }

// <R>texte<Espace G="1"/><Autre/>  <Espace G="2" N="-4">a&#13;&#10;b&#10;c</Espace></R>
class XmlUtilitaire : public ::testing::Test {
 protected:
  void SetUp() override {
    FDocument = TDocumentXml::Creer();
    FDocument.ChargerXml(u"<R>texte<Espace G=\"1\"/><Autre/>  <Espace G=\"2\" N=\"-4\">a\r\nb\nc</Espace></R>",
                         true);
    FRacine = FDocument.ElementDocument();
  }

  TXmlUtilitaire FUtil;
  IXMLDocument FDocument;
  IXMLNode FRacine;
};

TEST_F(XmlUtilitaire, ParcoursDesEnfantsNommes) {
  IXMLNode courant;
  std::vector<std::string> genres;
  for (FUtil.GetFirst(courant, FRacine, u"Espace"); courant; FUtil.GetNext(courant, FRacine, u"Espace")) {
    Chaine g;
    courant.LireAttribut(u"G", g);
    genres.push_back(U8(g));
  }
  // The first "Espace" follows a text node: only element names count.
  EXPECT_EQ(genres, (std::vector<std::string>{"1", "2"}));

  FUtil.GetFirst(courant, FRacine, u"");
  EXPECT_FALSE(courant);
  FUtil.GetFirst(courant, IXMLNode(), u"Espace");
  EXPECT_FALSE(courant);
  FUtil.GetFirst(courant, FRacine, u"Absent");
  EXPECT_FALSE(courant);

  // One object serves nested walks.
  int paires = 0;
  IXMLNode exterieur;
  for (FUtil.GetFirst(exterieur, FRacine, u"Espace"); exterieur; FUtil.GetNext(exterieur, FRacine, u"Espace")) {
    IXMLNode interieur;
    for (FUtil.GetFirst(interieur, FRacine, u"Espace"); interieur; FUtil.GetNext(interieur, FRacine, u"Espace"))
      ++paires;
  }
  EXPECT_EQ(paires, 4);
}

TEST_F(XmlUtilitaire, CompteEtExistence) {
  EXPECT_EQ(FUtil.GetNbrNoeuds(FRacine, u"Espace"), 2u);
  // Text nodes count when no name is given: "texte", two elements, blanks,
  // one element.
  EXPECT_EQ(FUtil.GetNbrNoeuds(FRacine, u""), 5u);
  EXPECT_EQ(FUtil.GetNbrNoeuds(IXMLNode(), u"Espace"), 0u);
  EXPECT_TRUE(FUtil.Existe(FRacine, u"Autre"));
  EXPECT_FALSE(FUtil.Existe(FRacine, u"#text"));
  EXPECT_FALSE(FUtil.ExisteContenu(FRacine, u"Autre"));
  EXPECT_FALSE(FUtil.ExisteContenu(FRacine, u"Espace"));
  EXPECT_TRUE(FUtil.ExisteContenu(FRacine, u""));
  EXPECT_TRUE(FUtil.ExisteNoeudsEnfants(FRacine));
  IXMLNode autre;
  ASSERT_TRUE(FUtil.GetNoeud(autre, FRacine, u"Autre"));
  EXPECT_FALSE(FUtil.ExisteNoeudsEnfants(autre));
}

TEST_F(XmlUtilitaire, NoeudsEtTextes) {
  IXMLNode noeud;
  ASSERT_TRUE(FUtil.GetNoeud(noeud, FRacine, u""));
  EXPECT_EQ(noeud, FRacine);
  EXPECT_FALSE(FUtil.GetNoeud(noeud, FRacine, u"Absent"));
  EXPECT_FALSE(noeud);

  Chaine texte = u"ancien";
  // The second "Espace" is not the first: its text is not read.
  ASSERT_TRUE(FUtil.GetNoeudTexte(texte, FRacine, u"Espace"));
  EXPECT_EQ(texte, u"");
  IXMLNode deuxieme;
  FUtil.GetFirst(deuxieme, FRacine, u"Espace");
  FUtil.GetNext(deuxieme, FRacine, u"Espace");
  ASSERT_TRUE(FUtil.GetNoeudTexte(texte, deuxieme, u""));
  EXPECT_EQ(texte, u"a\r\nb\r\nc");
  texte = u"ancien";
  EXPECT_FALSE(FUtil.GetNoeudTexte(texte, FRacine, u"Absent"));
  EXPECT_EQ(texte, u"");

  const IXMLNode nouveau = FUtil.CreerNoeudTexte(FRacine, u"Texte", u"x < y & \"z\"");
  EXPECT_EQ(nouveau.Parent(), FRacine);
  EXPECT_EQ(nouveau, FRacine.DernierEnfant());
  EXPECT_EQ(nouveau.Texte(), u"x < y & \"z\"");
  // A character XML cannot hold: the element is made, its text empty.
  const IXMLNode refuse = FUtil.CreerNoeudTexte(FRacine, u"Refus", Chaine(u"a") + u'\x01');
  ASSERT_TRUE(refuse);
  EXPECT_EQ(refuse.Texte(), u"");
  ASSERT_EQ(refuse.NombreEnfants(), 1);
  const IXMLNode cdata = FUtil.CreerNoeudCDATA(FRacine, u"Donnees", u"<b>gras</b>");
  ASSERT_EQ(cdata.NombreEnfants(), 1);
  EXPECT_EQ(cdata.PremierEnfant().TypeNoeud(), CDATA_SECTION_NODE);
  EXPECT_EQ(cdata.Texte(), u"<b>gras</b>");
  const IXMLNode vide = FUtil.AjouterNoeud(FRacine, u"Vide");
  EXPECT_FALSE(vide.AEnfants());
}

TEST_F(XmlUtilitaire, Attributs) {
  struct Cas {
    const char* nom;
    const char16_t* noeud;
    const char16_t* attribut;
    bool resultat;
    uint32_t cardinal;
    int32_t entier;
    const char16_t* texte;
  };
  const Cas kCas[] = {
      {"présent", u"Espace", u"G", true, 1, 1, u"1"},
      {"négatif", u"", u"X", true, 0, -3, u"-3"},
      {"absent sur un nœud présent", u"Autre", u"G", true, 0, 0, u""},
      {"nœud absent", u"Absent", u"G", false, 0, 0, u""},
  };
  FRacine.EcrireAttribut(u"X", u"-3");
  for (const auto& c : kCas) {
    Chaine texte = u"avant";
    uint32_t cardinal = 99;
    int32_t entier = 99;
    EXPECT_EQ(FUtil.GetAttribut(texte, FRacine, c.noeud, c.attribut), c.resultat) << c.nom;
    EXPECT_EQ(FUtil.GetCardinalAttribut(cardinal, FRacine, c.noeud, c.attribut), c.resultat) << c.nom;
    EXPECT_EQ(FUtil.GetIntegerAttribut(entier, FRacine, c.noeud, c.attribut), c.resultat) << c.nom;
    EXPECT_EQ(texte, c.texte) << c.nom;
    EXPECT_EQ(cardinal, c.cardinal) << c.nom;
    EXPECT_EQ(entier, c.entier) << c.nom;
  }

  EXPECT_TRUE(FUtil.AjouterAttribut(FRacine, u"Autre", u"N", Variant(int32_t{-12})));
  EXPECT_TRUE(FUtil.AjouterAttribut(FRacine, u"", u"L", Variant(u"a\"b<c")));
  EXPECT_FALSE(FUtil.AjouterAttribut(FRacine, u"Absent", u"N", Variant(int32_t{1})));
  Chaine lu;
  ASSERT_TRUE(FUtil.GetAttribut(lu, FRacine, u"Autre", u"N"));
  EXPECT_EQ(lu, u"-12");
  // Written and read back through the text form, values stay as they were.
  const IXMLDocument relu = TDocumentXml::Creer();
  relu.ChargerXml(FDocument.Xml());
  ASSERT_TRUE(FUtil.GetAttribut(lu, relu.ElementDocument(), u"", u"L"));
  EXPECT_EQ(lu, u"a\"b<c");
}

TEST_F(XmlUtilitaire, Destruction) {
  // Only the first "Espace" goes; replacing every occurrence means looping.
  FUtil.DetruireNoeud(FRacine, u"Espace");
  EXPECT_EQ(FUtil.GetNbrNoeuds(FRacine, u"Espace"), 1u);
  uint32_t genre = 0;
  FUtil.GetCardinalAttribut(genre, FRacine, u"Espace", u"G");
  EXPECT_EQ(genre, 2u);
  FUtil.DetruireNoeud(FRacine, u"Absent");
  EXPECT_EQ(FUtil.GetNbrNoeuds(FRacine, u""), 4u);
  while (FUtil.Existe(FRacine, u"Espace")) FUtil.DetruireNoeud(FRacine, u"Espace");
  FUtil.CreerNoeudTexte(FRacine, u"Espace", u"nouveau");
  EXPECT_EQ(FUtil.GetNbrNoeuds(FRacine, u"Espace"), 1u);

  IXMLNode autre;
  ASSERT_TRUE(FUtil.GetNoeud(autre, FRacine, u"Autre"));
  FUtil.DetruireNoeud(autre, u"");
  EXPECT_FALSE(FUtil.Existe(FRacine, u"Autre"));
}

}  // namespace

}  // namespace XmlUtilitaireTest
