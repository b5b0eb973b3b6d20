#include "foundation/XmlDonnees.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "foundation/ClasseFinalisable.h"

namespace XmlDonneesTest {

namespace {

const Chaine kMessage = u"<Message><Eleve Id=\"7\"><Nom>Dupont</Nom><Vide/></Eleve><Note>12</Note></Message>";

IXMLDocument Message() { return TXmlDonnees::Creer(kMessage, u"", false); }

IXMLNode Racine(const IXMLDocument& ADocument) {
  IXMLNode racine;
  EXPECT_FALSE(TXmlDonnees::GetRacine(ADocument, racine));
  return racine;
}

struct Dossier {
  Dossier() : FChemin(std::filesystem::temp_directory_path() / ("XmlDonneesTest-" + std::to_string(::getpid()))) {
    std::filesystem::remove_all(FChemin);
  }
  ~Dossier() { std::filesystem::remove_all(FChemin); }
  Chaine Nom(const std::string& ARelatif) const { return DepuisUtf8((FChemin / ARelatif).string()); }
  std::filesystem::path FChemin;
};

TEST(XmlDonnees, ConstruireUnMessage) {
  IXMLDocument document = TXmlDonnees::Creer(u"", u"", true);
  EXPECT_EQ(TXmlDonnees::Str(document), u"<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n");
  IXMLNode racine = TXmlDonnees::CreerRacine(document, u"Reponse");
  IXMLNode eleve = TXmlDonnees::CreerNoeud(racine, u"Eleve");
  TXmlDonnees::CreerNoeudTexte(eleve, u"Nom", u"Dupré & fils");
  TXmlDonnees::CreerNoeudCDATA(eleve, u"Memo", u"<b>gras</b>");
  EXPECT_FALSE(TXmlDonnees::CreerAttribut(racine, u"Eleve", u"Id", Variant(int32_t{42})));
  EXPECT_FALSE(TXmlDonnees::CreerAttribut(racine, u"", u"Actif", Variant(true)));
  EXPECT_EQ(TXmlDonnees::Str(document),
            u"<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
            u"<Reponse Actif=\"True\"><Eleve Id=\"42\"><Nom>Dupré &amp; fils</Nom>"
            u"<Memo><![CDATA[<b>gras</b>]]></Memo></Eleve></Reponse>\r\n");
}

TEST(XmlDonnees, CreerSansTexteNiFichier) {
  EXPECT_EQ(TXmlDonnees::Str(TXmlDonnees::Creer(u"", u"", false)), u"");
  EXPECT_EQ(TXmlDonnees::Str(TXmlDonnees::Creer(u"", u"/absent/nulle-part.xml", false)), u"");
}

TEST(XmlDonnees, CreerDepuisUnFichierOuLeve) {
  Dossier dossier;
  std::filesystem::create_directories(dossier.FChemin);
  std::ofstream(dossier.FChemin / "m.xml") << "<?xml version=\"1.0\"?>\n<a>\n  <b>x</b>\n</a>\n";
  std::ofstream(dossier.FChemin / "faux.xml") << "<a><b></a>";
  EXPECT_EQ(TXmlDonnees::Str(TXmlDonnees::Creer(u"", dossier.Nom("m.xml"), true)),
            u"<?xml version=\"1.0\"?>\r\n<a><b>x</b></a>\r\n");
  EXPECT_THROW(TXmlDonnees::Creer(u"", dossier.Nom("faux.xml"), true), EDOMParseError);
  EXPECT_THROW(TXmlDonnees::Creer(u"<a>", u"", true), EDOMParseError);
}

TEST(XmlDonnees, GetNoeudVraiQuandAbsent) {
  IXMLNode racine = Racine(Message());
  IXMLNode noeud;
  EXPECT_TRUE(TXmlDonnees::GetNoeud(racine, u"Absent", noeud));
  EXPECT_FALSE(noeud);
  EXPECT_FALSE(TXmlDonnees::GetNoeud(racine, u"Eleve", noeud));
  EXPECT_EQ(noeud.NomNoeud(), u"Eleve");
  EXPECT_FALSE(TXmlDonnees::GetNoeud(racine, u"", noeud));
  EXPECT_EQ(noeud, racine);
  EXPECT_TRUE(TXmlDonnees::GetNoeud(IXMLNode(), u"Eleve", noeud));
  EXPECT_TRUE(TXmlDonnees::GetRacine(TXmlDonnees::Creer(u"", u"", true), noeud));
  EXPECT_FALSE(noeud);
}

TEST(XmlDonnees, CreerAttributSurEnfantAbsent) {
  IXMLDocument document = Message();
  IXMLNode racine = Racine(document);
  const Chaine avant = TXmlDonnees::Str(document);
  EXPECT_TRUE(TXmlDonnees::CreerAttribut(racine, u"Absent", u"a", Variant(u"1")));
  EXPECT_EQ(TXmlDonnees::Str(document), avant);
  EXPECT_FALSE(TXmlDonnees::CreerAttribut(racine, u"Eleve", u"Id", Variant::Null()));
  EXPECT_EQ(TXmlDonnees::NoeudToStr(document, u"Eleve"), u"<Eleve><Nom>Dupont</Nom><Vide/></Eleve>");
}

TEST(XmlDonnees, GetAttribut) {
  IXMLNode racine = Racine(Message());
  Chaine valeur = u"x";
  EXPECT_FALSE(TXmlDonnees::GetAttribut(racine, u"Eleve", u"Id", valeur));
  EXPECT_EQ(valeur, u"7");
  valeur = u"x";
  EXPECT_FALSE(TXmlDonnees::GetAttribut(racine, u"Eleve", u"Absent", valeur));
  EXPECT_EQ(valeur, u"");
  valeur = u"x";
  EXPECT_TRUE(TXmlDonnees::GetAttribut(racine, u"Absent", u"Id", valeur));
  EXPECT_EQ(valeur, u"");
}

TEST(XmlDonnees, GetNoeudTexteEnCRLF) {
  IXMLDocument document = TXmlDonnees::Creer(u"<a><t>ligne 1\nligne 2\r\nligne 3</t></a>", u"", false);
  Chaine texte;
  EXPECT_FALSE(TXmlDonnees::GetNoeudTexte(Racine(document), u"t", texte));
  EXPECT_EQ(texte, u"ligne 1\r\nligne 2\r\nligne 3");
  texte = u"x";
  EXPECT_TRUE(TXmlDonnees::GetNoeudTexte(Racine(document), u"absent", texte));
  EXPECT_EQ(texte, u"");
}

TEST(XmlDonnees, Existences) {
  IXMLNode racine = Racine(Message());
  IXMLNode eleve;
  TXmlDonnees::GetNoeud(racine, u"Eleve", eleve);
  EXPECT_TRUE(TXmlDonnees::Existe(racine, u"Note"));
  EXPECT_FALSE(TXmlDonnees::Existe(racine, u"Absent"));
  EXPECT_TRUE(TXmlDonnees::ExisteContenu(eleve, u"Nom"));
  EXPECT_FALSE(TXmlDonnees::ExisteContenu(eleve, u"Vide"));
  EXPECT_FALSE(TXmlDonnees::ExisteContenu(eleve, u"Absent"));
  EXPECT_TRUE(TXmlDonnees::ExisteNoeudsEnfants(eleve));
  IXMLNode vide;
  TXmlDonnees::GetNoeud(eleve, u"Vide", vide);
  EXPECT_FALSE(TXmlDonnees::ExisteNoeudsEnfants(vide));
  EXPECT_FALSE(TXmlDonnees::ExisteNoeudsEnfants(IXMLNode()));
}

TEST(XmlDonnees, CompterEtParcourirLesEnfants) {
  IXMLDocument document = TXmlDonnees::Creer(u"<l><e n=\"1\"/><f/><e n=\"2\"/><e n=\"3\"/></l>", u"", false);
  IXMLNode liste = Racine(document);
  EXPECT_EQ(TXmlDonnees::GetNbrCategories(liste, u""), 4);
  EXPECT_EQ(TXmlDonnees::GetNbrCategories(liste, u"e"), 3);
  EXPECT_EQ(TXmlDonnees::GetNbrCategories(IXMLNode(), u"e"), 0);

  Chaine vus;
  IXMLNode courant;
  for (TXmlDonnees::GetFirst(courant, liste, u"e"); courant; TXmlDonnees::GetNext(courant, liste, u"e")) {
    Chaine n;
    courant.LireAttribut(u"n", n);
    vus += n;
  }
  EXPECT_EQ(vus, u"123");
  TXmlDonnees::GetFirst(courant, IXMLNode(), u"e");
  EXPECT_FALSE(courant);
  TXmlDonnees::GetFirst(courant, liste, u"absent");
  EXPECT_FALSE(courant);
}

TEST(XmlDonnees, GetFirstGardeLaListeJusquALaFin) {
  IXMLDocument document = TXmlDonnees::Creer(u"<l><e/></l>", u"", false);
  IXMLNode courant;
  TXmlDonnees::GetFirst(courant, Racine(document), u"e");
  int inscriptions = 0;
  for (const auto& f : ListeFinalisations())
    if (f.Finaliser == &TXmlDonnees::Finaliser) ++inscriptions;
  EXPECT_EQ(inscriptions, 1);
  TXmlDonnees::Finaliser();
}

TEST(XmlDonnees, ParcourirJusquAuVraiEtRetirerEnChemin) {
  IXMLDocument document = TXmlDonnees::Creer(u"<l><e n=\"1\"/><f/><e n=\"2\"/><e n=\"3\"/></l>", u"", false);
  IXMLNode liste = Racine(document);
  TypeXmlParametres parametres;
  TXmlDonnees::CreerParametres(parametres, 2);
  EXPECT_EQ(parametres.Length(), 2);
  parametres.Modifiable()[0] = Variant(Chaine());
  // Every "e" is visited and removed, numbered from 0 among the visited ones.
  const bool resultat = TXmlDonnees::Parcourir(
      liste, u"e", parametres, [](const IXMLNode& ANoeud, int32_t ANumero, TypeXmlParametres& AParametres) {
        Chaine n;
        ANoeud.LireAttribut(u"n", n);
        const Chaine numero = DepuisUtf8(std::to_string(ANumero));
        AParametres.Modifiable()[0] = Variant(AParametres[0].Texte() + n + u":" + numero + u" ");
        TXmlDonnees::DetruireNoeud(ANoeud, u"");
        return false;
      });
  EXPECT_FALSE(resultat);
  EXPECT_EQ(parametres[0].Texte(), u"1:0 2:1 3:2 ");
  EXPECT_EQ(TXmlDonnees::Str(document), u"<l><f/></l>\r\n");
  // Stops at the first true.
  int appels = 0;
  EXPECT_TRUE(TXmlDonnees::Parcourir(liste, u"", parametres, [&](const IXMLNode&, int32_t, TypeXmlParametres&) {
    ++appels;
    return true;
  }));
  EXPECT_EQ(appels, 1);
  EXPECT_FALSE(TXmlDonnees::Parcourir(IXMLNode(), u"", parametres,
                                      [](const IXMLNode&, int32_t, TypeXmlParametres&) { return true; }));
}

TEST(XmlDonnees, DetruireNoeud) {
  IXMLDocument document = Message();
  IXMLNode racine = Racine(document);
  TXmlDonnees::DetruireNoeud(racine, u"Note");
  TXmlDonnees::DetruireNoeud(racine, u"Absent");
  EXPECT_EQ(TXmlDonnees::Str(document),
            u"<Message><Eleve Id=\"7\"><Nom>Dupont</Nom><Vide/></Eleve></Message>\r\n");
}

TEST(XmlDonnees, NoeudToStr) {
  IXMLDocument document = Message();
  EXPECT_EQ(TXmlDonnees::NoeudToStr(document, u"Eleve"), u"<Eleve Id=\"7\"><Nom>Dupont</Nom><Vide/></Eleve>");
  EXPECT_EQ(TXmlDonnees::NoeudToStr(document, u"Absent"), u"");
  EXPECT_EQ(TXmlDonnees::NoeudToStr(TXmlDonnees::Creer(u"", u"", true), u"Eleve"), u"");
  // The original is left in its document.
  EXPECT_TRUE(TXmlDonnees::Existe(Racine(document), u"Eleve"));
}

TEST(XmlDonnees, LireSansLever) {
  IXMLDocument document = Message();
  TXmlDonnees::LireChaine(document, u"<pas fini");
  TXmlDonnees::LireFichier(document, u"/absent/fichier.xml");
  EXPECT_EQ(TXmlDonnees::Str(document), kMessage + u"\r\n");
  TXmlDonnees::LireChaine(document, u"<Autre/>");
  EXPECT_EQ(TXmlDonnees::Str(document), u"<Autre/>\r\n");
}

TEST(XmlDonnees, SauverSousLeNomDeLaRacine) {
  Dossier dossier;
  IXMLDocument document = TXmlDonnees::Creer(u"<?xml version=\"1.0\" encoding=\"UTF-8\"?><Trace><a/></Trace>", u"",
                                             true);
  TXmlDonnees::Sauver(document, dossier.Nom("sous/dossier/"));
  std::ifstream fichier(dossier.FChemin / "sous" / "dossier" / "Trace.xml", std::ios::binary);
  const std::string contenu((std::istreambuf_iterator<char>(fichier)), std::istreambuf_iterator<char>());
  EXPECT_EQ(contenu, "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<Trace><a/></Trace>\r\n");
  // Without a root nothing is written; an impossible folder is silent.
  TXmlDonnees::Sauver(TXmlDonnees::Creer(u"", u"", true), dossier.Nom("vide/"));
  EXPECT_FALSE(std::filesystem::exists(dossier.FChemin / "vide"));
  TXmlDonnees::Sauver(document, u"/proc/interdit/");
}

}  // namespace

}  // namespace XmlDonneesTest
