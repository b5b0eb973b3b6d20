#include "web/TraitementRequeteTest.h"

#include <gtest/gtest.h>

#include <string>

#include "domain/VlmPeriodeNotation.h"
#include "domain/tests/DomaineEssai.h"
#include "http/AiguilleurHttp.h"
#include "http/tests/ServeurTraitementsEssai.h"
#include "platform/DateHeure.h"
#include "tables/marks/TableTrv_PeriodeNotation.h"
#include "tables/marks/TableTrv_RelationPeriodeNotationClasse.h"

namespace TraitementRequeteTestTest {

class PageTest : public ::testing::Test {
 protected:
  void SetUp() override { FixerHorloge(EncodeDate(2026, 12, 16) + EncodeTime(11, 20, 42, 0)); }
  void TearDown() override { LibererHorloge(); }
  void Router(TTraitementRequeteTest* ATraitement) {
    Traitement = ATraitement;
    Essai.Serveur.Aiguilleur()->AjouterLienUrl(GRH_Get, u"Test.html", ATraitement);
  }
  // The body of the answer to a GET of "Test.html" with AQuery, from
  // ASource.
  std::string Page(const std::string& AQuery, const char* ASource = nullptr) {
    TClientHttpEssai client(Essai.Port(), ASource);
    client.Envoyer("GET /Test.html" + AQuery + " HTTP/1.1\r\nHost: x\r\n\r\n");
    const std::string reponse = client.Reponse();
    EXPECT_NE(reponse.find("200 OK"), std::string::npos) << reponse;
    const size_t corps = reponse.find("\r\n\r\n");
    return corps == std::string::npos ? std::string() : reponse.substr(corps + 4);
  }
  ServeurTraitementsEssai Essai;
  TTraitementRequeteTest* Traitement = nullptr;
};

constexpr const char* kPageCourte =
    "<html><body><u>Information sur votre navigateur</u> :<br><br><script>document.writeln (navigator.userAgent)"
    "</script><br><br><u>Date du ServeurHTTP</u> :<br><br><br>16/12/26 11:20<br><br><br><br>"
    "<u>Saisies en cours</u> :<br><br><br>0<br><br><br><br></body></html>";

TEST_F(PageTest, SansDetailNavigateurDateEtSaisies) {
  Router(new TTraitementRequeteTest);
  EXPECT_EQ(Page(""), kPageCourte);
  EXPECT_EQ(Page("?detail=0"), kPageCourte);
  // Another machine never gets the details.
  EXPECT_EQ(Page("?detail=1", "127.0.0.2"), kPageCourte);
}

TEST_F(PageTest, DetailDepuisLeServeur) {
  Router(new TTraitementRequeteTest);
  const std::string page = Page("?detail=1");
  for (const char* attendu : {"<u>Saisies en cours</u>", "<u>Base de donnée</u> :<br><br><br>Fichiers externes=0<br>",
                              "Professeur=", "Periode=", "ChoixNotation=", "GenreNotation=", "DateDebutNotation=",
                              "DateFinNotation=", "<u>Paramètres</u> :<br><br><br>Service Windows = 0<br>"})
    EXPECT_NE(page.find(attendu), std::string::npos) << attendu << "\n" << page;
}

TEST_F(PageTest, CodeDuSupportVide) {
  Router(new TTraitementRequeteTest);
  Page("?detail=1");
  // No code set: "Admin" reads nothing back, whatever its value.
  EXPECT_EQ(Page("?Admin="), kPageCourte);
  EXPECT_EQ(Page("?Admin=XX"), kPageCourte);
}

TEST_F(PageTest, CodeDuSupportDepuisLeServeur) {
  Router(new TTraitementRequeteTest(u"Zq"));
  // Before any page: the wrapper with nothing after its line break.
  EXPECT_EQ(Page("?Admin=Zq"), "<html><body>Dernière réponse faite au client : <br></body></html>");
  const std::string detail = Page("?detail=1");
  const std::string contenu = detail.substr(12, detail.size() - 12 - 14);
  EXPECT_EQ(Page("?Admin=Zq"), "<html><body>Dernière réponse faite au client : <br>" + contenu + "</body></html>");
  // Compared exactly; and only the server itself may read it.
  EXPECT_EQ(Page("?Admin=zq"), kPageCourte);
  EXPECT_EQ(Page("?Admin=Zq", "127.0.0.2"), kPageCourte);
  EXPECT_EQ(Traitement->DerniereReponse().find(u"Base de donn"), std::u16string::npos);
}

// The grading periods of the published base across, its classes by name down;
// "x" where the class has the period, the current period's column shaded.
TEST_F(PageTest, PeriodesDesClassesDeLaBaseCourante) {
  TBaseCouranteEssai base(0, true);
  uint32_t ident = 900;
  const auto periode = [&base, &ident](const char16_t* ALibelle) {
    TypePeriodeNotation ligne{};
    ligne.Ident = ++ident;
    ligne.Libelle = ALibelle;
    return base->XiPeriodeNotation()->CreerArticle(ligne);
  };
  const auto lier = [&base](uint32_t APeriode, uint32_t AClasse) {
    TypeRelationPeriodeNotationClasse lien{};
    lien.Ident = APeriode * 100 + AClasse;
    lien.NumeroClasse = AClasse;
    lien.NumeroPeriodeNotation = APeriode;
    base->XiRelationPeriodeNotationClasse()->CreerArticle(lien);
  };
  TDynArray<uint32_t> avant;
  base->XiPeriodeNotation()->GetNumerosArticles(avant);
  ASSERT_EQ(avant.Length(), 0) << "the test base has no period of its own";
  const uint32_t p1 = periode(u"P<1>");
  const uint32_t p2 = periode(u"P2");
  const uint32_t b = base.Classe(u"4B");
  const uint32_t a = base.Classe(u"3A & co");
  lier(p1, a);
  lier(p2, a);
  lier(p2, b);
  VlmPeriodeNotation::TGardeSelection garde;
  VlmPeriodeNotation::PeriodeNotationCalcul().NumeroPeriodeNotation = p2;
  Router(new TTraitementRequeteTest);
  const std::string page = Page("?detail=1");
  const std::string ombre = "<td style=\"background-color: #AAAAAA\">";
  const std::string tableau = "<table border=\"1\"><tr><td>&nbsp;</td><td>P&lt;1&gt;</td>" + ombre + "P2</td></tr>" +
                              "<tr><td>3A &amp; co</td><td>x</td>" + ombre + "x</td></tr>" +
                              "<tr><td>4B</td><td>&nbsp;</td>" + ombre + "x</td></tr></table><br>";
  EXPECT_NE(page.find("Periode=" + std::to_string(p2) + "<br>"), std::string::npos) << page;
  EXPECT_NE(page.find(tableau), std::string::npos) << page;
}

}  // namespace TraitementRequeteTestTest
