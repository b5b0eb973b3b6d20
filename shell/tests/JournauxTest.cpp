#include "shell/Journaux.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "DossierEssaiJournaux.h"
#include "EvenementsSystemeEssai.h"
#include "foundation/DictionnaireExtensions.h"

namespace JournauxTest {

TEST(Journaux, AvantInitialiserToutEstSansEffet) {
  DossierEssaiJournaux dossier;
  EvenementsSystemeEssai systeme;
  TJournaux journaux(dossier.CheminU("donnees"));
  journaux.AjouterCategorie(u"Base", u"Base", u"", true, 1, 1);
  journaux.AjouterEvenement(u"Base", u"Anomalie", u"x", u"", 1);
  EXPECT_FALSE(journaux.GetJournal(0));
  EXPECT_EQ(journaux.GetNomFichier(0), u"");
  EXPECT_EQ(journaux.GetTaille(0), 0);
  journaux.Afficher(1);
  EXPECT_TRUE(systeme.Entrees.empty());
  EXPECT_FALSE(std::filesystem::exists(dossier.Chemin("donnees")));
}

TEST(Journaux, EvenementsAuxDeuxJournauxEtDesactivationDuJournalSysteme) {
  DossierEssaiJournaux dossier;
  EvenementsSystemeEssai systeme;
  TJournaux journaux(dossier.CheminU("donnees"));
  journaux.Initialiser();
  journaux.AjouterCategorie(u"Base", u"Base de données", u"", true, 1, 1);
  journaux.AjouterEvenement(u"Base", u"Avertissement", u"un", u"", 1);
  const std::string fichier = dossier.Chemin("donnees/JournalEvenements/Journal.log");
  EXPECT_EQ(journaux.GetNomFichier(TJournaux::kJournalFichier), DepuisUtf8(fichier));
  EXPECT_EQ(journaux.GetTaille(TJournaux::kJournalFichier), static_cast<int64_t>(std::filesystem::file_size(fichier)));
  EXPECT_EQ(journaux.GetNomFichier(TJournaux::kJournalSysteme), u"");
  EXPECT_EQ(journaux.GetTaille(TJournaux::kJournalSysteme), 0);
  ASSERT_EQ(systeme.Entrees.size(), 1u);
  EXPECT_EQ(systeme.Entrees[0].Identifiant, 2u);

  journaux.SetActif(TJournaux::kJournalSysteme, false);
  journaux.AjouterEvenement(u"Base", u"Informations", u"deux", u"", 1);
  EXPECT_EQ(systeme.Entrees.size(), 1u);
  EXPECT_NE(DossierEssaiJournaux::Lire(fichier).find("\"deux\""), std::string::npos);

  journaux.SetActif(TJournaux::kJournalFichier, false);
  journaux.SetActif(TJournaux::kJournalSysteme, true);
  journaux.AjouterEvenement(u"Base", u"Informations", u"trois", u"", 1);
  EXPECT_EQ(systeme.Entrees.size(), 2u);
  EXPECT_EQ(DossierEssaiJournaux::Lire(fichier).find("\"trois\""), std::string::npos);
  EXPECT_FALSE(journaux.GetJournal(2));
  EXPECT_NO_THROW(journaux.SetActif(-1, true));
}

TEST(Journaux, NiveauDActivationTransmis) {
  DossierEssaiJournaux dossier;
  EvenementsSystemeEssai systeme;
  TJournaux journaux(dossier.CheminU(""));
  journaux.Initialiser();
  journaux.AjouterCategorie(u"Sauvegarde", u"Sauvegarde", u"", true, 1, 1);
  journaux.AjouterEvenement(u"Sauvegarde", u"Informations", u"niveau 2", u"", 2);
  EXPECT_EQ(journaux.GetTaille(0), 0);
  journaux.SetNiveauActivation(u"Sauvegarde", 2);
  journaux.AjouterEvenement(u"Sauvegarde", u"Informations", u"niveau 2", u"", 2);
  EXPECT_GT(journaux.GetTaille(0), 0);
  // The system log takes every event, whatever its level.
  EXPECT_EQ(systeme.Entrees.size(), 2u);
}

TEST(Journaux, EnregistreDansLeRegistreDesExtensions) {
  EXPECT_FALSE(GetJournauxEvenements());
  IPtr<IJournauxEvenements> journaux(new TJournaux(Chaine(), true));
  TSingletonDictionnaireExtensions::AjouterExtension(IJournauxEvenements::IID, journaux);
  EXPECT_EQ(GetJournauxEvenements(), journaux);
  TSingletonDictionnaireExtensions::SupprimerExtension(IJournauxEvenements::IID);
  EXPECT_FALSE(GetJournauxEvenements());
}

}  // namespace JournauxTest
