#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "foundation/Repertoire.h"
#include "platform/ListeChaines.h"
#include "shell/MkRegistre.h"

namespace MkRegistreTest {

namespace {

using MkRegistre::TRegistre;
using MkRegistre::TypeOrdreLectureClefs;
using MkRegistre::TypeRegistreAlternatif;

// A data root of its own for each test.
class RegistreTemporaire {
 public:
  RegistreTemporaire() {
    char modele[] = "/tmp/mkregistretestXXXXXX";
    FChemin = mkdtemp(modele);
    TDirectory::FixerRacineDonnees(DepuisUtf8(FChemin));
  }
  ~RegistreTemporaire() {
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

std::vector<Chaine> Lignes(const TStringList& AListe) {
  std::vector<Chaine> lignes;
  for (int32_t i = 0; i < AListe.Count(); ++i) lignes.push_back(AListe[i]);
  return lignes;
}

const Chaine kCle = u"SYSTEM\\CurrentControlSet\\Control\\ServiceGroupOrder";

}  // namespace

TEST(MkRegistre, ChainesLuesEtEcrites) {
  RegistreTemporaire registre;
  TRegistre objet(kCle);
  objet.EcrireMachineClefStr(u"Nom", u"Valeur");
  EXPECT_FALSE(objet.WasError());
  EXPECT_EQ(objet.LireMachineClefStr(u"nom", u"defaut"), u"Valeur");
  EXPECT_EQ(objet.LireMachineClef(kCle, u"Nom"), u"Valeur");
  // Strings are stored without their terminating zero.
  EXPECT_NE(registre.Contenu().find("\"Nom\"=sz:\"Valeur\"\n"), std::string::npos);
  objet.EcrireUserClef(u"Software\\X", u"Nom", u"utilisateur", TypeRegistreAlternatif::RA_Registre32);
  EXPECT_EQ(objet.LireUserClef(u"Software\\X", u"Nom", TypeRegistreAlternatif::RA_Registre64), u"utilisateur");
}

TEST(MkRegistre, ChaineDe128CaracteresIllisible) {
  RegistreTemporaire registre;
  TRegistre objet(kCle);
  objet.EcrireMachineClefStr(u"127", Chaine(127, u'a'));
  objet.EcrireMachineClefStr(u"128", Chaine(128, u'a'));
  EXPECT_FALSE(objet.WasError());
  EXPECT_EQ(objet.LireMachineClefStr(u"127", u"defaut"), Chaine(127, u'a'));
  EXPECT_FALSE(objet.WasError());
  EXPECT_EQ(objet.LireMachineClefStr(u"128", u"defaut"), u"defaut");
  EXPECT_TRUE(objet.WasError());
  EXPECT_EQ(
      objet.ErrorMessage(),
      u"Impossible de lire la valeur chaîne de la clé \"SYSTEM\\CurrentControlSet\\Control\\ServiceGroupOrder\\128\". "
      u"Erreur #234");
  EXPECT_EQ(objet.LireMachineClef(kCle, u"128"), u"");
  EXPECT_TRUE(objet.WasError());
}

TEST(MkRegistre, EntiersEtMessages) {
  RegistreTemporaire registre;
  TRegistre objet(u"Software\\Morvane Kelsa\\Traces");
  EXPECT_EQ(objet.LireMachineClefInt(u"Niveau", 3), 3);
  EXPECT_TRUE(objet.WasError());
  EXPECT_EQ(objet.ErrorMessage(),
            u"Échec à l'ouverture de la clé de registre \"Software\\Morvane Kelsa\\Traces\". Erreur #2");
  objet.EcrireMachineClefInt(u"Niveau", -5);
  EXPECT_FALSE(objet.WasError());
  EXPECT_EQ(objet.ErrorMessage(), u"");
  EXPECT_EQ(objet.LireMachineClefInt(u"Niveau", 3), -5);
  EXPECT_NE(registre.Contenu().find("\"Niveau\"=dword:FFFFFFFB"), std::string::npos);
  EXPECT_EQ(objet.LireMachineClefInt(u"Absent", 3), 3);
  EXPECT_EQ(objet.ErrorMessage(), u"Key \"Absent\" not found in path \"Software\\Morvane Kelsa\\Traces\"");
  // A successful operation after a failed one clears the error.
  EXPECT_EQ(objet.LireMachineClefInt(u"Niveau", 3), -5);
  EXPECT_FALSE(objet.WasError());
}

TEST(MkRegistre, MultiChainesSansPiecesVides) {
  RegistreTemporaire registre;
  TRegistre objet(kCle);
  TStringList ecrite;
  for (const char16_t* piece : {u"Base", u"", u"Réseau", u"", u"Fin"}) ecrite.Add(piece);
  objet.EcrireMachineClefMultiStr(u"List", ecrite);
  EXPECT_FALSE(objet.WasError());
  EXPECT_NE(registre.Contenu().find("\"List\"=multi_sz:\"Base\\0\\0R\xC3\xA9seau\\0\\0Fin\\0\\0\""), std::string::npos);
  TStringList lue;
  lue.Add(u"ancien");
  EXPECT_EQ(Lignes(objet.LireMachineClefMultiStr(u"List", lue)), (std::vector<Chaine>{u"Base", u"Réseau", u"Fin"}));
  TStringList vide;
  objet.EcrireMachineClefMultiStr(u"Vide", vide);
  EXPECT_EQ(objet.LireMachineClefMultiStr(u"Vide", lue).Count(), 0);
  lue.Add(u"garde");
  objet.LireMachineClefMultiStr(u"Absente", lue);
  EXPECT_EQ(Lignes(lue), std::vector<Chaine>{u"garde"});
  EXPECT_EQ(objet.ErrorMessage(),
            u"Erreur en lisant la valeur (multi-chaînes) de la clé "
            u"\"SYSTEM\\CurrentControlSet\\Control\\ServiceGroupOrder/Absente\". Erreur #2 : "
            u"Le fichier spécifié est introuvable.");
}

TEST(MkRegistre, LireClefsSelonLOrdre) {
  RegistreTemporaire registre;
  TRegistre objet(u"Software\\Morvane Kelsa\\Traces");
  EXPECT_EQ(objet.LireClefsInt(u"Niveau", 7, TypeOrdreLectureClefs::OLC_MachineUser), 7);
  EXPECT_TRUE(objet.WasError());
  objet.EcrireMachineClefInt(u"Niveau", 1);
  EXPECT_EQ(objet.LireClefsInt(u"Niveau", 7, TypeOrdreLectureClefs::OLC_MachineUser), 1);
  EXPECT_FALSE(objet.WasError());
  objet.EcrireUserClefInt(u"Niveau", 2);
  EXPECT_EQ(objet.LireClefsInt(u"Niveau", 7, TypeOrdreLectureClefs::OLC_MachineUser), 2);
  EXPECT_EQ(objet.LireClefsInt(u"Niveau", 7, TypeOrdreLectureClefs::OLC_UserMachine), 1);
  EXPECT_EQ(objet.LireClefsInt(u"Niveau", 7, static_cast<TypeOrdreLectureClefs>(9)), 7);
  objet.EcrireUserClefStr(u"Nom", u"u");
  EXPECT_EQ(objet.LireClefsStr(u"Nom", u"d", TypeOrdreLectureClefs::OLC_UserMachine), u"u");
  EXPECT_FALSE(objet.WasError());
}

TEST(MkRegistre, EcrireEtDetruireSousLesDeuxRacines) {
  RegistreTemporaire registre;
  TRegistre objet(u"Software\\MK");
  objet.EcrireClefsInt(u"N", 4);
  objet.EcrireClefsStr(u"S", u"t");
  TStringList liste;
  liste.Add(u"a");
  objet.EcrireClefsMultiStr(u"M", liste);
  EXPECT_FALSE(objet.WasError());
  EXPECT_EQ(objet.LireMachineClefInt(u"N", 0), 4);
  EXPECT_EQ(objet.LireUserClefInt(u"N", 0), 4);
  EXPECT_EQ(objet.LireMachineClefStr(u"S", u""), u"t");
  EXPECT_EQ(Lignes(objet.LireClefsMultiStr(u"M", liste, TypeOrdreLectureClefs::OLC_MachineUser)),
            std::vector<Chaine>{u"a"});

  objet.EcrireUserClef(u"Software\\MK\\Sous", u"x", u"y");
  objet.EcrireMachineClef(u"Software\\MK\\Sous", u"x", u"y");
  objet.DetruireClefs(u"Sous");
  EXPECT_FALSE(objet.WasError());
  EXPECT_EQ(objet.LireUserClef(u"Software\\MK\\Sous", u"x"), u"");
  EXPECT_EQ(objet.LireMachineClef(u"Software\\MK\\Sous", u"x"), u"");
  // A missing sub-key is not reported; a key that cannot be opened is.
  objet.DetruireUserClef(u"Absente");
  EXPECT_FALSE(objet.WasError());
  objet.DetruireMachineClef(u"Software\\Absent", u"Sous");
  EXPECT_TRUE(objet.WasError());
  EXPECT_EQ(objet.ErrorMessage(), u"Échec à l'ouverture de la clé de registre \"Software\\Absent\". Erreur #2");
}

TEST(MkRegistre, EchecDeCreation) {
  RegistreTemporaire registre;
  TRegistre objet(u"Soft\tware");
  objet.EcrireMachineClefInt(u"N", 1);
  EXPECT_TRUE(objet.WasError());
  EXPECT_EQ(objet.ErrorMessage(), u"Échec de création de la clé de registre \"Soft\tware\". Erreur #87");
  objet.SetPath(u"Software");
  objet.EcrireClefsInt(u"N", 1);
  EXPECT_FALSE(objet.WasError());
}

}  // namespace MkRegistreTest
