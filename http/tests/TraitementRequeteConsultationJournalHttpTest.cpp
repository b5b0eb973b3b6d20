#include "http/TraitementRequeteConsultationJournalHttp.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <regex>
#include <set>
#include <string>

#include "http/AiguilleurHttp.h"
#include "http/JournauxEvenementsHttp.h"
#include "http/ReponseHttp.h"
#include "http/tests/ServeurTraitementsEssai.h"
#include "platform/BoucleMessages.h"
#include "shell/JournalHttpPeriodiqueSimple.h"
#include "shell/ListeJournauxHttp.h"
#include "shell/PersistanceParametresApplicatif.h"
#include "shell/tests/DossierEssaiJournaux.h"

namespace TraitementRequeteConsultationJournalHttpTest {

namespace {

// "log.html" on a server with four journals of the server's table: the
// periodic "Saisie" (administrable, stored) and "Exceptions" (not), the
// exchanges "Evenements" and the traces "Traces".
class ConsultationEssai {
 public:
  ConsultationEssai()
      : Saisie(new TJournalHttpPeriodiqueSimple(u"Saisie", Dossier.CheminU("Journaux/ServeurHttp/Saisies/.log"), true,
                                                true, false, 5, true)),
        Exceptions(new TJournalHttpPeriodiqueSimple(
            u"Exceptions", Dossier.CheminU("Journaux/ServeurHttp/Exceptions/.log"), true, true, false, 5, false)),
        Evenements(new TLogHttpCommunStats(u"Evenements", false, 100,
                                           Dossier.CheminU("Journaux/ServeurHttp/Evenements/.log"), u"Evenements")),
        Traces(new TTraceHttpCommun(u"Traces", Chaine(), true, 5, Dossier.CheminU("Journaux/ServeurHttp/Traces/.txt"))),
        Liste(IPtr<IPersistanceParametresApplicatif>(
            new TPersistanceParametresApplicatif(Dossier.CheminU("Serveur.xcfg"), nullptr))) {
    Exceptions->SetActif(true);
    Evenements->SetActif(true);
    Liste.AjouterJournal(InterfaceComme<IAdministrationJournal>(Saisie->CommeInterface()),
                         u"PARAMETRESTRACESSAISIESERVEURHTTP");
    for (TCustomJournal* journal : std::initializer_list<TCustomJournal*>{Exceptions.get(), Evenements.get(), Traces.get()})
      Liste.AjouterJournal(InterfaceComme<IAdministrationJournal>(journal->CommeInterface()), Chaine());
    Traitement = new TTraitementRequeteConsultationJournalHttp(&Liste);
    Traitement->Inscrire(*Serveur.Serveur.Aiguilleur(), u"/log.html");
  }

  ReponseBruteEssai Get(const std::string& ARequete, const std::string& AEntetes = "") {
    return Serveur.Echanger("GET /log.html" + ARequete + " HTTP/1.1\r\nHost: h\r\n" + AEntetes + "\r\n");
  }
  // A form posted as a browser does.
  ReponseBruteEssai Post(const std::string& ACorps, const std::string& AEntetes = "") {
    return Serveur.Echanger(RequetePostJournaux(ACorps, AEntetes));
  }
  // Every form of a page carries the same token.
  static std::string Jeton(const std::string& APage) { return JetonPageJournaux(APage); }
  // The page with its token written "JETON".
  static std::string SansJeton(const std::string& APage) {
    return std::regex_replace(APage, std::regex("name=jeton value=\"[0-9a-f]{32}\""), "name=jeton value=\"JETON\"");
  }
  std::string Saisies(const std::string& ANom) const { return Dossier.Chemin("Journaux/ServeurHttp/Saisies/" + ANom); }
  // "Saisie" on, with today's file and yesterday's.
  void SaisieAvecDeuxJours() {
    Saisie->SetActif(true);
    Saisie->EcrireSiActif(u"a");
    DossierEssaiJournaux::Ecrire(Saisies("2012-06-26.log"), "hier\r\n");
  }

