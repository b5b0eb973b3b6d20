#include "web/XmlUtilitaireVlm.h"

#include <gtest/gtest.h>

#include "foundation/Domaine.h"
#include "platform/DateHeure.h"
#include "platform/ParametresFormat.h"
#include "platform/Texte.h"
#include "tables/communication/Type_GenreOngletInternet.h"
#include "web/TypeHttpErreurRequete.h"
#include "web/VlmHttpChaine.h"

namespace XmlUtilitaireVlmTest {

namespace {

std::string U8(ChaineVue ATexte) { return VersUtf8(ATexte); }

TypeDomaine Semaines(uint8_t ADebut, uint8_t AFin) {
  TypeDomaine domaine;
  domaine.InclurePlage(ADebut, AFin);
  return domaine;
}

// A server whose settings write decimals with a point: the exchange's marks
// keep their comma all the same.
class ValeursTypees : public ::testing::Test {
 protected:
  void SetUp() override {
    FSeparateur = FormatSettings().DecimalSeparator;
    FormatSettings().DecimalSeparator = u'.';
    FDocument = TDocumentXml::Creer();
    FRacine = FDocument.CreerElement(u"R");
    FDocument.SetElementDocument(FRacine);
  }
  void TearDown() override { FormatSettings().DecimalSeparator = FSeparateur; }

  // The element's text form, e.g. <Note T="10">12,50</Note>.
  static std::string Xml(const IXMLNode& ANoeud) { return U8(ANoeud.Xml()); }

