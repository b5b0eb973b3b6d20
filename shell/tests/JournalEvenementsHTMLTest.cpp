#include <gtest/gtest.h>

#include <filesystem>

#include "DossierEssaiJournaux.h"
#include "JournauxApplicationEssai.h"
#include "platform/Conversions.h"
#include "platform/JournalSysteme.h"
#include "shell/JournalEvenementsHTML.h"

namespace JournalEvenementsHTMLTest {

namespace {

std::string Pid() { return VersUtf8(UIntToStr(IdentifiantProcessus())); }

std::string Modele() { return VersUtf8(TJournalEvenementsHTML::ModelePage()) + "\r\n"; }

std::string Ligne(const std::string& ACategorie, const std::string& APriorite, const std::string& ADescription,
                  const std::string& ADetail, const std::string& AHeure = "14:05:09:123") {
  return "<SCRIPT>AjouterEvenement (\"" + Pid() + "\", \"" + ACategorie + "\", \"" + APriorite + "\", \"" +
         ADescription + "\", \"" + ADetail + "\", \"27/06/2012\", \"" + AHeure + "\");</SCRIPT>\r\n";
}

int NombreSauvegardes(const std::string& ADossier) {
  int nombre = 0;
  for (const auto& entree : std::filesystem::directory_iterator(ADossier)) {
    if (entree.path().filename().string().rfind("Backup", 0) == 0) ++nombre;
  }
  return nombre;
}

}  // namespace

TEST(JournalEvenementsHTML, PremierEvenementCreeDossierPageEtLigne) {
  DossierEssaiJournaux dossier;
  TJournalEvenementsHTML journal(dossier.CheminU("donnees"));
  journal.AjouterCategorie(u"Base", u"Base de données", u"", true, 1, 1);
  EXPECT_EQ(journal.GetNomFichier(), dossier.CheminU("donnees/JournalEvenements/Journal.log"));
  EXPECT_EQ(journal.GetTaille(), 0);
  journal.AjouterEvenement(u"Base", u"Anomalie", u"TransfererLogHier", u"disque plein", 1);
  const std::string contenu = DossierEssaiJournaux::Lire(dossier.Chemin("donnees/JournalEvenements/Journal.log"));
  ASSERT_EQ(contenu.substr(0, 11), "\xEF\xBB\xBF<HTML>\r\n");
  EXPECT_NE(contenu.find("<NOSCRIPT>Pour afficher le journal d'\xC3\xA9v\xC3\xA8nements vous devez activer le "
                         "Javascript.</NOSCRIPT>\r\n"),
            std::string::npos);
  EXPECT_EQ(contenu, Modele() + Ligne("Base de donn\xC3\xA9"
                                      "es",
                                      "Anomalie", "TransfererLogHier", "disque plein"));
  EXPECT_EQ(journal.GetTaille(), static_cast<int64_t>(contenu.size()));
  EXPECT_EQ(DossierEssaiJournaux::Mode(dossier.Chemin("donnees/JournalEvenements")), 0700u);
  EXPECT_EQ(DossierEssaiJournaux::Mode(dossier.Chemin("donnees/JournalEvenements/Journal.log")), 0600u);
}

// The event journal's folder cannot be written: its events are lost from
// the file, which is told once (standard error, system log) however many
// events follow; the system log still gets every event.
TEST(JournalEvenementsHTML, DossierImpossibleAEcrireSignaleUneFois) {
  DossierEssaiJournaux dossier;
  JournauxApplicationEssai journaux(dossier.CheminU("donnees"));
  const IPtr<IJournauxEvenements> facade = GetJournauxEvenements();
  ASSERT_TRUE(facade);
  facade->AjouterCategorie(u"Base", u"Base de données", u"", true, 1, 1);
  // Running as root, permissions stop nothing: the folder is a file.
  DossierEssaiJournaux::Ecrire(dossier.Chemin("donnees/JournalEvenements"), "pas un dossier");
  const std::string avis = "Le journal d'\xC3\xA9v\xC3\xA8nements ne peut plus \xC3\xA9" "crire ses fichiers";
  testing::internal::CaptureStderr();
  for (int i = 0; i < 3; ++i) facade->AjouterEvenement(u"Base", u"Anomalie", u"perdu du fichier", u"", 1);
  const std::string erreurs = testing::internal::GetCapturedStderr();
  size_t nombre = 0;
  for (size_t i = erreurs.find(avis); i != std::string::npos; i = erreurs.find(avis, i + 1)) ++nombre;
  EXPECT_EQ(nombre, 1u) << erreurs;
  EXPECT_EQ(journaux.EntreesSysteme(avis), 1u);
  EXPECT_EQ(journaux.EntreesSysteme("perdu du fichier"), 3u);
}

TEST(JournalEvenementsHTML, DossierDuProgrammeParDefaut) {
  DossierEssaiJournaux dossier;
  TJournalEvenementsHTML journal;
  EXPECT_EQ(journal.GetNomFichier(), dossier.CheminU("JournalEvenements/Journal.log"));
  EXPECT_EQ(journal.GetNombreSauvegardesMax(), 10);
  journal.SetNombreSauvegardesMax(3);
  EXPECT_EQ(journal.GetNombreSauvegardesMax(), 3);
}

TEST(JournalEvenementsHTML, EchappementDesValeurs) {
  struct Cas {
    const char16_t* texte;
    const char16_t* attendu;
  };
  const Cas kCas[] = {
      {u"simple", u"simple"},
      {u"a\r\nb", u"a\\nb"},
      {u"a\nb\rc", u"a\\nb\\rc"},
      {u"dit \"oui\"", u"dit \\\"oui\\\""},
      {u"l'élève", u"l\\'élève"},
      {u"C:\\temp", u"C:\\\\temp"},
      {u"</SCRIPT><b>", u"\\x3C/SCRIPT>\\x3Cb>"},
      {u"tab\tfin", u"tab\\u0009fin"},
  };
  for (const Cas& c : kCas)
    EXPECT_EQ(TJournalEvenementsHTML::EchapperPourScript(c.texte), c.attendu) << VersUtf8(c.texte);
}

TEST(JournalEvenementsHTML, DescriptionSurUneLigneEchappee) {
  DossierEssaiJournaux dossier;
  TJournalEvenementsHTML journal(dossier.CheminU(""));
  journal.AjouterCategorie(u"Analyse", u"Analyse", u"", true, 1, 1);
  journal.AjouterEvenement(u"Analyse", u"Informations", u"ligne 1\r\nligne \"2\"", u"", 1);
  const std::string contenu = DossierEssaiJournaux::Lire(dossier.Chemin("JournalEvenements/Journal.log"));
  EXPECT_EQ(contenu.substr(Modele().size()), Ligne("Analyse", "Informations", "ligne 1\\nligne \\\"2\\\"", ""));
}

TEST(JournalEvenementsHTML, CategorieInconnueOuNiveauTropHautNonEcrits) {
  DossierEssaiJournaux dossier;
  TJournalEvenementsHTML journal(dossier.CheminU(""));
  journal.AjouterCategorie(u"Base", u"Base", u"", true, 3, 2);
  journal.AjouterEvenement(u"Inconnue", u"Informations", u"x", u"", 1);
  journal.AjouterEvenement(u"Base", u"Informations", u"x", u"", 3);
  EXPECT_FALSE(std::filesystem::exists(dossier.Chemin("JournalEvenements")));
  journal.SetNiveauActivation(u"Base", 3);
  journal.AjouterEvenement(u"Base", u"Informations", u"niveau 3", u"", 3);
  EXPECT_NE(DossierEssaiJournaux::Lire(dossier.Chemin("JournalEvenements/Journal.log")).find("niveau 3"),
            std::string::npos);
  ASSERT_NE(journal.Categorie(u"Interne"), nullptr);
  EXPECT_EQ(journal.Categorie(u"Interne")->Nom(), u"Interne");
  EXPECT_TRUE(journal.Categorie(u"Interne")->Obligatoire());
}

// A category added again under its identifier replaces the previous one,
// which is freed once (the journal's associations leave a replaced value to
// whoever replaces it).
TEST(JournalEvenementsHTML, CategorieRemplaceeParSonIdentifiant) {
  DossierEssaiJournaux dossier;
  TJournalEvenementsHTML journal(dossier.CheminU(""));
  journal.AjouterCategorie(u"Base", u"Base", u"", true, 3, 1);
  journal.AjouterCategorie(u"Base", u"Données", u"", false, 3, 2);
  ASSERT_NE(journal.Categorie(u"Base"), nullptr);
  EXPECT_EQ(journal.Categorie(u"Base")->Nom(), u"Données");
  EXPECT_FALSE(journal.Categorie(u"Base")->Obligatoire());
  journal.AjouterEvenement(u"Base", u"Informations", u"niveau 2", u"", 2);
  EXPECT_NE(DossierEssaiJournaux::Lire(dossier.Chemin("JournalEvenements/Journal.log")).find("niveau 2"),
            std::string::npos);
}

TEST(JournalEvenementsHTML, BasculeAuDelaDeLaTailleMaximale) {
  DossierEssaiJournaux dossier;
  const std::string rep = dossier.Chemin("JournalEvenements");
  TJournalEvenementsHTML journal(dossier.CheminU(""));
  journal.AjouterCategorie(u"Base", u"Base", u"", true, 1, 1);
  journal.AjouterEvenement(u"Base", u"Informations", u"premier", u"", 1);
  std::filesystem::resize_file(rep + "/Journal.log", 1000001);
  FixerHorloge(EncodeDate(2012, 6, 27) + EncodeTime(14, 5, 10, 7));
  journal.AjouterEvenement(u"Base", u"Avertissement", u"second", u"", 1);

  const std::string sauvegarde = rep + "/Backup_27_06_12__14_05_10_007.log";
  ASSERT_TRUE(std::filesystem::exists(sauvegarde));
  EXPECT_EQ(std::filesystem::file_size(sauvegarde), 1000001u);
  EXPECT_EQ(DossierEssaiJournaux::Mode(sauvegarde), 0600u);
  EXPECT_EQ(DossierEssaiJournaux::Lire(rep + "/Journal.log"),
            Modele() +
                Ligne("Interne", "Informations", "Taille maximale atteinte",
                      "Sauvegarde dans le fichier : " + sauvegarde, "14:05:10:7") +
                Ligne("Base", "Avertissement", "second", "", "14:05:10:7"));
}

TEST(JournalEvenementsHTML, DixSauvegardesAuPlusApresOnzeBascules) {
  DossierEssaiJournaux dossier;
  const std::string rep = dossier.Chemin("JournalEvenements");
  TJournalEvenementsHTML journal(dossier.CheminU(""));
  journal.AjouterCategorie(u"Base", u"Base", u"", true, 1, 1);
  journal.AjouterEvenement(u"Base", u"Informations", u"debut", u"", 1);
  for (int i = 1; i <= 11; ++i) {
    std::filesystem::resize_file(rep + "/Journal.log", 1000001);
    FixerHorloge(EncodeDate(2012, 6, 27) + EncodeTime(15, 0, i, 0));
    journal.AjouterEvenement(u"Base", u"Informations", u"bascule", u"", 1);
    EXPECT_EQ(NombreSauvegardes(rep), std::min(i, 10)) << i;
  }
  // The first backup was the oldest: it is the one that went.
  EXPECT_FALSE(std::filesystem::exists(rep + "/Backup_27_06_12__15_00_01_000.log"));
  EXPECT_TRUE(std::filesystem::exists(rep + "/Backup_27_06_12__15_00_11_000.log"));
}

TEST(JournalEvenementsHTML, SansSauvegardePossibleLeJournalEstGarde) {
  DossierEssaiJournaux dossier;
  const std::string rep = dossier.Chemin("JournalEvenements");
  TJournalEvenementsHTML journal(dossier.CheminU(""));
  journal.AjouterCategorie(u"Base", u"Base", u"", true, 1, 1);
  journal.AjouterEvenement(u"Base", u"Informations", u"premier", u"", 1);
  std::filesystem::resize_file(rep + "/Journal.log", 1000001);
  // A folder stands where the backup would go: the copy fails.
  std::filesystem::create_directories(rep + "/Backup_27_06_12__14_05_09_123.log");
  EXPECT_NO_THROW(journal.AjouterEvenement(u"Base", u"Informations", u"suite", u"", 1));
  EXPECT_EQ(std::filesystem::file_size(rep + "/Journal.log"),
            1000001u + Ligne("Base", "Informations", "suite", "").size());
}

TEST(JournalEvenementsHTML, FichierSupprimeDerriereLeJournalEstRecommence) {
  DossierEssaiJournaux dossier;
  const std::string rep = dossier.Chemin("JournalEvenements");
  TJournalEvenementsHTML journal(dossier.CheminU(""));
  journal.AjouterCategorie(u"Base", u"Base", u"", true, 1, 1);
  journal.AjouterEvenement(u"Base", u"Informations", u"un", u"", 1);
  std::filesystem::remove(rep + "/Journal.log");
  journal.AjouterEvenement(u"Base", u"Informations", u"deux", u"", 1);
  EXPECT_EQ(DossierEssaiJournaux::Lire(rep + "/Journal.log"), Modele() + Ligne("Base", "Informations", "deux", ""));
}

TEST(JournalEvenementsHTML, AfficherCopieLaPageDansLeDossierTemporaire) {
  DossierEssaiJournaux dossier;
  TJournalEvenementsHTML journal(dossier.CheminU(""));
  journal.SetRepertoireTemporaire(dossier.CheminU("tmp/"));
  std::filesystem::create_directories(dossier.Chemin("tmp"));
  journal.Afficher();
  EXPECT_EQ(DossierEssaiJournaux::Lire(dossier.Chemin("tmp/Journal.html")), Modele());
}

}  // namespace JournalEvenementsHTMLTest