  DossierEssaiJournaux Dossier;
  std::unique_ptr<TJournalHttpPeriodiqueSimple> Saisie;
  std::unique_ptr<TJournalHttpPeriodiqueSimple> Exceptions;
  std::unique_ptr<TLogHttpCommunStats> Evenements;
  std::unique_ptr<TTraceHttpCommun> Traces;
  TListeJournauxHttp Liste;
  ServeurTraitementsEssai Serveur;
  TTraitementRequeteConsultationJournalHttp* Traitement;
};

// The form that switches a journal, with the token written "JETON".
std::string FormulaireBascule(const std::string& ANom, const std::string& AAction, const std::string& ATexte) {
  return "<form method=post action=\"/log.html\" style=\"display:inline\"><input type=hidden name=n value=\"" + ANom +
         "\"><input type=hidden name=a value=" + AAction +
         "><input type=hidden name=jeton value=\"JETON\">Cliquez <button type=submit>ici</button> " + ATexte +
         "</form>";
}

// The line of a file of an administrable journal, with its delete form.
std::string LigneFichierEffacable(const std::string& ANom, const std::string& ABase) {
  return "- <a href=/log.html?n=" + ANom + "&d=" + ABase + ">log du " + ABase +
         "</a> (<form method=post action=\"/log.html\" style=\"display:inline\"><input type=hidden name=n value=\"" +
         ANom + "\"><input type=hidden name=a value=effacer><input type=hidden name=d value=\"" + ABase +
         "\"><input type=hidden name=jeton value=\"JETON\"><button type=submit>effacer</button></form> ce log)<BR>";
}

const std::string kListeJournauxEssai =
    "<B>Journaux disponibles : </B><BR>"
    "- <a href=/log.html?n=Evenements><B>Evenements</B></a> - Le journal est activ\xC3\xA9.<BR>"
    "- <a href=/log.html?n=Exceptions><B>Exceptions</B></a> - Le journal est activ\xC3\xA9.<BR>"
    "- <a href=/log.html?n=Saisie><B>Saisie</B></a> - Le journal est d\xC3\xA9sactiv\xC3\xA9. " +
    FormulaireBascule("Saisie", "activer", "pour l'activer.") +
    "<BR>"
    "- <a href=/log.html?n=Traces><B>Traces</B></a> - Le journal est d\xC3\xA9sactiv\xC3\xA9. " +
    FormulaireBascule("Traces", "activer", "pour l'activer.") + "<BR>";

}  // namespace

TEST(TraitementRequeteConsultationJournalHttp, ListeDesJournaux) {
  ConsultationEssai essai;
  const ReponseBruteEssai reponse = essai.Get("");
  EXPECT_EQ(reponse.Statut, 200);
  EXPECT_EQ(ConsultationEssai::SansJeton(reponse.Corps), kListeJournauxEssai);
  // Another page, another token.
  EXPECT_NE(ConsultationEssai::Jeton(essai.Get("").Corps), ConsultationEssai::Jeton(reponse.Corps));

  TListeJournauxHttp vide{IPtr<IPersistanceParametresApplicatif>()};
  essai.Serveur.Serveur.Aiguilleur()->AjouterLienUrl(GRH_Get, u"/vide.html",
                                                     new TTraitementRequeteConsultationJournalHttp(&vide));
  EXPECT_EQ(essai.Serveur.Echanger("GET /vide.html HTTP/1.1\r\nHost: h\r\n\r\n").Corps, "Aucun journaux trouv\xC3\xA9");
}

TEST(TraitementRequeteConsultationJournalHttp, ActiverEnregistreLEtatPuisListe) {
  ConsultationEssai essai;
  const ReponseBruteEssai reponse =
      essai.Post("n=Saisie&a=activer&jeton=" + ConsultationEssai::Jeton(essai.Get("").Corps));
  EXPECT_EQ(reponse.Statut, 200);
  EXPECT_TRUE(essai.Saisie->GetActif());
  EXPECT_NE(ConsultationEssai::SansJeton(reponse.Corps)
                .find("- <a href=/log.html?n=Saisie><B>Saisie</B></a> - Le journal est activ\xC3\xA9. " +
                      FormulaireBascule("Saisie", "desactiver", "pour le d\xC3\xA9sactiver.") + "<BR>"),
            std::string::npos)
      << reponse.Corps;
  const std::string parametres = DossierEssaiJournaux::Lire(essai.Dossier.Chemin("Serveur.xcfg"));
  EXPECT_NE(parametres.find("<PARAMETRESTRACESSAISIESERVEURHTTP VERSION=\"1\">\r\n\t\t<ACTIF>1</ACTIF>"), std::string::npos)
      << parametres;
  // The page that answers carries the token of the next change.
  EXPECT_EQ(essai.Post("n=Saisie&a=desactiver&jeton=" + ConsultationEssai::Jeton(reponse.Corps)).Statut, 200);
  EXPECT_FALSE(essai.Saisie->GetActif());

  // Not administrable: nothing changes, the list is shown.
  EXPECT_EQ(essai.Post("n=Exceptions&a=desactiver&jeton=" + ConsultationEssai::Jeton(essai.Get("").Corps))
                .Corps.substr(0, 34),
            "<B>Journaux disponibles : </B><BR>");
  EXPECT_TRUE(essai.Exceptions->GetActif());
  EXPECT_EQ(essai.Post("n=Saisie&a=x&jeton=" + ConsultationEssai::Jeton(essai.Get("").Corps)).Statut, 406);
  EXPECT_FALSE(essai.Saisie->GetActif());
}

// What a crawler, or a page of another site opened by the administrator,
// sends: a GET naming an action, a POST without the page's token, with a
// made-up one, one already used, one drawn for another page or too old.
// Nothing changes; the page's own forms still work.
TEST(TraitementRequeteConsultationJournalHttp, SeulLeFormulaireDeLaPageChangeUnJournal) {
  ConsultationEssai essai;
  essai.SaisieAvecDeuxJours();
  const auto saisieIntacte = [&essai](const std::string& ACas) {
    EXPECT_TRUE(essai.Saisie->GetActif()) << ACas;
    EXPECT_TRUE(std::filesystem::exists(essai.Saisies("2012-06-26.log"))) << ACas;
  };
  for (const char* requete : {"?n=Saisie&a=desactiver", "?n=Saisie&a=effacer&d=2012-06-26", "?n=Saisie&a=x"}) {
    EXPECT_EQ(essai.Get(requete).Statut, 405) << requete;
    saisieIntacte(requete);
  }
  // A HEAD is a read too.
  EXPECT_EQ(essai.Serveur.Echanger("HEAD /log.html?n=Saisie&a=desactiver HTTP/1.1\r\nHost: h\r\n\r\n", true).Statut,
            405);
  saisieIntacte("HEAD");

  const std::string jetonListe = ConsultationEssai::Jeton(essai.Get("").Corps);
  const std::string jetonFichiers = ConsultationEssai::Jeton(essai.Get("?n=Saisie").Corps);
  ASSERT_EQ(jetonListe.size(), 32u);
  ASSERT_EQ(jetonFichiers.size(), 32u);
  std::string autre = jetonListe;
  autre[31] = autre[31] == '0' ? '1' : '0';
  const struct {
    const char* Nom;
    std::string Corps;
  } refuses[] = {
      {"sans jeton", "n=Saisie&a=desactiver"},
      {"jeton vide", "n=Saisie&a=desactiver&jeton="},
      {"jeton faux", "n=Saisie&a=desactiver&jeton=" + autre},
      {"jeton tronque", "n=Saisie&a=desactiver&jeton=" + jetonListe.substr(0, 31)},
      {"effacer sans jeton", "n=Saisie&a=effacer&d=2012-06-26"},
      // The list's token switches journals; it deletes no file.
      {"jeton de la liste pour effacer", "n=Saisie&a=effacer&d=2012-06-26&jeton=" + jetonListe},
      // Each token served once: the list's was presented above.
      {"jeton deja presente", "n=Saisie&a=desactiver&jeton=" + jetonListe},
      // A journal's page deletes its files; it switches nothing.
      {"jeton des fichiers pour desactiver", "n=Saisie&a=desactiver&jeton=" + jetonFichiers},
      {"sans action", "n=Saisie&jeton=" + ConsultationEssai::Jeton(essai.Get("").Corps)},
  };
  for (const auto& r : refuses) {
    const ReponseBruteEssai reponse = essai.Post(r.Corps);
    EXPECT_EQ(reponse.Statut, 403) << r.Nom;
    EXPECT_EQ(reponse.Corps.find("Journa"), std::string::npos) << r.Nom;
    saisieIntacte(r.Nom);
  }

  // Too old: a page left open beyond the token's life.
  const std::string ancien = ConsultationEssai::Jeton(essai.Get("").Corps);
  FixerHorloge(Now() + (TTraitementRequeteConsultationJournalHttp::kDureeJetonMinutes + 1) / (24.0 * 60.0));
  EXPECT_EQ(essai.Post("n=Saisie&a=desactiver&jeton=" + ancien).Statut, 403);
  saisieIntacte("jeton perime");

  // Many pages served: the oldest tokens go, the newest serve.
  const std::string premier = ConsultationEssai::Jeton(essai.Get("").Corps);
  std::string dernier;
  for (size_t i = 0; i < TTraitementRequeteConsultationJournalHttp::kNombreJetonsMax; ++i)
    dernier = ConsultationEssai::Jeton(essai.Get("").Corps);
  EXPECT_EQ(essai.Post("n=Saisie&a=desactiver&jeton=" + premier).Statut, 403);
  saisieIntacte("jeton evince");

  // The page's forms: a file deleted with the journal's page token, the
  // journal switched off with the list's.
  const ReponseBruteEssai efface = essai.Post("n=Saisie&a=effacer&d=2012-06-26&jeton=" +
                                              ConsultationEssai::Jeton(essai.Get("?n=Saisie").Corps));
  EXPECT_EQ(efface.Statut, 200);
  EXPECT_FALSE(std::filesystem::exists(essai.Saisies("2012-06-26.log")));
  EXPECT_EQ(essai.Post("n=Saisie&a=desactiver&jeton=" + dernier).Statut, 200);
  EXPECT_FALSE(essai.Saisie->GetActif());
}

TEST(TraitementRequeteConsultationJournalHttp, FichiersDUnJournalLectureEtEffacement) {
  ConsultationEssai essai;
  essai.SaisieAvecDeuxJours();
  DossierEssaiJournaux::Ecrire(essai.Saisies("journal de test.log"), "x");
  DossierEssaiJournaux::Ecrire(essai.Dossier.Chemin("Journaux/ServeurHttp/secret.log"), "secret");
  const std::string fichiers = "Journal : <B>Saisie</B><BR>" + LigneFichierEffacable("Saisie", "2012-06-26") +
                               LigneFichierEffacable("Saisie", "2012-06-27") +
                               "<BR><a href=/log.html>Revenir aux journaux</a>";
  const ReponseBruteEssai page = essai.Get("?n=Saisie");
  EXPECT_EQ(ConsultationEssai::SansJeton(page.Corps), fichiers);
  const std::string jeton = ConsultationEssai::Jeton(page.Corps);

  const ReponseBruteEssai fichier = essai.Get("?n=Saisie&d=2012-06-27");
  EXPECT_EQ(fichier.Statut, 200);
  EXPECT_EQ(fichier.Corps, "27/06/2012 14:05:09:123 : a\r\n");
  EXPECT_EQ(fichier.Entete("content-type"), "text/plain; charset=UTF-8");
  const std::string date = fichier.Entete("last-modified");
  ASSERT_FALSE(date.empty());
  EXPECT_EQ(essai.Get("?n=Saisie&d=2012-06-27", "If-Modified-Since: " + date + "\r\n").Statut, 304);
  EXPECT_EQ(essai.Get("?n=Saisie&d=2012-06-25").Statut, 404);
  EXPECT_EQ(essai.Get("?n=Inconnu&d=2012-06-27").Statut, 404);
  // Only the journal's own files: no way out of its folder.
  for (const char* d : {"..%2Fsecret", "../secret", "%2E%2E/secret", "journal%20de%20test"})
    EXPECT_EQ(essai.Get(std::string("?n=Saisie&d=") + d).Statut, d[0] == 'j' ? 200 : 404) << d;
  essai.Post("n=Saisie&a=effacer&d=..%2Fsecret&jeton=" + jeton);
  EXPECT_TRUE(std::filesystem::exists(essai.Dossier.Chemin("Journaux/ServeurHttp/secret.log")));

  const ReponseBruteEssai efface = essai.Post("n=Saisie&a=effacer&d=2012-06-26&jeton=" +
                                              ConsultationEssai::Jeton(essai.Get("?n=Saisie").Corps));
  EXPECT_FALSE(std::filesystem::exists(essai.Saisies("2012-06-26.log")));
  EXPECT_EQ(ConsultationEssai::SansJeton(efface.Corps), "Journal : <B>Saisie</B><BR>" +
                                                            LigneFichierEffacable("Saisie", "2012-06-27") +
                                                            "<BR><a href=/log.html>Revenir aux journaux</a>");
  // A file that is no longer there: nothing changes, the files are listed.
  EXPECT_EQ(ConsultationEssai::SansJeton(
                essai.Post("n=Saisie&a=effacer&d=2012-06-26&jeton=" + ConsultationEssai::Jeton(efface.Corps)).Corps),
            ConsultationEssai::SansJeton(efface.Corps));
}

// A symbolic link in a journal's folder (to the parameter file, with its
// scrambled passwords and keys) or a journal's folder that is one: what it
// leads to is never served, whatever the journal lists; the journal's own
// files still are, and nothing opened stays open.
TEST(TraitementRequeteConsultationJournalHttp, LiensSymboliquesNonSuivis) {
  ConsultationEssai essai;
  essai.SaisieAvecDeuxJours();
  DossierEssaiJournaux::Ecrire(essai.Dossier.Chemin("Serveur.xcfg"), "<MOTDEPASSE>secret</MOTDEPASSE>");
  std::filesystem::create_symlink("../../../Serveur.xcfg", essai.Saisies("2012-06-25.log"));
  std::filesystem::create_symlink(essai.Dossier.Chemin("Serveur.xcfg"), essai.Saisies("2012-06-24.log"));
  // The folder of "Exceptions" replaced by a link to a folder of files.
  DossierEssaiJournaux::Ecrire(essai.Dossier.Chemin("ailleurs/2012-06-20.log"), "ailleurs");
  std::filesystem::create_directory_symlink(essai.Dossier.Chemin("ailleurs"),
                                            essai.Dossier.Chemin("Journaux/ServeurHttp/Exceptions"));
  const std::set<std::string> avant = DescripteursOuvertsEssai();
  for (const char* requete : {"?n=Saisie&d=2012-06-25", "?n=Saisie&d=2012-06-24", "?n=Exceptions&d=2012-06-20"}) {
    const ReponseBruteEssai reponse = essai.Get(requete);
    EXPECT_EQ(reponse.Statut, 404) << requete;
    EXPECT_EQ(reponse.Corps.find("secret"), std::string::npos) << requete;
    EXPECT_EQ(reponse.Corps.find("ailleurs"), std::string::npos) << requete;
  }
  const ReponseBruteEssai fichier = essai.Get("?n=Saisie&d=2012-06-26");
  EXPECT_EQ(fichier.Statut, 200);
  EXPECT_EQ(fichier.Corps, "hier\r\n");
  // Every descriptor opened meanwhile is closed (the test's connections
  // included, once the server saw them go).
  TraiterMessagesJusqua([&] { return NouveauxDescripteursEssai(avant) == 0; }, std::chrono::seconds(5));
  EXPECT_EQ(NouveauxDescripteursEssai(avant), 0u);
  // Deleting a link takes the link away, never what it leads to.
  essai.Post("n=Saisie&a=effacer&d=2012-06-25&jeton=" + ConsultationEssai::Jeton(essai.Get("?n=Saisie").Corps));
  EXPECT_FALSE(std::filesystem::is_symlink(essai.Saisies("2012-06-25.log")));
  EXPECT_EQ(DossierEssaiJournaux::Lire(essai.Dossier.Chemin("Serveur.xcfg")), "<MOTDEPASSE>secret</MOTDEPASSE>");
}

TEST(TraitementRequeteConsultationJournalHttp, TypeDuJournalEtJournalNonAdministrable) {
  ConsultationEssai essai;
  essai.Evenements->EcrireSiActif(u"AjouterEvenement ();");
  EXPECT_EQ(essai.Get("?n=Evenements").Corps,
            "Journal : <B>Evenements</B><BR>"
            "- <a href=/log.html?n=Evenements&d=2012-06-27>log du 2012-06-27</a><BR>"
            "<BR><a href=/log.html>Revenir aux journaux</a>");
  EXPECT_EQ(essai.Get("?n=Evenements&d=2012-06-27").Entete("content-type"), "text/html; charset=UTF-8");
  // Its page offers no form: no token, and none to delete its files with.
  EXPECT_EQ(ConsultationEssai::Jeton(essai.Get("?n=Evenements").Corps), "");
  essai.Post("n=Evenements&a=effacer&d=2012-06-27&jeton=" + ConsultationEssai::Jeton(essai.Get("?n=Saisie").Corps));
  EXPECT_TRUE(std::filesystem::exists(essai.Dossier.Chemin("Journaux/ServeurHttp/Evenements/2012-06-27.log")));
  EXPECT_EQ(essai.Get("?n=Traces").Corps,
            "Journal : <B>Traces</B><BR>Aucun fichier trouv\xC3\xA9<BR><a href=/log.html>Revenir aux journaux</a>");
}

TEST(TraitementRequeteConsultationJournalHttp, NomEchappe) {
  ConsultationEssai essai;
  EXPECT_EQ(essai.Get("?n=%3Cscript%3Ea%26b").Corps,
            "Journal : <B>&lt;script&gt;a&amp;b</B><BR>Aucun fichier trouv\xC3\xA9"
            "<BR><a href=/log.html>Revenir aux journaux</a>");
}

TEST(TraitementRequeteConsultationJournalHttp, HorsDeLaBoucleLocale) {
  ConsultationEssai essai;
  essai.Serveur.Serveur.DefinirProxysDeConfiance(u"127.0.0.1");
  EXPECT_EQ(essai.Get("", "X-Forwarded-For: 127.0.0.2\r\n").Statut, 403);
  // Widened: outside the loopback, the administrator check decides.
  essai.Traitement->DefinirIpsAutorisees(u"127.0.0.1;10.0.0.1-10.0.0.9");
  EXPECT_EQ(essai.Get("", "X-Forwarded-For: 10.0.0.2\r\n").Statut, 403);
  bool administrateur = false;
  essai.Traitement->SetVerificationAdministrateur([&administrateur](TMkConnexionHttp&, TReponseHttp& AReponse) {
    if (!administrateur) AReponse.Unauthorized(u"Digest realm=\"Console\"");
    return administrateur;
  });
  EXPECT_EQ(essai.Get("", "X-Forwarded-For: 10.0.0.2\r\n").Statut, 401);
  administrateur = true;
  EXPECT_EQ(ConsultationEssai::SansJeton(essai.Get("", "X-Forwarded-For: 10.0.0.2\r\n").Corps), kListeJournauxEssai);
  // A POST passes the same checks before its token is looked at.
  administrateur = false;
  const std::string jeton = ConsultationEssai::Jeton(essai.Get("").Corps);
  EXPECT_EQ(essai.Post("n=Saisie&a=activer&jeton=" + jeton, "X-Forwarded-For: 10.0.0.2\r\n").Statut, 401);
  EXPECT_FALSE(essai.Saisie->GetActif());
}

}  // namespace TraitementRequeteConsultationJournalHttpTest
