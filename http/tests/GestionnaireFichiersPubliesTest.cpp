// The published-files table of the web publication: its keys and URLs, the
// start and end of its synchronisation with a base's external-file table,
// the changes that table announces, the search of the disk files along the
// folders, and the journal of each step.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "base/tests/BaseXiTrvEssai.h"
#include "datacore/ExceptionsXi.h"
#include "datacore/PublisherBaseXi.h"
#include "foundation/DictionnaireExtensions.h"
#include "http/VlmNetBaseServeurHttp.h"
#include "http/fichiersinternet/GestionnaireFichiersPublies.h"
#include "link/ConfigurationFichierExterneServeurHttp.h"
#include "link/ImplConfigurationFichierExterne.h"
#include "platform/Conversions.h"
#include "platform/Encodage.h"
#include "shell/CustomJournal.h"
#include "tables/settings/ParametresTrv_Propriete.h"
#include "tables/communication/TableCP_FichierExterne.h"

namespace GestionnaireFichiersPubliesTest {

namespace {

// Keeps every line written to it.
class TJournalLignesEssai : public TCustomJournal {
 public:
  TJournalLignesEssai()
      : TCustomJournal(u"FichiersExternes", u"/inexistant/Journaux/FichiersExternes/.log", true, 0, false) {}
  Chaine GetTypeMime() override { return u"text/plain"; }
  void Ecrire(const Chaine& ATexte) override { Lignes.push_back(VersUtf8(ATexte)); }
  // The lines written since the last call.
  std::vector<std::string> Prendre() {
    std::vector<std::string> lignes;
    lignes.swap(Lignes);
    return lignes;
  }
  std::vector<std::string> Lignes;
};

// Kind 1 in "DocJoint" and kind 5 in "Docs\Cinq", both published; kind 2 in
// "Courrier", not published.
class TConfigurationEssai : public TConfigurationFichierExterne {
 public:
  TConfigurationEssai() : TConfigurationFichierExterne(nullptr) {}
  void Configurer(const Chaine& ANomFichierBase) override {
    TConfigurationFichierExterne::Configurer(ANomFichierBase);
    TypeOptionsGenreFichierExterne publie;
    publie.Inclure(OGFEX_APublier);
    AjouterInfosGenre(new TInfosGenreFichierExterne(1, u"/inexistant", u"DocJoint", Chaine(), publie));
    AjouterInfosGenre(new TInfosGenreFichierExterne(5, u"/inexistant", u"Docs\\Cinq", Chaine(), publie));
    AjouterInfosGenre(
        new TInfosGenreFichierExterne(2, u"/inexistant", u"Courrier", Chaine(), TypeOptionsGenreFichierExterne()));
  }
};

class TInstanciateurEssai : public TInstanciateurConfigurationFichierExterne {
 public:
  TInstanciateurEssai() : TInstanciateurConfigurationFichierExterne(nullptr) {}
  IPtr<IConfigurationFichierExterne> CreerConfiguration() override {
    return IPtr<IConfigurationFichierExterne>(new TConfigurationEssai());
  }
};

// A fresh temporary folder, removed with everything in it.
class DossierEssai {
 public:
  DossierEssai() {
    char modele[] = "/tmp/fichiers-publies-XXXXXX";
    FChemin = mkdtemp(modele);
  }
  ~DossierEssai() { std::filesystem::remove_all(FChemin); }
  Chaine Chemin(const std::string& ARelatif = std::string()) const {
    return DepuisUtf8(ARelatif.empty() ? FChemin : FChemin + "/" + ARelatif);
  }
  void Ecrire(const std::string& ARelatif) const {
    const std::filesystem::path chemin = FChemin + "/" + ARelatif;
    std::filesystem::create_directories(chemin.parent_path());
    std::ofstream(chemin) << "contenu";
  }

 private:
  std::string FChemin;
};

// A test base, its external-file table configured by AInstanciateur, and a
// published-files table with a recording journal.
class Publication : public ::testing::Test {
 protected:
  void SetUp() override { Configurer(new TInstanciateurEssai()); }
  void Configurer(IInstanciateurConfigurationFichierExterne* AInstanciateur) {
    Table()->SetInstanciateurConfiguration(AInstanciateur);
    Table()->ReinitialiserConfiguration(u"/bases/publiee.vlm");
    Gestionnaire.SetJournal(&Journal);
  }
  TXiFichierExterne* Table() { return BaseXi->XiFichierExterne(); }