  Char FSeparateur = u',';
  TXmlUtilitaireVlm FUtil;
  IXMLDocument FDocument;
  IXMLNode FRacine;
};

TEST_F(ValeursTypees, TextesEcrits) {
  struct Cas {
    const char* nom;
    IXMLNode noeud;
    const char* xml;
  };
  TypeEnsembleHttp ensemble{1, 3};
  const Boolean bits[] = {Boolean(true), Boolean(false), Boolean(true)};
  const Cas kCas[] = {
      {"note", FUtil.CreerNote(FRacine, u"N", Type_Note::ConstruireNote(12, 50)), "<N T=\"10\">12,50</N>"},
      {"note négative", FUtil.CreerNote(FRacine, u"N", Type_Note::NoteNegative(Type_Note::ConstruireNote(3, 25))),
       "<N T=\"10\">-3,25</N>"},
      {"note absente", FUtil.CreerNote(FRacine, u"N", cNoteAbsent), "<N T=\"10\">Abs</N>"},
      {"note vide", FUtil.CreerNote(FRacine, u"N", cNoteNonNotee), "<N T=\"10\"></N>"},
      {"note 100", FUtil.CreerNote(FRacine, u"N", Type_Note::ConstruireNote(100, 0)), "<N T=\"10\">100,0</N>"},
      {"longue 0,50", FUtil.CreerLongNote(FRacine, u"L", Type_Note::ConstruireLongNote(0, 50)),
       "<L T=\"12\">,50</L>"},
      {"longue 12,5", FUtil.CreerLongNote(FRacine, u"L", Type_Note::ConstruireLongNote(12, 50)),
       "<L T=\"12\">12,50</L>"},
      {"longue 300", FUtil.CreerLongNote(FRacine, u"L", Type_Note::ConstruireLongNote(300, 7)),
       "<L T=\"12\">300,07</L>"},
      {"longue dispensé", FUtil.CreerLongNote(FRacine, u"L", cNoteDispense), "<L T=\"12\">Disp</L>"},
      {"réelle", FUtil.CreerDoubleNote(FRacine, u"D", 0.25), "<D T=\"19\">,25</D>"},
      {"arrondi", FUtil.CreerArrondi(FRacine, u"A", Type_Arrondi::TypeArrondi::PointLePlusProche),
       "<A T=\"14\">5</A>"},
      {"booléen", FUtil.CreerBoolean(FRacine, u"B", true), "<B T=\"2\">true</B>"},
      {"cardinal", FUtil.CreerCardinal(FRacine, u"C", 4000000000u), "<C T=\"1\">4000000000</C>"},
      {"chaîne", FUtil.CreerString(FRacine, u"S", u"a & b"), "<S T=\"3\">a &amp; b</S>"},
      {"couleur", FUtil.CreerColor(FRacine, u"K", TColor(0x00332211)), "<K T=\"4\">#112233</K>"},
      {"réel", FUtil.CreerDouble(FRacine, u"R", 1.5), "<R T=\"13\">1,5</R>"},
      {"html", FUtil.CreerHtml(FRacine, u"H", u"<b>"), "<H T=\"21\">&lt;b&gt;</H>"},
      {"url", FUtil.CreerUrl(FRacine, u"U", u"Site", u"http://x/"), "<U T=\"17\">Site####http://x/</U>"},
      {"ensemble", FUtil.CreerEnsemble(FRacine, u"E", ensemble, 4), "<E T=\"15\">1010</E>"},
      {"champs de bits", FUtil.CreerChampsDeBits(FRacine, u"F", TOpenArray<Boolean>(bits, 3)),
       "<F T=\"11\">101</F>"},
      {"date", FUtil.CreerDateTime(FRacine, u"T", EncodeDate(2024, 9, 5) + EncodeTime(8, 30, 0, 0), true),
       "<T T=\"7\">05/09/2024 08:30:00</T>"},
      {"date à minuit", FUtil.CreerDateTime(FRacine, u"T", EncodeDate(2024, 9, 5), true), "<T T=\"7\">05/09/2024</T>"},
      {"date sans heure", FUtil.CreerDateTime(FRacine, u"T", EncodeDate(2024, 9, 5) + 0.5, false),
       "<T T=\"7\">05/09/2024</T>"},
      {"catégorie", FUtil.CreerNoeud(FRacine, u"Eleve", 3, u"Paul"), "<Eleve G=\"3\" L=\"Paul\"/>"},
      {"catégorie sans genre", FUtil.CreerNoeud(FRacine, u"Eleve", -1, u""), "<Eleve/>"},
      {"genre 0", FUtil.CreerNoeud(FRacine, u"Eleve", 0, u""), "<Eleve G=\"0\"/>"},
      {"libellé refusé", FUtil.CreerNoeud(FRacine, u"Eleve", 2, Chaine(u"a") + u'\x02'), "<Eleve G=\"2\"/>"},
      {"texte refusé", FUtil.CreerString(FRacine, u"S", Chaine(u"a") + u'\x02'), "<S T=\"3\"></S>"},
  };
  for (const auto& c : kCas) EXPECT_EQ(Xml(c.noeud), c.xml) << c.nom;
}

TEST_F(ValeursTypees, DateNulleRendLeParent) {
  const int32_t avant = FRacine.NombreEnfants();
  EXPECT_EQ(FUtil.CreerDateTime(FRacine, u"Date", 0, true), FRacine);
  EXPECT_EQ(FUtil.CreerDateTime(FRacine, u"Date", -1.5, false), FRacine);
  EXPECT_EQ(FRacine.NombreEnfants(), avant);
}

TEST_F(ValeursTypees, LectureDesBooleens) {
  struct Cas {
    const char16_t* texte;
    bool valeur;
  };
  const Cas kCas[] = {{u"1", true}, {u"true", true}, {u"TRUE", true}, {u"True", true},
                      {u"yes", false}, {u"0", false}, {u"", false}};
  for (const auto& c : kCas) {
    FUtil.CreerVariable(FRacine, u"B", TypeHttpBoolean, c.texte);
    bool valeur = !c.valeur;
    EXPECT_TRUE(FUtil.GetBoolean(valeur, FRacine, u"B")) << U8(c.texte);
    EXPECT_EQ(valeur, c.valeur) << U8(c.texte);
    FUtil.DetruireNoeud(FRacine, u"B");
  }
}

TEST_F(ValeursTypees, LecturesEtTypes) {
  FUtil.CreerString(FRacine, u"S", u"42");
  FUtil.CreerCardinal(FRacine, u"C", 7);
  FUtil.CreerDouble(FRacine, u"D", 2.75);
  FUtil.CreerDateTime(FRacine, u"T", EncodeDate(2025, 1, 31) + EncodeTime(14, 5, 9, 0), true);
  FUtil.AjouterNoeud(FRacine, u"SansType");

  uint32_t cardinal = 99;
  // A value of another type exists but reads as the neutral value.
  EXPECT_TRUE(FUtil.GetCardinal(cardinal, FRacine, u"S"));
  EXPECT_EQ(cardinal, 0u);
  EXPECT_TRUE(FUtil.GetCardinal(cardinal, FRacine, u"C"));
  EXPECT_EQ(cardinal, 7u);
  cardinal = 99;
  EXPECT_FALSE(FUtil.GetCardinal(cardinal, FRacine, u"Absent"));
  EXPECT_EQ(cardinal, 0u);
  Chaine texte = u"x";
  EXPECT_TRUE(FUtil.GetString(texte, FRacine, u"SansType"));
  EXPECT_EQ(texte, u"");
  EXPECT_TRUE(FUtil.GetString(texte, FRacine, u"S"));
  EXPECT_EQ(texte, u"42");
  double reel = 0;
  EXPECT_TRUE(FUtil.GetDouble(reel, FRacine, u"D"));
  EXPECT_EQ(reel, 2.75);
  TDateTime date = 0;
  EXPECT_TRUE(FUtil.GetDateTime(date, FRacine, u"T", true));
  EXPECT_DOUBLE_EQ(date, EncodeDate(2025, 1, 31) + EncodeTime(14, 5, 9, 0));
  EXPECT_TRUE(FUtil.GetDateTime(date, FRacine, u"T", false));
  EXPECT_DOUBLE_EQ(date, EncodeDate(2025, 1, 31));

  TypeHttpVariable type = TypeHttpHtml;
  EXPECT_TRUE(FUtil.GetType(type, FRacine, u"D"));
  EXPECT_EQ(type, TypeHttpDouble);
  EXPECT_TRUE(FUtil.GetType(type, FRacine, u"SansType"));
  EXPECT_EQ(type, TypeHttpCategorie);
  FUtil.CreerVariable(FRacine, u"Inconnu", static_cast<TypeHttpVariable>(99), u"v");
  EXPECT_TRUE(FUtil.GetType(type, FRacine, u"Inconnu"));
  EXPECT_EQ(type, TypeHttpCategorie);
  EXPECT_FALSE(FUtil.GetString(texte, FRacine, u"Absent"));
}

TEST_F(ValeursTypees, LecturesQuiGardentLaValeurDeLAppelant) {
  TypeDomaine domaine = Semaines(1, 3);
  const TypeDomaine initial = domaine;
  EXPECT_FALSE(FUtil.GetDomaine(domaine, FRacine, u"Absent"));
  EXPECT_TRUE(domaine == initial);
  FUtil.CreerDomaine(FRacine, u"Semaines", Semaines(5, 8));
  EXPECT_EQ(Xml(FRacine.DernierEnfant()), "<Semaines T=\"8\">[5..8]</Semaines>");
  EXPECT_TRUE(FUtil.GetDomaine(domaine, FRacine, u"Semaines"));
  EXPECT_TRUE(domaine == Semaines(5, 8));

  TypeEnsembleHttp ensemble{2};
  EXPECT_FALSE(FUtil.GetEnsemble(ensemble, FRacine, u"Absent", 4));
  EXPECT_TRUE(ensemble.Contient(2));
  FUtil.CreerVariable(FRacine, u"E", TypeHttpEnsemble, u"0110");
  EXPECT_TRUE(FUtil.GetEnsemble(ensemble, FRacine, u"E", 4));
  EXPECT_TRUE((ensemble == TypeEnsembleHttp{2, 3}));

  TypeNote note = cNoteAbsent;
  EXPECT_FALSE(FUtil.GetNote(note, FRacine, u"Absent"));
  EXPECT_EQ(note, cNoteAbsent);
  FUtil.CreerVariable(FRacine, u"Note", TypeHttpNote, u"12,50");
  EXPECT_TRUE(FUtil.GetNote(note, FRacine, u"Note"));
  EXPECT_EQ(note, Type_Note::ConstruireNote(12, 50));
  FUtil.CreerVariable(FRacine, u"Mauvaise", TypeHttpNote, u"9z");
  note = cNoteAbsent;
  EXPECT_FALSE(FUtil.GetNote(note, FRacine, u"Mauvaise"));
  EXPECT_EQ(note, cNoteAbsent);

  Type_Arrondi::TypeArrondi arrondi = Type_Arrondi::TypeArrondi::PointSuperieur;
  EXPECT_FALSE(FUtil.GetArrondi(arrondi, FRacine, u"Absent"));
  EXPECT_EQ(arrondi, Type_Arrondi::TypeArrondi::PointSuperieur);
  FUtil.CreerArrondi(FRacine, u"Arrondi", Type_Arrondi::TypeArrondi::DixiemePointLePlusProche);
  EXPECT_TRUE(FUtil.GetArrondi(arrondi, FRacine, u"Arrondi"));
  EXPECT_EQ(arrondi, Type_Arrondi::TypeArrondi::DixiemePointLePlusProche);
}

TEST_F(ValeursTypees, GenresEtLibelles) {
  FUtil.CreerNoeud(FRacine, u"Ressource", 23, u"ligne 1\nligne 2");
  FUtil.CreerNoeud(FRacine, u"Hors", 24, u"");
  uint32_t genre = 0;
  EXPECT_TRUE(FUtil.GetGenre(genre, FRacine, u"Ressource"));
  EXPECT_EQ(genre, 23u);
  Chaine libelle;
  EXPECT_TRUE(FUtil.GetLibelle(libelle, FRacine, u"Ressource"));
  EXPECT_EQ(libelle, u"ligne 1\r\nligne 2");

  TypeHttpErreurRequete erreur = HttpErreurRequete_BlackList;
  EXPECT_TRUE(FUtil.GetGenreEnum(erreur, FRacine, u"Ressource", TypeInfo_TypeHttpErreurRequete));
  EXPECT_EQ(erreur, HttpErreurRequete_EspacePublication);
  EXPECT_FALSE(FUtil.GetGenreEnum(erreur, FRacine, u"Hors", TypeInfo_TypeHttpErreurRequete));
  EXPECT_EQ(erreur, HttpErreurRequete_Aucune);
  erreur = HttpErreurRequete_BlackList;
  EXPECT_FALSE(FUtil.GetGenreEnum(erreur, FRacine, u"Absent", TypeInfo_TypeHttpErreurRequete));
  EXPECT_EQ(erreur, HttpErreurRequete_Aucune);
}

TEST_F(ValeursTypees, ActifEtRemplacement) {
  FUtil.AjouterNoeud(FRacine, u"Eleve");
  EXPECT_FALSE(FUtil.SetActif(FRacine, u"", true));
  Chaine a;
  EXPECT_FALSE(FRacine.LireAttribut(u"A", a));
  EXPECT_TRUE(FUtil.SetActif(FRacine, u"Eleve", false));
  EXPECT_EQ(Xml(FRacine.PremierEnfant()), "<Eleve A=\"1\"/>");
  EXPECT_FALSE(FUtil.SetActif(FRacine, u"Absent", false));

  TypeGenresOngletInternet vide;
  EXPECT_TRUE(FUtil.SetActif(FRacine, u"", &vide, &TypeInfo_TypeGenresOngletInternet));
  EXPECT_FALSE(FRacine.LireAttribut(u"A", a));
  TypeGenresOngletInternet onglets{Onglet_General_Racine, Onglet_Actualites};
  EXPECT_TRUE(FUtil.SetActif(FRacine, u"", &onglets, &TypeInfo_TypeGenresOngletInternet));
  EXPECT_TRUE(FRacine.LireAttribut(u"A", a));
  EXPECT_EQ(a, u"257");
  FUtil.CreerSetOf(FRacine, u"Onglets", &onglets, &TypeInfo_TypeGenresOngletInternet);
  EXPECT_EQ(Xml(FRacine.DernierEnfant()), "<Onglets T=\"18\">257</Onglets>");

  FUtil.CreerString(FRacine, u"Message", u"avant");
  EXPECT_TRUE(FUtil.SetString(FRacine, u"Message", u"après"));
  EXPECT_EQ(Xml(FRacine.DernierEnfant()), "<Message T=\"3\">après</Message>");
  EXPECT_FALSE(FUtil.SetVariable(FRacine, u"Message", TypeHttpHtml, u"<b>"));
  EXPECT_FALSE(FUtil.SetString(FRacine, u"Absent", u"x"));
}

TEST(VlmHttpChaine, TextesDesNotes) {
  const Char separateur = FormatSettings().DecimalSeparator;
  FormatSettings().DecimalSeparator = u'.';
  EXPECT_EQ(U8(THttpChaine::TypeNoteToString(Type_Note::ConstruireNote(12, 50))), "12,50");
  EXPECT_EQ(U8(THttpChaine::TypeLongNoteToString(Type_Note::ConstruireLongNote(0, 50))), ",50");
  EXPECT_EQ(THttpChaine::StringToTypeNote(u"12,5"), Type_Note::ConstruireNote(12, 50));
  EXPECT_EQ(THttpChaine::StringToTypeNote(u""), cNoteIndefinie);
  EXPECT_EQ(THttpChaine::StringToTypeNote(u"Abs"), cNoteAbsent);
  EXPECT_THROW(THttpChaine::StringToTypeNote(u"9z"), EConvertError);
  FormatSettings().DecimalSeparator = separateur;
  EXPECT_EQ(U8(THttpChaine::TypeNoteToString(Type_Note::ConstruireNote(12, 50))), "12,50");
  EXPECT_EQ(THttpChaine::StringToTypeNote(u"7,25"), Type_Note::ConstruireNote(7, 25));

  EXPECT_EQ(THttpChaine::TypeArrondiToString(Type_Arrondi::TypeArrondi::DemiPointSuperieur), u"1");
  EXPECT_EQ(THttpChaine::StringToTypeArrondi(u"6"), Type_Arrondi::TypeArrondi::DixiemePointLePlusProche);
  EXPECT_EQ(THttpChaine::StringToTypeArrondi(u"x"), Type_Arrondi::TypeArrondi::PasDArrondi);
  EXPECT_EQ(THttpChaine::StringToTypeArrondi(u"7"), Type_Arrondi::TypeArrondi::PasDArrondi);
}

}  // namespace

}  // namespace XmlUtilitaireVlmTest
