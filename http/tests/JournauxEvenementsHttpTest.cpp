#include "http/JournauxEvenementsHttp.h"

#include <gtest/gtest.h>

#include <iterator>
#include <memory>
#include <string>

#include "http/AiguilleurHttp.h"
#include "http/MkConnexionHttp.h"
#include "http/ReponseHttp.h"
#include "http/tests/ServeurTraitementsEssai.h"
#include "platform/Conversions.h"
#include "shell/EvenementHttp.h"
#include "shell/GestionnaireJournauxHttp.h"
#include "shell/tests/DossierEssaiJournaux.h"

namespace JournauxEvenementsHttpTest {

namespace {

// Answers "réponse é" with a cookie, and keeps the connection's number and
// the tracking text it is given.
class TTraitementJournauxEssai : public TTraitementRequeteHttp {
 public:
  explicit TTraitementJournauxEssai(Chaine ASuivi = Chaine()) : FSuivi(std::move(ASuivi)) {}
  void ComposerReponse(TMkConnexionHttp& AConnexion, THttpGetFlag&, TReponseHttp& AReponse) override {
    Numero = AConnexion.NumeroConnexion;
    AConnexion.SuiviConnexion = FSuivi;
    AReponse.Corps = u"r\u00E9ponse";
    AReponse.TypeMime = u"text/plain";
  }
  int32_t Numero = 0;

 private:
  Chaine FSuivi;
};

// The server with the three journals of exchanges, traces and socket lines,
// all on, in a fresh folder.
class ServeurJournauxEssai {
 public:
  ServeurJournauxEssai()
      : Evenements(new TLogHttpCommunStats(u"Evenements", false, 100,
                                           Dossier.CheminU("Journaux/ServeurHttp/Evenements/.log"), u"Evenements")),
        Traces(new TTraceHttpCommun(u"Traces", Chaine(), true, 5, Dossier.CheminU("Journaux/ServeurHttp/Traces/.txt"))),
        TracesICS(new TTraceHttpICS(u"TracesICS", Chaine(), true, 5,
                                    Dossier.CheminU("Journaux/ServeurHttp/TracesICS/.txt"))) {
    for (TCustomJournal* journal : std::initializer_list<TCustomJournal*>{Evenements.get(), Traces.get(), TracesICS.get()})
      journal->SetActif(true);
    TGestionnaireJournauxHttp& journaux = *Serveur.Serveur.GestionnaireJournaux();
    journaux.AjouterJournal(InterfaceComme<IJournalHttp>(Evenements->CommeInterface()));
    journaux.AjouterJournal(InterfaceComme<IJournalHttp>(Traces->CommeInterface()));
    journaux.AjouterJournal(InterfaceComme<IJournalHttp>(TracesICS->CommeInterface()));
  }
  ~ServeurJournauxEssai() { Serveur.Serveur.GestionnaireJournaux()->Vider(); }

  std::string Fichier(const std::string& ANom) const {
    return DossierEssaiJournaux::Lire(Dossier.Chemin("Journaux/ServeurHttp/" + ANom));
  }
  // The records of the exchanges' file, between its page and its footer.
  std::string EnregistrementsEvenements() const {
    const std::string contenu = Fichier("Evenements/2012-06-27.log");
    const std::string debut = VersUtf8(TJournalHttpHtml::PageEvenements()) + "<SCRIPT>\r\n";
    const std::string fin = "</SCRIPT>\r\n</BODY>\r\n</HTML>\r\n";
    if (contenu.compare(0, debut.size(), debut) != 0 || contenu.size() < debut.size() + fin.size() ||
        contenu.compare(contenu.size() - fin.size(), fin.size(), fin) != 0)
      return "(mal formé) " + contenu;
    return contenu.substr(debut.size(), contenu.size() - debut.size() - fin.size());
  }

