#include "platform/DocumentXml.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>

#include "platform/Flux.h"

namespace DocumentXmlTest {

namespace {

std::string Charger(const std::string& AOctets, bool APreserver) {
  TDocumentXml doc = TDocumentXml::Creer();
  doc.ChargerOctets(AOctets, APreserver);
  return doc.EnUtf8();
}

Chaine MessageDe(const std::function<void()>& AAction) {
  try {
    AAction();
  } catch (const Exception& e) {
    return e.Message();
  }
  return u"(aucune exception)";
}

TEST(DocumentXml, ConstructionEtFormeTexteAuOctetPres) {
  TDocumentXml doc = TDocumentXml::Creer();
  doc.DefinirDeclaration(u"1.0", u"UTF-8");
  TNoeudXml racine = doc.CreerElement(u"Racine");
  doc.SetElementDocument(racine);
  TNoeudXml enfant = racine.AjouterEnfant(doc.CreerElement(u"Eleve"));
  enfant.EcrireAttribut(u"Nom", u"Dupré & \"fils\"");
  enfant.AjouterEnfant(doc.CreerTexte(u"a<b>\nc"));
  racine.AjouterEnfant(doc.CreerCommentaire(u" note "));
  racine.AjouterEnfant(doc.CreerElement(u"Vide"));
  TNoeudXml donnees = racine.AjouterEnfant(doc.CreerElement(u"Donnees"));
  donnees.AjouterEnfant(doc.CreerCDATA(u"x]]>y"));
  EXPECT_EQ(doc.EnUtf8(),
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
            "<Racine><Eleve Nom=\"Dupr\xC3\xA9 &amp; &quot;fils&quot;\">a&lt;b&gt;\r\nc</Eleve><!-- note --><Vide/>"
            "<Donnees><![CDATA[x]]]]><![CDATA[>y]]></Donnees></Racine>\r\n");
}

TEST(DocumentXml, SansDeclarationNiElement) {
  TDocumentXml doc = TDocumentXml::Creer();
  EXPECT_EQ(doc.EnUtf8(), "");
  EXPECT_EQ(doc.Version(), u"");
  doc.SetElementDocument(doc.CreerElement(u"a"));
  EXPECT_EQ(doc.EnUtf8(), "<a/>\r\n");
}

TEST(DocumentXml, MiseEnPageConserveeAuRechargement) {
  const std::string fichier =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
      "<!-- En-tete -->\r\n"
      "<ROOT VERSION=\"21.0.0.15\">\r\n"
      "\t<!--**********-->\r\n"
      "\t<GROUPE VERSION=\"2\">\r\n"
      "\t\t<Valeur>texte \xC3\xA9</Valeur>\r\n"
      "\t\t<Vide/>\r\n"
      "\t</GROUPE>\r\n"
      "</ROOT>\r\n";
  EXPECT_EQ(Charger(fichier, true), fichier);
}

TEST(DocumentXml, SansPreserverLesBlancsLesNoeudsBlancsDisparaissent) {
  const std::string source =
      "<r>\r\n\t<a> x </a>\r\n\t<b xml:space=\"preserve\">  </b>\r\n\t<c><![CDATA[ ]]></c>\r\n</r>";
  EXPECT_EQ(Charger(source, false), "<r><a> x </a><b xml:space=\"preserve\">  </b><c><![CDATA[ ]]></c></r>\r\n");
}

TEST(DocumentXml, LesSautsDeLigneSeLisentLFEtSEcriventCRLF) {
  TDocumentXml doc = TDocumentXml::Creer();
  doc.ChargerXml(u"<a t=\"1&#10;2\">x\r\ny\rz</a>");
  TNoeudXml a = doc.ElementDocument();
  EXPECT_EQ(a.Texte(), u"x\ny\nz");
  Chaine t;
  EXPECT_TRUE(a.LireAttribut(u"t", t));
  EXPECT_EQ(t, u"1\n2");
  EXPECT_EQ(doc.EnUtf8(), "<a t=\"1&#10;2\">x\r\ny\r\nz</a>\r\n");
}

// Texts made in memory keep the line breaks they were given: each form is
// written CR LF, in a text beside its escapes as in a comment or a section.
TEST(DocumentXml, ChaqueFormeDeSautDeLigneSEcritCRLF) {
  struct Cas {
    const char* nom;
    const char16_t* texte;
    const char* ecrit;
  };
  const Cas kCas[] = {
      {"LF", u"a\nb", "a\r\nb"},
      {"CR", u"a\rb", "a\r\nb"},
      {"CR LF", u"a\r\nb", "a\r\nb"},
      {"LF CR", u"a\n\rb", "a\r\n\r\nb"},
      {"CR CR LF", u"\r\r\n", "\r\n\r\n"},
      {"CR en fin", u"a\r", "a\r\n"},
      {"echappements autour", u"<\r&\r\n>", "&lt;\r\n&amp;\r\n&gt;"},
  };
  for (const Cas& c : kCas) {
    TDocumentXml doc = TDocumentXml::Creer();
    TNoeudXml r = doc.CreerElement(u"r");
    doc.SetElementDocument(r);
    r.AjouterEnfant(doc.CreerTexte(c.texte));
    EXPECT_EQ(doc.EnUtf8(), "<r>" + std::string(c.ecrit) + "</r>\r\n") << c.nom;
  }
  TDocumentXml doc = TDocumentXml::Creer();
  TNoeudXml r = doc.CreerElement(u"r");
  doc.SetElementDocument(r);
  r.AjouterEnfant(doc.CreerCommentaire(u"a\rb\r\nc\nd"));
  r.AjouterEnfant(doc.CreerCDATA(u"<\r\n&\r"));
  EXPECT_EQ(doc.EnUtf8(), "<r><!--a\r\nb\r\nc\r\nd--><![CDATA[<\r\n&\r\n]]></r>\r\n");
}

TEST(DocumentXml, DeclarationLueEtEncodageEcritEnUTF8) {
  TDocumentXml doc = TDocumentXml::Creer();
  doc.ChargerOctets("<?xml version=\"1.0\" encoding=\"ISO-8859-1\" standalone=\"yes\"?><a>\xE9</a>");
  EXPECT_EQ(doc.Version(), u"1.0");
  EXPECT_EQ(doc.Encodage(), u"UTF-8");
  EXPECT_EQ(doc.ElementDocument().Texte(), u"é");
  EXPECT_EQ(doc.EnUtf8(), "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\r\n<a>\xC3\xA9</a>\r\n");
}

TEST(DocumentXml, FichierUTF16AvecMarque) {
  const std::u16string texte = u"<?xml version=\"1.0\" encoding=\"UTF-16\"?><a>é</a>";
  std::string octets = "\xFF\xFE";
  for (char16_t c : texte) {
    octets += static_cast<char>(c & 0xFF);
    octets += static_cast<char>(c >> 8);
  }
  EXPECT_EQ(Charger(octets, false), "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<a>\xC3\xA9</a>\r\n");
}

TEST(DocumentXml, UnTexteSeLitQuelQueSoitLEncodageDeclare) {
  TDocumentXml doc = TDocumentXml::Creer();
  doc.ChargerXml(u"<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><a>é€</a>");
  EXPECT_EQ(doc.ElementDocument().Texte(), u"é€");
}

TEST(DocumentXml, DocumentsIncorrectsRefusesClairement) {
  struct Cas {
    const char* nom;
    std::string xml;
    const char16_t* debut;
  };
  const Cas kCas[] = {
      {"balises croisees", "<a>\n<b></a>", u"Document XML incorrect (ligne 2, colonne"},
      {"vide", "", u"Document XML incorrect"},
      {"entite inconnue", "<a>&inconnue;</a>", u"Document XML incorrect (ligne 1"},
      {"entite externe",
       "<!DOCTYPE a [<!ENTITY e SYSTEM \"file:///etc/passwd\">]><a>&e;</a>",
       u"Document XML refusé : les déclarations DOCTYPE ne sont pas admises"},
      {"expansion d'entites",
       "<!DOCTYPE a [<!ENTITY x \"xxxxxxxxxx\"><!ENTITY y \"&x;&x;&x;&x;&x;&x;&x;&x;\">]><a>&y;</a>",
       u"Document XML refusé : les déclarations DOCTYPE ne sont pas admises"},
      {"DTD externe", "<!DOCTYPE a SYSTEM \"http://127.0.0.1:1/a.dtd\"><a/>",
       u"Document XML refusé : les déclarations DOCTYPE ne sont pas admises"},
      {"trop profond",
       [] {
         std::string s;
         for (int i = 0; i < 300; ++i) s += "<a>";
         for (int i = 0; i < 300; ++i) s += "</a>";
         return s;
       }(),
       u"Document XML incorrect"},
  };
  for (const auto& c : kCas) {
    TDocumentXml doc = TDocumentXml::Creer();
    doc.ChargerXml(u"<avant/>");
    const Chaine message = MessageDe([&] { doc.ChargerOctets(c.xml); });
    EXPECT_EQ(message.rfind(c.debut, 0), 0u) << c.nom << " : " << VersUtf8(message);
    // Nothing is half applied.
    EXPECT_EQ(doc.ElementDocument().NomNoeud(), u"avant") << c.nom;
  }
}

TEST(DocumentXml, ErreurDAnalyseEstUneEDOMParseError) {
  TDocumentXml doc = TDocumentXml::Creer();
  EXPECT_THROW(doc.ChargerXml(u"<a>"), EDOMParseError);
}

TEST(DocumentXml, TailleLimitee) {
  TDocumentXml doc = TDocumentXml::Creer();
  const std::string enorme(kTailleMaxDocumentXml + 1, ' ');
  EXPECT_EQ(MessageDe([&] { doc.ChargerOctets(enorme); }),
            u"Document XML refusé : plus de 67108864 octets");
}

TEST(DocumentXml, InsererDeplaceSansFusionnerLesTextes) {
  TDocumentXml doc = TDocumentXml::Creer();
  doc.ChargerXml(u"<r><a/><b/></r>");
  TNoeudXml r = doc.ElementDocument();
  TNoeudXml a = r.PremierEnfant();
  TNoeudXml b = r.DernierEnfant();
  r.InsererAvant(doc.CreerTexte(u"1"), b);
  r.InsererAvant(doc.CreerTexte(u"2"), b);
  EXPECT_EQ(r.NombreEnfants(), 4);
  r.AjouterEnfant(a);  // moves a to the end
  EXPECT_EQ(r.Xml(), u"<r>12<b/><a/></r>");
  EXPECT_EQ(a.Precedent(), b);
  EXPECT_EQ(a.Parent(), r);
  EXPECT_EQ(r.Parent().TypeNoeud(), DOCUMENT_NODE);
  EXPECT_EQ(r.Parent().Parent(), TNoeudXml());
}

TEST(DocumentXml, NoeudRetireResteUtilisable) {
  TDocumentXml doc = TDocumentXml::Creer();
  doc.ChargerXml(u"<r><a x=\"1\"><b>t</b></a></r>");
  TNoeudXml r = doc.ElementDocument();
  TNoeudXml b = r.SelectionnerNoeud(u"a/b");
  TNoeudXml a = r.RetirerEnfant(r.PremierEnfant());
  EXPECT_EQ(r.Xml(), u"<r/>");
  EXPECT_EQ(a.Parent(), TNoeudXml());
  EXPECT_EQ(b.Texte(), u"t");
  EXPECT_EQ(a.Xml(), u"<a x=\"1\"><b>t</b></a>");
  r.AjouterEnfant(a);
  EXPECT_EQ(doc.EnUtf8(), "<r><a x=\"1\"><b>t</b></a></r>\r\n");
}

TEST(DocumentXml, NoeudsGardesApresRechargement) {
  TDocumentXml doc = TDocumentXml::Creer();
  doc.ChargerXml(u"<ancien><a>1</a></ancien>");
  TNoeudXml a = doc.ElementDocument().PremierEnfant();
  doc.ChargerXml(u"<nouveau/>");
  EXPECT_EQ(a.Texte(), u"1");
  EXPECT_EQ(doc.ElementDocument().NomNoeud(), u"nouveau");
  // A node of the replaced content cannot join the new one.
  EXPECT_THROW(doc.ElementDocument().AjouterEnfant(a), EXMLDocError);
}

TEST(DocumentXml, OperationsRefusees) {
  TDocumentXml doc = TDocumentXml::Creer();
  doc.ChargerXml(u"<r><a><b/></a></r>");
  TNoeudXml r = doc.ElementDocument();
  TNoeudXml a = r.PremierEnfant();
  TNoeudXml b = a.PremierEnfant();
  TDocumentXml autre = TDocumentXml::Creer();
  struct Cas {
    const char* nom;
    std::function<void()> action;
    const char16_t* message;
  };
  const Cas kCas[] = {
      {"ancetre", [&] { b.AjouterEnfant(a); }, u"Le nœud XML 'a' ne peut être placé sous 'b'"},
      {"lui-meme", [&] { a.AjouterEnfant(a); }, u"Le nœud XML 'a' ne peut être placé sous 'a'"},
      {"autre document", [&] { r.AjouterEnfant(autre.CreerElement(u"x")); },
       u"Le nœud XML 'x' appartient à un autre document"},
      {"deux racines", [&] { doc.Noeud().AjouterEnfant(doc.CreerElement(u"r2")); },
       u"Le nœud XML 'r2' ne peut être placé sous '#document'"},
      {"texte sous le document", [&] { doc.Noeud().AjouterEnfant(doc.CreerTexte(u"t")); },
       u"Le nœud XML '#text' ne peut être placé sous '#document'"},
      {"reference etrangere", [&] { r.InsererAvant(doc.CreerElement(u"x"), b); },
       u"Le nœud XML 'b' n'est pas un enfant de 'r'"},
      {"retrait etranger", [&] { r.RetirerEnfant(b); }, u"Le nœud XML 'b' n'est pas un enfant de 'r'"},
      {"nom incorrect", [&] { doc.CreerElement(u"1a"); }, u"'1a' n'est pas un nom XML valide"},
      {"nom vide", [&] { a.EcrireAttribut(u"", u"v"); }, u"'' n'est pas un nom XML valide"},
      {"caractere de controle", [&] { doc.CreerTexte(u"a\x01"); }, u"Le caractère de code 1 n'est pas admis en XML"},
      {"attribut non admis", [&] { a.EcrireAttribut(u"v", u"\xFFFF"); },
       u"Le caractère de code 65535 n'est pas admis en XML"},
      {"commentaire --", [&] { doc.CreerCommentaire(u"a--b"); },
       u"Un commentaire XML ne peut contenir '--' ni finir par '-' : 'a--b'"},
      {"commentaire -", [&] { doc.CreerCommentaire(u"a-"); },
       u"Un commentaire XML ne peut contenir '--' ni finir par '-' : 'a-'"},
      {"attribut d'un texte", [&] { doc.CreerTexte(u"t").EcrireAttribut(u"a", u"1"); },
       u"Seul un élément XML porte des attributs ('a')"},
      {"noeud nul", [&] { TNoeudXml().AjouterEnfant(a); }, u"Opération impossible sur un nœud XML absent"},
      {"document nul", [&] { TDocumentXml().CreerElement(u"a"); },
       u"Opération impossible sur un document XML absent"},
  };
  for (const auto& c : kCas) EXPECT_EQ(MessageDe(c.action), c.message) << c.nom;
  EXPECT_EQ(doc.EnUtf8(), "<r><a><b/></a></r>\r\n");
}

TEST(DocumentXml, LectureDUnNoeudNul) {
  TNoeudXml nul;
  EXPECT_FALSE(nul);
  EXPECT_EQ(nul.TypeNoeud(), 0);
  EXPECT_EQ(nul.NomNoeud(), u"");
  EXPECT_EQ(nul.Texte(), u"");
  EXPECT_EQ(nul.NombreEnfants(), 0);
  EXPECT_TRUE(nul.SelectionnerNoeuds(u"a").empty());
  Chaine v = u"x";
  EXPECT_FALSE(nul.LireAttribut(u"a", v));
  EXPECT_EQ(v, u"");
}

TEST(DocumentXml, Attributs) {
  TDocumentXml doc = TDocumentXml::Creer();
  doc.ChargerXml(u"<a x=\"1\" xml:lang=\"fr\"/>");
  TNoeudXml a = doc.ElementDocument();
  Chaine v;
  EXPECT_TRUE(a.LireAttribut(u"xml:lang", v));
  EXPECT_EQ(v, u"fr");
  a.EcrireAttribut(u"x", u"a&b\t");
  a.EcrireAttribut(u"y", u"2");
  a.SupprimerAttribut(u"xml:lang");
  a.SupprimerAttribut(u"absent");
  EXPECT_FALSE(a.LireAttribut(u"xml:lang", v));
  EXPECT_EQ(a.Xml(), u"<a x=\"a&amp;b&#9;\" y=\"2\"/>");
  TNoeudXml x = a.SelectionnerNoeud(u"@x");
  EXPECT_EQ(x.TypeNoeud(), ATTRIBUTE_NODE);
  x.SetValeurNoeud(u"<&>");
  EXPECT_TRUE(a.LireAttribut(u"x", v));
  EXPECT_EQ(v, u"<&>");
}

TEST(DocumentXml, TypesEtNomsDeNoeuds) {
  TDocumentXml doc = TDocumentXml::Creer();
  doc.ChargerXml(u"<?xml version=\"1.0\"?><?cible donnees?><r>t<![CDATA[c]]><!--m--><e/></r>");
  EXPECT_EQ(doc.Version(), u"1.0");
  EXPECT_EQ(doc.Encodage(), u"");
  TNoeudXml pi = doc.Noeud().PremierEnfant();
  EXPECT_EQ(pi.TypeNoeud(), PROCESSING_INSTRUCTION_NODE);
  EXPECT_EQ(pi.NomNoeud(), u"cible");
  EXPECT_EQ(pi.ValeurNoeud(), u"donnees");
  struct Cas {
    int32_t type;
    const char16_t* nom;
    const char16_t* valeur;
  };
  const Cas kCas[] = {{TEXT_NODE, u"#text", u"t"},
                      {CDATA_SECTION_NODE, u"#cdata-section", u"c"},
                      {COMMENT_NODE, u"#comment", u"m"},
                      {ELEMENT_NODE, u"e", u""}};
  std::vector<TNoeudXml> enfants = doc.ElementDocument().Enfants();
  ASSERT_EQ(enfants.size(), 4u);
  for (size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(enfants[i].TypeNoeud(), kCas[i].type) << i;
    EXPECT_EQ(enfants[i].NomNoeud(), kCas[i].nom) << i;
    EXPECT_EQ(enfants[i].ValeurNoeud(), kCas[i].valeur) << i;
  }
  EXPECT_EQ(doc.Noeud().NomNoeud(), u"#document");
  EXPECT_EQ(doc.ElementDocument().Texte(), u"tc");
  EXPECT_EQ(doc.EnUtf8(), "<?xml version=\"1.0\"?>\r\n<?cible donnees?>\r\n<r>t<![CDATA[c]]><!--m--><e/></r>\r\n");
}

TEST(DocumentXml, SetTexteRemplaceLesEnfants) {
  TDocumentXml doc = TDocumentXml::Creer();
  doc.ChargerXml(u"<r><a>1<b/>2</a></r>");
  TNoeudXml a = doc.ElementDocument().PremierEnfant();
  TNoeudXml b = a.SelectionnerNoeud(u"b");
  a.SetTexte(u"neuf");
  EXPECT_EQ(a.Xml(), u"<a>neuf</a>");
  EXPECT_EQ(b.NomNoeud(), u"b");
  a.SetTexte(u"");
  EXPECT_EQ(a.Xml(), u"<a/>");
}

TEST(DocumentXml, XPath) {
  TDocumentXml doc = TDocumentXml::Creer();
  doc.ChargerXml(u"<r><g n=\"1\"><v>a</v></g><g n=\"2\"><v>b</v></g></r>");
  TNoeudXml r = doc.ElementDocument();
  EXPECT_EQ(r.SelectionnerNoeuds(u"g").size(), 2u);
  EXPECT_EQ(r.SelectionnerNoeud(u"g[@n='2']/v").Texte(), u"b");
  EXPECT_EQ(r.SelectionnerNoeud(u"g/v/text()").ValeurNoeud(), u"a");
  EXPECT_EQ(r.SelectionnerNoeud(u"/r/g[2]/@n").ValeurNoeud(), u"2");
  EXPECT_FALSE(r.SelectionnerNoeud(u"absent"));
  // Namespace nodes (here the implicit "xml" one) are never handed out.
  EXPECT_TRUE(r.SelectionnerNoeuds(u"namespace::*").empty());
  EXPECT_EQ(MessageDe([&] { r.SelectionnerNoeuds(u"g[@n="); }).rfind(u"Expression XPath incorrecte : 'g[@n='", 0),
            0u);
  EXPECT_EQ(MessageDe([&] { r.SelectionnerNoeuds(u"count(g)"); }),
            u"L'expression XPath 'count(g)' ne désigne pas des nœuds");
}

TEST(DocumentXml, CopiesEtImportations) {
  TDocumentXml source = TDocumentXml::Creer();
  source.ChargerXml(u"<s><a x=\"1\"><b/></a></s>");
  TNoeudXml a = source.ElementDocument().PremierEnfant();
  TNoeudXml superficielle = a.Cloner(false);
  EXPECT_EQ(superficielle.Xml(), u"<a x=\"1\"/>");
  EXPECT_EQ(superficielle.Parent(), TNoeudXml());

  TDocumentXml cible = TDocumentXml::Creer();
  cible.SetElementDocument(cible.CreerElement(u"c"));
  TNoeudXml copie = cible.ImporterNoeud(a, true);
  cible.ElementDocument().AjouterEnfant(copie);
  EXPECT_EQ(cible.EnUtf8(), "<c><a x=\"1\"><b/></a></c>\r\n");
  EXPECT_EQ(copie.Document(), cible);
  EXPECT_THROW(cible.ImporterNoeud(source.Noeud(), true), EXMLDocError);
}

TEST(DocumentXml, ElementDocumentRemplace) {
  TDocumentXml doc = TDocumentXml::Creer();
  doc.ChargerXml(u"<!--avant--><ancien><garde/></ancien><!--apres-->");
  TNoeudXml garde = doc.ElementDocument().PremierEnfant();
  doc.SetElementDocument(garde);
  EXPECT_EQ(doc.EnUtf8(), "<!--avant-->\r\n<garde/>\r\n<!--apres-->\r\n");
}

TEST(DocumentXml, FichiersEnregistresEtRelus) {
  const std::filesystem::path dossier =
      std::filesystem::temp_directory_path() / ("DocumentXmlTest-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dossier);
  const Chaine nom = DepuisUtf8((dossier / "essai.xml").string());
  TDocumentXml doc = TDocumentXml::Creer();
  doc.ChargerXml(u"<?xml version=\"1.0\" encoding=\"UTF-8\"?><r>\r\n\t<a>é</a>\r\n</r>", true);
  doc.SauverFichier(nom);
  TDocumentXml relu = TDocumentXml::Creer();
  relu.ChargerFichier(nom, true);
  EXPECT_EQ(relu.EnUtf8(), "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<r>\r\n\t<a>\xC3\xA9</a>\r\n</r>\r\n");
  EXPECT_THROW(relu.ChargerFichier(DepuisUtf8((dossier / "absent.xml").string())), EFOpenError);
  std::filesystem::remove_all(dossier);
}

// Prefixes bound for selection pick the namespace, whatever prefix the
// document itself uses (here none); a new binding replaces the old one.
TEST(DocumentXml, EspacesDeNomsDeSelection) {
  TDocumentXml doc = TDocumentXml::Creer();
  doc.ChargerXml(u"<r xmlns=\"urn:a\"><e>un</e><e xmlns=\"urn:b\">deux</e></r>");
  EXPECT_THROW(doc.Noeud().SelectionnerNoeuds(u"//p:e"), EXMLDocError) << "unbound prefix";
  doc.DefinirEspacesSelection({{u"p", u"urn:a"}});
  ASSERT_EQ(doc.Noeud().SelectionnerNoeuds(u"//p:e").size(), 1u);
  EXPECT_EQ(doc.Noeud().SelectionnerNoeud(u"//p:e/text()").ValeurNoeud(), u"un");
  // The bindings hold for every node of the document.
  EXPECT_EQ(doc.ElementDocument().SelectionnerNoeud(u"p:e").Texte(), u"un");
  doc.DefinirEspacesSelection({{u"p", u"urn:b"}});
  EXPECT_EQ(doc.Noeud().SelectionnerNoeud(u"//p:e").Texte(), u"deux");
  EXPECT_TRUE(doc.Noeud().SelectionnerNoeuds(u"//e").empty()) << "no prefix: no namespace";
  EXPECT_THROW(doc.DefinirEspacesSelection({{u"a:b", u"urn:a"}}), EXMLDocError);
  EXPECT_THROW(doc.DefinirEspacesSelection({{u"", u"urn:a"}}), EXMLDocError);
}

}  // namespace

// Readers of documents whose prefixes the writer chose: names without
// prefix, namespaces of elements and attributes, prefixes in scope.
TEST(DocumentXml, EspacesDeNomsLus) {
  TDocumentXml document = TDocumentXml::Creer();
  document.ChargerXml(
      u"<e:Enveloppe xmlns:e=\"urn:e\" xmlns=\"urn:defaut\"><Corps xmlns:i=\"urn:i\" i:type=\"i:chaine\" type=\"t\" "
      u"e:type=\"et\"><e:x xmlns:e=\"urn:autre\"/></Corps></e:Enveloppe>");
  const TNoeudXml racine = document.ElementDocument();
  EXPECT_EQ(racine.NomNoeud(), u"e:Enveloppe");
  EXPECT_EQ(racine.NomLocal(), u"Enveloppe");
  EXPECT_EQ(racine.EspaceNoms(), u"urn:e");
  const TNoeudXml corps = racine.PremierEnfant();
  EXPECT_EQ(corps.NomLocal(), u"Corps");
  EXPECT_EQ(corps.EspaceNoms(), u"urn:defaut");
  EXPECT_EQ(corps.EspaceNomsDuPrefixe(u"i"), u"urn:i");
  EXPECT_EQ(corps.EspaceNomsDuPrefixe(u"e"), u"urn:e");
  EXPECT_EQ(corps.EspaceNomsDuPrefixe(u""), u"urn:defaut");
  EXPECT_EQ(corps.EspaceNomsDuPrefixe(u"inconnu"), u"");
  EXPECT_EQ(racine.EspaceNomsDuPrefixe(u"i"), u"");
  EXPECT_EQ(corps.PremierEnfant().EspaceNoms(), u"urn:autre");
  struct Cas {
    const char16_t* espace;
    const char16_t* nom;
    bool present;
    const char16_t* valeur;
  };
  const Cas cas[] = {
      {u"urn:i", u"type", true, u"i:chaine"},
      {u"", u"type", true, u"t"},
      {u"urn:e", u"type", true, u"et"},
      {u"urn:autre", u"type", false, u""},
      {u"urn:i", u"nil", false, u""},
  };
  for (const Cas& c : cas) {
    Chaine valeur = u"avant";
    EXPECT_EQ(corps.LireAttributEspaceNoms(c.espace, c.nom, valeur), c.present) << VersUtf8(c.espace);
    EXPECT_EQ(valeur, c.valeur) << VersUtf8(c.espace);
  }
  const TNoeudXml nul;
  Chaine valeur;
  EXPECT_EQ(nul.NomLocal(), u"");
  EXPECT_EQ(nul.EspaceNoms(), u"");
  EXPECT_EQ(nul.EspaceNomsDuPrefixe(u"e"), u"");
  EXPECT_FALSE(nul.LireAttributEspaceNoms(u"", u"type", valeur));
  EXPECT_EQ(document.CreerTexte(u"t").NomLocal(), u"#text");
}

}  // namespace DocumentXmlTest
