#include "http/TraitementRequeteConsultationJournalHttp.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "http/AiguilleurHttp.h"
#include "http/JournauxEvenementsHttp.h"
#include "http/ReponseHttp.h"
#include "http/tests/ServeurTraitementsEssai.h"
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
    Serveur.Serveur.Aiguilleur()->AjouterLienUrl(GRH_Get, u"/log.html", Traitement);
  }

  ReponseBruteEssai Get(const std::string& ARequete, const std::string& AEntetes = "") {
    return Serveur.Echanger("GET /log.html" + ARequete + " HTTP/1.1\r\nHost: h\r\n" + AEntetes + "\r\n");
  }
  std::string Saisies(const std::string& ANom) const { return Dossier.Chemin("Journaux/ServeurHttp/Saisies/" + ANom); }

  DossierEssaiJournaux Dossier;
  std::unique_ptr<TJournalHttpPeriodiqueSimple> Saisie;
  std::unique_ptr<TJournalHttpPeriodiqueSimple> Exceptions;
  std::unique_ptr<TLogHttpCommunStats> Evenements;
  std::unique_ptr<TTraceHttpCommun> Traces;
  TListeJournauxHttp Liste;
  ServeurTraitementsEssai Serveur;
  TTraitementRequeteConsultationJournalHttp* Traitement;
};

const std::string kListeJournauxEssai =
    "<B>Journaux disponibles : </B><BR>"
    "- <a href=/log.html?n=Evenements><B>Evenements</B></a> - Le journal est activ\xC3\xA9.<BR>"
    "- <a href=/log.html?n=Exceptions><B>Exceptions</B></a> - Le journal est activ\xC3\xA9.<BR>"
    "- <a href=/log.html?n=Saisie><B>Saisie</B></a> - Le journal est d\xC3\xA9sactiv\xC3\xA9. "
    "Cliquez <a href=/log.html?n=Saisie&a=activer>ici</a> pour l'activer.<BR>"
    "- <a href=/log.html?n=Traces><B>Traces</B></a> - Le journal est d\xC3\xA9sactiv\xC3\xA9. "
    "Cliquez <a href=/log.html?n=Traces&a=activer>ici</a> pour l'activer.<BR>";

}  // namespace

TEST(TraitementRequeteConsultationJournalHttp, ListeDesJournaux) {
  ConsultationEssai essai;
  const ReponseBruteEssai reponse = essai.Get("");
  EXPECT_EQ(reponse.Statut, 200);
  EXPECT_EQ(reponse.Corps, kListeJournauxEssai);

  TListeJournauxHttp vide{IPtr<IPersistanceParametresApplicatif>()};
  essai.Serveur.Serveur.Aiguilleur()->AjouterLienUrl(GRH_Get, u"/vide.html",
                                                     new TTraitementRequeteConsultationJournalHttp(&vide));
  EXPECT_EQ(essai.Serveur.Echanger("GET /vide.html HTTP/1.1\r\nHost: h\r\n\r\n").Corps, "Aucun journaux trouv\xC3\xA9");
}

TEST(TraitementRequeteConsultationJournalHttp, ActiverEnregistreLEtatPuisListe) {
  ConsultationEssai essai;
  const ReponseBruteEssai reponse = essai.Get("?n=Saisie&a=activer");
  EXPECT_TRUE(essai.Saisie->GetActif());
  EXPECT_NE(reponse.Corps.find("- <a href=/log.html?n=Saisie><B>Saisie</B></a> - Le journal est activ\xC3\xA9. "
                               "Cliquez <a href=/log.html?n=Saisie&a=desactiver>ici</a> pour le d\xC3\xA9sactiver.<BR>"),
            std::string::npos)
      << reponse.Corps;
  const std::string parametres = DossierEssaiJournaux::Lire(essai.Dossier.Chemin("Serveur.xcfg"));
  EXPECT_NE(parametres.find("<PARAMETRESTRACESSAISIESERVEURHTTP VERSION=\"1\">\r\n\t\t<ACTIF>1</ACTIF>"), std::string::npos)
      << parametres;

  // Not administrable: nothing changes, the list is shown.
  EXPECT_EQ(essai.Get("?n=Exceptions&a=desactiver").Corps.substr(0, 34), "<B>Journaux disponibles : </B><BR>");
  EXPECT_TRUE(essai.Exceptions->GetActif());
  EXPECT_EQ(essai.Get("?n=Saisie&a=x").Statut, 406);
  EXPECT_TRUE(essai.Saisie->GetActif());
}

