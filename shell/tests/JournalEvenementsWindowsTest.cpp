#include "shell/JournalEvenementsWindows.h"

#include <gtest/gtest.h>

#include "DossierEssaiJournaux.h"
#include "EvenementsSystemeEssai.h"
#include "shell/EventLogger.h"

namespace JournalEvenementsWindowsTest {

TEST(JournalEvenementsWindows, CategoriesNumeroteesEtTypesDesPriorites) {
  struct Cas {
    const char16_t* categorie;
    const char16_t* priorite;
    TypeEvenementSysteme type;
    uint32_t identifiant;
  };
  const Cas kCas[] = {
      {u"Base", u"Avertissement", TypeEvenementSysteme::TES_Avertissement, 2},
      {u"Divers", u"Informations", TypeEvenementSysteme::TES_Information, 1},
      {u"Export", u"Anomalie", TypeEvenementSysteme::TES_Erreur, 8},
      {u"AntiVirus", u"SuccesSecurite", TypeEvenementSysteme::TES_SuccesAudit, 7},
      {u"Analyse", u"EchecSecurite", TypeEvenementSysteme::TES_EchecAudit, 5},
      {u"Inconnue", u"autre chose", TypeEvenementSysteme::TES_Erreur, 0},
  };
  DossierEssaiJournaux dossier;
  EvenementsSystemeEssai systeme;
  TJournalEvenementsWindows journal;
  for (const Cas& c : kCas) {
    journal.AjouterEvenement(c.categorie, c.priorite, u"description", u"détail", 99);
    ASSERT_FALSE(systeme.Entrees.empty());
    const TEntreeSystemeEssai& entree = systeme.Entrees.back();
    EXPECT_EQ(entree.Type, c.type) << VersUtf8(c.categorie);
    EXPECT_EQ(entree.Identifiant, c.identifiant) << VersUtf8(c.categorie);
    EXPECT_EQ(entree.Message, Chaine(c.categorie) + u"\r\ndescription\r\ndétail\r\n");
  }
  EXPECT_EQ(systeme.Entrees.size(), std::size(kCas));
}

TEST(JournalEvenementsWindows, CategoriesAjouteesALaSuite) {
  DossierEssaiJournaux dossier;
  TJournalEvenementsWindows journal;
  journal.AjouterCategorie(u"Sécurité", u"Sécurité", u"", true, 1, 1);
  journal.AjouterCategorie(u"SansNom", u"", u"", true, 1, 1);
  journal.AjouterCategorie(u"Base", u"Base de données", u"", true, 1, 1);
  journal.AjouterCategorie(u"Autre", u"Autre", u"", true, 1, 1);
  EXPECT_EQ(journal.NumeroCategorie(u"Sécurité"), 9u);
  EXPECT_EQ(journal.NumeroCategorie(u"SansNom"), 0u);
  EXPECT_EQ(journal.NumeroCategorie(u"Base"), 2u);
  EXPECT_EQ(journal.NumeroCategorie(u"Autre"), 10u);
}

TEST(JournalEvenementsWindows, SourceNommeeDApresLeProgramme) {
  const Chaine source = TJournalEvenementsWindows::NomSourceProgramme();
  EXPECT_EQ(source, u"mk_shell_tests ");
  TJournalEvenementsWindows journal;
  EXPECT_EQ(journal.EventLogger().NomSource(), source);
}

}  // namespace JournalEvenementsWindowsTest
