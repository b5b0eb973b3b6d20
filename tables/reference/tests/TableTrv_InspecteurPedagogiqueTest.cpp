// The inspectors: indexes and references, the defaults of a new row, the
// finders by name (exact, trimmed, accent-insensitive, loose), by
// credential, by contact e-mail and by town of the contact details.
#include <gtest/gtest.h>

#include "datacore/ExceptionsXi.h"
#include "tables/people/TableTrv_InspecteurPedagogique.h"
#include "tables/reference/tests/BaseProfesseursEssai.h"

namespace TableTrv_InspecteurPedagogiqueTest {

namespace {

class TableTrv_InspecteurPedagogiqueTest : public ::testing::Test {
 protected:
  TableTrv_InspecteurPedagogiqueTest() { FBase.CreerArticlesInitiaux(); }

  TBaseProfesseursEssai FBase;
  TXiInspecteurPedagogique& FTable = *FBase.Inspecteurs;
};

TEST_F(TableTrv_InspecteurPedagogiqueTest, NouvelInspecteurExtraitSansReferences) {
  TypeInspecteurPedagogique inspecteur;
  inspecteur.Nom = u"reste";
  inspecteur.NumeroCivilite = 7;
  FTable.InitialiserArticle(inspecteur);
  EXPECT_TRUE(inspecteur.EstExtrait);
  EXPECT_TRUE(inspecteur.Nom.empty());
  EXPECT_EQ(inspecteur.NumeroCivilite, 0u);
  EXPECT_EQ(inspecteur.NumeroAuthentifiant, 0u);
  EXPECT_EQ(inspecteur.NumeroAuthentifiantCAS, 0u);
  EXPECT_EQ(inspecteur.NumeroCoordonnees, 0u);
  EXPECT_TRUE(FTable.EstModifiable(1));
  EXPECT_TRUE(FTable.EstSupprimable(1));
}

TEST_F(TableTrv_InspecteurPedagogiqueTest, NomPrenomUniques) {
  const uint32_t dupont = FBase.CreerInspecteur(u"Dupont", u"Anne");
  ASSERT_NE(dupont, 0u);
  EXPECT_THROW(FBase.CreerInspecteur(u"Dupont", u"Anne"), EExceptionCreationImpossible);
  const uint32_t autre = FBase.CreerInspecteur(u"Dupont", u"Paul");
  EXPECT_EQ(FTable.NumeroInspecteurDeNomPrenom(u"Dupont", u"Anne"), dupont);
  EXPECT_EQ(FTable.NumeroInspecteurDeNomPrenom(u"Dupont", u"Paul"), autre);
  EXPECT_EQ(FTable.NumeroInspecteurDeNomPrenom(u"Dupont", u"Marc"), 0u);
  EXPECT_EQ(FTable.ChercherParNomPrenom(u"Dupont", u"Paul", false), autre);
}

TEST_F(TableTrv_InspecteurPedagogiqueTest, ReferencesNonNullesRefusees) {
  TypeInspecteurPedagogique inspecteur;
  FTable.InitialiserArticle(inspecteur);
  inspecteur.Nom = u"Martin";
  inspecteur.NumeroAuthentifiantENT = FBase.CreerAuthentifiant();
  // The web credential is missing.
  EXPECT_THROW(FTable.Creer(inspecteur), EExceptionReferencementInvalide);
  inspecteur.NumeroAuthentifiant = FBase.CreerAuthentifiant();
  inspecteur.NumeroCoordonnees = 999;
  EXPECT_THROW(FTable.Creer(inspecteur), EExceptionReferencementInvalide);
  inspecteur.NumeroCoordonnees = 0;
  EXPECT_NE(FTable.Creer(inspecteur), 0u);
}

TEST_F(TableTrv_InspecteurPedagogiqueTest, ListesParReference) {
  const uint32_t a = FBase.CreerInspecteur(u"A", u"a");
  const uint32_t b = FBase.CreerInspecteur(u"B", u"b");
  TypeInspecteurPedagogique inspecteur;
  FTable.LireArticle(a, inspecteur);
  const uint32_t authentifiantA = inspecteur.NumeroAuthentifiant;
  inspecteur.NumeroAuthentifiantCAS = FBase.CreerAuthentifiant();
  const uint32_t cas = inspecteur.NumeroAuthentifiantCAS;
  FTable.Modifier(a, inspecteur);
  FTable.LireArticle(b, inspecteur);
  inspecteur.NumeroAuthentifiant = authentifiantA;
  inspecteur.NumeroAuthentifiantCAS = cas;
  FTable.Modifier(b, inspecteur);

  EXPECT_EQ(NumerosEssai(FTable.GetInspecteursDAuthentifiant(authentifiantA)), "[1, 2]");
  EXPECT_EQ(NumerosEssai(FTable.GetInspecteursDAuthentifiantCAS(cas)), "[1, 2]");
  EXPECT_EQ(NumerosEssai(FTable.GetInspecteursDAuthentifiantENT(inspecteur.NumeroAuthentifiantENT)), "[2]");
  EXPECT_EQ(NumerosEssai(FTable.GetInspecteursDeCivilite(0)), "[1, 2]");
  EXPECT_EQ(NumerosEssai(FTable.GetInspecteursDeCivilite(3)), "[]");
}

TEST_F(TableTrv_InspecteurPedagogiqueTest, CoordonneesEtValeursParDefaut) {
  const uint32_t ville = FBase.CreerVille(u"Rennes");
  const uint32_t coordonnees = FBase.CreerCoordonnees(ville, 0, u"anne@ac.fr");
  TypeCoordonnees modifiees;
  FBase.Coordonnees->LireArticle(coordonnees, modifiees);
  modifiees.SMSAutorise = true;
  modifiees.EmailAutorise = true;
  modifiees.CourrierPapierAutorise = false;
  FBase.Coordonnees->ModifierArticle(coordonnees, modifiees);
  const uint32_t avec = FBase.CreerInspecteur(u"Dupont", u"Anne", coordonnees);
  const uint32_t sans = FBase.CreerInspecteur(u"Durand", u"Luc");

  EXPECT_EQ(FTable.GetNumeroVille(avec), ville);
  EXPECT_TRUE(FTable.GetSMSAutorise(avec));
  EXPECT_TRUE(FTable.GetEmailAutorise(avec));
  EXPECT_FALSE(FTable.GetCourrierPapierAutorise(avec));
  EXPECT_EQ(FTable.GetEmail(avec), u"anne@ac.fr");
  // Without contact details: the table's defaults (paper letters allowed).
  EXPECT_EQ(FTable.GetNumeroVille(sans), 0u);
  EXPECT_TRUE(FTable.GetCourrierPapierAutorise(sans));
  EXPECT_FALSE(FTable.GetSMSAutorise(sans));
  EXPECT_TRUE(FTable.GetEmail(sans).empty());

  TypeCoordonnees lues;
  EXPECT_THROW(FTable.GetCoordonnees(99, lues), EExceptionArticleInexistant);
  EXPECT_THROW(FTable.GetEmail(0), EExceptionArticleInexistant);
}

TEST_F(TableTrv_InspecteurPedagogiqueTest, InspecteursDeVille) {
  const uint32_t rennes = FBase.CreerVille(u"Rennes");
  const uint32_t brest = FBase.CreerVille(u"Brest");
  const uint32_t a = FBase.CreerInspecteur(u"A", u"a", FBase.CreerCoordonnees(rennes, 0, u""));
  const uint32_t b = FBase.CreerInspecteur(u"B", u"b", FBase.CreerCoordonnees(brest, 0, u""));
  const uint32_t c = FBase.CreerInspecteur(u"C", u"c", FBase.CreerCoordonnees(rennes, 0, u""));
  const uint32_t d = FBase.CreerInspecteur(u"D", u"d");
  (void)b;
  EXPECT_EQ(NumerosEssai(FTable.GetInspecteursDeVille(rennes)),
            "[" + std::to_string(a) + ", " + std::to_string(c) + "]");
  EXPECT_EQ(FTable.NbInspecteursDeVille(rennes), 2);
  EXPECT_EQ(FTable.NbInspecteursDeVille(brest), 1);
  EXPECT_EQ(FTable.NbInspecteursDeVille(FBase.CreerVille(u"Vannes")), 0);
  // Without contact details: the town of the defaults, none.
  EXPECT_EQ(NumerosEssai(FTable.GetInspecteursDeVille(0)), "[" + std::to_string(d) + "]");
}

TEST_F(TableTrv_InspecteurPedagogiqueTest, RechercheSansAccents) {
  const uint32_t helene = FBase.CreerInspecteur(u"Lefèvre", u"Hélène");
  FBase.CreerInspecteur(u"Martin", u"Zoé");
  EXPECT_EQ(FTable.ChercherParNomPrenom(u"LEFEVRE", u"helene", true), helene);
  EXPECT_EQ(FTable.ChercherParNomPrenom(u"  Lefèvre ", u"Hélène", true), helene);
  EXPECT_EQ(FTable.ChercherParNomPrenom(u"Lefevre", u"Helene", false), 0u);
  EXPECT_EQ(FTable.ChercherParNomPrenom(u"Lefevre", u"Heloise", true), 0u);
  EXPECT_EQ(FTable.ChercherParNomPrenom(u"Zola", u"Emile", true), 0u);
}

TEST_F(TableTrv_InspecteurPedagogiqueTest, NomPrenomRognes) {
  const uint32_t dupont = FBase.CreerInspecteur(u"Dupont", u"Anne");
  EXPECT_EQ(NumerosEssai(FTable.GetInspecteursDeNomPrenom(u"  Dupont ", u"Anne\t")),
            "[" + std::to_string(dupont) + "]");
  EXPECT_EQ(NumerosEssai(FTable.GetInspecteursDeNomPrenom(u"Dupont", u"Anna")), "[]");
}

TEST_F(TableTrv_InspecteurPedagogiqueTest, NomPrenomApproche) {
  const uint32_t legoff = FBase.CreerInspecteur(u"Le Goff", u"Jean Pierre");
  const uint32_t autre = FBase.CreerInspecteur(u"LEGOFF", u"Jean-Pierre");
  FBase.CreerInspecteur(u"Le Goff", u"Jeanne");
  const std::string attendu = "[" + std::to_string(legoff) + ", " + std::to_string(autre) + "]";
  EXPECT_EQ(NumerosEssai(FTable.GetInspecteursDeNomPrenomApproche(u"legoff", u"Jean-Pierre")), attendu);
  EXPECT_EQ(NumerosEssai(FTable.GetInspecteursDeNomPrenomApproche(u"Le-Goff", u"jean pièrre")), attendu);
  EXPECT_EQ(NumerosEssai(FTable.GetInspecteursDeNomPrenomApproche(u"Goff", u"Jean")), "[]");
}

TEST_F(TableTrv_InspecteurPedagogiqueTest, AuthentifiantsDEmail) {
  const uint32_t coordonnees = FBase.CreerCoordonnees(0, 0, u"Inspection@Ac-Rennes.fr");
  const uint32_t a = FBase.CreerInspecteur(u"A", u"a", coordonnees);
  const uint32_t b = FBase.CreerInspecteur(u"B", u"b", FBase.CreerCoordonnees(0, 0, u"inspection@ac-rennes.fr"));
  FBase.CreerInspecteur(u"C", u"c", FBase.CreerCoordonnees(0, 0, u"autre@ac-rennes.fr"));
  // A third inspector shares the first one's credential.
  TypeInspecteurPedagogique inspecteur;
  FTable.LireArticle(a, inspecteur);
  const uint32_t authentifiantA = inspecteur.NumeroAuthentifiant;
  FTable.LireArticle(b, inspecteur);
  const uint32_t authentifiantB = inspecteur.NumeroAuthentifiant;
  inspecteur.Nom = u"D";
  inspecteur.NumeroAuthentifiant = authentifiantA;
  inspecteur.NumeroCoordonnees = coordonnees;
  FTable.Creer(inspecteur);

  const TypeEnsembleCardinal authentifiants = FTable.GetAuthentifiantsDEmail(u"INSPECTION@ac-rennes.FR");
  EXPECT_EQ(NumerosEssai(authentifiants),
            "[" + std::to_string(authentifiantA) + ", " + std::to_string(authentifiantB) + "]");
  EXPECT_EQ(FTable.GetAuthentifiantsDEmail(u"personne@ac-rennes.fr").Count(), 0);
}

}  // namespace

}  // namespace TableTrv_InspecteurPedagogiqueTest
