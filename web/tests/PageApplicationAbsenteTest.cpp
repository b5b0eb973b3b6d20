#include <gtest/gtest.h>

#include <string>

#include "platform/Conversions.h"
#include "web/PageApplicationAbsente.h"

namespace PageApplicationAbsenteTest {

// The page is XHTML in French: its title names the page, its paragraphs say
// what is missing, what is served and where the README explains it, every
// text HTML-encoded, and nothing in it runs.
TEST(PageApplicationAbsente, TextesEncodesSansScript) {
  const std::string page =
      VersUtf8(ComposerPageApplicationAbsente(u"Espace <Parents> & co", u"L'application \"x\" manque.", u"a < b"));
  EXPECT_EQ(page.rfind("<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Transitional//EN\" ", 0), 0u);
  for (const char* attendu :
       {"<title>Espace &lt;Parents&gt; &amp; co : application web non installée</title>\r\n",
        "<h1>Espace &lt;Parents&gt; &amp; co : application web non installée</h1>\r\n",
        "<p>L&#39;application &quot;x&quot; manque.</p>\r\n<p>a &lt; b</p>\r\n",
        "README.md#ce-que-sert-le-programme.</p>\r\n</body>\r\n</html>\r\n"})
    EXPECT_NE(page.find(attendu), std::string::npos) << attendu << "\n" << page;
  for (const char* absent : {"<script", "onload", "<Parents>"}) EXPECT_EQ(page.find(absent), std::string::npos) << absent;
}

}  // namespace PageApplicationAbsenteTest
