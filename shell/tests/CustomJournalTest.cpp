#include "shell/CustomJournal.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>

#include "DossierEssaiJournaux.h"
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
