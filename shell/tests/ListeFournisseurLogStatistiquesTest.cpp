#include "shell/ListeFournisseurLogStatistiques.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "DossierEssaiJournaux.h"
#include "JournauxEvenementsEssai.h"
#include "foundation/DictionnaireExtensions.h"
#include "shell/I_JournalEvenements.h"
#include "shell/JournalHttpCommun.h"
#include "shell/PersistanceParametresApplicatif.h"

namespace ListeFournisseurLogStatistiquesTest {

namespace {


// The providers of the web server and of the console, over a fresh folder,
// with the event journals registered.
class TransfertEssai {
 public:
  TransfertEssai()
      : Connexions(u"Connexions", Chaine(), false, 5, Chaine(), u"Connexions",
                   Dossier.CheminU("Journaux/ServeurHttp/Connexions/.xml"), u"Connexions"),
        Evenements(u"Evenements", Chaine(), false, 5, Chaine(), u"Evenements",
                   Dossier.CheminU("Journaux/ServeurHttp/Evenements/.xml"), u"Evenements"),
        Console(u"Console_Evenements", Chaine(), false, 5, Chaine(), u"Console",
                Dossier.CheminU("Journaux/ServeurHttp/Console/Evenements/.xml"), u"EvenementsConsole"),
        Journaux(new TJournauxEvenementsEssai),
        Liste(new TListeFournisseurLogStatistiques(u"ServeurHttp")) {
    TSingletonDictionnaireExtensions::AjouterExtension(IJournauxEvenements::IID, IPtr<IInterface>(Journaux.get()));
    for (TJournalHttpXmlStats* journal : {&Evenements, &Connexions, &Console})
      Liste->Ajouter(InterfaceComme<IFournisseurLogStatistiques>(journal->CommeInterface()));
  }
  ~TransfertEssai() { TSingletonDictionnaireExtensions::SupprimerExtension(IJournauxEvenements::IID); }

  // Yesterday's file of a journal, with a content.
  void Hier(const std::string& AFichier, const std::string& AContenu) {
    DossierEssaiJournaux::Ecrire(Dossier.Chemin("Journaux/ServeurHttp/" + AFichier), AContenu);
  }