  DossierEssaiJournaux Dossier;
  ServeurTraitementsEssai Serveur;
  std::unique_ptr<TLogHttpCommunStats> Evenements;
  std::unique_ptr<TTraceHttpCommun> Traces;
  std::unique_ptr<TTraceHttpICS> TracesICS;
};

struct CasSuiviJournal {
  const char16_t* Suivi;
  const char* Attendu;
};

std::string NumeroEssai(int32_t ANumero) { return std::to_string(ANumero); }

}  // namespace

TEST(JournauxEvenementsHttp, UneLigneDeScriptParReponse) {
  ServeurJournauxEssai essai;
  auto* traitement = new TTraitementJournauxEssai;
  essai.Serveur.Serveur.Aiguilleur()->AjouterLienUrl(GRH_Get, u"/a", traitement);
  ASSERT_EQ(essai.Serveur.Echanger("GET /a HTTP/1.1\r\nHost: h\r\n\r\n").Statut, 200);
  const std::string n1 = NumeroEssai(traitement->Numero);
  ASSERT_EQ(essai.Serveur.Echanger("GET /inconnu/x.html HTTP/1.1\r\nHost: h\r\nX-Forwarded-For: 10.0.0.1\r\n\r\n")
                .Statut,
            404);
  EXPECT_EQ(essai.EnregistrementsEvenements(),
            "AjouterEvenement (\"14:05:09\", \"127.0.0.1 (#" + n1 +
                ")\", \"GET\", \"\\\\a\", \"200\", \"\", \"\", \"\", \"\", \"\");\r\n"
                "AjouterEvenement (\"14:05:09\", \"127.0.0.1 (#" + NumeroEssai(traitement->Numero + 1) +
                ")\", \"GET\", \"\\\\inconnu\\\\x.html\", \"404\", \"\", \"\", \"\", \"\", \"10.0.0.1\");\r\n");
}

TEST(JournauxEvenementsHttp, SuiviInsereSansGuillemetsPuisEfface) {
  const CasSuiviJournal cas[] = {
      {u"\"12_3\", \"Windows\", \"Firefox\", \"Fonction<LI>x\"",
       "\"12_3\", \"Windows\", \"Firefox\", \"Fonction?LI?x\""},
      // A quote inside a string would end the script in error: kept whole,
      // quotes neutralised, in the last string.
      {u"\"1\", \"a\", \"b\", \"c\" d\"", "\"\", \"\", \"\", \"?1?, ?a?, ?b?, ?c? d?\""},
      {u"\"1\", \"a\", \"b\", \"ligne\r\nsuite\"", "\"1\", \"a\", \"b\", \"ligne  suite\""},
  };
  for (const CasSuiviJournal& c : cas) {
    ServeurJournauxEssai essai;
    auto* traitement = new TTraitementJournauxEssai(c.Suivi);
    essai.Serveur.Serveur.Aiguilleur()->AjouterLienUrl(GRH_Get, u"/s", traitement);
    essai.Serveur.Echanger("GET /s HTTP/1.1\r\nHost: h\r\n\r\n");
    EXPECT_EQ(essai.EnregistrementsEvenements(), "AjouterEvenement (\"14:05:09\", \"127.0.0.1 (#" +
                                                     NumeroEssai(traitement->Numero) + ")\", \"GET\", \"\\\\s\", \"200\", " +
                                                     c.Attendu + ", \"\");\r\n");
  }
}

TEST(JournauxEvenementsHttp, TracesDeRequeteEtDeReponseSansSecrets) {
  ServeurJournauxEssai essai;
  auto* traitement = new TTraitementJournauxEssai;
  essai.Serveur.Serveur.Aiguilleur()->AjouterLienUrl(GRH_Post, u"/p", traitement);
  const ReponseBruteEssai reponse = essai.Serveur.Echanger(
      "POST /p?x=1 HTTP/1.1\r\nHost: h\r\nAuthorization: Basic c2VjcmV0\r\ncookie: s=secret\r\n"
      "Content-Length: 3\r\n\r\n\xC3\xA9z");
  ASSERT_EQ(reponse.Statut, 200);
  const std::string n = NumeroEssai(traitement->Numero);
  const std::string entete = reponse.Brut.substr(0, reponse.Brut.find("\r\n\r\n") + 4);
  EXPECT_EQ(essai.Fichier("Traces/2012-06-27.txt"),
            "14:05:09 (#" + n + "), " + std::string(49, '<') + "\r\n" +
                "POST /p?x=1 HTTP/1.1\r\nHost: h\r\nAuthorization: ***\r\ncookie: ***\r\nContent-Length: 3\r\n"
                "..z\r\n"
                "14:05:09 (#" + n + "), " + std::string(49, '>') + "\r\n" + entete + "\r\n" + "r.ponse\r\n");
}

TEST(JournauxEvenementsHttp, CheminTraceNonTraceMaisJournalise) {
  for (const char* chemin : {"/Trace", "/tRACE"}) {
    ServeurJournauxEssai essai;
    essai.Serveur.Serveur.Aiguilleur()->AjouterLienUrl(GRH_Get, DepuisUtf8(chemin), new TTraitementJournauxEssai);
    essai.Serveur.Echanger(std::string("GET ") + chemin + " HTTP/1.1\r\nHost: h\r\n\r\n");
    EXPECT_EQ(essai.Fichier("Traces/2012-06-27.txt"), "") << chemin;
    EXPECT_NE(essai.EnregistrementsEvenements().find("\"200\""), std::string::npos) << chemin;
  }
}

TEST(JournauxEvenementsHttp, LignesDeLaCoucheSocket) {
  ServeurJournauxEssai essai;
  essai.Serveur.Serveur.SurLigneIcs(u"connexion refusée");
  essai.Serveur.Serveur.SurLigneIcs(u"fin");
  EXPECT_EQ(essai.Fichier("TracesICS/2012-06-27.txt"), "14:05:09 : connexion refus\xC3\xA9" "e\r\n14:05:09 : fin\r\n");
}

TEST(JournauxEvenementsHttp, GenresAcceptes) {
  ServeurJournauxEssai essai;
  const TypeGenreEvenementHttp genres[] = {
      TypeGenreEvenementHttp::GEH_Activation,     TypeGenreEvenementHttp::GEH_ErreurActivation,
      TypeGenreEvenementHttp::GEH_Desativation,   TypeGenreEvenementHttp::GEH_LigneEnteteLue,
      TypeGenreEvenementHttp::GEH_EnteteRequete,  TypeGenreEvenementHttp::GEH_DonneesRequete,
      TypeGenreEvenementHttp::GEH_Reponse,        TypeGenreEvenementHttp::GEH_LogICS};
  const bool echanges[] = {true, true, true, false, false, false, true, false};
  const bool traces[] = {false, false, false, false, true, true, true, false};
  for (size_t i = 0; i < std::size(genres); ++i) {
    TEvenementHttp evenement(genres[i]);
    EXPECT_EQ(essai.Evenements->Accepte(&evenement), echanges[i]) << i;
    EXPECT_EQ(essai.Traces->Accepte(&evenement), traces[i]) << i;
    EXPECT_EQ(essai.TracesICS->Accepte(&evenement), i == 7) << i;
  }
  EXPECT_EQ(essai.Evenements->GetNomFichierLogHier(),
            essai.Dossier.CheminU("Journaux/ServeurHttp/Evenements/2012-06-26.log"));
  EXPECT_EQ(InterfaceComme<IFournisseurLogStatistiques>(essai.Evenements->CommeInterface())->GetNom(), u"Evenements");
}

}  // namespace JournauxEvenementsHttpTest