TEST(TraitementRequeteConsultationJournalHttp, FichiersDUnJournalLectureEtEffacement) {
  ConsultationEssai essai;
  essai.Saisie->SetActif(true);
  essai.Saisie->EcrireSiActif(u"a");
  DossierEssaiJournaux::Ecrire(essai.Saisies("2012-06-26.log"), "hier\r\n");
  DossierEssaiJournaux::Ecrire(essai.Saisies("journal de test.log"), "x");
  DossierEssaiJournaux::Ecrire(essai.Dossier.Chemin("Journaux/ServeurHttp/secret.log"), "secret");
  const std::string fichiers =
      "Journal : <B>Saisie</B><BR>"
      "- <a href=/log.html?n=Saisie&d=2012-06-26>log du 2012-06-26</a> "
      "(<a href=/log.html?n=Saisie&a=effacer&d=2012-06-26>effacer</a> ce log)<BR>"
      "- <a href=/log.html?n=Saisie&d=2012-06-27>log du 2012-06-27</a> "
      "(<a href=/log.html?n=Saisie&a=effacer&d=2012-06-27>effacer</a> ce log)<BR>"
      "<BR><a href=/log.html>Revenir aux journaux</a>";
  EXPECT_EQ(essai.Get("?n=Saisie").Corps, fichiers);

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
  essai.Get("?n=Saisie&a=effacer&d=..%2Fsecret");
  EXPECT_TRUE(std::filesystem::exists(essai.Dossier.Chemin("Journaux/ServeurHttp/secret.log")));

  const ReponseBruteEssai efface = essai.Get("?n=Saisie&a=effacer&d=2012-06-26");
  EXPECT_FALSE(std::filesystem::exists(essai.Saisies("2012-06-26.log")));
  EXPECT_EQ(efface.Corps,
            "Journal : <B>Saisie</B><BR>"
            "- <a href=/log.html?n=Saisie&d=2012-06-27>log du 2012-06-27</a> "
            "(<a href=/log.html?n=Saisie&a=effacer&d=2012-06-27>effacer</a> ce log)<BR>"
            "<BR><a href=/log.html>Revenir aux journaux</a>");
  // A file that is no longer there: nothing changes, the files are listed.
  EXPECT_EQ(essai.Get("?n=Saisie&a=effacer&d=2012-06-26").Corps, efface.Corps);
}

TEST(TraitementRequeteConsultationJournalHttp, TypeDuJournalEtJournalNonAdministrable) {
  ConsultationEssai essai;
  essai.Evenements->EcrireSiActif(u"AjouterEvenement ();");
  EXPECT_EQ(essai.Get("?n=Evenements").Corps,
            "Journal : <B>Evenements</B><BR>"
            "- <a href=/log.html?n=Evenements&d=2012-06-27>log du 2012-06-27</a><BR>"
            "<BR><a href=/log.html>Revenir aux journaux</a>");
  EXPECT_EQ(essai.Get("?n=Evenements&d=2012-06-27").Entete("content-type"), "text/html; charset=UTF-8");
  essai.Get("?n=Evenements&a=effacer&d=2012-06-27");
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
  EXPECT_EQ(essai.Get("", "X-Forwarded-For: 10.0.0.2\r\n").Corps, kListeJournauxEssai);
}

}  // namespace TraitementRequeteConsultationJournalHttpTest
