#include "http/EchangeServeurHttp.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/Exceptions.h"

namespace EchangeServeurHttpTest {

// An exchange as the server's factory makes it, with a fixed date so that
// the bytes can be written by hand.
struct TEchangeDate : TEchangeServeurHttp {
  TEchangeDate() {
    SetEnteteReponse(HttpHeaderServer, u"VIRAMEL 2011 - 0.0.15");
    SetEnteteReponse(HttpHeaderDate, u"Sun, 06 Nov 1994 08:49:37 GMT");
  }
};

TEST(EchangeServeurHttp, OctetsDeLaReponse) {
  struct Cas {
    const char* nom;
    void (*preparer)(TEchangeServeurHttp&);
    const char16_t* version;
    bool sansCorps;
    const char16_t* connexion;
    std::string attendu;
  };
  const Cas cas[] = {
      {"corps et type",
       [](TEchangeServeurHttp& e) {
         e.SetStatutReponse(200, u"OK");
         e.SetCorpsReponse("abc", u"text/plain");
       },
       u"HTTP/1.1", false, u"Close",
       "HTTP/1.1 200 OK\r\nConnection: Close\r\nDate: Sun, 06 Nov 1994 08:49:37 GMT\r\nContent-Length: 3\r\n"
       "Content-Type: text/plain\r\nServer: VIRAMEL 2011 - 0.0.15\r\n\r\nabc"},
      {"HEAD : longueur sans corps",
       [](TEchangeServeurHttp& e) {
         e.SetStatutReponse(200, u"OK");
         e.SetCorpsReponse("abcd", u"text/plain");
       },
       u"HTTP/1.1", true, u"",
       "HTTP/1.1 200 OK\r\nDate: Sun, 06 Nov 1994 08:49:37 GMT\r\nContent-Length: 4\r\nContent-Type: text/plain\r\n"
       "Server: VIRAMEL 2011 - 0.0.15\r\n\r\n"},
      {"sans corps : longueur 0, en-têtes dans leur numérotation, Proxy-Connection en dernier",
       [](TEchangeServeurHttp& e) {
         e.SetStatutReponse(401, u"Unauthorized");
         e.SetEnteteReponse(HttpHeaderWwwAuthenticate, u"Basic realm=\"x\"");
         e.SetEnteteReponse(HttpHeaderCacheControl, u"no-cache");
         e.SetEnteteReponse(HttpHeaderConnection, u"close");
         e.SetEnteteReponseProxyConnection(u"Close");
       },
       u"HTTP/1.0", false, u"keep-alive",
       "HTTP/1.0 401 Unauthorized\r\nCache-Control: no-cache\r\nConnection: close\r\n"
       "Date: Sun, 06 Nov 1994 08:49:37 GMT\r\nContent-Length: 0\r\nServer: VIRAMEL 2011 - 0.0.15\r\n"
       "WWW-Authenticate: Basic realm=\"x\"\r\nProxy-Connection: Close\r\n\r\n"},
  };
  for (const Cas& c : cas) {
    TEchangeDate echange;
    c.preparer(echange);
    EXPECT_EQ(echange.ConstruireBufferReponse(c.version, c.sansCorps, c.connexion), c.attendu) << c.nom;
  }
}

TEST(EchangeServeurHttp, ValeursEnAscii) {
  struct Cas {
    const char16_t* texte;
    std::string attendu;
  };
  const Cas cas[] = {
      {u"", ""},
      {u"text/plain", "text/plain"},
      {u"été", "?t?"},
      // One character outside the basic plane, one "?".
      {u"a\U0001D11Eb", "a?b"},
      {u"\u00ff\u0100", "??"},
  };
  for (const Cas& c : cas) {
    EXPECT_EQ(VersAsciiHttp(c.texte), c.attendu);
    TEchangeServeurHttp echange;
    echange.SetEnteteReponse(HttpHeaderContentType, c.texte);
    EXPECT_EQ(VersUtf8(echange.GetEnteteReponse(HttpHeaderContentType)), c.attendu);
  }
}

TEST(EchangeServeurHttp, ValeurQuiPeutFinirSaLigneRefusee) {
  const struct {
    const char* nom;
    void (*preparer)(TEchangeServeurHttp&);
  } cas[] = {
      {"raison", [](TEchangeServeurHttp& e) { e.SetStatutReponse(200, u"OK\r\nX: y"); }},
      {"Location", [](TEchangeServeurHttp& e) { e.SetEnteteReponse(HttpHeaderLocation, u"/a\nSet-Cookie: x=1"); }},
      {"NUL", [](TEchangeServeurHttp& e) { e.SetEnteteReponse(HttpHeaderSetCookie, Chaine(u"a\0b", 3)); }},
      {"Proxy-Connection", [](TEchangeServeurHttp& e) { e.SetEnteteReponseProxyConnection(u"Close\r\n"); }},
  };
  for (const auto& c : cas) {
    TEchangeServeurHttp echange;
    c.preparer(echange);
    EXPECT_THROW(echange.VerifierReponse(), EInvalidOperation) << c.nom;
  }
  TEchangeServeurHttp sain;
  sain.SetStatutReponse(200, u"OK");
  sain.SetEnteteReponse(HttpHeaderLocation, u"/ailleurs");
  EXPECT_NO_THROW(sain.VerifierReponse());
}

TEST(EchangeServeurHttp, Erreur500) {
  TEchangeDate echange;
  echange.SetStatutReponse(200, u"OK");
  echange.SetEnteteReponse(HttpHeaderLocation, u"/a\r\nX: forge");
  echange.SetEnteteReponseProxyConnection(u"Close");
  echange.FDemanderDeconnexion = true;
  echange.RepondreErreur500(u"a<b&c>d");
  EXPECT_EQ(echange.GetStatutReponse(), 500);
  EXPECT_TRUE(echange.FDemanderDeconnexion);
  const std::string page =
      "<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Transitional//EN\" "
      "\"http://www.w3.org/TR/xhtml1/DTD/xhtml1-transitional.dtd\">\r\n"
      "<html xmlns=\"http://www.w3.org/1999/xhtml\">\r\n"
      "<head>\r\n"
      "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=UTF-8\" />\r\n"
      "<title>Internal Server Error</title>\r\n"
      "</head>\r\n"
      "<body>\r\n"
      "<p>a&lt;b&amp;c&gt;d</p>\r\n"
      "</body>\r\n"
      "</html>\r\n";
  // What the handler set before it failed is gone (its forged Location,
  // its Proxy-Connection, the date), the Server header stays.
  EXPECT_EQ(echange.GetEnteteReponse(HttpHeaderDate), u"");
  echange.SetEnteteReponse(HttpHeaderDate, u"Sun, 06 Nov 1994 08:49:37 GMT");
  EXPECT_EQ(page.size(), 346u);
  EXPECT_EQ(echange.ConstruireBufferReponse(u"HTTP/1.1", false, u"Close"),
            "HTTP/1.1 500 Internal Server Error\r\nConnection: Close\r\nDate: Sun, 06 Nov 1994 08:49:37 GMT\r\n"
            "Content-Length: 346\r\nContent-Type: text/html; charset=utf-8\r\nServer: VIRAMEL 2011 - 0.0.15\r\n\r\n" +
                page);
  EXPECT_NO_THROW(echange.VerifierReponse());
}

TEST(EchangeServeurHttp, MessageUtf8DansLaPage) {
  TEchangeServeurHttp echange;
  echange.RepondreErreur500(u"échec « x »");
  const std::string corps(echange.CorpsReponse().begin(), echange.CorpsReponse().end());
  EXPECT_NE(corps.find("<p>\xC3\xA9" "chec \xC2\xAB x \xC2\xBB</p>\r\n"), std::string::npos);
  EXPECT_EQ(VersUtf8(echange.GetEnteteReponse(HttpHeaderContentLength)), std::to_string(corps.size()));
}

TEST(EchangeServeurHttp, TamponsEtCorpsRecu) {
  TEchangeServeurHttp echange;
  EXPECT_EQ(echange.GetRequestId(), 0u);
  echange.SetTailleBufferCorps(4);
  echange.BufferCorps() = {'a', 'b', 'c', 'd'};
  echange.CopierPartieDuCorpsRecue(0);
  echange.CopierPartieDuCorpsRecue(-3);
  EXPECT_TRUE(echange.CorpsRequete().empty());
  echange.CopierPartieDuCorpsRecue(2);
  echange.CopierPartieDuCorpsRecue(4);
  EXPECT_EQ(std::string(echange.CorpsRequete().begin(), echange.CorpsRequete().end()), "ababcd");
  // Growing zeroes what is added.
  echange.SetTailleBufferCorps(6);
  EXPECT_EQ(std::string(echange.BufferCorps().begin(), echange.BufferCorps().end()), std::string("abcd\0\0", 6));
  echange.SetTailleBufferEntetes(3);
  EXPECT_EQ(echange.BufferEntetes(), std::vector<uint8_t>(3, 0));
}

TEST(EchangeServeurHttp, AccepteXhtml) {
  struct Cas {
    const char16_t* accept;
    bool attendu;
  };
  const Cas cas[] = {{u"", false},
                     {u"text/html", false},
                     {u"text/html,application/xhtml+xml;q=0.9", true},
                     {u"application/xhtml+xml", true},
                     {u"application/xhtml", false}};
  for (const Cas& c : cas) {
    TEchangeServeurHttp echange;
    echange.Requete().Entetes = {{u"Host", u"a"}, {u"accept", c.accept}};
    EXPECT_EQ(echange.GetAccepteTypeMimeXhtml(), c.attendu) << VersUtf8(c.accept);
  }
}

}  // namespace EchangeServeurHttpTest
