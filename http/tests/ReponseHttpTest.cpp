#include "http/ReponseHttp.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/DateHeure.h"

namespace ReponseHttpTest {

TEST(ReponseHttp, ApresCreation) {
  for (bool maintien : {true, false}) {
    TReponseHttp reponse(maintien);
    EXPECT_EQ(reponse.Statut, 200);
    EXPECT_EQ(reponse.Description, u"OK");
    EXPECT_EQ(reponse.TypeMime, u"text/html");
    EXPECT_EQ(reponse.Charset, u"UTF-8");
    EXPECT_EQ(reponse.Pragma, u"no-cache");
    EXPECT_EQ(reponse.CacheControl, u"no-cache");
    EXPECT_EQ(reponse.Connexion, maintien ? u"Keep-Alive" : u"Close");
    EXPECT_TRUE(reponse.Corps.empty());
    EXPECT_FALSE(reponse.Compresse());
    EXPECT_EQ(reponse.GetCorpsStream(), nullptr);
    EXPECT_EQ(reponse.Date, 0);
  }
}

struct TCasStatut {
  TReponseHttp& (TReponseHttp::*Operation)();
  int32_t Code;
  const char16_t* Phrase;
  // Empty: the text body is left as it was.
  const char16_t* Detail;
};

const TCasStatut kCasStatuts[] = {
    {&TReponseHttp::Ok, 200, u"OK", u""},
    {&TReponseHttp::Created, 201, u"Created", u""},
    {&TReponseHttp::NonAuthoritative, 203, u"Non-Authoritative Information", u""},
    {&TReponseHttp::PartialContent, 206, u"Partial Content", u""},
    {&TReponseHttp::MovedPermanently, 301, u"Moved Permanently",
     u"The requested resource has been assigned a new permanent address (URI)."},
    {&TReponseHttp::SwitchProxy, 306, u"Switch Proxy", u"Switch Proxy"},
    {&TReponseHttp::TemporaryRedirect, 307, u"Temporary Redirect", u"Temporary Redirect"},
    {&TReponseHttp::BadRequest, 400, u"Bad Request",
     u"The HTTP request could not be understood by the server due to malformed syntax."},
    {&TReponseHttp::Forbidden, 403, u"Forbidden",
     u"The HTTP server understood the request, but is refusing to fulfill it."},
    {&TReponseHttp::NotFound, 404, u"Not Found",
     u"The server has not found anything matching the requested address (URI) ( not found )."},
    {&TReponseHttp::NotAcceptable, 406, u"Not Acceptable",
     u"The URI specified by the client exists, but not in a format preferred by the client."},
    {&TReponseHttp::Conflict, 409, u"Conflict",
     u"This code indicates that the request conflicts with another request or with the server's configuration."},
    {&TReponseHttp::RequestEntityTooLarge, 413, u"Request Entity Too Large",
     u"The server will not process the request because its entity body is too large."},
    {&TReponseHttp::RequestUriTooLong, 414, u"Request-URI Too Long",
     u"The server will not process the request because its request URI is too large."},
    {&TReponseHttp::RequestedRangeUnsatisfiable, 416, u"Requested range unsatifiable",
     u"The server will not process the request because the requested range is invalid."},
    {&TReponseHttp::ExpectationFailed, 417, u"Expectation failed",
     u"The behavior expected for the server is not supported."},
    {&TReponseHttp::NotImplemented, 501, u"Not Implemented",
     u"The HTTP server does not support the functionality required to fulfill the request."},
    {&TReponseHttp::ServiceUnavailable, 503, u"Service Unavailable",
     u"The HTTP server is currently unable to handle the request due to a temporary overloading or maintenance of "
     u"the server."},
    {&TReponseHttp::HttpVersionNotSupported, 505, u"HTTP Version not supported",
     u"The server will not support the HTTP protocol version used in the request."},
};

TEST(ReponseHttp, OperationsDeStatut) {
  for (const auto& cas : kCasStatuts) {
    TReponseHttp reponse(true);
    reponse.Corps = u"avant";
    ((reponse).*(cas.Operation))();
    EXPECT_EQ(reponse.Statut, cas.Code);
    EXPECT_EQ(reponse.Description, cas.Phrase);
    EXPECT_TRUE(reponse.Charset.empty()) << cas.Code;
    const Chaine detail = cas.Detail;
    const Chaine attendu = detail.empty() ? Chaine(u"avant")
                                          : u"<HTML><HEAD><TITLE>" + Chaine(cas.Phrase) + u"</TITLE></HEAD><BODY><H1>" +
                                                cas.Phrase + u"</H1>" + detail + u"<P></BODY></HTML>";
    EXPECT_EQ(reponse.Corps, attendu) << cas.Code;
  }
}

TEST(ReponseHttp, CorpsVidesEtFluxLibere) {
  for (auto operation : {&TReponseHttp::NoContent, &TReponseHttp::NotModified, &TReponseHttp::Continue,
                         &TReponseHttp::SwitchingProtocols}) {
    TReponseHttp reponse(true);
    reponse.Corps = u"avant";
    ((reponse).*(operation))();
    EXPECT_TRUE(reponse.Corps.empty()) << reponse.Statut;
  }
  TReponseHttp reponse(true);
  reponse.SetCorpsStream(std::make_unique<TMemoryStream>());
  reponse.NotFound();
  EXPECT_EQ(reponse.GetCorpsStream(), nullptr);
  EXPECT_TRUE(reponse.Charset.empty());
  const Chaine page404 = reponse.Corps;
  reponse.Ok();
  EXPECT_EQ(reponse.Statut, 200);
  EXPECT_EQ(reponse.Corps, page404);
}

TEST(ReponseHttp, ErreurInterneEncodeLeMessage) {
  TReponseHttp reponse(true);
  reponse.InternalServerError(u"x");
  const Chaine fin = u"request.<BR>x<P></BODY></HTML>";
  ASSERT_GE(reponse.Corps.size(), fin.size());
  EXPECT_EQ(reponse.Corps.substr(reponse.Corps.size() - fin.size()), fin);
  reponse.InternalServerError(u"<script>alert('a&b')</script>");
  EXPECT_NE(reponse.Corps.find(u"<BR>&lt;script&gt;alert(&#39;a&amp;b&#39;)&lt;/script&gt;<P>"), Chaine::npos);
  EXPECT_EQ(reponse.Corps.find(u"<script>"), Chaine::npos);
  reponse.Unauthorized(u"Basic realm=\"x\"");
  EXPECT_EQ(reponse.Statut, 401);
  EXPECT_EQ(reponse.Authentification, u"Basic realm=\"x\"");
}

TEST(ReponseHttp, Cache) {
  TReponseHttp reponse(true);
  const TDateTime expiration = EncodeDate(2030, 5, 4);
  reponse.Cachable(expiration);
  EXPECT_TRUE(reponse.Pragma.empty());
  EXPECT_TRUE(reponse.CacheControl.empty());
  EXPECT_EQ(reponse.Expires, expiration);
  const TDateTime maintenant = EncodeDate(2024, 3, 2) + EncodeTime(10, 20, 30, 0);
  FixerHorloge(maintenant);
  reponse.NonCachableEtendu();
  LibererHorloge();
  EXPECT_EQ(reponse.Pragma, u"no-cache");
  EXPECT_EQ(reponse.CacheControl, u"no-store, no-cache, must-revalidate");
  EXPECT_EQ(reponse.Date, maintenant);
  EXPECT_EQ(reponse.Expires, EncodeDate(2001, 1, 1) + EncodeTime(11, 11, 11, 11));
}

}  // namespace ReponseHttpTest
