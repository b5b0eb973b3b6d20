#include "shell/SuppressionFichierJournal.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "DossierEssaiJournaux.h"

namespace SuppressionFichierJournalTest {

TEST(SuppressionFichierJournal, FichierDossierVideEtRestes) {
  DossierEssaiJournaux dossier;
  DossierEssaiJournaux::Ecrire(dossier.Chemin("J/2012-06-26.log"), "a");
  std::filesystem::create_directories(dossier.Chemin("J/vide.log"));
  DossierEssaiJournaux::Ecrire(dossier.Chemin("J/plein.log/dedans"), "b");
  EXPECT_TRUE(SupprimerFichierJournal(dossier.CheminU("J/2012-06-26.log")));
  EXPECT_FALSE(std::filesystem::exists(dossier.Chemin("J/2012-06-26.log")));
  EXPECT_TRUE(SupprimerFichierJournal(dossier.CheminU("J/vide.log")));
  EXPECT_FALSE(std::filesystem::exists(dossier.Chemin("J/vide.log")));
  // A folder with content is never emptied on the way.
  EXPECT_FALSE(SupprimerFichierJournal(dossier.CheminU("J/plein.log")));
  EXPECT_TRUE(std::filesystem::exists(dossier.Chemin("J/plein.log/dedans")));
  EXPECT_FALSE(SupprimerFichierJournal(dossier.CheminU("J/absent.log")));
}

}  // namespace SuppressionFichierJournalTest
