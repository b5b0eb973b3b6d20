#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "foundation/FenetrePlacable.h"
#include "foundation/MagasinRegistreProgramme.h"
#include "foundation/ObjRegistre.h"
#include "foundation/Repertoire.h"
#include "foundation/Type_ProduitMorvaneKelsa.h"
#include "platform/Exceptions.h"

namespace ObjRegistreTest {

namespace {

// A data root of its own for each test, and no program-wide object left.
class RegistreTemporaire {
 public:
  RegistreTemporaire() {
    char modele[] = "/tmp/objregistretestXXXXXX";
    FChemin = mkdtemp(modele);
    TDirectory::FixerRacineDonnees(DepuisUtf8(FChemin));
  }
  ~RegistreTemporaire() {
    ObjRegistre::LibererRegistre();
    TDirectory::FixerRacineDonnees(u"");
    std::filesystem::remove_all(FChemin);
  }
  std::string Fichier() const { return FChemin + "/registre/registre.mkreg"; }
  std::string Contenu() const {
    std::ifstream f(Fichier(), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
  }

 private:
  std::string FChemin;
};

const TypeVersion kVersion = Type_ProduitMorvaneKelsa::CreerVersion({21, 0, 0, 15}, u"VIRAMEL");

class FenetreTest : public TFenetrePlacable {
 public:
  Chaine NomClasse() const override { return u"TFicheTest"; }
  bool LirePlacement(bool& AMaximisee, TRect& APositionNormale) const override {
    AMaximisee = FMaximisee;
    APositionNormale = FNormale;
    return FLisible;
  }
  void AppliquerPlacement(bool AMaximisee, const TRect& APositionNormale) override {
    FMaximisee = AMaximisee;
    FNormale = APositionNormale;
    ++FApplications;
  }
  TRect Limites() const override { return FLimites; }
  void Deplacer(int32_t ALeft, int32_t ATop) override {
    FLimites = {ALeft, ATop, ALeft + FLimites.Width(), ATop + FLimites.Height()};
  }
  TRect Ecran() const override { return {0, 0, 1920, 1080}; }
  TRect Bureau() const override { return FBureau; }
  bool LimitesFichePrincipale(TRect& ALimites) const override {
    ALimites = FPrincipale;
    return FAvecPrincipale;
  }
  bool LimitesFicheProprietaire(TRect& ALimites) const override {
    ALimites = FProprietaire;
    return FAvecProprietaire;
  }

