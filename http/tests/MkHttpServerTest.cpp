#include "http/MkHttpServer.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <regex>
#include <string>

#include "http/tests/ServeurTraitementsEssai.h"
#include "platform/CompressionZlib.h"
#include "platform/Conversions.h"
#include "platform/SocketsTcp.h"
#include "platform/DateHeure.h"
#include "platform/DatesHttp.h"
#include "shell/tests/DossierEssaiJournaux.h"

namespace MkHttpServerTest {

namespace {

const std::string kPage404 =
    "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0 Transitional//EN\">\r\n<html>\r\n<head>\r\n"
    "<title>404 Not Found</title>\r\n</head>\r\n<body>\r\n<h1>404 Not Found</h1>\r\n"
    "<p>The requested URL  was not found on this server.</p>\r\n</body>\r\n</html>\r\n";

// A server on a free port of 127.0.0.1 serving the folder "docs" of a
// fresh program folder (journals under it), the clock fixed.
struct Essai {
  Essai() {
    std::filesystem::create_directories(Dossier.Chemin("docs/sous"));
    Ecrire("docs/page.html", "<html>bonjour</html>");
    Ecrire("docs/index.html", "accueil");
    Ecrire("docs/image.png", std::string("\x89PNG\r\n\x1a\n", 8) + std::string(300, 'x'));
    Ecrire("docs/doc.pdf", "%PDF-1.4");
    Ecrire("docs/texte.txt", Texte());
    Serveur.Addr = u"127.0.0.1";
    Serveur.Port = u"0";
    Serveur.DocDir = Dossier.CheminU("docs");
    Serveur.Start();
  }
  ~Essai() { Serveur.Stop(); }

  void Ecrire(const std::string& ARelatif, const std::string& AContenu) {
    std::ofstream(Dossier.Chemin(ARelatif), std::ios::binary) << AContenu;
  }
  static std::string Texte() {
    std::string texte;
    for (int i = 0; i < 200; ++i) texte += "ligne " + std::to_string(i) + " du texte\n";
    return texte;
  }
  ReponseBruteEssai Echanger(const std::string& ARequete, bool ASansCorps = false) {
    return EchangerAvecServeurEssai(Serveur.PortEcoute(), ARequete, ASansCorps);
  }
  std::string Journal() const { return DossierEssaiJournaux::Lire(Dossier.Chemin("journaux/evenements/2012-06-27.log")); }

