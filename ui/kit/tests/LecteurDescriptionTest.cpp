#include <gtest/gtest.h>

#include <string>

#include "ui/kit/LecteurDescription.h"

namespace LecteurDescriptionTest {

namespace D = ::LecteurDescription;

const char* const kDescription =
    "object MKTraductionEditeur1: TMKTraductionEditeur\r\n"
    "  Left = -8\r\n"
    "  Header.PageWidth = $1A0\r\n"
    "  TexteRiche = \r\n"
    "    '{\\rtf1 Il ''est'' '#233't'#233 +\r\n"
    "    '}'\r\n"
    "  Titre = 'Aide'\r\n"
    "  Echelle = 1.5e2\r\n"
    "  Aide.Possible = False\r\n"
    "  Confirmation.Boutons = [MKBCancel, MKBOK]\r\n"
    "  Vide = []\r\n"
    "  Liste = (\r\n    1\r\n    'a'\r\n    (x))\r\n"
    "  Octets = {\r\n    0AFF\r\n    10}\r\n"
    "  Colonnes = <\r\n    item\r\n      Largeur = 3\r\n    end>\r\n"
    "  TypeCourant = MKInformation\r\n"
    "  object Enfant: TAutre [2]\r\n"
    "  end\r\n"
    "end\r\n";

TEST(LecteurDescription, UnObjetSesProprietesEtSesEnfants) {
  D::TObjet objet;
  const D::TResultat resultat = D::Lire(kDescription, objet);
  ASSERT_TRUE(resultat.Reussi()) << static_cast<int>(resultat.Erreur) << " ligne " << resultat.Ligne;
  EXPECT_EQ(objet.Nom, u"MKTraductionEditeur1");
  EXPECT_EQ(objet.Classe, u"TMKTraductionEditeur");
  ASSERT_EQ(objet.Proprietes.size(), 12u);
  const auto& p = objet.Proprietes;
  EXPECT_EQ(p[0].Nom, u"Left");
  EXPECT_EQ(p[0].Valeur.Entier, -8);
  EXPECT_EQ(p[1].Nom, u"Header.PageWidth");
  EXPECT_EQ(p[1].Valeur.Entier, 0x1A0);
  EXPECT_EQ(p[2].Valeur.Genre, D::TGenreValeur::Chaine);
  EXPECT_EQ(p[2].Valeur.Texte, u"{\\rtf1 Il 'est' été}");
  EXPECT_EQ(p[3].Valeur.Texte, u"Aide");
  EXPECT_EQ(p[4].Valeur.Genre, D::TGenreValeur::Reel);
  EXPECT_DOUBLE_EQ(p[4].Valeur.Reel, 150.0);
  EXPECT_EQ(p[5].Valeur.Genre, D::TGenreValeur::Identifiant);
  EXPECT_EQ(p[5].Valeur.Texte, u"False");
  EXPECT_EQ(p[6].Valeur.Membres, (std::vector<Chaine>{u"MKBCancel", u"MKBOK"}));
  EXPECT_EQ(p[7].Valeur.Genre, D::TGenreValeur::Ensemble);
  EXPECT_TRUE(p[7].Valeur.Membres.empty());
  ASSERT_EQ(p[8].Valeur.Liste.size(), 3u);
  EXPECT_EQ(p[8].Valeur.Liste[1].Texte, u"a");
  EXPECT_EQ(p[8].Valeur.Liste[2].Liste.size(), 1u);
  EXPECT_EQ(p[9].Valeur.Octets, std::string("\x0A\xFF\x10"));
  ASSERT_EQ(p[10].Valeur.Items.size(), 1u);
  EXPECT_EQ(p[10].Valeur.Items[0][0].Nom, u"Largeur");
  EXPECT_EQ(p[11].Valeur.Texte, u"MKInformation");
  ASSERT_EQ(objet.Enfants.size(), 1u);
  EXPECT_EQ(objet.Enfants[0].Classe, u"TAutre");
}

TEST(LecteurDescription, UnTexteMalFormeOuCoupeNeDonneRien) {
  std::string profond = "object A: T\r\n  L = ";
  for (int32_t i = 0; i <= D::cProfondeurMax; ++i) profond += "(";
  std::string nombreux = "object A: T\r\n  L = [";
  for (size_t i = 0; i <= D::cElementsMax; ++i) nombreux += i == 0 ? "a" : ", a";
  nombreux += "]\r\nend\r\n";
  const std::string complet = kDescription;
  const struct {
    const char* Nom;
    std::string Texte;
    D::TErreur Erreur;
    int32_t Ligne;
  } cas[] = {
      {"vide", "", D::TErreur::Tronque, 1},
      {"coupé avant end", complet.substr(0, complet.size() - 6), D::TErreur::Tronque, 25},
      {"coupé dans une chaîne", "object A: T\r\n  Titre = 'Ai", D::TErreur::Tronque, 2},
      {"chaîne sur deux lignes", "object A: T\r\n  Titre = 'Ai\r\nde'\r\nend", D::TErreur::Syntaxe, 2},
      {"+ sans suite", "object A: T\r\n  Titre = 'a' +\r\nend", D::TErreur::Syntaxe, 3},
      {"code trop grand", "object A: T\r\n  Titre = #65536\r\nend", D::TErreur::Syntaxe, 2},
      {"sans signe égal", "object A: T\r\n  Titre 'a'\r\nend", D::TErreur::Syntaxe, 2},
      {"pas un objet", "Titre = 'a'", D::TErreur::Syntaxe, 1},
      {"binaire impair", "object A: T\r\n  B = {ABC}\r\nend", D::TErreur::Syntaxe, 2},
      {"trop profond", profond, D::TErreur::TropProfond, 2},
      {"trop d'éléments", nombreux, D::TErreur::TropDElements, 2},
      {"trop long", std::string(D::cTailleMax + 1, ' '), D::TErreur::TropLong, 0},
  };
  for (const auto& c : cas) {
    D::TObjet objet;
    objet.Nom = u"avant";
    const D::TResultat resultat = D::Lire(c.Texte, objet);
    EXPECT_EQ(resultat.Erreur, c.Erreur) << c.Nom;
    EXPECT_EQ(resultat.Ligne, c.Ligne) << c.Nom;
    EXPECT_TRUE(objet.Nom.empty() && objet.Proprietes.empty()) << c.Nom;
  }
}

TEST(LecteurDescription, LeTitreSeLitSurLaSeuleLigneDuTitre) {
  const struct {
    const char* Nom;
    Chaine Texte;
    Chaine Titre;
  } cas[] = {
      {"un run", u"object A: T\r\n  Titre = 'Port pris'\r\nend", u"Port pris"},
      {"run, #233, run", u"object A: T\r\n  Titre = 'Probl'#232'me'\r\nend", u"Problème"},
      {"codes qui se suivent", u"object A: T\r\n  Titre = 'a'#233#232\r\nend", u"aéè"},
      {"run doublé", u"object A: T\r\n  Titre = 'l''aide'\r\nend", u""},
      {"continuation", u"object A: T\r\n  Titre = 'a' +\r\n    'b'\r\nend", u""},
      {"code suivi d'autre chose", u"object A: T\r\n  Titre = 'a'#233x\r\nend", u""},
      {"sans ligne de titre", u"object A: T\r\n  TitreLong = 'a'\r\nend", u""},
      {"texte coupé", u"object A: T\r\n  Titre = 'abc", u""},
      {"le premier titre", u"object A: T\r\n  Titre = 'un'\r\n  Titre = 'deux'\r\nend", u"un"},
  };
  for (const auto& c : cas) EXPECT_EQ(D::TitreDeDescription(c.Texte), c.Titre) << c.Nom;
}

}  // namespace LecteurDescriptionTest
