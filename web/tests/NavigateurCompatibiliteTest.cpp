#include <gtest/gtest.h>

#include "platform/Conversions.h"
#include "web/NavigateurCompatibilite.h"

namespace NavigateurCompatibiliteTest {

using G = TypeGenreNiveauCompatibilite;

TypeUserAgent Agent(const char* AUserAgent) { return TUtilitaireUserAgent::GetUserAgent(DepuisUtf8(AUserAgent)); }

TEST(NavigateurCompatibilite, NiveauDesNavigateursConnus) {
  const struct {
    const char* Agent;
    uint32_t Classe;
    G Attendu;
  } cas[] = {
      {"Mozilla/4.0 (compatible; MSIE 6.0; Windows NT 5.1)", 0, G::Incompatible},
      {"Mozilla/4.0 (compatible; MSIE 7.0; Windows NT 6.0)", 0, G::Compatible},
      {"Mozilla/5.0 (compatible; MSIE 9.0; Windows NT 6.1; Trident/5.0)", 0, G::Compatible},
      {"Mozilla/5.0 (compatible; MSIE 6.0; Windows NT 5.1)", 9, G::Incompatible},
      {"Mozilla/5.0 (Windows NT 10.0; rv:120.0) Gecko/20100101 Firefox/120.0", 0, G::Compatible},
      {"Mozilla/5.0 (Windows; U; Windows NT 5.1; fr; rv:1.8) Gecko/20051111 Firefox/1.5", 0, G::Incompatible},
      // Chromium without a head names itself HeadlessChrome: Chrome on Linux.
      {"Mozilla/5.0 (X11; Linux x86_64) AppleWebKit/537.36 (KHTML, like Gecko) HeadlessChrome/156.0.0.0 "
       "Safari/537.36",
       0, G::Compatible},
      {"Mozilla/5.0 (X11; U; Linux i686; fr; rv:1.9) Gecko/2008061015 Iceweasel/3.0", 0, G::Compatible},
      // No row for Unix: every browser there is incompatible.
      {"Mozilla/5.0 (X11; U; SunOS sun4u; fr; rv:1.9) Gecko/2008 Firefox/3.0", 0, G::Incompatible},
      {"curl/7.88.1", 0, G::Incompatible},
      {"Opera/9.80 (Windows NT 6.1; U; fr) Presto/2.2.15 Version/10.10", 9, G::Compatible},
      {"Opera/9.80 (Windows NT 6.1; U; fr) Presto/2.2.15 Version/10.10", 0, G::Incompatible},
      // Rows of the desktop and the mobile site only.
      {"Mozilla/5.0 (Windows NT 10.0; rv:120.0) Gecko/20100101 Firefox/120.0", 1, G::Incompatible},
  };
  for (const auto& c : cas)
    EXPECT_EQ(THttpNavigateur::GetNiveauCompatibilite(Agent(c.Agent), c.Classe), c.Attendu) << c.Agent;
}

TEST(NavigateurCompatibilite, NiveauxPartielEtComplet) {
  // A class of spaces no space uses, so that the program's rows stay as
  // they are for the other tests.
  constexpr uint32_t classe = 77;
  using S = TypeGenreNomSysteme;
  using N = TypeGenreNomNavigateur;
  THttpNavigateur::AjouterNavigateurCompatibilite(classe, S::Windows, true, Chaine(), Chaine(), 4,
                                                  G::CompatiblePartiellement, N::Firefox);
  THttpNavigateur::AjouterNavigateurCompatibilite(classe, S::Windows, true, Chaine(), Chaine(), 10, G::Compatible,
                                                  N::Firefox);
  THttpNavigateur::AjouterNavigateurCompatibilite(classe, S::Mac, true, Chaine(), Chaine(), 4,
                                                  G::CompatiblePartiellement, N::Firefox);
  const struct {
    const char* Agent;
    G Attendu;
  } cas[] = {
      {"Mozilla/5.0 (Windows NT 6.1; rv:3.0) Gecko/20100101 Firefox/3.0", G::Incompatible},
      {"Mozilla/5.0 (Windows NT 6.1; rv:4.0) Gecko/20100101 Firefox/4.0", G::CompatiblePartiellement},
      {"Mozilla/5.0 (Windows NT 6.1; rv:9.5) Gecko/20100101 Firefox/9.5", G::CompatiblePartiellement},
      {"Mozilla/5.0 (Windows NT 6.1; rv:10.0) Gecko/20100101 Firefox/10.0", G::Compatible},
      {"Mozilla/5.0 (Macintosh; Intel Mac OS X 10.6; rv:3.6) Gecko/20100101 Firefox/3.6", G::Incompatible},
      {"Mozilla/5.0 (Macintosh; Intel Mac OS X 10.6; rv:40.0) Gecko/20100101 Firefox/40.0", G::CompatiblePartiellement},
  };
  for (const auto& c : cas)
    EXPECT_EQ(THttpNavigateur::GetNiveauCompatibilite(Agent(c.Agent), classe), c.Attendu) << c.Agent;
}

TEST(NavigateurCompatibilite, ListeDesNavigateursAfficheS) {
  using S = TypeGenreNomSysteme;
  const Chaine windows = THttpNavigateur::ComposeLigneNavigateurCompatible(0, S::Windows, u"Titre", G::Compatible);
  EXPECT_EQ(windows,
            u"<table width=\"100%\" border=\"0\" cellspacing=\"0\" cellpadding=\"0\">\r\n"
            u"<tr><td class=\"Texte12 Gras\">Titre</td></tr>\r\n"
            u"<tr><td class=\"Texte12\">"
            u"&nbsp;-&nbsp;<a href=\"https://www.microsoft.com/\" target=\"_blank\">Internet Explorer</a> version 7 et "
            u"suivantes<BR>"
            u"&nbsp;-&nbsp;<a href=\"https://www.mozilla.org/firefox/\" target=\"_blank\">Firefox</a> version 3 et "
            u"suivantes<BR>"
            u"&nbsp;-&nbsp;Safari version 3,2 et suivantes<BR>"
            u"&nbsp;-&nbsp;<a href=\"https://www.google.com/chrome/\" target=\"_blank\">Chrome</a> version 1 et "
            u"suivantes<BR></td></tr>\r\n"
            u"</table>\r\n");
  const Chaine mac = THttpNavigateur::ComposeLigneNavigateurCompatible(0, S::Mac, Chaine(), G::Compatible);
  EXPECT_NE(mac.find(u"Camino</a> version 2 et suivantes (à partir de Mac OS 10.2)<BR>"), Chaine::npos);
  // Iceweasel is compatible but not listed.
  const Chaine linux = THttpNavigateur::ComposeLigneNavigateurCompatible(0, S::Linux, Chaine(), G::Compatible);
  EXPECT_NE(linux.find(u"Firefox"), Chaine::npos);
  EXPECT_EQ(linux.find(u"Iceweasel"), Chaine::npos);
  EXPECT_NE(THttpNavigateur::ComposeLigneNavigateurCompatible(9, S::Windows, Chaine(), G::Compatible).find(u"Opera"),
            Chaine::npos);
  // A space page's number lists nothing; nor does a level without rows.
  EXPECT_EQ(THttpNavigateur::ComposeLigneNavigateurCompatible(1, S::Windows, Chaine(), G::Compatible), Chaine());
  EXPECT_EQ(THttpNavigateur::ComposeLigneNavigateurCompatible(0, S::Windows, Chaine(), G::CompatiblePartiellement),
            Chaine());
  EXPECT_EQ(THttpNavigateur::ComposeLigneNavigateurCompatible(0, S::Unix, Chaine(), G::Compatible), Chaine());
}

}  // namespace NavigateurCompatibiliteTest
