#include "shell/JournalHttpCommun.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <fstream>
#include <string>

#include "DossierEssaiJournaux.h"
#include "platform/DateHeure.h"

namespace JournalHttpCommunTest {

namespace {

constexpr const char* kEnteteConnexions =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
    "<Connexions>\r\n";

TJournalHttpXml* CreerConnexions(const DossierEssaiJournaux& ADossier, const Chaine& AFeuilleStyle = Chaine()) {
  auto* journal = new TJournalHttpXml(u"Connexions", Chaine(), false, 5, AFeuilleStyle, u"Connexions",
                                      ADossier.CheminU("Journaux/ServeurHttp/Connexions/.xml"));
  journal->SetActif(true);
  return journal;
}

std::string FichierConnexions(const DossierEssaiJournaux& ADossier) {
  return ADossier.Chemin("Journaux/ServeurHttp/Connexions/2012-06-27.xml");
}

}  // namespace

TEST(JournalHttpCommun, XmlFermeLaRacineApresChaqueEnregistrement) {
  DossierEssaiJournaux dossier;
  std::unique_ptr<TJournalHttpXml> journal(CreerConnexions(dossier));
  journal->EcrireSiActif(u"<Connexion S=\"1\"/>");
  EXPECT_EQ(DossierEssaiJournaux::Lire(FichierConnexions(dossier)),
            std::string(kEnteteConnexions) + "<Connexion S=\"1\"/>\r\n</Connexions>\r\n");
  TCustomJournal::EcrireDansJournal(u"Connexions", u"<Connexion S=\"2\"/>");
  EXPECT_EQ(DossierEssaiJournaux::Lire(FichierConnexions(dossier)),
            std::string(kEnteteConnexions) + "<Connexion S=\"1\"/>\r\n<Connexion S=\"2\"/>\r\n</Connexions>\r\n");
  EXPECT_EQ(journal->GetTypeMime(), u"text/xml");
}

TEST(JournalHttpCommun, XmlAvecFeuilleDeStyle) {
  DossierEssaiJournaux dossier;
  std::unique_ptr<TJournalHttpXml> journal(CreerConnexions(dossier, u"stats.xsl"));
  journal->EcrireSiActif(u"<r/>");
  EXPECT_EQ(DossierEssaiJournaux::Lire(FichierConnexions(dossier)),
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
            "<?xml-stylesheet href=\"stats.xsl\" type=\"text/xsl\"?>\r\n"
            "<Connexions>\r\n<r/>\r\n</Connexions>\r\n");
}

TEST(JournalHttpCommun, FichierVideParLaMainPuisPlusCourtQueLePied) {
  DossierEssaiJournaux dossier;
  std::unique_ptr<TJournalHttpXml> journal(CreerConnexions(dossier));
  journal->EcrireSiActif(u"<a/>");
  // Emptied while the journal holds it open.
  std::filesystem::resize_file(FichierConnexions(dossier), 0);
  journal->EcrireSiActif(u"<b/>");
  EXPECT_EQ(DossierEssaiJournaux::Lire(FichierConnexions(dossier)),
            std::string(kEnteteConnexions) + "<b/>\r\n</Connexions>\r\n");

  // Shorter than the footer (15 bytes): appended to, nothing overwritten.
  journal.reset();
  DossierEssaiJournaux::Ecrire(FichierConnexions(dossier), "abc");
  journal.reset(CreerConnexions(dossier));
  journal->EcrireSiActif(u"<c/>");
  EXPECT_EQ(DossierEssaiJournaux::Lire(FichierConnexions(dossier)), "abc<c/>\r\n</Connexions>\r\n");
}

TEST(JournalHttpCommun, FichierSupprimeParLaMainRecommence) {
  DossierEssaiJournaux dossier;
  std::unique_ptr<TJournalHttpXml> journal(CreerConnexions(dossier));
  journal->EcrireSiActif(u"<a/>");
  std::filesystem::remove(FichierConnexions(dossier));
  journal->EcrireSiActif(u"<b/>");
  EXPECT_EQ(DossierEssaiJournaux::Lire(FichierConnexions(dossier)),
            std::string(kEnteteConnexions) + "<b/>\r\n</Connexions>\r\n");
}

TEST(JournalHttpCommun, PrefixeEtNomDuJour) {
  DossierEssaiJournaux dossier;
  TJournalHttpXml journal(u"FederationIdentite_CAS", u"CAS_FI_", false, 0, Chaine(), u"Trace_FI_CAS",
                          dossier.CheminU("Journaux/SSO/.xml"));
  EXPECT_EQ(journal.GetNomFichierCourant(), dossier.CheminU("Journaux/SSO/CAS_FI_2012-06-27.xml"));
  EXPECT_EQ(journal.GetNomFichierDuJour(EncodeDate(2011, 12, 31)), dossier.CheminU("Journaux/SSO/CAS_FI_2011-12-31.xml"));
  TJournalHttpCommun simple(u"Simple", Chaine(), true, 0, dossier.CheminU("Journaux/Simple/.txt"));
  simple.SetActif(true);
  simple.EcrireSiActif(u"un");
  simple.EcrireSiActif(u"deux");
  EXPECT_EQ(DossierEssaiJournaux::Lire(dossier.Chemin("Journaux/Simple/2012-06-27.txt")), "un\r\ndeux\r\n");
  EXPECT_EQ(simple.GetTypeMime(), u"text/plain");
}

TEST(JournalHttpCommun, HtmlEnteteEtPiedAvecFinsDeLigne) {
  DossierEssaiJournaux dossier;
  TJournalHttpHtml journal(u"Blacklist", Chaine(), false, 20, u"</P>", u"<P>", dossier.CheminU("Journaux/B/.log"));
  journal.SetActif(true);
  journal.EcrireSiActif(u"r1");
  journal.EcrireSiActif(u"r2");
  EXPECT_EQ(DossierEssaiJournaux::Lire(dossier.Chemin("Journaux/B/2012-06-27.log")), "<P>\r\nr1\r\nr2\r\n</P>\r\n");
  EXPECT_EQ(journal.GetTypeMime(), u"text/html");
}

TEST(JournalHttpCommun, JournalDEchangesDansUnSeulScript) {
  DossierEssaiJournaux dossier;
  std::unique_ptr<TJournalHttpHtml> journal(
      TJournalHttpHtml::CreerJournalEvenements(u"Evenements", false, 100, dossier.CheminU("Journaux/E/.log")));
  journal->SetActif(true);
  journal->EcrireSiActif(u"AjouterEvenement (1);");
  journal->EcrireSiActif(u"AjouterEvenement (2);");
  const std::string contenu = DossierEssaiJournaux::Lire(dossier.Chemin("Journaux/E/2012-06-27.log"));
  EXPECT_EQ(contenu.substr(0, 9), "\xEF\xBB\xBF<HTML>");
  const std::string fin =
      "<SCRIPT>\r\nAjouterEvenement (1);\r\nAjouterEvenement (2);\r\n</SCRIPT>\r\n</BODY>\r\n</HTML>\r\n";
  ASSERT_GE(contenu.size(), fin.size());
  EXPECT_EQ(contenu.substr(contenu.size() - fin.size()), fin);
  const std::string page = VersUtf8(TJournalHttpHtml::PageEvenements());
  EXPECT_EQ(contenu, page + fin);
  for (const char* attendu :
       {"function AjouterEvenement (AStringDate, AIP, AMethode, ARequete, AStatut, ANumeroConnexion, ASysteme, "
        "ANavigateur, AMessage,AXForwardedFor)",
        "new Array(10000)", "\"M\xC3\xA9thode\"", "\"XForwaded-For\"", "\"Heure de  fin\"", "#F3F3F3"})
    EXPECT_NE(page.find(attendu), std::string::npos) << attendu;
}

TEST(JournalHttpCommun, StatistiquesDHier) {
  DossierEssaiJournaux dossier;
  IPtr<IFournisseurLogStatistiques> fournisseur;
  {
    TJournalHttpXmlStats journal(u"Connexions", Chaine(), false, 5, Chaine(), u"Connexions",
                                 dossier.CheminU("Journaux/ServeurHttp/Connexions/.xml"), u"StatsConnexions");
    fournisseur = InterfaceComme<IFournisseurLogStatistiques>(journal.CommeInterface());
    ASSERT_TRUE(fournisseur);
    EXPECT_EQ(fournisseur->GetNom(), u"StatsConnexions");
    EXPECT_EQ(InterfaceComme<IAdministrationJournal>(journal.CommeInterface())->GetNom(), u"Connexions");
    EXPECT_EQ(fournisseur->GetNomFichierLogHier(), dossier.CheminU("Journaux/ServeurHttp/Connexions/2012-06-26.xml"));
    fournisseur = IPtr<IFournisseurLogStatistiques>();
  }
}

// A file moved away while open (a rotation by another program): the next
// record begins a new file under the journal's name; the moved file is left
// as it was.
TEST(JournalHttpCommun, FichierDeplaceParLaMainRecommence) {
  DossierEssaiJournaux dossier;
  std::unique_ptr<TJournalHttpXml> journal(CreerConnexions(dossier));
  journal->EcrireSiActif(u"<a/>");
  const std::string deplace = dossier.Chemin("Journaux/ServeurHttp/Connexions/ancien.bak");
  std::filesystem::rename(FichierConnexions(dossier), deplace);
  journal->EcrireSiActif(u"<b/>");
  EXPECT_EQ(DossierEssaiJournaux::Lire(deplace), std::string(kEnteteConnexions) + "<a/>\r\n</Connexions>\r\n");
  EXPECT_EQ(DossierEssaiJournaux::Lire(FichierConnexions(dossier)),
            std::string(kEnteteConnexions) + "<b/>\r\n</Connexions>\r\n");
}

// Cut while open to a length below the position but longer than the footer:
// the record goes over the last footer's length before the new end.
TEST(JournalHttpCommun, FichierRaccourciParLaMainSousLaPosition) {
  DossierEssaiJournaux dossier;
  TJournalHttpHtml journal(u"Blacklist", Chaine(), false, 20, u"</P>", u"<P>", dossier.CheminU("Journaux/B/.log"));
  journal.SetActif(true);
  journal.EcrireSiActif(u"r1");
  const std::string fichier = dossier.Chemin("Journaux/B/2012-06-27.log");
  ASSERT_EQ(DossierEssaiJournaux::Lire(fichier), "<P>\r\nr1\r\n</P>\r\n");
  std::filesystem::resize_file(fichier, 9);
  journal.EcrireSiActif(u"r2");
  EXPECT_EQ(DossierEssaiJournaux::Lire(fichier), "<P>r2\r\n</P>\r\n");
  // Lengthened by another writer: the record goes over the footer the
  // journal wrote, whatever follows it.
  std::ofstream(fichier, std::ios::binary | std::ios::app) << "zz";
  journal.EcrireSiActif(u"r3");
  EXPECT_EQ(DossierEssaiJournaux::Lire(fichier), "<P>r2\r\nr3\r\n</P>\r\n");
}

// Without a footer (the HTTP traces), two journals writing one file keep
// each other's records.
TEST(JournalHttpCommun, SansPiedDeuxJournauxGardentLeursEnregistrements) {
  DossierEssaiJournaux dossier;
  TJournalHttpCommun premier(u"Premier", Chaine(), false, 20, dossier.CheminU("Journaux/B/.log"));
  TJournalHttpCommun second(u"Second", Chaine(), false, 20, dossier.CheminU("Journaux/B/.log"));
  premier.SetActif(true);
  second.SetActif(true);
  premier.EcrireSiActif(u"p1");
  second.EcrireSiActif(u"s1");
  premier.EcrireSiActif(u"p2");
  EXPECT_EQ(DossierEssaiJournaux::Lire(dossier.Chemin("Journaux/B/2012-06-27.log")), "p1\r\ns1\r\np2\r\n");
}

// Each day its file, each with its header and footer, across midnight.
TEST(JournalHttpCommun, NouveauFichierAMinuit) {
  DossierEssaiJournaux dossier;
  std::unique_ptr<TJournalHttpXml> journal(CreerConnexions(dossier));
  FixerHorloge(EncodeDate(2012, 6, 27) + EncodeTime(23, 59, 59, 999));
  journal->EcrireSiActif(u"<a/>");
  FixerHorloge(EncodeDate(2012, 6, 28));
  journal->EcrireSiActif(u"<b/>");
  journal->EcrireSiActif(u"<c/>");
  EXPECT_EQ(DossierEssaiJournaux::Lire(FichierConnexions(dossier)),
            std::string(kEnteteConnexions) + "<a/>\r\n</Connexions>\r\n");
  EXPECT_EQ(DossierEssaiJournaux::Lire(dossier.Chemin("Journaux/ServeurHttp/Connexions/2012-06-28.xml")),
            std::string(kEnteteConnexions) + "<b/>\r\n<c/>\r\n</Connexions>\r\n");
}

// Past the day's cap, a document journal keeps its footer after the line
// that counts the dropped records, in the journal's own form: an XML
// comment, a row of the viewer in a journal of exchanges, the text in a page.
TEST(JournalHttpCommun, PlafondDuJourAvantLePied) {
  struct Cas {
    const char* Nom;
    std::function<TJournalHttpCommun*(const Chaine&)> Creer;
    std::string Debut, Fin;
  };
  const Cas cas[] = {
      {"xml",
       [](const Chaine& AChemin) {
         return new TJournalHttpXml(u"Connexions", Chaine(), false, 5, Chaine(), u"Connexions", AChemin);
       },
       "<!-- ", " -->\r\n</Connexions>\r\n"},
      {"echanges",
       [](const Chaine& AChemin) { return TJournalHttpHtml::CreerJournalEvenements(u"Evenements", false, 5, AChemin); },
       "AjouterEvenement (\"14:05:09\", \"\", \"\", \"\", \"\", \"\", \"\", \"\", \"",
       "\", \"\");\r\n</SCRIPT>\r\n</BODY>\r\n</HTML>\r\n"},
      {"page",
       [](const Chaine& AChemin) {
         return new TJournalHttpHtml(u"Blacklist", Chaine(), false, 5, u"</P>", u"<P>", AChemin);
       },
       "", "\r\n</P>\r\n"},
  };
  for (const Cas& c : cas) {
    DossierEssaiJournaux dossier;
    TCustomJournal::SetTailleMaxJour(int64_t{1} << 20);
    std::unique_ptr<TJournalHttpCommun> journal(c.Creer(dossier.CheminU("Journaux/J/.log")));
    journal->SetActif(true);
    // Over the page's own header, room for two records of 100 characters.
    journal->EcrireSiActif(u"premier");
    const int64_t debut = static_cast<int64_t>(std::filesystem::file_size(dossier.Chemin("Journaux/J/2012-06-27.log")));
    TCustomJournal::SetTailleMaxJour(debut + 300);
    const Chaine enregistrement(100, u'x');
    for (int i = 0; i < 10; ++i) journal->EcrireSiActif(enregistrement);
    journal.reset();
    TCustomJournal::SetTailleMaxJour(TCustomJournal::cTailleMaxJourParDefaut);
    const std::string contenu = DossierEssaiJournaux::Lire(dossier.Chemin("Journaux/J/2012-06-27.log"));
    const std::string texte = "Taille maximale du fichier du jour atteinte (" + std::to_string(debut + 300) +
                              " octets) : 8 lignes ignor\xC3\xA9" "es jusqu'au fichier du lendemain";
    const std::string fin = std::string(100, 'x') + "\r\n" + c.Debut + texte + c.Fin;
    ASSERT_GE(contenu.size(), fin.size()) << c.Nom;
    EXPECT_EQ(contenu.substr(contenu.size() - fin.size()), fin) << c.Nom;
    EXPECT_EQ(contenu.find("lignes ignor"), contenu.rfind("lignes ignor")) << c.Nom;
  }
}

}  // namespace JournalHttpCommunTest