  bool FMaximisee = false;
  bool FLisible = true;
  TRect FNormale{10, 20, 410, 320};
  TRect FLimites{0, 0, 400, 300};
  TRect FBureau{0, 0, 1920, 1040};
  TRect FPrincipale{100, 100, 900, 700};
  TRect FProprietaire{1000, 0, 1200, 100};
  bool FAvecPrincipale = true;
  bool FAvecProprietaire = true;
  int FApplications = 0;
};

}  // namespace

TEST(ObjRegistre, LectureEtEcritureDeValeurs) {
  RegistreTemporaire registre;
  ObjRegistre::TRegistre objet;
  objet.EcrireUserClef(u"Software\\Test", u"Nom", u"Valeur é");
  EXPECT_FALSE(objet.WasError());
  EXPECT_EQ(objet.LireUserClef(u"Software\\Test", u"nom"), u"Valeur é");
  EXPECT_EQ(objet.LireClef(u"Software\\Test", u"Nom"), u"");
  EXPECT_TRUE(objet.WasError());
  EXPECT_EQ(objet.ErrorMessage(), u"OpenKey failed for path \"Software\\Test\"");
  objet.EcrireClef(u"Software\\Test", u"Nom", u"machine");
  EXPECT_EQ(objet.LireClef(u"Software\\Test", u"Nom"), u"machine");
  EXPECT_FALSE(objet.WasError());
  EXPECT_EQ(objet.ErrorMessage(), u"");
  // Strings are stored with their terminating zero.
  EXPECT_NE(registre.Contenu().find("\"Nom\"=sz:\"machine\\0\""), std::string::npos);
}

TEST(ObjRegistre, ValeurAbsenteNommeLaValeurPuisLeChemin) {
  RegistreTemporaire registre;
  ObjRegistre::TRegistre objet;
  objet.EcrireUserClef(u"Software\\Test", u"Autre", u"x");
  EXPECT_EQ(objet.LireUserClef(u"Software\\Test", u"Absente"), u"");
  EXPECT_TRUE(objet.WasError());
  EXPECT_EQ(objet.ErrorMessage(), u"Key \"Absente\" not found in path \"Software\\Test\"");
}

TEST(ObjRegistre, EchecsDEcriture) {
  RegistreTemporaire registre;
  ObjRegistre::TRegistre objet;
  objet.EcrireUserClef(u"Software\\Mau\nvais", u"x", u"y");
  EXPECT_TRUE(objet.WasError());
  EXPECT_EQ(objet.ErrorMessage(), u"CreateKey failed for path \"Software\\Mau\nvais\"");
  std::filesystem::create_directories(registre.Fichier());
  objet.EcrireUserClef(u"Software", u"x", u"y");
  EXPECT_TRUE(objet.WasError());
  EXPECT_EQ(objet.LireUserClef(u"Software", u"x"), u"");
  EXPECT_TRUE(objet.WasError());
}

TEST(ObjRegistre, ValeurTropLonguePourLeTampon) {
  RegistreTemporaire registre;
  ObjRegistre::TRegistre objet;
  objet.EcrireUserClef(u"K", u"limite", Chaine(8190, u'a'));
  EXPECT_EQ(objet.LireUserClef(u"K", u"limite"), Chaine(8190, u'a'));
  objet.EcrireUserClef(u"K", u"long", Chaine(8192, u'a'));
  EXPECT_EQ(objet.LireUserClef(u"K", u"long"), u"");
  EXPECT_TRUE(objet.WasError());
}

TEST(ObjRegistre, InitialisationEtNombreDeBases) {
  RegistreTemporaire registre;
  EXPECT_EQ(ObjRegistre::Registre(), nullptr);
  EXPECT_EQ(ObjRegistre::LireSession(u"x"), u"");
  ObjRegistre::InitialiserRegistre(kVersion, 10);
  ASSERT_NE(ObjRegistre::Registre(), nullptr);
  EXPECT_EQ(ObjRegistre::RacineApplication(), u"Software\\Morvane Kelsa\\VIRAMEL\\21.0\\");
  EXPECT_EQ(ObjRegistre::NombreBasesMemorisees(), 5);
  EXPECT_EQ(ObjRegistre::LireSession(u"NombreBasesMemorisees"), u"5");
  ObjRegistre::EcrireSession(u"NombreBasesMemorisees", u"7");
  ObjRegistre::InitialiserRegistre(kVersion, 10);
  EXPECT_EQ(ObjRegistre::NombreBasesMemorisees(), 7);
  ObjRegistre::EcrireSession(u"NombreBasesMemorisees", u"sept");
  EXPECT_THROW(ObjRegistre::InitialiserRegistre(kVersion, 10), EConvertError);
  ObjRegistre::InitialiserRegistre(Type_ProduitMorvaneKelsa::CreerVersion({3}, u"AUTRE"), 7);
  EXPECT_EQ(ObjRegistre::RacineApplication(), u"Software\\Morvane Kelsa\\AUTRE\\3.0\\");
  EXPECT_EQ(ObjRegistre::NombreBasesMemorisees(), 3);
  ObjRegistre::LibererRegistre();
  EXPECT_EQ(ObjRegistre::Registre(), nullptr);
}

TEST(ObjRegistre, SessionEtClientSousLaRacine) {
  RegistreTemporaire registre;
  ObjRegistre::InitialiserRegistre(kVersion, 10);
  ObjRegistre::EcrireSession(u"MAJ Automatique", u"0");
  ObjRegistre::EcrireClient(u"Serveur", u"hote");
  EXPECT_EQ(ObjRegistre::LireSession(u"MAJ Automatique"), u"0");
  EXPECT_EQ(ObjRegistre::LireClient(u"Serveur"), u"hote");
  EXPECT_EQ(ObjRegistre::LireClient(u"MAJ Automatique"), u"");
  ObjRegistre::TRegistre lecteur;
  EXPECT_EQ(lecteur.LireUserClef(u"Software\\Morvane Kelsa\\VIRAMEL\\21.0\\Client", u"Serveur"), u"hote");
  ObjRegistre::LibererRegistre();
  ObjRegistre::EcrireSession(u"MAJ Automatique", u"1");
  EXPECT_EQ(ObjRegistre::LireSession(u"MAJ Automatique"), u"");
}

TEST(ObjRegistre, BasesMemorisees) {
  RegistreTemporaire registre;
  ObjRegistre::InitialiserRegistre(kVersion, 10);
  for (const char16_t* base : {u"d", u"c", u"b", u"a"}) ObjRegistre::AjouterBaseMemorisee(base);
  auto liste = [] {
    std::vector<Chaine> bases;
    for (int32_t i = 1; i <= 20 && !ObjRegistre::LireBaseMemorisee(i).empty(); ++i) {
      bases.push_back(ObjRegistre::LireBaseMemorisee(i));
    }
    return bases;
  };
  EXPECT_EQ(liste(), (std::vector<Chaine>{u"a", u"b", u"c", u"d"}));
  ObjRegistre::AjouterBaseMemorisee(u"C");
  EXPECT_EQ(liste(), (std::vector<Chaine>{u"C", u"a", u"b", u"d"}));
  ObjRegistre::AjouterBaseMemorisee(u"C");
  EXPECT_EQ(liste(), (std::vector<Chaine>{u"C", u"a", u"b", u"d"}));
  for (int i = 0; i < 17; ++i) ObjRegistre::AjouterBaseMemorisee(u"n" + Chaine(1, u'a' + i));
  ASSERT_EQ(liste().size(), 20u);
  EXPECT_EQ(liste().back(), u"b");
  ObjRegistre::AjouterBaseMemorisee(u"nouvelle");
  ASSERT_EQ(liste().size(), 20u);
  EXPECT_EQ(liste().front(), u"nouvelle");
  EXPECT_EQ(liste().back(), u"a");
}

TEST(ObjRegistre, PlacementSauveEtRestaure) {
  RegistreTemporaire registre;
  ObjRegistre::InitialiserRegistre(kVersion, 10);
  FenetreTest fenetre;
  ObjRegistre::SauverPositionFenetre(fenetre, u"Print\\Apercu", u"poLandscape");
  ObjRegistre::TRegistre lecteur;
  EXPECT_EQ(
      lecteur.LireUserClef(u"Software\\Morvane Kelsa\\VIRAMEL\\21.0\\Windows\\Print\\Apercu", u"TFicheTestpoLandscape"),
      u"0;20;10;320;410");
  FenetreTest autre;
  autre.FNormale = {};
  EXPECT_TRUE(
      ObjRegistre::RestaurerPositionFenetre(autre, TPosition::poScreenCenter, u"Print\\Apercu", u"poLandscape"));
  EXPECT_EQ(autre.FNormale, (TRect{10, 20, 410, 320}));
  EXPECT_FALSE(autre.FMaximisee);
}

TEST(ObjRegistre, PlacementHorsDuBureauIgnoreSaufMaximise) {
  RegistreTemporaire registre;
  ObjRegistre::InitialiserRegistre(kVersion, 10);
  const Chaine cle = u"Software\\Morvane Kelsa\\VIRAMEL\\21.0\\Windows";
  ObjRegistre::TRegistre ecrivain;
  ecrivain.EcrireUserClef(cle, u"TFicheTestA", u"0;-10;0;300;400");
  ecrivain.EcrireUserClef(cle, u"TFicheTestB", u"1;-10;0;300;400");
  ecrivain.EcrireUserClef(cle, u"TFicheTestC", u"0;1;2;3");
  ecrivain.EcrireUserClef(cle, u"TFicheTestD", u"0;1;2;3;x");
  FenetreTest a;
  EXPECT_FALSE(ObjRegistre::RestaurerPositionFenetre(a, TPosition::poDefault, u"", u"A"));
  EXPECT_EQ(a.FApplications, 0);
  EXPECT_EQ(a.FLimites, (TRect{0, 0, 400, 300}));
  FenetreTest b;
  EXPECT_TRUE(ObjRegistre::RestaurerPositionFenetre(b, TPosition::poDefault, u"", u"B"));
  EXPECT_TRUE(b.FMaximisee);
  EXPECT_EQ(b.FNormale, (TRect{0, -10, 400, 300}));
  for (const char16_t* suffixe : {u"C", u"D", u"Absente"}) {
    FenetreTest f;
    EXPECT_FALSE(ObjRegistre::RestaurerPositionFenetre(f, TPosition::poDesigned, u"", suffixe));
    EXPECT_EQ(f.FApplications, 0);
  }
}

TEST(ObjRegistre, PlacementParDefaut) {
  RegistreTemporaire registre;
  ObjRegistre::InitialiserRegistre(kVersion, 10);
  struct Cas {
    const char* nom;
    TPosition position;
    bool avecPrincipale;
    bool avecProprietaire;
    TRect bureau;
    int32_t left, top;
  };
  const Cas kCas[] = {
      {"concu", TPosition::poDesigned, true, true, {0, 0, 1920, 1040}, 5, 5},
      {"defaut", TPosition::poDefaultPosOnly, true, true, {0, 0, 1920, 1040}, 0, 0},
      {"ecran", TPosition::poScreenCenter, true, true, {0, 0, 1920, 1040}, 760, 390},
      {"ecran borne", TPosition::poScreenCenter, true, true, {800, 400, 1920, 1040}, 800, 400},
      {"bureau", TPosition::poDesktopCenter, true, true, {-1920, 0, 1920, 1040}, -200, 370},
      {"principale", TPosition::poMainFormCenter, true, true, {0, 0, 1920, 1040}, 300, 250},
      {"sans principale", TPosition::poMainFormCenter, false, true, {0, 0, 1920, 1040}, 760, 390},
      {"proprietaire", TPosition::poOwnerFormCenter, true, true, {0, 0, 1920, 1040}, 900, 0},
      {"proprietaire absent", TPosition::poOwnerFormCenter, true, false, {0, 0, 1920, 1040}, 300, 250},
  };
  for (const Cas& c : kCas) {
    FenetreTest f;
    f.FLimites = {5, 5, 405, 305};
    f.FAvecPrincipale = c.avecPrincipale;
    f.FAvecProprietaire = c.avecProprietaire;
    f.FBureau = c.bureau;
    EXPECT_FALSE(ObjRegistre::RestaurerPositionFenetre(f, c.position, u"", u"Absente")) << c.nom;
    EXPECT_EQ(f.FLimites.Left, c.left) << c.nom;
    EXPECT_EQ(f.FLimites.Top, c.top) << c.nom;
    EXPECT_EQ(f.FLimites.Width(), 400) << c.nom;
  }
}

TEST(ObjRegistre, SansObjetRienNEstSauve) {
  RegistreTemporaire registre;
  FenetreTest fenetre;
  ObjRegistre::SauverPositionFenetre(fenetre, u"", u"");
  EXPECT_FALSE(std::filesystem::exists(registre.Fichier()));
  FenetreTest autre;
  EXPECT_FALSE(ObjRegistre::RestaurerPositionFenetre(autre, TPosition::poDefault, u"", u""));
  EXPECT_EQ(autre.FLimites.Left, 0);
}

}  // namespace ObjRegistreTest
