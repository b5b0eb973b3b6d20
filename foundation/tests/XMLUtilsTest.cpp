#include "foundation/XMLUtils.h"

#include <gtest/gtest.h>

#include <string>

namespace XMLUtilsTest {

namespace {

IDOMDocument Document(const Chaine& AXml, bool APreserver = true) {
  IDOMDocument document = TDocumentXml::Creer();
  document.ChargerXml(AXml, APreserver);
  return document;
}

std::string Texte(const IDOMDocument& ADocument) { return ADocument.EnUtf8(); }

TEST(XMLUtils, FormateurTroisEnfantsSousUneRacineVide) {
  IDOMDocument document = Document(u"<Racine/>");
  IDOMNode racine = document.ElementDocument();
  IDOMNode noeud;
  TXMLFormateur::AjouterElement(racine, u"a", noeud);
  EXPECT_EQ(noeud.NomNoeud(), u"a");
  TXMLFormateur::AjouterElement(racine, u"b", noeud);
  TXMLFormateur::AjouterElement(racine, u"c", noeud);
  EXPECT_EQ(Texte(document), "<Racine>\r\n\t<a/>\r\n\t<b/>\r\n\t<c/>\r\n</Racine>\r\n");
}

TEST(XMLUtils, FormateurIndentationParProfondeur) {
  IDOMDocument document = Document(u"<r><g><v/></g></r>");
  IDOMNode r = document.ElementDocument();
  EXPECT_EQ(TXMLFormateur::Indentation(r), 0);
  EXPECT_EQ(TXMLFormateur::Indentation(r.SelectionnerNoeud(u"g")), 1);
  EXPECT_EQ(TXMLFormateur::Indentation(r.SelectionnerNoeud(u"g/v")), 2);
  EXPECT_EQ(TXMLFormateur::Indentation(document.Noeud()), -1);
}

TEST(XMLUtils, FormateurFichierDeParametresConstruitEtRelu) {
  IDOMDocument document = TDocumentXml::Creer();
  document.DefinirDeclaration(u"1.0", u"UTF-8");
  IDOMNode racine = document.CreerElement(u"ROOT");
  document.SetElementDocument(racine);
  racine.EcrireAttribut(u"VERSION", u"21.0.0.15");
  IDOMNode groupe;
  TXMLFormateur::AjouterCommentaireTitre(racine, u"Service");
  TXMLFormateur::AjouterElement(racine, u"PARAMETRESSERVICENT", groupe);
  XMLUtils::EcrireAttribut(groupe, u"VERSION", Variant(int32_t{2}));
  IDOMNode valeur;
  TXMLFormateur::AjouterElement(groupe, u"Port", valeur, -1, u"8080");
  TXMLFormateur::AjouterElement(groupe, u"Actif", valeur, -1, u"true");
  const std::string attendu =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
      "<ROOT VERSION=\"21.0.0.15\">\r\n"
      "\t<!--" + std::string(69, '*') + "-->\r\n"
      "\t<!--  Service  " + std::string(65 - 7, ' ') + "-->\r\n"
      "\t<!--" + std::string(69, '*') + "-->\r\n"
      "\t<PARAMETRESSERVICENT VERSION=\"2\">\r\n"
      "\t\t<Port>8080</Port>\r\n"
      "\t\t<Actif>true</Actif>\r\n"
      "\t</PARAMETRESSERVICENT>\r\n"
      "</ROOT>\r\n";
  EXPECT_EQ(Texte(document), attendu);
  // Read back with its blanks, the file is written back byte for byte.
  IDOMDocument relu = TDocumentXml::Creer();
  relu.ChargerOctets(attendu, true);
  EXPECT_EQ(Texte(relu), attendu);
  EXPECT_EQ(XMLUtils::LireEntier(relu.ElementDocument(), u"PARAMETRESSERVICENT/Port", 0), 8080u);
}

TEST(XMLUtils, FormateurAjoutDansUnFichierExistant) {
  IDOMDocument document = Document(u"<ROOT>\r\n\t<A/>\r\n\t<C/>\r\n</ROOT>");
  IDOMNode racine = document.ElementDocument();
  IDOMNode noeud;
  TXMLFormateur::AjouterElement(racine, u"B", noeud, racine.SelectionnerNoeud(u"C"));
  TXMLFormateur::AjouterElement(racine, u"D", noeud);
  TXMLFormateur::AjouterElement(racine, u"Z", noeud, 1);
  TXMLFormateur::AjouterElement(noeud, u"Enfant", noeud, -1, u"v");
  EXPECT_EQ(Texte(document),
            "<ROOT>\r\n\t<Z>\r\n\t\t<Enfant>v</Enfant>\r\n\t</Z>\r\n\t<A/>\r\n\t<B/>\r\n\t<C/>\r\n\t<D/>\r\n</ROOT>\r\n");
}

TEST(XMLUtils, FormateurCommentaires) {
  IDOMDocument document = Document(u"<r><g/></r>");
  IDOMNode g = document.ElementDocument().PremierEnfant();
  IDOMNode commentaire;
  TXMLFormateur::AjouterCommentaire(g, u"*", commentaire);
  EXPECT_EQ(commentaire.ValeurNoeud().size(), 65u);
  EXPECT_EQ(commentaire.ValeurNoeud(), Chaine(65, u'*'));
  TXMLFormateur::AjouterCommentaire(g, u"a--b", commentaire);
  EXPECT_EQ(commentaire.ValeurNoeud(), u"a==b");
  EXPECT_EQ(Texte(document),
            "<r><g>\r\n\t\t<!--" + std::string(65, '*') + "-->\r\n\t\t<!--a==b-->\r\n\t</g></r>\r\n");
}

TEST(XMLUtils, FormateurAjouterXML) {
  IDOMDocument document = Document(u"<r>\r\n\t<g/>\r\n</r>");
  IDOMNode g = document.ElementDocument().SelectionnerNoeud(u"g");
  TXMLFormateur::AjouterXML(g, u"<a x=\"1\">t</a>\n  <!--c-->\n  <b/>");
  EXPECT_EQ(Texte(document), "<r>\r\n\t<g>\r\n\t\t<a x=\"1\">t</a>\r\n\t\t<!--c-->\r\n\t\t<b/>\r\n\t</g>\r\n</r>\r\n");
  EXPECT_THROW(TXMLFormateur::AjouterXML(g, u"<a>"), EDOMParseError);
}

TEST(XMLUtils, FormateurSupprimerLeSeulEnfant) {
  IDOMDocument document = Document(u"<r>\r\n\t<g>\r\n\t\t<a/>\r\n\t</g>\r\n</r>");
  TXMLFormateur::SupprimerElement(document.ElementDocument().SelectionnerNoeud(u"g/a"));
  EXPECT_EQ(Texte(document), "<r>\r\n\t<g>\r\n\t</g>\r\n</r>\r\n");
  TXMLFormateur::SupprimerElement(document.ElementDocument().SelectionnerNoeud(u"g"));
  EXPECT_EQ(Texte(document), "<r>\r\n</r>\r\n");
}

TEST(XMLUtils, FormateurSupprimerAvecLaMiseEnPage) {
  struct Cas {
    const char* nom;
    const char16_t* xml;
    const char16_t* chemin;
    const char* resultat;
  };
  const Cas kCas[] = {
      {"milieu", u"<r>\r\n\t<a/>\r\n\t<b/>\r\n\t<c/>\r\n</r>", u"b", "<r>\r\n\t<a/>\r\n\t<c/>\r\n</r>\r\n"},
      {"dernier sans blanc apres", u"<r>\r\n\t<a/>\r\n\t<b/></r>", u"b", "<r>\r\n\t<a/>\r\n</r>\r\n"},
      {"entre deux commentaires", u"<r>\r\n\t<!--p-->\r\n\t<a/>\r\n\t<!--s-->\r\n</r>", u"a",
       "<r>\r\n\t<!--p-->\r\n</r>\r\n"},
      {"premier suivi d'un commentaire", u"<r><a/><!--s--><b/></r>", u"a", "<r><b/></r>\r\n"},
      {"dernier precede d'un commentaire", u"<r><b/><!--p--><a/></r>", u"a", "<r><b/></r>\r\n"},
      {"commentaire avant garde", u"<r>\r\n\t<!--p-->\r\n\t<a/>\r\n\t<b/>\r\n</r>", u"a",
       "<r>\r\n\t<!--p-->\r\n\t<b/>\r\n</r>\r\n"},
      {"sans mise en page", u"<r><a/><b/></r>", u"a", "<r><b/></r>\r\n"},
  };
  for (const auto& c : kCas) {
    IDOMDocument document = Document(c.xml);
    TXMLFormateur::SupprimerElement(document.ElementDocument().SelectionnerNoeud(c.chemin));
    EXPECT_EQ(Texte(document), c.resultat) << c.nom;
  }
}

TEST(XMLUtils, FormateurDeplacerAvecSonCommentaire) {
  IDOMDocument document = Document(u"<r>\r\n\t<a/>\r\n\t<b/>\r\n\t<!--de b-->\r\n\t<c/>\r\n</r>");
  IDOMNode racine = document.ElementDocument();
  TXMLFormateur::DeplacerElement(racine.SelectionnerNoeud(u"b"), 1);
  EXPECT_EQ(Texte(document), "<r>\r\n\t<b/>\r\n\t<!--de b-->\r\n\t<a/>\r\n\t<c/>\r\n</r>\r\n");
  TXMLFormateur::DeplacerElement(racine.SelectionnerNoeud(u"c"), 1);
  EXPECT_EQ(Texte(document), "<r>\r\n\t<c/>\r\n\t<b/>\r\n\t<!--de b-->\r\n\t<a/>\r\n</r>\r\n");
}

TEST(XMLUtils, FormateurTrierSansTenirCompteDeLaCasse) {
  IDOMDocument document = Document(u"<r>\r\n\t<e n=\"B\"/>\r\n\t<e n=\"a\"/>\r\n\t<e n=\"C\"/>\r\n</r>");
  IDOMNode racine = document.ElementDocument();
  EXPECT_TRUE(TXMLFormateur::TrierNoeudsFils(racine, u"n"));
  EXPECT_EQ(Texte(document), "<r>\r\n\t<e n=\"a\"/>\r\n\t<e n=\"B\"/>\r\n\t<e n=\"C\"/>\r\n</r>\r\n");
  EXPECT_FALSE(TXMLFormateur::TrierNoeudsFils(racine, u"n"));
}

TEST(XMLUtils, FormateurTrierAvecDoublonsEtSansAttribut) {
  IDOMDocument document = Document(u"<r><e n=\"x\"/><e n=\"X\"/><e/><e n=\"b\"/></r>", false);
  IDOMNode racine = document.ElementDocument();
  EXPECT_TRUE(TXMLFormateur::TrierNoeudsFils(racine, u"n"));
  Chaine ordre;
  for (const IDOMNode& e : racine.SelectionnerNoeuds(u"e")) {
    Chaine n;
    e.LireAttribut(u"n", n);
    ordre += u"[" + n + u"]";
  }
  EXPECT_EQ(ordre, u"[][b][x][X]");
}

TEST(XMLUtils, LectureParXPath) {
  IDOMDocument document = Document(
      u"<p><nom>Kelsa</nom><vide/><n>42</n><neg>-1</neg><grand>4294967296</grand><mot>abc</mot>"
      u"<b1>TRUE</b1><b2>yes</b2><b3>false</b3><a v=\"7\"/></p>",
      false);
  IDOMNode p = document.ElementDocument();
  EXPECT_TRUE(XMLUtils::ExisteNoeud(p, u"nom"));
  EXPECT_FALSE(XMLUtils::ExisteNoeud(p, u"absent"));
  EXPECT_EQ(XMLUtils::SelectionnerNoeuds(p, u"*").size(), 10u);
  EXPECT_EQ(XMLUtils::ValeurNoeud(p, u"a/@v"), u"7");
  EXPECT_EQ(XMLUtils::ValeurNoeud(p, u"nom"), u"");
  EXPECT_EQ(XMLUtils::ValeurNoeud(p, u"absent"), u"");
  EXPECT_EQ(XMLUtils::TexteDuNoeud(XMLUtils::SelectionnerNoeud(p, u"nom")), u"Kelsa");
  EXPECT_EQ(XMLUtils::TexteDuNoeud(IDOMNode()), u"");

  struct CasTexte {
    const char16_t* chemin;
    const char16_t* resultat;
  };
  for (const auto& c : {CasTexte{u"nom", u"Kelsa"}, CasTexte{u"vide", u""}, CasTexte{u"absent", u"défaut"}})
    EXPECT_EQ(XMLUtils::LireTexte(p, c.chemin, u"défaut"), c.resultat) << VersUtf8(c.chemin);

  struct CasEntier {
    const char16_t* chemin;
    uint32_t resultat;
  };
  for (const auto& c : {CasEntier{u"n", 42}, CasEntier{u"neg", 9}, CasEntier{u"grand", 9}, CasEntier{u"mot", 9},
                        CasEntier{u"vide", 9}, CasEntier{u"absent", 9}})
    EXPECT_EQ(XMLUtils::LireEntier(p, c.chemin, 9), c.resultat) << VersUtf8(c.chemin);

  struct CasBooleen {
    const char16_t* chemin;
    bool defaut;
    bool resultat;
  };
  for (const auto& c : {CasBooleen{u"b1", false, true}, CasBooleen{u"b2", true, false},
                        CasBooleen{u"b3", true, false}, CasBooleen{u"absent", true, true},
                        CasBooleen{u"absent", false, false}, CasBooleen{u"vide", true, true}})
    EXPECT_EQ(XMLUtils::LireBooleen(p, c.chemin, c.defaut), c.resultat) << VersUtf8(c.chemin);
}

TEST(XMLUtils, EcrireAttribut) {
  IDOMDocument document = Document(u"<r a=\"1\">t</r>", false);
  IDOMNode r = document.ElementDocument();
  XMLUtils::EcrireAttribut(r, u"b", Variant(true));
  XMLUtils::EcrireAttribut(r, u"c", Variant(u"x"));
  XMLUtils::EcrireAttribut(r, u"a", Variant::Null());
  XMLUtils::EcrireAttribut(r, u"absent", Variant::Null());
  XMLUtils::EcrireAttribut(r.PremierEnfant(), u"z", Variant(u"ignoré"));
  EXPECT_EQ(Texte(document), "<r b=\"True\" c=\"x\">t</r>\r\n");
}

TEST(XMLUtils, AjouterElementsSansMiseEnPage) {
  IDOMDocument document = Document(u"<r/>");
  IDOMNode r = document.ElementDocument();
  IDOMElement e;
  XMLUtils::AjouterElement(r, u"t", u"texte", e);
  EXPECT_EQ(e.NomNoeud(), u"t");
  XMLUtils::AjouterElement(r, u"vide", u"", e);
  XMLUtils::AjouterElementBooleen(r, u"oui", true, e);
  XMLUtils::AjouterElementBooleen(r, u"non", false, e);
  XMLUtils::AjouterElementEntier(r, u"n", -5, e);
  EXPECT_EQ(Texte(document), "<r><t>texte</t><vide/><oui>true</oui><non>false</non><n>-5</n></r>\r\n");
}

}  // namespace

}  // namespace XMLUtilsTest
