#include "shell/CustomJournal.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <stdexcept>
#include <thread>

#include "DossierEssaiJournaux.h"
#include "JournauxApplicationEssai.h"
#include "JournauxEvenementsEssai.h"
#include "foundation/DictionnaireExtensions.h"
#include "platform/BoucleMessages.h"
#include "platform/DateHeure.h"
#include "platform/Format.h"

namespace CustomJournalTest {

namespace {

// A journal with one file per day, as the server's journals keep them.
class TJournalEssai : public TCustomJournal {
 public:
  TJournalEssai(const Chaine& ANom, const Chaine& ACheminModele, bool AActif, int32_t ATailleMaxMo = 0,
                const Chaine& AEntete = Chaine())
      : TCustomJournal(ANom, ACheminModele, AActif, ATailleMaxMo, true), FEntete(AEntete) {}
  Chaine GetEntete() override { return FEntete; }
  Chaine GetTypeMime() override { return u"text/plain"; }
  Chaine GetNomFichierCourant() override { return GetNomFichier(FormatDateTime(u"yyyy-mm-dd", Now())); }
  void Ecrire(const Chaine& ATexte) override {
    if (FEchouer) throw std::runtime_error("disque plein");
    EcrireLigne(Format(u"%s : %s%s", {FormatDateTime(u"dd/mm/yyyy hh:nn:ss:zzz", Now()), ATexte, Chaine()}));
  }
  bool FEchouer = false;