  // A row as the base holds it, without any notification.
  uint32_t Inserer(uint32_t AGenre, const Chaine& AChemin, const Chaine& AChecksum = u"0CC175B9") {
    TypeFichierExterne fichier{};
    fichier.Ident = ++FIdent;
    fichier.Genre = AGenre;
    fichier.CheminRelatif = AChemin;
    fichier.Taille = 7;
    fichier.Checksum = AChecksum;
    return Table()->CreerArticle(fichier);
  }
  // The notifications of the base around each change, as a command of the
  // main server gives them.
  uint32_t Creer(uint32_t AGenre, const Chaine& AChemin) {
    Publisher()->Notifier(Table(), cNotifAvantCreation, nullptr);
    const uint32_t numero = Inserer(AGenre, AChemin);
    Publisher()->Notifier(Table(), cNotifApresCreation, nullptr, static_cast<int32_t>(numero));
    return numero;
  }
  void Modifier(uint32_t ANumero, uint32_t AGenre, const Chaine& AChemin) {
    TypeFichierExterne fichier{};
    Table()->LireArticle(ANumero, fichier);
    fichier.Genre = AGenre;
    fichier.CheminRelatif = AChemin;
    Publisher()->Notifier(Table(), cNotifAvantModification, &fichier, static_cast<int32_t>(ANumero));
    ASSERT_TRUE(Table()->ModifierArticle(ANumero, fichier));
    Publisher()->Notifier(Table(), cNotifApresModification, nullptr, static_cast<int32_t>(ANumero));
  }
  void Supprimer(uint32_t ANumero) {
    Publisher()->Notifier(Table(), cNotifAvantSuppression, nullptr, static_cast<int32_t>(ANumero));
    ASSERT_TRUE(Table()->Supprimer(ANumero));
    Publisher()->Notifier(Table(), cNotifApresSuppression, nullptr);
  }
  TPublisherBaseXi* Publisher() { return BaseXi->Publisher(); }
  void Demarrer() {
    Gestionnaire.DemarrerSynchronisation(BaseXi.get(), Table());
    Journal.Prendre();
  }

  std::unique_ptr<TBaseXiTrvEssai> BaseXi = NouvelleBaseXiTrvEssai();
  TJournalLignesEssai Journal;
  TGestionnaireFichiersPubliesRurovEra Gestionnaire;

