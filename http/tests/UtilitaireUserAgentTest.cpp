#include "http/UtilitaireUserAgent.h"

#include <gtest/gtest.h>

namespace UtilitaireUserAgentTest {

using N = TypeGenreNomNavigateur;
using S = TypeGenreNomSysteme;

struct TCasUserAgent {
  const char16_t* Entete;
  N Navigateur;
  double Version;
  S Systeme;
  const char16_t* VersionSysteme;
  const char16_t* TexteNavigateur;
  const char16_t* TexteSysteme;
};

const TCasUserAgent kCasUserAgent[] = {
    {u"", N::NavigateurInconnu, 0, S::SystemeInconnu, u"", u"", u"Inconnu "},
    {u"Mozilla/4.0 (compatible; MSIE 8.0; Windows NT 6.1; Trident/4.0)", N::Explorer, 8, S::Windows, u"Seven",
     u"Internet Explorer 8", u"Windows Seven"},
    {u"Mozilla/4.0 (compatible; MSIE 6.0; Windows NT 5.1; SV1)", N::Explorer, 6, S::Windows, u"XP",
     u"Internet Explorer 6", u"Windows XP"},
    {u"Mozilla/5.0 (Windows NT 10.0; Win64; x64) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/120.0.6099.71 "
     u"Safari/537.36",
     N::Chrome, 120.0, S::Windows, u"", u"Chrome 120", u"Windows "},
    {u"Mozilla/5.0 (Windows NT 6.1; rv:2.0) Gecko/20100101 Firefox/4.0", N::Firefox, 4, S::Windows, u"Seven",
     u"Firefox 4", u"Windows Seven"},
    {u"Opera/9.80 (X11; Linux x86_64; U; fr) Presto/2.9.168 Version/11.50", N::Opera, 9.8, S::Linux, u"",
     u"Opera 9,8", u"Linux "},
    {u"Mozilla/5.0 (Linux; Android 13; Pixel 7) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/120.0 Mobile "
     u"Safari/537.36",
     N::Chrome, 120, S::Android, u"", u"Chrome 120", u"Android "},
    {u"Mozilla/5.0 (Linux; Android 4.4; Mac) AppleWebKit/534.30 (KHTML, like Gecko) Version/4.0 Safari/534.30",
     N::Safari, 4, S::Mac, u"", u"Safari 4", u"Macintosh "},
    // Without "version/" the version is read from the eighth character:
    // the "/" after "Mozilla".
    {u"Mozilla/5.0 (Macintosh; Intel Mac OS X 10_6) AppleWebKit/533 Safari/533", N::Safari, 0, S::Mac, u"",
     u"Safari", u"Macintosh "},
    {u"Mozilla/5.0 (X11; U; Linux i686; fr; rv:1.9.0.1) Gecko/20080702", N::Mozilla, 1.9, S::Linux, u"",
     u"Mozilla 1,9", u"Linux "},
    {u"Mozilla/4.0 (compatible; MSIE 5.5; Windows 98; Win 9x 4.90)", N::Explorer, 5.5, S::Windows, u"Millennium",
     u"Internet Explorer 5,5", u"Windows Millennium"},
    {u"curl/7.88.1", N::NavigateurInconnu, 0, S::SystemeInconnu, u"", u"", u"Inconnu "},
};

TEST(UtilitaireUserAgent, Detection) {
  for (const auto& cas : kCasUserAgent) {
    const TypeUserAgent agent = TUtilitaireUserAgent::GetUserAgent(cas.Entete);
    const std::string nom = VersUtf8(cas.Entete);
    EXPECT_EQ(agent.UserAgentString, cas.Entete);
    EXPECT_EQ(agent.NomNavigateur, cas.Navigateur) << nom;
    EXPECT_DOUBLE_EQ(agent.VersionNavigateur, cas.Version) << nom;
    EXPECT_EQ(agent.NomSysteme, cas.Systeme) << nom;
    EXPECT_EQ(agent.VersionSysteme, cas.VersionSysteme) << nom;
    EXPECT_EQ(TUtilitaireUserAgent::GetNavigateur(agent), cas.TexteNavigateur) << nom;
    EXPECT_EQ(TUtilitaireUserAgent::GetSysteme(agent), cas.TexteSysteme) << nom;
  }
}

TEST(UtilitaireUserAgent, Noms) {
  EXPECT_EQ(TUtilitaireUserAgent::GetNomNavigateur(N::NavigateurInconnu), u"");
  EXPECT_EQ(TUtilitaireUserAgent::GetNomNavigateur(N::Aol), u"Aol");
  EXPECT_EQ(TUtilitaireUserAgent::GetNomNavigateur(N::Fennec), u"Fennec");
  EXPECT_EQ(TUtilitaireUserAgent::GetNomSysteme(S::Mac), u"Macintosh");
  EXPECT_EQ(TUtilitaireUserAgent::GetNomSysteme(S::SystemeInconnu), u"Inconnu");
}

}  // namespace UtilitaireUserAgentTest
