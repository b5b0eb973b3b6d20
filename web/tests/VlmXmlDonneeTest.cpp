#include <gtest/gtest.h>

#include <map>

#include "base/tests/BaseXiTrvEssai.h"
#include "datacore/XiClientServeurType.h"
#include "foundation/XmlDonnees.h"
#include "platform/Conversions.h"
#include "platform/Texte.h"
#include "tables/people/TableTrv_Eleve.h"
#include "web/VlmXmlDonnee.h"
#include "web/XmlDonneesProduit.h"
#include "web/XmlLecture.h"

namespace VlmXmlDonneeTest {

namespace {

std::string U8(ChaineVue ATexte) { return VersUtf8(ATexte); }

class ContexteXml : public ::testing::Test {
 protected:
  ContexteXml() : Base(NouvelleBaseXiTrvEssai()), Donnee(Base.get()) {}

  IXMLNode Lire(const Chaine& AXml) {
    Document = TXmlDonnees::Creer(AXml, Chaine(), true);
    return Document.ElementDocument();
  }

  std::unique_ptr<TBaseXiTrvEssai> Base;
  TXmlDonnee Donnee;
  IXMLDocument Document;
};

// The kinds that have a utility, and which one.
TEST_F(ContexteXml, GenresEnregistres) {
  const std::map<TypeHttpRessource, TXmlUtilitaireXiVlm*> kAttendus = {
      {HttpRessource_Absence, Donnee.FAbsenceEleve},
      {HttpRessource_AbsenceRepas, Donnee.FAbsenceRepas},
      {HttpRessource_AbsenceInternat, Donnee.FAbsenceInternat},
      {HttpRessource_Classe, Donnee.FClasse},
      {HttpRessource_Communication, Donnee.FCommunication},
      {HttpRessource_Competence, Donnee.FCompetence},
      {HttpRessource_ContenuDeCours, Donnee.FContenuDeCours},
      {HttpRessource_Dispense, Donnee.FDispense},
      {HttpRessource_DossierProgression, Donnee.FDossierProgression},
      {HttpRessource_ElementPilier, Donnee.FElementPilierDeCompetence},
      {HttpRessource_Eleve, Donnee.FEleve},
      {HttpRessource_Evaluation, Donnee.FEvaluation},
      {HttpRessource_EvaluationHistorique, Donnee.FEvaluationHistorique},
      {HttpRessource_Groupe, Donnee.FGroupe},
      {HttpRessource_InspecteurPedagogique, Donnee.FInspecteurPedagogique},
      {HttpRessource_MaitreDeStage, Donnee.FMaitreDeStage},
      {HttpRessource_Personnel, Donnee.FPersonnel},
      {HttpRessource_PilierDeCompetence, Donnee.FPilierDeCompetence},
      {HttpRessource_Enseignant, Donnee.FProfesseur},
      {HttpRessource_Punition, Donnee.FPunition},
      {HttpRessource_Responsable, Donnee.FResponsable},
      {HttpRessource_Retard, Donnee.FRetard},
      {HttpRessource_Sanction, Donnee.FSanction},
      {HttpRessource_SousItem, Donnee.FSousItem},
      {HttpRessource_TravailAFaire, Donnee.FTravailAFaire},
  };
  ASSERT_EQ(kAttendus.size(), 25u);
  for (int genre = 0; genre <= HttpRessource_AbsenceInternat; ++genre) {
    const auto attendu = kAttendus.find(static_cast<TypeHttpRessource>(genre));
    TXmlUtilitaireXiVlm* utilitaire = Donnee.UtilitaireDeGenre(static_cast<TypeHttpRessource>(genre));
    if (attendu == kAttendus.end()) {
      EXPECT_EQ(utilitaire, nullptr) << genre;
    } else {
      ASSERT_NE(utilitaire, nullptr) << genre;
      EXPECT_EQ(utilitaire, attendu->second) << genre;
    }
  }
  EXPECT_EQ(Donnee.FEleve->Xi(), static_cast<TXiClientServeur_*>(Base->XiEleve()));
}

// Positions only where the table's sorted index is given.
TEST_F(ContexteXml, UtilitairesAvecIndex) {
  const struct {
    TXmlUtilitaireXiVlm* utilitaire;
    bool index;
  } kCas[] = {{Donnee.FEleve, true},       {Donnee.FProfesseur, true},     {Donnee.FResponsable, true},
              {Donnee.FPersonnel, true},   {Donnee.FDevoir, true},         {Donnee.FPunition, true},
              {Donnee.FSuiviStage, true},  {Donnee.FTypeDeStage, true},    {Donnee.FAbsenceRepas, true},
              {Donnee.FClasse, false},     {Donnee.FGroupe, false},        {Donnee.FAbsenceEleve, false},
              {Donnee.FEvaluation, false}, {Donnee.FMaitreDeStage, false}, {Donnee.FPeriodeNotation, false}};
  for (const auto& c : kCas) {
    EXPECT_EQ(c.utilitaire->Index() != nullptr, c.index) << U8(c.utilitaire->ClassName());
    if (c.index) {
      EXPECT_NE(c.utilitaire->Index(), c.utilitaire->Xi()->IndexIdent());
    }
  }
  EXPECT_EQ(Donnee.FPeriodeNotation->Utilitaire(), Donnee.Utilitaire());
  EXPECT_EQ(Donnee.FEleve->Utilitaire(), nullptr);
}

TEST_F(ContexteXml, NumeroEtGenre) {
  TypeEleve eleve{};
  eleve.Nom = u"DURAND";
  eleve.Ident = 5000;
  const uint32_t numero = Base->XiEleve()->CreerArticle(eleve);
  const struct {
    Chaine xml;
    bool resultat;
    uint32_t numero;
    TypeHttpRessource genre;
  } kCas[] = {{u"<E G=\"4\" N=\"5000\"/>", true, numero, HttpRessource_Eleve},
              {u"<E G=\"4\" N=\"5001\"/>", false, 0, HttpRessource_Eleve},
              {u"<E G=\"20\" N=\"5000\"/>", false, 0, HttpRessource_Aucune},  // lessons: no utility
              {u"<E G=\"99\" N=\"5000\"/>", false, 0, HttpRessource_Aucune},
              {u"<E N=\"5000\"/>", false, 0, HttpRessource_Aucune}};
  for (const auto& c : kCas) {
    uint32_t n = 77;
    TypeHttpRessource genre = HttpRessource_Sanction;
    EXPECT_EQ(Donnee.GetNumeroEtGenre(n, genre, Lire(c.xml), u""), c.resultat) << U8(c.xml);
    EXPECT_EQ(n, c.numero) << U8(c.xml);
    EXPECT_EQ(genre, c.genre) << U8(c.xml);
  }
}

TEST_F(ContexteXml, NoeudParGenre) {
  TypeEleve eleve{};
  eleve.Nom = u"DURAND";
  eleve.Ident = 5000;
  const uint32_t numero = Base->XiEleve()->CreerArticle(eleve);
  const IXMLNode racine = Lire(u"<R/>");
  const IXMLNode noeud = Donnee.CreerNoeudParGenre(racine, u"Eleve", numero, HttpRessource_Eleve, u"", false, true);
  EXPECT_EQ(U8(noeud.Xml()), "<Eleve G=\"4\" N=\"5000\" L=\"DURAND\"/>");
  EXPECT_FALSE(Donnee.CreerNoeudParGenre(racine, u"Cours", 1, HttpRessource_Cours, u"", false, true));
  EXPECT_EQ(racine.NombreEnfants(), 1);
}

// ------------------------------------------------ class-level XML operations

TEST_F(ContexteXml, ProduitCategoriesEtValeurs) {
  const IXMLNode racine = Lire(u"<R/>");
  EXPECT_EQ(U8(TXmlDonneesProduit::CreerCategorie(racine, u"C", 3, 12, u"Lib", 2, false).Xml()),
            "<C G=\"3\" N=\"12\" P=\"2\" L=\"Lib\" A=\"false\"/>");
  EXPECT_EQ(U8(TXmlDonneesProduit::CreerCategorie(racine, u"C", -1, -1, u"", -1, true).Xml()), "<C/>");
  EXPECT_EQ(U8(TXmlDonneesProduit::CreerInteger(racine, u"I", -5).Xml()), "<I T=\"20\">-5</I>");
  EXPECT_EQ(U8(TXmlDonneesProduit::CreerTraduction(racine, u"T", u"a&b").Xml()), "<T T=\"9\">a&amp;b</T>");
  EXPECT_EQ(U8(TXmlDonneesProduit::CreerString(racine, u"S", u"texte").Xml()), "<S T=\"3\">texte</S>");
  EXPECT_TRUE(TXmlDonneesProduit::CreerDateTime(racine, u"D", 0, false) == racine);
}

// Getters answer false when the value was read.
TEST_F(ContexteXml, ProduitLuQuandFaux) {
  const IXMLNode racine = Lire(
      u"<R><S T=\"3\">texte</S><C T=\"1\">42</C><I T=\"20\">-7</I><B T=\"2\">TRUE</B><X T=\"9\">9</X>"
      u"<K G=\"5\" N=\"6\" P=\"7\" E=\"4\" L=\"a&#10;b\"/><Mauvais T=\"1\">abc</Mauvais></R>");
  Chaine texte = u"x";
  EXPECT_FALSE(TXmlDonneesProduit::GetString(texte, racine, u"S"));
  EXPECT_EQ(texte, u"texte");
  EXPECT_TRUE(TXmlDonneesProduit::GetString(texte, racine, u"Absent"));
  EXPECT_EQ(texte, u"");
  uint32_t cardinal = 1;
  EXPECT_FALSE(TXmlDonneesProduit::GetCardinal(cardinal, racine, u"C"));
  EXPECT_EQ(cardinal, 42u);
  EXPECT_FALSE(TXmlDonneesProduit::GetCardinal(cardinal, racine, u"S"));  // another type: read, 0
  EXPECT_EQ(cardinal, 0u);
  int32_t entier = 0;
  EXPECT_FALSE(TXmlDonneesProduit::GetInteger(entier, racine, u"I"));
  EXPECT_EQ(entier, -7);
  bool booleen = false;
  EXPECT_FALSE(TXmlDonneesProduit::GetBoolean(booleen, racine, u"B"));
  EXPECT_TRUE(booleen);
  EXPECT_FALSE(TXmlDonneesProduit::GetValeur(texte, TypeHttpString, racine, u"X"));
  EXPECT_EQ(texte, u"");
  EXPECT_TRUE(TXmlDonneesProduit::GetValeur(texte, TypeHttpString, racine, u"Absent"));

  uint32_t valeur = 0;
  EXPECT_FALSE(TXmlDonneesProduit::GetGenre(valeur, racine, u"K"));
  EXPECT_EQ(valeur, 5u);
  EXPECT_FALSE(TXmlDonneesProduit::GetNumero(valeur, racine, u"K"));
  EXPECT_EQ(valeur, 6u);
  EXPECT_FALSE(TXmlDonneesProduit::GetPosition(valeur, racine, u"K"));
  EXPECT_EQ(valeur, 7u);
  EXPECT_TRUE(TXmlDonneesProduit::GetGenre(valeur, racine, u"Absent"));
  GenreXmlEtat etat = XmlEtat_Creation;
  EXPECT_FALSE(TXmlDonneesProduit::GetEtat(etat, racine, u"K"));
  EXPECT_EQ(etat, XmlEtat_Aucun);
  EXPECT_FALSE(TXmlDonneesProduit::GetLibelle(texte, racine, u"K"));
  EXPECT_EQ(texte, u"a\r\nb");
  EXPECT_FALSE(TXmlDonneesProduit::GetLibelle(texte, racine, u"Absent"));  // false also when missing
  EXPECT_EQ(texte, u"");

  EXPECT_TRUE(TXmlDonneesProduit::GetCategorieParNumero(racine, u"K", 6));
  EXPECT_TRUE(TXmlDonneesProduit::GetCategorieParLibelle(racine, u"K", u"a\r\nb"));
  EXPECT_FALSE(TXmlDonneesProduit::GetCategorieParGenre(racine, u"K", 6));

  EXPECT_FALSE(TXmlDonneesProduit::SetNumero(9, racine, u"K"));
  EXPECT_TRUE(TXmlDonneesProduit::SetNumero(9, racine, u"Absent"));
  EXPECT_EQ(XmlLecture::Numero(racine, u"K"), 9u);
}

// The std::optional readers say the same as both families.
TEST_F(ContexteXml, LecturesOptionnelles) {
  const IXMLNode racine =
      Lire(u"<R><S T=\"3\">texte</S><C T=\"1\">42</C><I T=\"20\">-7</I><D T=\"7\">05/09/2024</D><K G=\"2\"/></R>");
  EXPECT_EQ(XmlLecture::String(racine, u"S"), Chaine(u"texte"));
  EXPECT_EQ(XmlLecture::String(racine, u"Absent"), std::nullopt);
  EXPECT_EQ(XmlLecture::Cardinal(racine, u"C"), 42u);
  EXPECT_EQ(XmlLecture::Cardinal(racine, u"S"), 0u);
  EXPECT_EQ(XmlLecture::Integer(racine, u"I"), -7);
  EXPECT_EQ(XmlLecture::DateTime(racine, u"D", false), EncodeDate(2024, 9, 5));
  EXPECT_EQ(XmlLecture::Genre(racine, u"K"), 2u);
  EXPECT_EQ(XmlLecture::Position(racine, u"K"), 0u);
  EXPECT_EQ(XmlLecture::Genre(racine, u"Absent"), std::nullopt);
  for (const char16_t* nom : {u"S", u"C", u"Absent"}) {
    Chaine texte;
    uint32_t cardinal = 0;
    EXPECT_EQ(XmlLecture::String(racine, nom).has_value(), !TXmlDonneesProduit::GetString(texte, racine, nom));
    EXPECT_EQ(XmlLecture::Cardinal(racine, nom).has_value(), !TXmlDonneesProduit::GetCardinal(cardinal, racine, nom));
    EXPECT_EQ(XmlLecture::Cardinal(racine, nom).has_value(), XmlLecture::Lecteur().GetCardinal(cardinal, racine, nom));
  }
}

}  // namespace

}  // namespace VlmXmlDonneeTest
