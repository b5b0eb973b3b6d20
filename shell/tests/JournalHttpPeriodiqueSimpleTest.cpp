#include "shell/JournalHttpPeriodiqueSimple.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "DossierEssaiJournaux.h"
#include "platform/ParametresFormat.h"

namespace JournalHttpPeriodiqueSimpleTest {

namespace {

struct CasNomFichierPeriodique {
  bool Quotidien;
  const char* Fichier;
};

std::string FichierSaisies(const DossierEssaiJournaux& ADossier, const std::string& ANom) {
  return DossierEssaiJournaux::Lire(ADossier.Chemin("Journaux/ServeurHttp/Saisies/" + ANom));
}

}  // namespace

TEST(JournalHttpPeriodiqueSimple, LigneHorodateeDansLeFichierDuJourOuDuMois) {
  const CasNomFichierPeriodique cas[] = {{true, "2012-06-27.log"}, {false, "2012-06.log"}};
  for (const CasNomFichierPeriodique& c : cas) {
    DossierEssaiJournaux dossier;
    TJournalHttpPeriodiqueSimple journal(u"Saisie", dossier.CheminU("Journaux/ServeurHttp/Saisies/.log"),
                                         c.Quotidien, true, false, 5, true);
    EXPECT_FALSE(journal.GetActif());
    journal.SetActif(true);
    TCustomJournal::EcrireDansJournal(u"Saisie", u"a");
    TCustomJournal::EcrireDansJournal(u"Saisie", u"élève");
    EXPECT_EQ(FichierSaisies(dossier, c.Fichier),
              "27/06/2012 14:05:09:123 : a\r\n"
              "27/06/2012 14:05:09:123 : \xC3\xA9l\xC3\xA8ve\r\n")
        << c.Fichier;
    EXPECT_EQ(journal.GetTypeMime(), u"text/plain");
    EXPECT_EQ(journal.GetNomFichierCourant(), dossier.CheminU(std::string("Journaux/ServeurHttp/Saisies/") + c.Fichier));
  }
}

TEST(JournalHttpPeriodiqueSimple, IndentationSansHorodatage) {
  DossierEssaiJournaux dossier;
  TJournalHttpPeriodiqueSimple journal(u"TracesWeb", dossier.CheminU("Journaux/ServeurHttp/Saisies/.log"), true,
                                       false, false, 5, true);
  journal.SetActif(true);
  TJournalHttpPeriodiqueSimple::Indenter(&journal)->EcrireSiActif(u"a");
  TJournalHttpPeriodiqueSimple::Indenter(&journal);
  TJournalHttpPeriodiqueSimple::EcrireFormat(&journal, u"%s=%d", {Chaine(u"b"), 4});
  TJournalHttpPeriodiqueSimple::Desindenter(TJournalHttpPeriodiqueSimple::Desindenter(&journal));
  journal.EcrireSiActif(u"c");
  // Below two blanks nothing is taken away.
  TJournalHttpPeriodiqueSimple::Desindenter(&journal);
  EXPECT_EQ(journal.Indentation(), 0);
  journal.EcrireSiActif(u"d");
  EXPECT_EQ(FichierSaisies(dossier, "2012-06-27.log"), "  a\r\n    b=4\r\nc\r\nd\r\n");
}

TEST(JournalHttpPeriodiqueSimple, AnnonceDesChangementsDEtat) {
  DossierEssaiJournaux dossier;
  TJournalHttpPeriodiqueSimple journal(u"Saisie", dossier.CheminU("Journaux/ServeurHttp/Saisies/.log"), true, true,
                                       true, 5, true);
  journal.SetActif(false);
  EXPECT_FALSE(std::filesystem::exists(dossier.Chemin("Journaux")));
  journal.SetActif(true);
  journal.SetActif(true);
  journal.EcrireSiActif(u"x");
  journal.SetActif(false);
  journal.SetActif(false);
  journal.EcrireSiActif(u"perdu");
  EXPECT_EQ(FichierSaisies(dossier, "2012-06-27.log"),
            "27/06/2012 14:05:09:123 : Trace activ\xC3\xA9" "e\r\n"
            "27/06/2012 14:05:09:123 : x\r\n"
            "27/06/2012 14:05:09:123 : Trace d\xC3\xA9sactiv\xC3\xA9" "e\r\n");
}

TEST(JournalHttpPeriodiqueSimple, JournalNilSansEffet) {
  TJournalHttpPeriodiqueSimple* aucun = nullptr;
  EXPECT_EQ(TJournalHttpPeriodiqueSimple::Indenter(aucun), nullptr);
  EXPECT_EQ(TJournalHttpPeriodiqueSimple::Desindenter(aucun), nullptr);
  EXPECT_NO_THROW(TJournalHttpPeriodiqueSimple::EcrireFormat(aucun, u"%s", {Chaine(u"x")}));
}

TEST(JournalHttpPeriodiqueSimple, FormatIncorrectNeLevePas) {
  DossierEssaiJournaux dossier;
  TJournalHttpPeriodiqueSimple journal(u"Exceptions", dossier.CheminU("Journaux/ServeurHttp/Saisies/.log"), true,
                                       true, false, 5, false);
  journal.SetActif(true);
  EXPECT_NO_THROW(TJournalHttpPeriodiqueSimple::EcrireFormat(&journal, u"%d", {Chaine(u"pas un nombre")}));
  EXPECT_FALSE(std::filesystem::exists(dossier.Chemin("Journaux")));
}

// Within one second only the milliseconds of the timestamp change; another
// second, day or separator gives a timestamp made afresh.
TEST(JournalHttpPeriodiqueSimple, HorodatageDeChaqueLigne) {
  struct CasHorodatage {
    int Jour, Heure, Minute, Seconde, Ms;
    Char SeparateurDate;
    const char* Ligne;
  };
  const CasHorodatage cas[] = {
      {27, 14, 5, 9, 123, u'/', "27/06/2012 14:05:09:123 : x\r\n"},
      {27, 14, 5, 9, 7, u'/', "27/06/2012 14:05:09:007 : x\r\n"},
      {27, 14, 5, 9, 999, u'/', "27/06/2012 14:05:09:999 : x\r\n"},
      {27, 14, 5, 10, 0, u'/', "27/06/2012 14:05:10:000 : x\r\n"},
      {27, 14, 5, 10, 50, u'/', "27/06/2012 14:05:10:050 : x\r\n"},
      {27, 14, 5, 10, 50, u'.', "27.06.2012 14:05:10:050 : x\r\n"},
      {27, 14, 5, 10, 51, u'/', "27/06/2012 14:05:10:051 : x\r\n"},
      {27, 15, 5, 10, 52, u'/', "27/06/2012 15:05:10:052 : x\r\n"},
      {28, 15, 5, 10, 53, u'/', "28/06/2012 15:05:10:053 : x\r\n"},
  };
  DossierEssaiJournaux dossier;
  TJournalHttpPeriodiqueSimple journal(u"Saisie", dossier.CheminU("Journaux/ServeurHttp/Saisies/.log"), false, true,
                                       false, 5, true);
  journal.SetActif(true);
  std::string attendu;
  const Char separateur = FormatSettings().DateSeparator;
  for (const CasHorodatage& c : cas) {
    FixerHorloge(EncodeDate(2012, 6, c.Jour) + EncodeTime(c.Heure, c.Minute, c.Seconde, c.Ms));
    FormatSettings().DateSeparator = c.SeparateurDate;
    journal.EcrireSiActif(u"x");
    attendu += c.Ligne;
  }
  FormatSettings().DateSeparator = separateur;
  EXPECT_EQ(FichierSaisies(dossier, "2012-06.log"), attendu);
}

// The file follows the local date of each write, across a day and a month.
TEST(JournalHttpPeriodiqueSimple, NouveauFichierAChaqueJourOuMois) {
  struct CasPassage {
    bool Quotidien;
    const char* Avant;
    const char* Apres;
  };
  const CasPassage cas[] = {{true, "2012-06-30.log", "2012-07-01.log"}, {false, "2012-06.log", "2012-07.log"}};
  for (const CasPassage& c : cas) {
    DossierEssaiJournaux dossier;
    TJournalHttpPeriodiqueSimple journal(u"Saisie", dossier.CheminU("Journaux/ServeurHttp/Saisies/.log"),
                                         c.Quotidien, false, false, 5, true);
    journal.SetActif(true);
    FixerHorloge(EncodeDate(2012, 6, 30) + EncodeTime(23, 59, 59, 999));
    journal.EcrireSiActif(u"avant");
    FixerHorloge(EncodeDate(2012, 7, 1));
    journal.EcrireSiActif(u"apres");
    journal.EcrireSiActif(u"encore");
    EXPECT_EQ(FichierSaisies(dossier, c.Avant), "avant\r\n") << c.Avant;
    EXPECT_EQ(FichierSaisies(dossier, c.Apres), "apres\r\nencore\r\n") << c.Apres;
  }
}

// Two copies of the program share a journal's folder (a second copy refused
// at start journals its start and stop there): a record is written at the
// file's end as it stands, so neither copy overwrites the other's records;
// a file cut while open takes the next record at its new end, with no gap.
TEST(JournalHttpPeriodiqueSimple, EcritALaFinDuFichierTelQuIlEst) {
  DossierEssaiJournaux dossier;
  const Chaine modele = dossier.CheminU("Journaux/ServeurHttp/Application/.log");
  TJournalHttpPeriodiqueSimple premier(u"Premier", modele, true, false, false, 5, true);
  TJournalHttpPeriodiqueSimple second(u"Second", modele, true, false, false, 5, true);
  premier.SetActif(true);
  second.SetActif(true);
  premier.EcrireSiActif(u"premier 1");
  second.EcrireSiActif(u"second 1");
  premier.EcrireSiActif(u"premier 2");
  second.EcrireSiActif(u"second 2");
  const std::string fichier = dossier.Chemin("Journaux/ServeurHttp/Application/2012-06-27.log");
  EXPECT_EQ(DossierEssaiJournaux::Lire(fichier), "premier 1\r\nsecond 1\r\npremier 2\r\nsecond 2\r\n");

  std::filesystem::resize_file(fichier, 0);
  premier.EcrireSiActif(u"premier 3");
  EXPECT_EQ(DossierEssaiJournaux::Lire(fichier), "premier 3\r\n");
}

}  // namespace JournalHttpPeriodiqueSimpleTest