  DossierEssaiJournaux Dossier;
  TJournalHttpXmlStats Connexions;
  TJournalHttpXmlStats Evenements;
  TJournalHttpXmlStats Console;
  IPtr<TJournauxEvenementsEssai> Journaux;
  IPtr<TListeFournisseurLogStatistiques> Liste;
};

}  // namespace

TEST(ListeFournisseurLogStatistiques, AjouterRetirerElement) {
  TransfertEssai essai;
  EXPECT_EQ(essai.Liste->Nombre(), 3);
  EXPECT_EQ(essai.Liste->Element(0)->GetNom(), u"Evenements");
  EXPECT_EQ(essai.Liste->Element(2)->GetNom(), u"EvenementsConsole");
  EXPECT_FALSE(essai.Liste->Element(3));
  essai.Liste->Retirer(essai.Liste->Element(1));
  EXPECT_EQ(essai.Liste->Nombre(), 2);
  EXPECT_EQ(essai.Liste->Element(1)->GetNom(), u"EvenementsConsole");
}

TEST(ListeFournisseurLogStatistiques, CopieLesFichiersDHierEtRemplaceAuSecondPassage) {
  TransfertEssai essai;
  essai.Hier("Evenements/2012-06-26.xml", "e1");
  essai.Hier("Connexions/2012-06-26.xml", "c1");
  essai.Hier("Connexions/2012-06-27.xml", "aujourd'hui");
  essai.Hier("Console/Evenements/2012-06-26.xml", "k1");
  essai.Liste->TransfererLogHier(u"stats");
  // Under the folder "Statistiques" of the data root by default.
  const std::string cible = essai.Dossier.Chemin("Statistiques/stats/ServeurHttp/");
  EXPECT_EQ(DossierEssaiJournaux::Lire(cible + "Evenements/2012-06-26.xml"), "e1");
  EXPECT_EQ(DossierEssaiJournaux::Lire(cible + "Connexions/2012-06-26.xml"), "c1");
  EXPECT_EQ(DossierEssaiJournaux::Lire(cible + "EvenementsConsole/2012-06-26.xml"), "k1");
  EXPECT_FALSE(std::filesystem::exists(cible + "Connexions/2012-06-27.xml"));

  essai.Hier("Connexions/2012-06-26.xml", "c2");
  essai.Liste->TransfererLogHier(essai.Dossier.CheminU("Statistiques/stats"));
  EXPECT_EQ(DossierEssaiJournaux::Lire(cible + "Connexions/2012-06-26.xml"), "c2");
  EXPECT_TRUE(essai.Journaux->Evenements.empty());
}

TEST(ListeFournisseurLogStatistiques, SansFichierDHierRienNiEvenement) {
  TransfertEssai essai;
  essai.Liste->TransfererLogHier(u"stats");
  EXPECT_FALSE(std::filesystem::exists(essai.Dossier.Chemin("Statistiques/stats")));
  EXPECT_TRUE(essai.Journaux->Evenements.empty());
}

TEST(ListeFournisseurLogStatistiques, RepertoireImpossibleUnEvenementEtLesAutresContinuent) {
  TransfertEssai essai;
  essai.Hier("Evenements/2012-06-26.xml", "e1");
  essai.Hier("Connexions/2012-06-26.xml", "c1");
  // A file where the folder of the first provider must be made.
  DossierEssaiJournaux::Ecrire(essai.Dossier.Chemin("Statistiques/stats/ServeurHttp/Evenements"), "fichier");
  essai.Liste->TransfererLogHier(u"stats");
  ASSERT_EQ(essai.Journaux->Evenements.size(), 1u);
  const TEvenementEssai& e = essai.Journaux->Evenements[0];
  EXPECT_EQ(e.Categorie, u"Base");
  EXPECT_EQ(e.Priorite, u"Anomalie");
  EXPECT_EQ(e.Description, u"TransfererLogHier");
  EXPECT_EQ(e.Detail,
            u"Impossible de créer le répertoire " + essai.Dossier.CheminU("Statistiques/stats/ServeurHttp/Evenements"));
  EXPECT_EQ(e.Niveau, 1u);
  EXPECT_EQ(
      DossierEssaiJournaux::Lire(essai.Dossier.Chemin("Statistiques/stats/ServeurHttp/Connexions/2012-06-26.xml")),
      "c1");
}

TEST(ListeFournisseurLogStatistiques, RepertoireHorsDeLaRacineRefuse) {
  TransfertEssai essai;
  essai.Hier("Connexions/2012-06-26.xml", "c1");
  const std::string dehors = essai.Dossier.Chemin("dehors");
  std::filesystem::create_directories(dehors);
  essai.Liste->SetRacineTransferts(essai.Dossier.CheminU("racine"));
  for (const Chaine& repertoire : {DepuisUtf8(dehors), Chaine(u"../dehors"), Chaine(u"a\\..\\..\\dehors")}) {
    essai.Journaux->Evenements.clear();
    essai.Liste->TransfererLogHier(repertoire);
    ASSERT_EQ(essai.Journaux->Evenements.size(), 1u) << VersUtf8(repertoire);
    EXPECT_EQ(essai.Journaux->Evenements[0].Description, u"TransfererLogHier");
    EXPECT_TRUE(std::filesystem::is_empty(dehors));
  }
  essai.Journaux->Evenements.clear();
  essai.Liste->TransfererLogHier(u"a\\b");
  EXPECT_TRUE(essai.Journaux->Evenements.empty());
  EXPECT_EQ(DossierEssaiJournaux::Lire(essai.Dossier.Chemin("racine/a/b/ServeurHttp/Connexions/2012-06-26.xml")), "c1");
}

TEST(ListeFournisseurLogStatistiques, RacineDuFichierDeParametres) {
  TransfertEssai essai;
  essai.Hier("Connexions/2012-06-26.xml", "c1");
  DossierEssaiJournaux::Ecrire(
      essai.Dossier.Chemin("parametres.xcfg"),
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?><ROOT VERSION=\"21.0.0.15\"><PARAMETRESTRANSFERTLOGHIER>"
      "<RACINE> " +
          essai.Dossier.Chemin("collecte") + " </RACINE></PARAMETRESTRANSFERTLOGHIER></ROOT>");
  IPtr<TPersistanceParametresApplicatif> persistance(new TPersistanceParametresApplicatif(
      essai.Dossier.CheminU("parametres.xcfg"), IPtr<IRecuperateurConfiguration>()));
  TSingletonDictionnaireExtensions::AjouterExtension(IPersistanceParametresApplicatif::IID,
                                                     IPtr<IInterface>(persistance->CommeInterface()));
  essai.Liste->TransfererLogHier(u"../Statistiques");
  essai.Liste->TransfererLogHier(u"jour");
  TSingletonDictionnaireExtensions::SupprimerExtension(IPersistanceParametresApplicatif::IID);
  // The default root is outside the configured one.
  ASSERT_EQ(essai.Journaux->Evenements.size(), 1u);
  EXPECT_FALSE(std::filesystem::exists(essai.Dossier.Chemin("Statistiques")));
  EXPECT_EQ(DossierEssaiJournaux::Lire(essai.Dossier.Chemin("collecte/jour/ServeurHttp/Connexions/2012-06-26.xml")),
            "c1");
}

}  // namespace ListeFournisseurLogStatistiquesTest
