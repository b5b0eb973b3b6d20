#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>

#include "foundation/Repertoire.h"
#include "shell/VCLRegis.h"

namespace VCLRegisTest {

TEST(VCLRegis, LitUnEntierSousLaRacine) {
  char modele[] = "/tmp/vclregistestXXXXXX";
  const std::string dossier = mkdtemp(modele);
  TDirectory::FixerRacineDonnees(DepuisUtf8(dossier));
  MkRegistre::TRegistre ecrivain(u"Software\\Morvane Kelsa\\Traces");
  ecrivain.EcrireMachineClefInt(u"Etats", 12);
  VCLRegis::TRegistre lecteur;
  lecteur.SetRacine(u"Software\\Morvane Kelsa\\Traces");
  EXPECT_EQ(lecteur.LireMachineClefInt(u"Etats", 0), 12);
  EXPECT_FALSE(lecteur.WasError());
  EXPECT_EQ(lecteur.LireMachineClefInt(u"Absent", 5), 5);
  EXPECT_TRUE(lecteur.WasError());
  EXPECT_EQ(lecteur.ErrorMessage(), u"Key \"Absent\" not found in path \"Software\\Morvane Kelsa\\Traces\"");
  lecteur.SetRacine(u"Software\\Absent");
  EXPECT_EQ(lecteur.LireMachineClefInt(u"Etats", 5, MkRegistre::TypeRegistreAlternatif::RA_Registre64), 5);
  EXPECT_EQ(lecteur.ErrorMessage(), u"Échec à l'ouverture de la clé de registre \"Software\\Absent\". Erreur #2");
  TDirectory::FixerRacineDonnees(u"");
  std::filesystem::remove_all(dossier);
}

}  // namespace VCLRegisTest