 private:
  Chaine FEntete;
};

std::string Fichier(const DossierEssaiJournaux& ADossier, const std::string& ANom) {
  return DossierEssaiJournaux::Lire(ADossier.Chemin("Journaux/ServeurHttp/Saisies/" + ANom));
}

// The journals' day cap and the application's event journal for a test;
// the default cap back and the event journal gone at the end.
class PlafondJourEssai {
 public:
  explicit PlafondJourEssai(int64_t AOctets) : Evenements(new TJournauxEvenementsEssai) {
    TCustomJournal::SetTailleMaxJour(AOctets);
    TSingletonDictionnaireExtensions::AjouterExtension(IJournauxEvenements::IID, IPtr<IInterface>(Evenements.get()));
  }
  ~PlafondJourEssai() {
    TSingletonDictionnaireExtensions::SupprimerExtension(IJournauxEvenements::IID);
    TCustomJournal::SetTailleMaxJour(TCustomJournal::cTailleMaxJourParDefaut);
  }
  IPtr<TJournauxEvenementsEssai> Evenements;
};

std::string LigneIgnorees(int64_t APlafond, int64_t ANombre) {
  return "Taille maximale du fichier du jour atteinte (" + std::to_string(APlafond) + " octets) : " +
         std::to_string(ANombre) + " lignes ignor\xC3\xA9" "es jusqu'au fichier du lendemain\r\n";
}

size_t Occurrences(const std::string& ATexte, const std::string& AMotif) {
  size_t nombre = 0;
  for (size_t i = ATexte.find(AMotif); i != std::string::npos; i = ATexte.find(AMotif, i + 1)) ++nombre;
  return nombre;
}

// "27/06/2012 14:05:09:123 : ligne NN" CR LF, 36 bytes each.
std::string Lignes(int ADebut, int AFin, const char* AHeure = "14:05:09:123") {
  std::string lignes;
  for (int i = ADebut; i < AFin; ++i)
    lignes += std::string("27/06/2012 ") + AHeure + " : ligne " + (i < 10 ? "0" : "") + std::to_string(i) + "\r\n";
  return lignes;
}

}  // namespace

TEST(CustomJournal, EcritParNomDansLeFichierDuJour) {
  DossierEssaiJournaux dossier;
  TJournalEssai journal(u"Saisie", dossier.CheminU("Journaux/ServeurHttp/Saisies/.log"), true);
  TCustomJournal::EcrireDansJournal(u"Saisie", u"élève ajouté");
  TCustomJournal::EcrireDansJournal(u"saisie", u"nom en minuscules : aucun journal");
  TCustomJournal::EcrireDansJournal(u"Inconnu", u"rien");
  EXPECT_EQ(Fichier(dossier, "2012-06-27.log"), "27/06/2012 14:05:09:123 : \xC3\xA9l\xC3\xA8ve ajout\xC3\xA9\r\n");
  EXPECT_EQ(TCustomJournal::GetJournalParNom(u"Saisie"), &journal);
  EXPECT_EQ(TCustomJournal::GetJournalParNom(u"saisie"), nullptr);
}

// A page built on a request thread writes its records through the main
// thread: nothing is written from the other thread, and the main thread
// writes them on its next turn, in their order.
TEST(CustomJournal, UnEnregistrementDUnAutreFilEstEcritParLeFilPrincipal) {
  DossierEssaiJournaux dossier;
  TJournalEssai journal(u"Exceptions", dossier.CheminU("Journaux/ServeurHttp/Saisies/.log"), true);
  std::thread fil([] {
    TCustomJournal::EcrireDansJournal(u"Exceptions", u"premier");
    TCustomJournal::EcrireDansJournal(u"Exceptions", u"second");
  });
  fil.join();
  EXPECT_FALSE(std::filesystem::exists(dossier.Chemin("Journaux/ServeurHttp/Saisies/2012-06-27.log")));
  const std::string attendu = "27/06/2012 14:05:09:123 : premier\r\n27/06/2012 14:05:09:123 : second\r\n";
  EXPECT_TRUE(TraiterMessagesJusqua([&] { return Fichier(dossier, "2012-06-27.log") == attendu; },
                                    std::chrono::seconds(20)));
  EXPECT_EQ(Fichier(dossier, "2012-06-27.log"), attendu);
}

TEST(CustomJournal, InactifNEcritRienPuisActiveEcrit) {
  DossierEssaiJournaux dossier;
  TJournalEssai journal(u"Connexions", dossier.CheminU("Journaux/Connexions/.log"), false);
  TCustomJournal::EcrireDansJournal(u"Connexions", u"avant");
  EXPECT_FALSE(std::filesystem::exists(dossier.Chemin("Journaux")));
  journal.SetActif(true);
  EXPECT_TRUE(journal.GetActif());
  TCustomJournal::EcrireDansJournal(u"Connexions", u"après");
  EXPECT_EQ(DossierEssaiJournaux::Lire(dossier.Chemin("Journaux/Connexions/2012-06-27.log")),
            "27/06/2012 14:05:09:123 : apr\xC3\xA8s\r\n");
}

TEST(CustomJournal, LePremierEnregistreDUnNomRecoitLesEcritures) {
  DossierEssaiJournaux dossier;
  auto* premier = new TJournalEssai(u"Double", dossier.CheminU("Journaux/A/.log"), true);
  TJournalEssai second(u"Double", dossier.CheminU("Journaux/B/.log"), true);
  EXPECT_EQ(TCustomJournal::GetJournalParNom(u"Double"), premier);
  delete premier;
  EXPECT_EQ(TCustomJournal::GetJournalParNom(u"Double"), &second);
  TCustomJournal::EcrireDansJournal(u"Double", u"x");
  EXPECT_TRUE(std::filesystem::exists(dossier.Chemin("Journaux/B/2012-06-27.log")));
  EXPECT_FALSE(std::filesystem::exists(dossier.Chemin("Journaux/A")));
}

TEST(CustomJournal, FichiersEtDossiersPrives) {
  DossierEssaiJournaux dossier;
  TJournalEssai journal(u"Saisie", dossier.CheminU("Journaux/ServeurHttp/Saisies/.log"), true);
  journal.EcrireSiActif(u"mot");
  EXPECT_EQ(DossierEssaiJournaux::Mode(dossier.Chemin("Journaux")), 0700u);
  EXPECT_EQ(DossierEssaiJournaux::Mode(dossier.Chemin("Journaux/ServeurHttp")), 0700u);
  EXPECT_EQ(DossierEssaiJournaux::Mode(dossier.Chemin("Journaux/ServeurHttp/Saisies")), 0700u);
  EXPECT_EQ(DossierEssaiJournaux::Mode(dossier.Chemin("Journaux/ServeurHttp/Saisies/2012-06-27.log")), 0600u);
}

TEST(CustomJournal, UneEcritureQuiEchoueNeLevePas) {
  DossierEssaiJournaux dossier;
  // A file where the folder should be: neither folder nor file can be made.
  DossierEssaiJournaux::Ecrire(dossier.Chemin("Journaux"), "bouchon");
  TJournalEssai bloque(u"Bloque", dossier.CheminU("Journaux/Bloque/.log"), true);
  EXPECT_NO_THROW(bloque.EcrireSiActif(u"perdu"));
  EXPECT_THROW(bloque.EcrireLigne(u"perdu"), std::exception);
  TJournalEssai defaillant(u"Defaillant", dossier.CheminU("Autres/.log"), true);
  defaillant.FEchouer = true;
  EXPECT_NO_THROW(TCustomJournal::EcrireDansJournal(u"Defaillant", u"perdu"));
}

TEST(CustomJournal, CheminsDuModele) {
  DossierEssaiJournaux dossier;
  TJournalEssai journal(u"Saisie", u"/prog/Journaux/ServeurHttp/Saisies/.log", false);
  EXPECT_EQ(journal.GetRepertoire(), u"/prog/Journaux/ServeurHttp/Saisies/");
  EXPECT_EQ(journal.GetExtension(), u".log");
  EXPECT_EQ(journal.GetNomFichier(u"2012-06-27"), u"/prog/Journaux/ServeurHttp/Saisies/2012-06-27.log");
  TJournalEssai sansExtension(u"Brut", u"/prog/Journaux/Brut/", false);
  EXPECT_EQ(sansExtension.GetExtension(), u"");
  EXPECT_EQ(sansExtension.GetNomFichier(u"x"), u"/prog/Journaux/Brut/x");
}

TEST(CustomJournal, FichiersTriesSansDossiersNiAutresExtensions) {
  DossierEssaiJournaux dossier;
  TJournalEssai journal(u"Saisie", dossier.CheminU("J/.log"), false);
  EXPECT_EQ(journal.GetFichiers().Length(), 0);
  DossierEssaiJournaux::Ecrire(dossier.Chemin("J/2012-06-27.log"), "b");
  DossierEssaiJournaux::Ecrire(dossier.Chemin("J/2012-06-26.log"), "a");
  DossierEssaiJournaux::Ecrire(dossier.Chemin("J/lisezmoi.txt"), "c");
  std::filesystem::create_directories(dossier.Chemin("J/sous.log"));
  const TDynArray<Chaine> fichiers = journal.GetFichiers();
  ASSERT_EQ(fichiers.Length(), 2);
  EXPECT_EQ(fichiers[0], u"2012-06-26.log");
  EXPECT_EQ(fichiers[1], u"2012-06-27.log");
}

TEST(CustomJournal, ElagageAuPlafondAuPremierFichierDuJour) {
  struct Cas {
    const char* nom;
    int32_t plafondMo;
    std::vector<std::string> restants;
  };
  const Cas kCas[] = {
      {"plafond 0 : rien n'est supprime", 0,
       {"2012-06-20.log", "2012-06-21.log", "2012-06-22.log", "2012-06-23.log", "2012-06-27.log"}},
      {"plafond 5 Mo pour 7 Mo : les plus anciens jusqu'a 5 Mo au plus", 5,
       {"2012-06-22.log", "2012-06-23.log", "2012-06-27.log"}},
      {"plafond 7 Mo pour 7 Mo : rien ne depasse", 7,
       {"2012-06-20.log", "2012-06-21.log", "2012-06-22.log", "2012-06-23.log", "2012-06-27.log"}},
  };
  for (const Cas& c : kCas) {
    DossierEssaiJournaux dossier;
    const std::pair<const char*, int> tailles[] = {
        {"2012-06-20.log", 1}, {"2012-06-21.log", 2}, {"2012-06-22.log", 1}, {"2012-06-23.log", 3}};
    for (const auto& [nom, mo] : tailles) {
      DossierEssaiJournaux::Ecrire(dossier.Chemin(std::string("J/") + nom), "");
      std::filesystem::resize_file(dossier.Chemin(std::string("J/") + nom), static_cast<uintmax_t>(mo) << 20);
    }
    TJournalEssai journal(u"Elague", dossier.CheminU("J/.log"), true, c.plafondMo);
    journal.EcrireSiActif(u"nouveau jour");
    std::vector<std::string> restants;
    const TDynArray<Chaine> fichiers = journal.GetFichiers();
    for (const Chaine& f : fichiers) restants.push_back(VersUtf8(f));
    EXPECT_EQ(restants, c.restants) << c.nom;
  }
}

TEST(CustomJournal, EffacerLeFichierOuvertLeFermeEtLeRecreeAvecSonEntete) {
  DossierEssaiJournaux dossier;
  TJournalEssai journal(u"Saisie", dossier.CheminU("J/.log"), true, 0, u"ENTETE\r\n");
  journal.EcrireSiActif(u"un");
  journal.EcrireSiActif(u"deux");
  EXPECT_EQ(DossierEssaiJournaux::Lire(dossier.Chemin("J/2012-06-27.log")),
            "ENTETE\r\n27/06/2012 14:05:09:123 : un\r\n27/06/2012 14:05:09:123 : deux\r\n");
  journal.EffacerFichier(u"2012-06-27");
  EXPECT_FALSE(std::filesystem::exists(dossier.Chemin("J/2012-06-27.log")));
  journal.EcrireSiActif(u"trois");
  EXPECT_EQ(DossierEssaiJournaux::Lire(dossier.Chemin("J/2012-06-27.log")),
            "ENTETE\r\n27/06/2012 14:05:09:123 : trois\r\n");
  EXPECT_NO_THROW(journal.EffacerFichier(u"absent"));
}

TEST(CustomJournal, UnNouveauJourOuvreUnNouveauFichier) {
  DossierEssaiJournaux dossier;
  TJournalEssai journal(u"Saisie", dossier.CheminU("J/.log"), true);
  journal.EcrireSiActif(u"mercredi");
  FixerHorloge(EncodeDate(2012, 6, 28) + EncodeTime(0, 0, 0, 5));
  journal.EcrireSiActif(u"jeudi");
  EXPECT_EQ(DossierEssaiJournaux::Lire(dossier.Chemin("J/2012-06-27.log")),
            "27/06/2012 14:05:09:123 : mercredi\r\n");
  EXPECT_EQ(DossierEssaiJournaux::Lire(dossier.Chemin("J/2012-06-28.log")), "28/06/2012 00:00:00:005 : jeudi\r\n");
  EXPECT_EQ(journal.GetNomFichierCourant(), dossier.CheminU("J/2012-06-28.log"));
}

// Past the cap, a day's file takes no more records: one line at its end
// counts them, brought up to date at most once a second and at the change of
// day; the next day's file starts afresh; the event journal is told once per
// file.
TEST(CustomJournal, PlafondDuFichierDuJour) {
  DossierEssaiJournaux dossier;
  PlafondJourEssai plafond(200);
  auto journal = std::make_unique<TJournalEssai>(u"Traces", dossier.CheminU("Journaux/ServeurHttp/Saisies/.log"), true);
  // Five lines make 180 bytes: the sixth would pass 200.
  for (int i = 0; i < 20; ++i) journal->EcrireSiActif(Format(u"ligne %.2d", {i}));
  EXPECT_EQ(Fichier(dossier, "2012-06-27.log"), Lignes(0, 5) + LigneIgnorees(200, 1));
  EXPECT_EQ(journal->LignesIgnorees(), 15);
  ASSERT_EQ(plafond.Evenements->Evenements.size(), 1u);
  const TEvenementEssai& evenement = plafond.Evenements->Evenements[0];
  EXPECT_EQ(evenement.Categorie, u"Sécurité");
  EXPECT_EQ(evenement.Priorite, u"Avertissement");
  EXPECT_EQ(evenement.Description, u"Taille maximale d'un journal du jour atteinte");
  EXPECT_NE(evenement.Detail.find(u"Journal Traces : le fichier "), Chaine::npos) << VersUtf8(evenement.Detail);
  EXPECT_NE(evenement.Detail.find(u"2012-06-27.log a atteint 200 octets"), Chaine::npos);

  // A second on, the line says the count where it stood.
  FixerHorloge(EncodeDate(2012, 6, 27) + EncodeTime(14, 5, 11, 0));
  journal->EcrireSiActif(u"ligne 20");
  EXPECT_EQ(Fichier(dossier, "2012-06-27.log"), Lignes(0, 5) + LigneIgnorees(200, 16));
  FixerHorloge(EncodeDate(2012, 6, 27) + EncodeTime(23, 0, 0, 0));
  for (int i = 21; i < 25; ++i) journal->EcrireSiActif(Format(u"ligne %.2d", {i}));

  // The next day: the final count in the day's file, a new file without it.
  FixerHorloge(EncodeDate(2012, 6, 28) + EncodeTime(0, 0, 1, 0));
  journal->EcrireSiActif(u"ligne 25");
  const std::string veille = Fichier(dossier, "2012-06-27.log");
  EXPECT_EQ(veille, Lignes(0, 5) + LigneIgnorees(200, 20));
  EXPECT_EQ(Occurrences(veille, "lignes ignor"), 1u);
  EXPECT_EQ(Fichier(dossier, "2012-06-28.log"), "28/06/2012 00:00:01:000 : ligne 25\r\n");
  EXPECT_EQ(journal->LignesIgnorees(), 0);
  EXPECT_EQ(plafond.Evenements->Evenements.size(), 1u);

  // Past the cap again: told again, and the count written when the journal
  // is freed.
  for (int i = 26; i < 40; ++i) journal->EcrireSiActif(Format(u"ligne %.2d", {i}));
  EXPECT_EQ(plafond.Evenements->Evenements.size(), 2u);
  journal.reset();
  const std::string jour = Fichier(dossier, "2012-06-28.log");
  EXPECT_EQ(Occurrences(jour, "lignes ignor"), 1u);
  EXPECT_EQ(jour.substr(jour.size() - LigneIgnorees(200, 10).size()), LigneIgnorees(200, 10)) << jour;
}

// A record that alone passes the cap is dropped too, even in a new file
// (whose header comes with the line); a cap of 0 lets everything through.
TEST(CustomJournal, PlafondDUnEnregistrementSeulEtPlafondNul) {
  DossierEssaiJournaux dossier;
  {
    PlafondJourEssai plafond(30);
    TJournalEssai journal(u"Entete", dossier.CheminU("Journaux/A/.log"), true, 0, u"# entete");
    journal.EcrireSiActif(u"une ligne bien trop longue pour trente octets");
    EXPECT_EQ(DossierEssaiJournaux::Lire(dossier.Chemin("Journaux/A/2012-06-27.log")),
              "# entete" + LigneIgnorees(30, 1));
  }
  PlafondJourEssai sansPlafond(0);
  TJournalEssai journal(u"Libre", dossier.CheminU("Journaux/B/.log"), true);
  for (int i = 0; i < 10; ++i) journal.EcrireSiActif(Format(u"ligne %.2d", {i}));
  EXPECT_EQ(DossierEssaiJournaux::Lire(dossier.Chemin("Journaux/B/2012-06-27.log")), Lignes(0, 10));
  EXPECT_TRUE(sansPlafond.Evenements->Evenements.empty());
}

// A journal whose folder cannot be written loses its records: that is told
// once, on the standard error stream and in the application's event journal
// (its file and the system log), not once per record; a journal that wrote
// again tells the next outage too.
TEST(CustomJournal, DossierImpossibleAEcrireSignaleUneFoisParPanne) {
  DossierEssaiJournaux dossier;
  JournauxApplicationEssai journaux(dossier.CheminU("donnees"));
  TJournalEssai journal(u"Saisie", dossier.CheminU("Journaux/ServeurHttp/Saisies/.log"), true);
  const std::string avis = "Le journal Saisie ne peut plus \xC3\xA9" "crire ses fichiers";
  const std::string dossierJournal = dossier.Chemin("Journaux/ServeurHttp/Saisies");
  const std::string journalEvenements = dossier.Chemin("donnees/JournalEvenements/Journal.log");
  // Running as root, permissions stop nothing: the folder is a file.
  DossierEssaiJournaux::Ecrire(dossierJournal, "pas un dossier");

  testing::internal::CaptureStderr();
  for (int i = 0; i < 3; ++i) journal.EcrireSiActif(u"ligne perdue");
  std::string erreurs = testing::internal::GetCapturedStderr();
  EXPECT_EQ(Occurrences(erreurs, avis), 1u) << erreurs;
  EXPECT_NE(erreurs.find(dossierJournal), std::string::npos) << erreurs;
  EXPECT_EQ(journaux.EntreesSysteme(avis), 1u);
  EXPECT_EQ(Occurrences(DossierEssaiJournaux::Lire(journalEvenements), avis), 1u);

  // The folder back: the journal writes again, and says nothing.
  std::filesystem::remove(dossierJournal);
  testing::internal::CaptureStderr();
  journal.EcrireSiActif(u"ligne écrite");
  erreurs = testing::internal::GetCapturedStderr();
  EXPECT_EQ(erreurs, "");
  EXPECT_NE(Fichier(dossier, "2012-06-27.log").find("ligne \xC3\xA9" "crite"), std::string::npos);

  // A second outage is told again, once.
  std::filesystem::remove_all(dossierJournal);
  DossierEssaiJournaux::Ecrire(dossierJournal, "pas un dossier");
  testing::internal::CaptureStderr();
  for (int i = 0; i < 3; ++i) journal.EcrireSiActif(u"ligne perdue");
  erreurs = testing::internal::GetCapturedStderr();
  EXPECT_EQ(Occurrences(erreurs, avis), 1u) << erreurs;
  EXPECT_EQ(journaux.EntreesSysteme(avis), 2u);
}

TEST(CustomJournal, InterfacesDAdministration) {
  DossierEssaiJournaux dossier;
  TJournalEssai journal(u"Saisie", dossier.CheminU("J/.log"), false);
  IPtr<IAdministrationJournal> admin = Supports<IAdministrationJournal>(journal.CommeInterface());
  ASSERT_TRUE(admin);
  EXPECT_EQ(admin->GetNom(), u"Saisie");
  EXPECT_EQ(admin->GetTypeMime(), u"text/plain");
  EXPECT_TRUE(admin->GetAdministrable());
  admin->SetTailleMax(3);
  EXPECT_EQ(journal.TailleMaxMo(), 3);
  IPtr<IActivationJournal> activation = Supports<IActivationJournal>(journal.CommeInterface());
  ASSERT_TRUE(activation);
  activation->SetActif(true);
  EXPECT_TRUE(journal.GetActif());
  EXPECT_FALSE(Supports<IJournalHttp>(journal.CommeInterface()));
}

}  // namespace CustomJournalTest