  DossierEssaiJournaux Dossier;
  TMkHttpServer Serveur;
};

}  // namespace

TEST(MkHttpServer, TypesMime) {
  const struct {
    const char16_t* fichier;
    const char16_t* type;
  } cas[] = {{u"a.htm", u"text/html"},    {u"a.HTML", u"text/html"},          {u"a.gif", u"image/gif"},
             {u"a.bmp", u"image/bmp"},    {u"a.jpg", u"image/jpeg"},          {u"a.jpeg", u"image/jpeg"},
             {u"a.tif", u"image/tiff"},   {u"a.tiff", u"image/tiff"},         {u"a.txt", u"text/plain"},
             {u"a.css", u"text/css"},     {u"a.js", u"text/javascript"},      {u"a.wav", u"audio/x-wav"},
             {u"a.ico", u"image/x-icon"}, {u"a.wml", u"text/vnd.wap.wml"},    {u"a.wbmp", u"image/vnd.wap.wbmp"},
             {u"a.wmlc", u"application/vnd.wap.wmlc"}, {u"a.wmlscript", u"text/vnd.wap.wmlscript"},
             {u"a.wmlscriptc", u"application/vnd.wap.wmlscriptc"}, {u"a.pdf", u"application/pdf"},
             {u"a.png", u"application/binary"}, {u"a.zip", u"application/binary"}, {u"sans", u"application/binary"},
             {u"d.js/sans", u"application/binary"}};
  for (const auto& c : cas) EXPECT_EQ(TypeMimeMkHttp(c.fichier), c.type) << VersUtf8(c.fichier);
}

// Nothing that could climb out of the folder or name a hidden file reaches
// the file system: the fixed page, and the connection closes even kept
// alive; nothing is journaled.
TEST(MkHttpServer, GardeContreLaRemontee) {
  Essai e;
  for (const char* chemin : {"/a/../b.html", "/.hidden", "/%2e%2e/docs/page.html", "//etc/passwd", "/a\\..\\b.html",
                             "/sous/..%2fpage.html"}) {
    TClientHttpEssai client(e.Serveur.PortEcoute());
    client.Envoyer(std::string("GET ") + chemin + " HTTP/1.1\r\nHost: h\r\nConnection: keep-alive\r\n\r\n");
    EXPECT_EQ(client.Reponse(), "HTTP/1.0 404 Not Found\r\nContent-Type: text/html\r\nContent-Length: " +
                                    std::to_string(kPage404.size()) + "\r\n\r\n" + kPage404)
        << chemin;
    EXPECT_TRUE(client.AttendreFermeture()) << chemin;
  }
  EXPECT_FALSE(std::filesystem::exists(e.Dossier.Chemin("journaux/evenements/2012-06-27.log")));
}

// A conditional request of a script, style sheet or image is answered 304
// without looking at the file; without the header the file is looked for.
TEST(MkHttpServer, NonModifie) {
  Essai e;
  TClientHttpEssai client(e.Serveur.PortEcoute());
  client.Envoyer("GET /absent.js HTTP/1.1\r\nIf-Modified-Since: Sat, 01 Jan 2000 00:00:00 GMT\r\n\r\n");
  EXPECT_EQ(client.Reponse(), "HTTP/1.1 304 Not Modified\r\nConnection: Keep-Alive\r\n\r\n");
  // Kept alive: the same connection serves the next request.
  client.Envoyer("GET /absent.js HTTP/1.1\r\n\r\n");
  const std::string reponse = client.Reponse();
  EXPECT_EQ(reponse.substr(0, 24), "HTTP/1.0 404 Not Found\r\n");
  EXPECT_EQ(e.Echanger("GET /image.png HTTP/1.0\r\nIf-Modified-Since: x\r\n\r\n").Statut, 304);
  EXPECT_EQ(e.Echanger("GET /page.html HTTP/1.0\r\nIf-Modified-Since: x\r\n\r\n").Statut, 200);
  // The header name is compared with its case.
  EXPECT_EQ(e.Echanger("GET /absent.css HTTP/1.0\r\nif-modified-since: x\r\n\r\n").Statut, 404);
  const std::string journal = e.Journal();
  EXPECT_NE(journal.find("<SCRIPT>AjouterEvenement (\"14:05:09\", \"127.0.0.1\", \"GET\", \"\\\\absent.js\", \"304\", "
                         "\"\", \"\", \"\", \"\");</SCRIPT>\r\n"),
            std::string::npos)
      << journal;
}

TEST(MkHttpServer, PageDesEvenements) {
  Essai e;
  e.Serveur.SuiviConnexion = u"\"7_1\", \"Linux\", \"Firefox\", \"message\"";
  e.Echanger("GET /x.css HTTP/1.0\r\nIf-Modified-Since: x\r\n\r\n");
  e.Echanger("GET /a\"b</SCRIPT>.js HTTP/1.0\r\nIf-Modified-Since: x\r\n\r\n");
  const std::string journal = e.Journal();
  ASSERT_EQ(journal.substr(0, 3), "\xEF\xBB\xBF");
  const size_t finPage = journal.find("\r\n");
  const std::string page = journal.substr(0, finPage);
  EXPECT_EQ(page, PageEvenementsMkHttp());
  EXPECT_EQ(page.find('\n'), std::string::npos);
  for (const char* attendu : {"function AjouterEvenement (AStringDate, AIP, AMethode, ARequete, AStatut, "
                              "ANumeroConnexion, ASysteme, ANavigateur, AMessage)",
                              "name=\\\"Requete\\\"", "NumeroConnexion", "HeureDeb", "MinuteFin", "\"Trier\"",
                              "Extraire les données recherchées", "Exporter", "Valider", "10000", "#F3F3F3"})
    EXPECT_NE(page.find(attendu), std::string::npos) << attendu;
  const std::string lignes = journal.substr(finPage + 2);
  EXPECT_EQ(lignes,
            "<SCRIPT>AjouterEvenement (\"14:05:09\", \"127.0.0.1\", \"GET\", \"\\\\x.css\", \"304\", \"7_1\", "
            "\"Linux\", \"Firefox\", \"message\");</SCRIPT>\r\n"
            // A path from the request cannot end the string nor the script.
            "<SCRIPT>AjouterEvenement (\"14:05:09\", \"127.0.0.1\", \"GET\", \"\\\\a\\\"b\\u003C\\\\SCRIPT\\u003E.js\", "
            "\"304\", \"7_1\", \"Linux\", \"Firefox\", \"message\");</SCRIPT>\r\n");
}

// The page's script, run in node: stable sort, row colours changing with
// the key, criteria cells, the mask, the time window, the 10,000 cap.
TEST(MkHttpServer, ScriptDeLaPageDesEvenements) {
  if (!std::filesystem::exists("/usr/bin/node")) GTEST_SKIP() << "node (paquet nodejs) absent";
  DossierEssaiJournaux dossier;
  std::ofstream(dossier.Chemin("page.html"), std::ios::binary) << PageEvenementsMkHttp();
  const char* source = std::getenv("MK_SOURCE_DIR");
  const std::string commande = "node " + std::string(source ? source : "../..") +
                               "/http/tests/essai_page_evenements.js " + dossier.Chemin("page.html");
  FILE* sortie = ::popen(commande.c_str(), "r");
  ASSERT_NE(sortie, nullptr);
  std::string texte;
  char tampon[4096];
  while (const size_t n = std::fread(tampon, 1, sizeof tampon, sortie)) texte.append(tampon, n);
  EXPECT_EQ(::pclose(sortie), 0);
  EXPECT_EQ(texte,
            "== par heure\n"
            "#FFFFFF | -,-,-,- | m2\n"
            "#F3F3F3 | -,-,-,- | m1\n"
            "#F3F3F3 | -,-,-,- | m3\n"
            "#FFFFFF | -,-,-,- | &lt;m4&gt;\n"
            "== par adresse\n"
            "#FFFFFF | -,-,-,- | m2\n"
            "#F3F3F3 | -,-,-,- | &lt;m4&gt;\n"
            "#FFFFFF | -,-,-,- | m1\n"
            "#F3F3F3 | -,-,-,- | m3\n"
            "== criteres\n"
            "#FFFFFF | -,purple,-,- | m2\n"
            "#F3F3F3 | green,-,blue,- | m1\n"
            "#F3F3F3 | green,-,-,- | m3\n"
            "#FFFFFF | -,-,blue,gray | &lt;m4&gt;\n"
            "== masquer\n"
            "#FFFFFF | -,purple,-,- | m2\n"
            "#F3F3F3 | green,-,-,- | m1\n"
            "#F3F3F3 | green,-,-,- | m3\n"
            "== fenetre\n"
            "#FFFFFF | -,-,-,- | m1\n"
            "#FFFFFF | -,-,-,- | m3\n"
            "== nombre 10000\n");
}

TEST(MkHttpServer, Head501EtMethodeInconnue) {
  Essai e;
  const ReponseBruteEssai head = e.Echanger("HEAD /page.html HTTP/1.1\r\nConnection: close\r\n\r\n");
  EXPECT_EQ(head.Brut,
            "HTTP/1.1 501 Unimplemented\r\nContent-Type: text/plain\r\nContent-Length: 17\r\n\r\n501 Unimplemented");
  EXPECT_EQ(e.Echanger("DELETE /page.html HTTP/1.0\r\n\r\n").Statut, 501);
  // A body the server does not read ends the connection after the answer,
  // even kept alive: its bytes are never taken for a request.
  TClientHttpEssai client(e.Serveur.PortEcoute());
  client.Envoyer("HEAD /page.html HTTP/1.1\r\nContent-Length: 22\r\n\r\nGET /page.html HTTP/1.1");
  EXPECT_EQ(client.Reponse().substr(0, 26), "HTTP/1.1 501 Unimplemented");
  EXPECT_TRUE(client.AttendreFermeture());
  EXPECT_EQ(client.Recu, "");
  // An owner may answer a method it knows.
  struct Proprietaire {
    void Sur(TObject*, TMkHttpConnection& AClient, bool& AGere) {
      AGere = true;
      AClient.SendHeaderAndBody("HTTP/1.0 204 No Content\r\n\r\n", std::string());
    }
  } proprietaire;
  e.Serveur.OnUnknownRequestMethod =
      TMkHttpServer::TEvenementMethodeInconnue(&proprietaire, &Proprietaire::Sur);
  EXPECT_EQ(e.Echanger("DELETE /page.html HTTP/1.0\r\n\r\n").Brut, "HTTP/1.0 204 No Content\r\n\r\n");
  EXPECT_NE(e.Journal().find("\"HEAD\", \"\\\\page.html\", \"501\""), std::string::npos);
}

TEST(MkHttpServer, VersionNormalisee) {
  Essai e;
  const struct {
    const char* version;
    const char* statut;
  } cas[] = {{"HTTP/1.10", "HTTP/1.0 200 OK"}, {"FOO/1.1", "HTTP/1.0 200 OK"}, {"", "HTTP/1.0 200 OK"},
             {"HTTP/1.1", "HTTP/1.1 200 OK"}, {"HTTP/2.0", "HTTP/2.0 200 OK"}, {"XHTTP/11", "XHTTP/11 200 OK"}};
  for (const auto& c : cas) {
    const ReponseBruteEssai r =
        e.Echanger(std::string("GET /page.html ") + c.version + "\r\nConnection: close\r\n\r\n");
    EXPECT_EQ(r.LigneStatut, c.statut) << c.version;
  }
}

TEST(MkHttpServer, Document) {
  Essai e;
  const ReponseBruteEssai r = e.Echanger("GET /image.png HTTP/1.0\r\n\r\n");
  EXPECT_EQ(r.Statut, 200);
  EXPECT_EQ(r.Entete("content-type"), "application/binary");
  EXPECT_EQ(r.Entete("accept-ranges"), "bytes");
  EXPECT_EQ(r.Entete("connection"), "Close");
  EXPECT_EQ(r.Corps.size(), 308u);
  EXPECT_TRUE(std::regex_match(r.Entete("last-modified"),
                               std::regex("[A-Z][a-z]{2}, \\d{2} [A-Z][a-z]{2} \\d{4} \\d{2}:\\d{2}:\\d{2} GMT")));
  // Two years ahead of today, written in Greenwich time.
  EXPECT_EQ(r.Entete("expires"), VersUtf8(DateHttp(IncMonth(Date(), 24))));
  EXPECT_NE(r.Brut.find("\r\nExpires: "), std::string::npos);
  EXPECT_LT(r.Brut.find("\r\nExpires: "), r.Brut.find("\r\n\r\n"));
  EXPECT_EQ(e.Echanger("GET /doc.pdf HTTP/1.0\r\n\r\n").Entete("content-type"), "application/pdf");
  EXPECT_EQ(e.Echanger("GET / HTTP/1.0\r\n\r\n").Corps, "accueil");
  EXPECT_EQ(e.Echanger("GET /absent.html HTTP/1.0\r\n\r\n").Corps, kPage404);
  EXPECT_EQ(e.Echanger("GET /sous HTTP/1.0\r\n\r\n").Statut, 404);
}

// Raw deflate (no zlib or gzip wrapper) unless the client is IE 6.
TEST(MkHttpServer, Compression) {
  Essai e;
  const ReponseBruteEssai r =
      e.Echanger("GET /texte.txt HTTP/1.0\r\nAccept-Encoding: gzip, deflate\r\nUser-Agent: Mozilla/5.0\r\n\r\n");
  EXPECT_EQ(r.Entete("content-encoding"), "deflate");
  EXPECT_LT(r.Corps.size(), Essai::Texte().size());
  const std::vector<uint8_t> clair = DecompresserDeflateBrut(r.Corps.data(), r.Corps.size(), 1 << 20);
  EXPECT_EQ(std::string(clair.begin(), clair.end()), Essai::Texte());
  EXPECT_EQ(r.Entete("content-length"), std::to_string(r.Corps.size()));
  const ReponseBruteEssai ie6 = e.Echanger(
      "GET /texte.txt HTTP/1.0\r\nAccept-Encoding: gzip, deflate\r\nUser-Agent: Mozilla/4.0 (compatible; MSIE 6.0)\r\n\r\n");
  EXPECT_FALSE(ie6.A("content-encoding"));
  EXPECT_EQ(ie6.Corps, Essai::Texte());
  e.Serveur.deflate = false;
  EXPECT_FALSE(e.Echanger("GET /texte.txt HTTP/1.0\r\nAccept-Encoding: deflate\r\n\r\n").A("content-encoding"));
}

TEST(MkHttpServer, Plages) {
  Essai e;
  const std::string texte = Essai::Texte();
  const ReponseBruteEssai une = e.Echanger("GET /texte.txt HTTP/1.0\r\nRange: bytes=6-10\r\n\r\n");
  EXPECT_EQ(une.LigneStatut, "HTTP/1.0 206 Partial Content");
  EXPECT_EQ(une.Entete("content-range"), "bytes 6-10/" + std::to_string(texte.size()));
  EXPECT_EQ(une.Corps, texte.substr(6, 5));
  EXPECT_EQ(e.Echanger("GET /texte.txt HTTP/1.0\r\nRange: bytes=-4\r\n\r\n").Corps, texte.substr(texte.size() - 4));
  const ReponseBruteEssai plusieurs = e.Echanger("GET /texte.txt HTTP/1.0\r\nRange: bytes=0-1, 5-6\r\n\r\n");
  EXPECT_EQ(plusieurs.Statut, 206);
  EXPECT_EQ(plusieurs.Entete("content-type").rfind("multipart/byteranges; boundary=", 0), 0u);
  EXPECT_NE(plusieurs.Corps.find("Content-Range: bytes 0-1/"), std::string::npos);
  EXPECT_NE(plusieurs.Corps.find("\r\n\r\nli\r\n"), std::string::npos);
  const ReponseBruteEssai hors = e.Echanger("GET /texte.txt HTTP/1.0\r\nRange: bytes=99999-\r\n\r\n");
  EXPECT_EQ(hors.Statut, 416);
  EXPECT_EQ(hors.Entete("content-range"), "bytes */" + std::to_string(texte.size()));
  // A malformed header is ignored.
  EXPECT_EQ(e.Echanger("GET /texte.txt HTTP/1.0\r\nRange: bytes=z-1\r\n\r\n").Statut, 200);
  EXPECT_EQ(e.Echanger("GET /texte.txt HTTP/1.0\r\nRange: octets=1-2\r\n\r\n").Statut, 200);
}

TEST(MkHttpServer, MaintienDeConnexion) {
  Essai e;
  TClientHttpEssai client(e.Serveur.PortEcoute());
  client.Envoyer("GET /page.html HTTP/1.1\r\nHost: h\r\n\r\nGET /index.html HTTP/1.0\r\nConnection: keep-alive\r\n\r\n");
  const std::string premiere = client.Reponse();
  EXPECT_NE(premiere.find("Connection: Keep-Alive\r\nKeep-Alive: timeout=10, max=99\r\n"), std::string::npos)
      << premiere;
  const std::string seconde = client.Reponse();
  EXPECT_EQ(seconde.substr(seconde.size() - 7), "accueil");
  client.Envoyer("GET /page.html HTTP/1.0\r\n\r\n");
  EXPECT_NE(client.Reponse().find("Connection: Close\r\n"), std::string::npos);
  EXPECT_TRUE(client.AttendreFermeture());
}

// A kept connection waits KeepAliveTimeSec for its next request; a head
// must be complete within 30 seconds.
TEST(MkHttpServer, Delais) {
  Essai e;
  const TDateTime debut = Now();
  TClientHttpEssai maintenue(e.Serveur.PortEcoute());
  maintenue.Envoyer("GET /page.html HTTP/1.1\r\n\r\n");
  EXPECT_EQ(maintenue.Reponse().substr(0, 15), "HTTP/1.1 200 OK");
  TClientHttpEssai lente(e.Serveur.PortEcoute());
  lente.Envoyer("GET /page.html HTTP/1.1\r\nHost: h\r\n");
  EXPECT_TRUE(lente.Silencieux());
  FixerHorloge(debut + 9.5 / 86400.0);
  e.Serveur.VerifierDelais();
  EXPECT_TRUE(maintenue.Silencieux());
  FixerHorloge(debut + 11.0 / 86400.0);
  e.Serveur.VerifierDelais();
  EXPECT_TRUE(maintenue.AttendreFermeture());
  EXPECT_TRUE(lente.Silencieux());
  FixerHorloge(debut + 31.0 / 86400.0);
  e.Serveur.VerifierDelais();
  EXPECT_TRUE(lente.AttendreFermeture());
  EXPECT_EQ(e.Serveur.ClientCount(), 0u);
}

// The owner of GET requests answers through the flag, or itself.
TEST(MkHttpServer, DrapeauDuProprietaire) {
  Essai e;
  struct Proprietaire {
    void Sur(TObject*, TMkHttpConnection& AClient, THttpGetFlag& AFlags) {
      if (AClient.Path == u"/interdit<>.html") AFlags = hg403;
      if (AClient.Path == u"/absent") AFlags = hg404;
      if (AClient.Path == u"/moi") {
        AFlags = hgWillSendMySelf;
        AClient.SendHeaderAndBody("HTTP/1.0 200 OK\r\nContent-Length: 2\r\n\r\n", "ok");
      }
    }
  } proprietaire;
  e.Serveur.OnGetDocument = TMkHttpServer::TEvenementDocument(&proprietaire, &Proprietaire::Sur);
  const ReponseBruteEssai interdit = e.Echanger("GET /interdit<>.html HTTP/1.1\r\nConnection: close\r\n\r\n");
  const std::string corps = "<HTML><HEAD><TITLE>403 Forbidden</TITLE></HEAD><BODY><H1>403 Forbidden</H1>The requested "
                            "URL /interdit&lt;&gt;.html is Forbidden on this server.<P></BODY></HTML>\r\n";
  EXPECT_EQ(interdit.Brut, "HTTP/1.1 403 Forbidden\r\nContent-Type: text/html\r\nContent-Length: " +
                               std::to_string(corps.size()) + "\r\n\r\n" + corps);
  EXPECT_EQ(e.Echanger("GET /absent HTTP/1.0\r\n\r\n").Corps, kPage404);
  EXPECT_EQ(e.Echanger("GET /moi HTTP/1.0\r\n\r\n").Corps, "ok");
  EXPECT_EQ(e.Echanger("GET /page.html HTTP/1.0\r\n\r\n").Corps, "<html>bonjour</html>");
  EXPECT_NE(e.Journal().find("\"GET\", \"\\\\interdit\\u003C\\u003E.html\", \"403\""), std::string::npos)
      << e.Journal();
}

TEST(MkHttpServer, EchecsDuDemarrage) {
  Essai e;
  TMkHttpServer occupe;
  occupe.Addr = u"127.0.0.1";
  occupe.Port = IntToStr(e.Serveur.PortEcoute());
  try {
    occupe.Start();
    ADD_FAILURE() << "port pris";
  } catch (const ESocketError& erreur) {
    EXPECT_EQ(VersUtf8(erreur.Message()).rfind("Le port " + std::to_string(e.Serveur.PortEcoute()) +
                                               " de l'adresse 127.0.0.1 ne peut pas être ouvert : ", 0),
              0u);
  }
  EXPECT_FALSE(occupe.Listening());
  TMkHttpServer mauvais;
  mauvais.Port = u"80a";
  EXPECT_THROW(mauvais.Start(), EConvertError);
  EXPECT_FALSE(mauvais.Listening());
}

// The server's own authentication, when an owner turns it on.
TEST(MkHttpServer, DefiDuServeur) {
  Essai e;
  e.Serveur.AuthTypes = TypeAuthentificationHttp::AuthHttpDigest;
  e.Serveur.AuthRealm = u"Zone";
  e.Serveur.AuthDigestMethod = 2;
  struct Proprietaire {
    bool Verifier(TObject*, TMkHttpConnection& AClient) { return !AClient.ValeurEntete(u"Authorization").empty(); }
  } proprietaire;
  e.Serveur.OnAuthentifier = TMkHttpServer::TEvenementAuthentification(&proprietaire, &Proprietaire::Verifier);
  const ReponseBruteEssai r = e.Echanger("GET /a<b>.html HTTP/1.1\r\nConnection: close\r\n\r\n");
  EXPECT_EQ(r.LigneStatut, "HTTP/1.1 401 Unauthorized");
  EXPECT_TRUE(std::regex_search(r.Brut, std::regex("\r\nWWW-Authenticate: Digest realm=\"Zone\", qop=\"auth,auth-int\", "
                                                   "nonce=\"[0-9a-f]{32}\", opaque=\"[a-zA-Z0-9]{34}\"\r\n"
                                                   "WWW-Authenticate: Basic realm=\"Zone\"\r\n")))
      << r.Brut;
  EXPECT_EQ(r.Corps, "<HTML><HEAD><TITLE>401 Unauthorized</TITLE></HEAD><BODY><H1>401 Unauthorized</H1>The requested "
                     "URL /a&lt;b&gt;.html is Unauthorized on this server.<P></BODY></HTML>\r\n");
  EXPECT_EQ(e.Echanger("GET /page.html HTTP/1.0\r\nAuthorization: x\r\n\r\n").Statut, 200);
  e.Serveur.AuthTypes = TypeAuthentificationHttp::AuthHttpBasic;
  const ReponseBruteEssai basic = e.Echanger("GET /page.html HTTP/1.0\r\n\r\n");
  EXPECT_EQ(basic.Entete("www-authenticate"), "Basic realm=\"Zone\"");
  EXPECT_EQ(basic.Brut.find("Digest"), std::string::npos);
}

}  // namespace MkHttpServerTest