 private:
  uint32_t FIdent = 100;
};

TEST(GestionnaireFichiersPublies, TransformerUrl) {
  const struct {
    const char16_t* Url;
    const char16_t* Base;
    const char16_t* Publication;
  } cas[] = {
      {u"DocJoint\\Sub\\File.pdf", u"docjoint/sub/file.pdf", u"docjoint/sub/file.pdf"},
      {u"/FichiersExternes/DocJoint/Sub/File.pdf", u"/fichiersexternes/docjoint/sub/file.pdf",
       u"docjoint/sub/file.pdf"},
      // Another case of the segment is not the segment: nothing is found.
      {u"/fichiersexternes/DocJoint/A.pdf", u"/fichiersexternes/docjoint/a.pdf", u"fichiersexternes/docjoint/a.pdf"},
      {u"/FICHIERSEXTERNES/A.pdf", u"/fichiersexternes/a.pdf", u"fichiersexternes/a.pdf"},
      // Every occurrence goes, then one leading "/".
      {u"/FichiersExternes/FichiersExternes/A.pdf", u"/fichiersexternes/fichiersexternes/a.pdf", u"a.pdf"},
      {u"//A.pdf", u"//a.pdf", u"/a.pdf"},
      // The segment is looked for before "\" becomes "/".
      {u"\\FichiersExternes\\A.pdf", u"/fichiersexternes/a.pdf", u"fichiersexternes/a.pdf"},
      // Only ASCII letters change case.
      {u"/FichiersExternes/Été.PDF", u"/fichiersexternes/Été.pdf", u"Été.pdf"},
  };
  TGestionnaireFichiersPubliesServeurHttp base;
  TGestionnaireFichiersPubliesRurovEra publication;
  for (const auto& c : cas) {
    EXPECT_EQ(base.TransformerUrl(c.Url), c.Base) << VersUtf8(c.Url);
    EXPECT_EQ(publication.TransformerUrl(c.Url), c.Publication) << VersUtf8(c.Url);
  }
}

TEST(GestionnaireFichiersPublies, AddCheminJournalise) {
  TJournalLignesEssai journal;
  TGestionnaireFichiersPubliesRurovEra gestionnaire;
  gestionnaire.AddChemin(u"/sans/journal");
  gestionnaire.SetJournal(&journal);
  gestionnaire.AddChemin(u"/opt/serveur/wwwroot");
  EXPECT_EQ(journal.Prendre(), (std::vector<std::string>{"AddChemin> /opt/serveur/wwwroot"}));
  EXPECT_EQ(gestionnaire.Chemins().GetEnChaine(), u"/sans/journal;/opt/serveur/wwwroot");
}

// The web publication's own configuration: kinds 1, 6 and 7 are published,
// the school layer's kinds are not.
TEST_F(Publication, DemarrerPublieLesGenresAPublier) {
  Configurer(new TInstanciateurConfigurationFichierExterneServeurHttp(BaseXi.get()));
  const Chaine n = IntToStr(BaseXi->ParametresPropriete()->GetIdentificateur());
  Inserer(1, u"b.pdf");
  Inserer(1, u"A.pdf");
  Inserer(6, u"icone.png");
  const uint32_t courrier = Inserer(2, u"lettre.doc");
  Inserer(3, u"envoi.pdf");
  Gestionnaire.DemarrerSynchronisation(BaseXi.get(), Table());
  const std::string d = "docjoint/" + VersUtf8(n) + "/";
  EXPECT_EQ(Journal.Prendre(),
            (std::vector<std::string>{
                "",
                "TGestionnaireFichiersPubliesRurovEra.DemarrerSynchronisation",
                "TGestionnaireFichiersPubliesRurovEra.DemarrerSynchronisation> Genre : 1 / Nombre : 2",
                "AjouterFichierExterne> " + d + "a.pdf",
                "AjouterFichierExterne> " + d + "b.pdf",
                "TGestionnaireFichiersPubliesRurovEra.DemarrerSynchronisation> Genre : 6 / Nombre : 1",
                "AjouterFichierExterne> internetcategorie/" + VersUtf8(n) + "/icone.png",
                "TGestionnaireFichiersPubliesRurovEra.DemarrerSynchronisation> Genre : 7 / Nombre : 0",
                "",
            }));
  EXPECT_EQ(Gestionnaire.GetNbrFichiersExternes(), 3);
  EXPECT_EQ(Gestionnaire.GetInfosPublicationFichierExterne(courrier), nullptr);
  EXPECT_EQ(Publisher()->NbAbonnements(Table()), 1);
  EXPECT_EQ(TInfosPublicationFichierExterne::TableCourante(), Table());
}

TEST_F(Publication, CleEtUrlDUnFichier) {
  const uint32_t numero = Inserer(1, u"Sub\\File.pdf", u"9E107D9D372BB6826BD81D3542A419D6");
  Demarrer();
  TInfosPublicationFichierExterne* infos = Gestionnaire.GetInfosPublicationFichierExterne(numero);
  ASSERT_NE(infos, nullptr);
  EXPECT_EQ(infos->FCheminFichier, u"DocJoint\\Sub\\File.pdf");
  EXPECT_EQ(infos->FUrl, u"FichiersExternes/docjoint/sub/file.pdf");
  EXPECT_EQ(infos->FExtension, u".pdf");
  EXPECT_EQ(infos->FCRC, u"9E107D9D372BB6826BD81D3542A419D6");
  EXPECT_EQ(infos->FNumeroFichierExterne, numero);
  EXPECT_TRUE(infos->FCheminConfine);
  const struct {
    const char16_t* Url;
    bool Trouve;
  } cas[] = {
      {u"/FichiersExternes/DocJoint/Sub/File.pdf", true},
      {u"/FichiersExternes/DOCJOINT/sub/FILE.PDF", true},
      {u"/FichiersExternes/docjoint%2Fsub%2Ffile.pdf", true},
      {u"/FichiersExternes/DocJoint\\Sub\\File.pdf", true},
      // The segment must keep its own case.
      {u"/fichiersexternes/DocJoint/Sub/File.pdf", false},
      {u"/FICHIERSEXTERNES/DocJoint/Sub/File.pdf", false},
      {u"/FichiersExternes/DocJoint/Sub/Autre.pdf", false},
      {u"/FichiersExternes/Sub/File.pdf", false},
  };
  for (const auto& c : cas) {
    EXPECT_EQ(Gestionnaire.GetFichierDUrl(c.Url), c.Trouve ? infos : nullptr) << VersUtf8(c.Url);
    EXPECT_EQ(Gestionnaire.ExisteFichierDUrl(c.Url), c.Trouve) << VersUtf8(c.Url);
    EXPECT_EQ(Journal.Prendre(),
              (std::vector<std::string>{c.Trouve ? "ExisteFichierDUrl> 1" : "ExisteFichierDUrl> 0"}));
  }
}

TEST_F(Publication, UrlEncodees) {
  const uint32_t blanc = Inserer(1, u"Mes Docs\\Plan 1.pdf");
  const uint32_t accent = Inserer(5, u"été\\Réunion.pdf");
  Demarrer();
  const struct {
    const char16_t* Url;
    uint32_t Numero;
  } cas[] = {
      {u"/FichiersExternes/DocJoint/Mes%20Docs/Plan%201.pdf", blanc},
      {u"/FichiersExternes/DocJoint/Mes+Docs/Plan+1.pdf", blanc},
      {u"/FichiersExternes/docs/cinq/%C3%A9t%C3%A9/R%C3%A9union.pdf", accent},
      // Not valid UTF-8: the bytes are read in the 8-bit code page.
      {u"/FichiersExternes/Docs/Cinq/%E9t%E9/R%E9union.pdf", accent},
      {u"/FichiersExternes/Docs/Cinq/%C3%89t%C3%A9/R%C3%A9union.pdf", 0},
  };
  for (const auto& c : cas) {
    TInfosPublicationFichierExterne* infos = Gestionnaire.GetFichierDUrl(c.Url);
    EXPECT_EQ(infos != nullptr ? infos->FNumeroFichierExterne : 0, c.Numero) << VersUtf8(c.Url);
  }
}

TEST_F(Publication, CreationModificationSuppression) {
  const uint32_t existant = Inserer(1, u"Ancien.pdf");
  Demarrer();

  const uint32_t cree = Creer(1, u"Sub\\Nouveau.pdf");
  EXPECT_EQ(Journal.Prendre(), (std::vector<std::string>{"AjouterFichierExterne> docjoint/sub/nouveau.pdf"}));
  EXPECT_NE(Gestionnaire.GetFichierDUrl(u"/FichiersExternes/DocJoint/Sub/Nouveau.pdf"), nullptr);

  // Removed under the old path before the change, added under the new one
  // after it.
  Modifier(existant, 1, u"Renomme.pdf");
  EXPECT_EQ(Journal.Prendre(), (std::vector<std::string>{"EnleverFichierExterne> docjoint/ancien.pdf",
                                                         "AjouterFichierExterne> docjoint/renomme.pdf"}));
  EXPECT_EQ(Gestionnaire.GetFichierDUrl(u"/FichiersExternes/DocJoint/Ancien.pdf"), nullptr);
  TInfosPublicationFichierExterne* renomme = Gestionnaire.GetFichierDUrl(u"/FichiersExternes/DocJoint/Renomme.pdf");
  ASSERT_NE(renomme, nullptr);
  EXPECT_EQ(renomme->FNumeroFichierExterne, existant);
  EXPECT_EQ(Gestionnaire.GetInfosPublicationFichierExterne(existant), renomme);
  EXPECT_EQ(Gestionnaire.GetNbrFichiersExternes(), 2);

  Supprimer(cree);
  EXPECT_EQ(Journal.Prendre(), (std::vector<std::string>{"EnleverFichierExterne> docjoint/sub/nouveau.pdf"}));
  EXPECT_EQ(Gestionnaire.GetFichierDUrl(u"/FichiersExternes/DocJoint/Sub/Nouveau.pdf"), nullptr);
  EXPECT_EQ(Gestionnaire.GetNbrFichiersExternes(), 1);
}

// Documents of kinds not marked for publication never reach the web, whether
// they exist at the start or arrive later.
TEST_F(Publication, GenreNonPublieJamaisPublie) {
  const uint32_t lettre = Inserer(2, u"lettre.doc");
  Demarrer();
  EXPECT_EQ(Gestionnaire.GetNbrFichiersExternes(), 0);

  const uint32_t cree = Creer(2, u"confidentiel.doc");
  EXPECT_EQ(Gestionnaire.GetInfosPublicationFichierExterne(cree), nullptr);
  Modifier(lettre, 2, u"autre.doc");
  EXPECT_EQ(Gestionnaire.GetInfosPublicationFichierExterne(lettre), nullptr);
  EXPECT_EQ(Gestionnaire.GetNbrFichiersExternes(), 0);

  // Moved to a published kind it is published; moved back it is not.
  Modifier(lettre, 1, u"autre.doc");
  EXPECT_NE(Gestionnaire.GetFichierDUrl(u"/FichiersExternes/DocJoint/autre.doc"), nullptr);
  Modifier(lettre, 2, u"autre.doc");
  EXPECT_EQ(Gestionnaire.GetFichierDUrl(u"/FichiersExternes/DocJoint/autre.doc"), nullptr);
  EXPECT_EQ(Gestionnaire.GetFichierDUrl(u"/FichiersExternes/Courrier/autre.doc"), nullptr);
  EXPECT_EQ(Gestionnaire.GetNbrFichiersExternes(), 0);
}

// Two rows whose paths give one key ("\" and "/" differ in the base, not in
// the key): neither the start nor a change of the base fails, and the newer
// record is the one published.
TEST_F(Publication, CleEnDoubleRemplaceeEtJournalisee) {
  Inserer(1, u"Sub\\A.pdf");
  Inserer(1, u"Sub/A.pdf");
  EXPECT_NO_THROW(Gestionnaire.DemarrerSynchronisation(BaseXi.get(), Table()));
  const std::vector<std::string> lignes = Journal.Prendre();
  EXPECT_EQ(
      std::count(lignes.begin(), lignes.end(), "AjouterFichier> Clé déjà publiée, remplacée : docjoint/sub/a.pdf"), 1);
  EXPECT_EQ(Gestionnaire.GetNbrFichiersExternes(), 1);

  const uint32_t premier = Creer(1, u"X\\B.pdf");
  Journal.Prendre();
  uint32_t second = 0;
  EXPECT_NO_THROW(second = Creer(1, u"X/B.pdf"));
  EXPECT_EQ(Journal.Prendre(),
            (std::vector<std::string>{"AjouterFichier> Clé déjà publiée, remplacée : docjoint/x/b.pdf",
                                      "AjouterFichierExterne> docjoint/x/b.pdf"}));
  const Chaine url = u"/FichiersExternes/DocJoint/X/B.pdf";
  ASSERT_NE(Gestionnaire.GetFichierDUrl(url), nullptr);
  EXPECT_EQ(Gestionnaire.GetFichierDUrl(url)->FNumeroFichierExterne, second);
  EXPECT_EQ(Gestionnaire.GetInfosPublicationFichierExterne(premier), nullptr);
  // Deleting the older row leaves the newer one published.
  Supprimer(premier);
  ASSERT_NE(Gestionnaire.GetFichierDUrl(url), nullptr);
  EXPECT_EQ(Gestionnaire.GetFichierDUrl(url)->FNumeroFichierExterne, second);
  Supprimer(second);
  EXPECT_EQ(Gestionnaire.GetFichierDUrl(url), nullptr);
}

TEST_F(Publication, NomFichierLePremierDesChemins) {
  DossierEssai premier, second;
  second.Ecrire("DocJoint/Sub/File.pdf");
  second.Ecrire("DocJoint/Les deux.pdf");
  premier.Ecrire("DocJoint/Les deux.pdf");
  Gestionnaire.AddChemin(Chaine());
  Gestionnaire.AddChemin(premier.Chemin());
  Gestionnaire.AddChemin(second.Chemin());
  Inserer(1, u"Sub\\File.pdf");
  Inserer(1, u"Les deux.pdf");
  Inserer(1, u"Absent.pdf");
  Demarrer();

  EXPECT_EQ(Gestionnaire.GetNomFichierDUrl(u"/FichiersExternes/docjoint/sub/file.pdf"),
            second.Chemin("DocJoint/Sub/File.pdf"));
  EXPECT_EQ(Journal.Prendre(),
            (std::vector<std::string>{"GetNomFichierDUrl> " + VersUtf8(second.Chemin("DocJoint/Sub/File.pdf"))}));
  EXPECT_EQ(Gestionnaire.GetNomFichierDUrl(u"/FichiersExternes/DocJoint/Les%20deux.pdf"),
            premier.Chemin("DocJoint/Les deux.pdf"));
  Journal.Prendre();

  EXPECT_EQ(Gestionnaire.GetNomFichierDUrl(u"/FichiersExternes/DocJoint/Absent.pdf"), Chaine());
  EXPECT_EQ(Journal.Prendre(),
            (std::vector<std::string>{"GetNomFichierDUrl> Fichier introuvable : DocJoint\\Absent.pdf / "
                                      "Chemins: ;" +
                                      VersUtf8(premier.Chemin()) + ";" + VersUtf8(second.Chemin())}));
  // No record: nothing to search.
  EXPECT_EQ(Gestionnaire.GetNomFichierDUrl(u"/FichiersExternes/DocJoint/Inconnu.pdf"), Chaine());
  EXPECT_TRUE(Journal.Prendre().empty());
}

// Relative paths come from the main server: one that could leave its kind's
// folder is published (its row exists) but never mapped to a disk file, even
// when a file lies where it points.
TEST_F(Publication, CheminHorsDeSonRepertoireRefuse) {
  DossierEssai dossier;
  dossier.Ecrire("www/secret.txt");
  dossier.Ecrire("secret.txt");
  dossier.Ecrire("www/DocJoint/sain.txt");
  Gestionnaire.AddChemin(dossier.Chemin("www"));
  const struct {
    const char16_t* Chemin;
    const char16_t* Url;
  } cas[] = {
      {u"..\\secret.txt", u"/FichiersExternes/DocJoint/../secret.txt"},
      {u"..\\..\\secret.txt", u"/FichiersExternes/DocJoint/../../secret.txt"},
      {u"\\secret.txt", u"/FichiersExternes/secret.txt"},
      {u"C:\\secret.txt", u"/FichiersExternes/c:/secret.txt"},
      {u"sous\\..\\..\\secret.txt", u"/FichiersExternes/DocJoint/sous/../../secret.txt"},
  };
  for (const auto& c : cas) Inserer(1, c.Chemin);
  const Chaine nul(u"a\0b.txt", 7);
  Inserer(1, nul);
  Inserer(1, u"sain.txt");
  Demarrer();
  for (const auto& c : cas) {
    TInfosPublicationFichierExterne* infos = Gestionnaire.GetFichierDUrl(c.Url);
    ASSERT_NE(infos, nullptr) << VersUtf8(c.Url);
    EXPECT_FALSE(infos->FCheminConfine) << VersUtf8(c.Url);
    EXPECT_EQ(Gestionnaire.GetNomFichierDUrl(c.Url), Chaine()) << VersUtf8(c.Url);
    EXPECT_EQ(Journal.Prendre(),
              (std::vector<std::string>{"GetNomFichierDUrl> Chemin refusé, il sort de son répertoire : " +
                                        VersUtf8(infos->FCheminFichier)}));
  }
  TInfosPublicationFichierExterne* avecNul = Gestionnaire.GetFichierDUrl(u"/FichiersExternes/DocJoint/a%00b.txt");
  ASSERT_NE(avecNul, nullptr);
  EXPECT_FALSE(avecNul->FCheminConfine);
  EXPECT_EQ(Gestionnaire.GetNomFichierDUrl(u"/FichiersExternes/DocJoint/a%00b.txt"), Chaine());
  EXPECT_EQ(Gestionnaire.GetNomFichierDUrl(u"/FichiersExternes/DocJoint/sain.txt"),
            dossier.Chemin("www/DocJoint/sain.txt"));
}

TEST_F(Publication, StopperNeGardeQueLesAutresFichiers) {
  Inserer(1, u"A.pdf");
  Inserer(5, u"B.pdf");
  Demarrer();
  Gestionnaire.AjouterFichier(std::make_unique<TInfosPublicationFichierServeurHttp>(u"Espace\\page.html", u"1", u""));
  EXPECT_EQ(Gestionnaire.GetNbrFichiersExternes(), 3);
  // A record that is not an external file does not answer as one.
  EXPECT_EQ(Gestionnaire.GetFichierDUrl(u"/Espace/page.html"), nullptr);

  Gestionnaire.StopperSynchronisation();
  EXPECT_EQ(Gestionnaire.GetNbrFichiersExternes(), 1);
  EXPECT_EQ(Publisher()->NbAbonnements(Table()), 0);
  EXPECT_EQ(TInfosPublicationFichierExterne::TableCourante(), nullptr);
  EXPECT_EQ(Gestionnaire.BaseXi(), nullptr);

  // No notification reaches the table any more.
  Creer(1, u"C.pdf");
  EXPECT_EQ(Gestionnaire.GetNbrFichiersExternes(), 1);
  EXPECT_TRUE(Journal.Prendre().empty());
  // Nor can a record be read without a published base.
  EXPECT_THROW(TInfosPublicationFichierExterne(1), EExceptionArticleInexistant);
}

TEST_F(Publication, NumeroAbsentDeLaTableCourante) {
  const uint32_t numero = Inserer(1, u"A.pdf");
  Demarrer();
  EXPECT_THROW(TInfosPublicationFichierExterne(numero + 50), EExceptionArticleInexistant);
  EXPECT_THROW(Gestionnaire.AjouterFichierExterne(numero + 50), EExceptionArticleInexistant);
  EXPECT_EQ(Gestionnaire.GetNbrFichiersExternes(), 1);
  // Removing what is not published does nothing.
  Gestionnaire.EnleverFichierExterne(numero + 50);
  Gestionnaire.EnleverFichier(u"inconnu");
  EXPECT_EQ(Gestionnaire.GetNbrFichiersExternes(), 1);
}

// A base read again is published afresh and followed once.
TEST_F(Publication, DeuxDemarragesSuccessifs) {
  Inserer(1, u"A.pdf");
  Demarrer();
  Inserer(1, u"B.pdf");
  Demarrer();
  EXPECT_EQ(Gestionnaire.GetNbrFichiersExternes(), 2);
  EXPECT_EQ(Publisher()->NbAbonnements(Table()), 1);
  Creer(1, u"C.pdf");
  EXPECT_EQ(Journal.Prendre(), (std::vector<std::string>{"AjouterFichierExterne> docjoint/c.pdf"}));
}

// Registered as the application's published-files manager, the table follows
// the HTTP server's base: filled when the base is read, emptied when it is
// freed.
TEST_F(Publication, SuitLaBaseDuServeur) {
  TSingletonDictionnaireExtensions::AjouterExtension(IGestionnaireFichiersPubliesServeurHttp::IID,
                                                     IPtr<IInterface>(Gestionnaire.CommeInterface()));
  Inserer(1, u"A.pdf");
  Inserer(2, u"lettre.doc");
  {
    TVlmNetBaseServeurHttp base(0, nullptr, nullptr, nullptr, nullptr, 0, BaseXi.get());
    IPtr<IResultat> erreur;
    base.ApresLectureBase(nullptr, erreur);
    EXPECT_EQ(Gestionnaire.GetNbrFichiersExternes(), 1);
    EXPECT_EQ(Gestionnaire.TableFichierExterne(), Table());
    Creer(5, u"B.pdf");
    EXPECT_EQ(Gestionnaire.GetNbrFichiersExternes(), 2);
    base.LibererBase();
    EXPECT_EQ(Gestionnaire.GetNbrFichiersExternes(), 0);
    EXPECT_EQ(Gestionnaire.TableFichierExterne(), nullptr);
  }
  TSingletonDictionnaireExtensions::SupprimerExtension(IGestionnaireFichiersPubliesServeurHttp::IID);
}

}  // namespace

}  // namespace GestionnaireFichiersPubliesTest
