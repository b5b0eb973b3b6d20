#include "http/PortEcouteServeurHttp.h"

#include <gtest/gtest.h>

namespace PortEcouteServeurHttpTest {

TEST(PrefixeUrlHttp, Analyse) {
  struct Cas {
    const char16_t* texte;
    bool https;
    TypeHotePrefixeUrlHttp genre;
    const char16_t* hote;
    uint32_t adresse;  // network order, as the bytes of the address
    uint16_t port;
    const char16_t* chemin;
    const char16_t* masque;
  };
  const Cas cas[] = {
      {u"http://+:80/", false, TypeHotePrefixeUrlHttp::HPU_Fort, u"+", 0, 80, u"/", u"0.0.0.0:80"},
      {u"HTTPS://*:8443/cas/", true, TypeHotePrefixeUrlHttp::HPU_Faible, u"*", 0, 8443, u"/cas/", u"0.0.0.0:8443"},
      {u"https://127.0.0.1:443/a/b/", true, TypeHotePrefixeUrlHttp::HPU_Adresse, u"127.0.0.1", 0x0100007F, 443,
       u"/a/b/", u"127.0.0.1:443"},
      {u"http://cas.exemple-1.fr:65535/retour/", false, TypeHotePrefixeUrlHttp::HPU_Nom, u"cas.exemple-1.fr", 0, 65535,
       u"/retour/", u"0.0.0.0:65535"},
  };
  for (const Cas& c : cas) {
    TypePrefixeUrlHttp prefixe;
    ASSERT_TRUE(AnalyserPrefixeUrlHttp(c.texte, prefixe)) << VersUtf8(c.texte);
    EXPECT_EQ(prefixe.Texte, c.texte);
    EXPECT_EQ(prefixe.Https, c.https);
    EXPECT_EQ(prefixe.GenreHote, c.genre);
    EXPECT_EQ(prefixe.Hote, c.hote);
    EXPECT_EQ(prefixe.Adresse, c.adresse);
    EXPECT_EQ(prefixe.Port, c.port);
    EXPECT_EQ(prefixe.Chemin, c.chemin);
    EXPECT_EQ(MasqueReseauPrefixe(prefixe), c.masque);
  }
}

TEST(PrefixeUrlHttp, Refus) {
  const char16_t* const refuses[] = {
      u"",
      u"ftp://+:21/",
      u"http://+/",                // no port
      u"http://+:80",              // no path
      u"http://+:80/cas",          // a path that does not end with "/"
      u"http://+:0/",
      u"http://+:65536/",
      u"http://+:8x/",
      u"http://+:123456/",
      u"http://:80/",
      u"http://300.0.0.1:80/",     // neither an address nor a name
      u"http://[::1]:80/",
      u"http://a b:80/",
      u"http://+:80/a?b/",
      u"http://h\u00f4te:80/",
  };
  for (const char16_t* texte : refuses) {
    TypePrefixeUrlHttp prefixe;
    prefixe.Port = 7;
    EXPECT_FALSE(AnalyserPrefixeUrlHttp(texte, prefixe)) << VersUtf8(texte);
    EXPECT_EQ(prefixe.Port, 7) << "left as it was";
  }
}

}  // namespace PortEcouteServeurHttpTest
