#include <gtest/gtest.h>

#include "foundation/EntitesSgml.h"
#include "platform/Exceptions.h"

namespace EntitesSgmlTest {

namespace {

Chaine MessageDe(const std::function<void()>& AAction) {
  try {
    AAction();
  } catch (const EConvertError& e) {
    return e.Message();
  }
  return u"(aucune exception)";
}

}  // namespace

TEST(EntitesSgml, TablesSgmlEtXml) {
  const TEntitesSgml sgml;
  const TEntitesXml xml;
  EXPECT_EQ(xml.EntiteDuCaractere(39), u"&apos;");
  EXPECT_EQ(sgml.EntiteDuCaractere(39), u"&#39;");
  EXPECT_EQ(sgml.EntiteDuCaractere(u'&'), u"&amp;");
  EXPECT_EQ(sgml.EntiteDuCaractere(u'é'), u"&#233;");
  uint32_t code = 0;
  EXPECT_TRUE(xml.CodeDeLEntite(u"&quot;", code));
  EXPECT_EQ(code, 34u);
  EXPECT_FALSE(xml.CodeDeLEntite(u"&QUOT;", code));
  EXPECT_FALSE(sgml.CodeDeLEntite(u"&apos;", code));
}

TEST(EntitesSgml, UneDefinitionPlusTardiveRemplace) {
  TEntitesSgml table;
  table.AjouterEntite(160, u"&nbsp;");
  table.AjouterEntite(160, u"&espace;");
  uint32_t code = 0;
  EXPECT_FALSE(table.CodeDeLEntite(u"&nbsp;", code));
  EXPECT_EQ(table.EntiteDuCaractere(160), u"&espace;");
  table.AjouterEntite(161, u"&espace;");
  EXPECT_EQ(table.EntiteDuCaractere(160), u"&#160;");
  EXPECT_TRUE(table.CodeDeLEntite(u"&espace;", code));
  EXPECT_EQ(code, 161u);
}

TEST(EntitesSgml, NomsVersCodesEtRetour) {
  const TEntitesXml xml;
  EXPECT_EQ(xml.RemplacerNomsEntitesParCodes(u"a &amp; b &lt;c&gt; &#233;"), u"a &#38; b &#60;c&#62; &#233;");
  EXPECT_EQ(xml.RemplacerCodesEntitesParNoms(u"a &#38; b &#39; &#233;"), u"a &amp; b &apos; &#233;");
  EXPECT_EQ(xml.RemplacerNomsEntitesParCodes(u"sans entité"), u"sans entité");
}

TEST(EntitesSgml, ErreursDEntites) {
  const TEntitesXml xml;
  EXPECT_EQ(MessageDe([&] { xml.RemplacerNomsEntitesParCodes(u"&nbsp;"); }), u"L'entité '&nbsp;' est inconnue");
  EXPECT_EQ(MessageDe([&] { xml.RemplacerNomsEntitesParCodes(u"x &#65536;"); }),
            u"L'entité '&#65536;' est invalide, chaîne 'x &#65536;', position 3");
  EXPECT_EQ(MessageDe([&] { xml.RemplacerNomsEntitesParCodes(u"ab&#12"); }),
            u"Une entité n'est pas terminée dans la chaîne 'ab&#12' à la position 3");
  EXPECT_EQ(MessageDe([&] { xml.RemplacerCodesEntitesParNoms(u"&#x41;"); }),
            u"L'entité '&#x41;' est invalide, chaîne '&#x41;', position 1");
  EXPECT_EQ(MessageDe([&] { xml.RemplacerCodesEntitesParNoms(u"&#;"); }),
            u"L'entité '&#;' est invalide, chaîne '&#;', position 1");
  EXPECT_EQ(MessageDe([&] { xml.RemplacerNomsEntitesParCodes(u"&#65535;"); }), u"(aucune exception)");
}

}  // namespace EntitesSgmlTest
