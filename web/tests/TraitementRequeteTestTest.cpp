#include "web/TraitementRequeteTest.h"

#include <gtest/gtest.h>

#include <string>

#include "http/AiguilleurHttp.h"
#include "http/tests/ServeurTraitementsEssai.h"
#include "platform/DateHeure.h"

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

}  // namespace TraitementRequeteTestTest
