#include "http/MkHttpServer.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <memory>
#include <regex>
#include <string>

#include "http/tests/ServeurTraitementsEssai.h"
#include "platform/CompressionZlib.h"
#include "platform/Conversions.h"
#include "platform/SocketsTcp.h"
#include "platform/DateHeure.h"
#include "platform/DatesHttp.h"
#include "platform/BoucleMessages.h"
#include "platform/tests/DossierSourcesEssai.h"
#include "shell/CustomJournal.h"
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
  // The file's last write at 2020-01-01 00:00:00 UTC.
  void Dater(const std::string& ARelatif) {
    const timespec date[2] = {{1577836800, 0}, {1577836800, 0}};
    ::utimensat(AT_FDCWD, Dossier.Chemin(ARelatif).c_str(), date, AT_SYMLINK_NOFOLLOW);
  }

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
// when the file was not written after the date it names; a date that does
// not read, or lies ahead of the system's clock, is no condition.
TEST(MkHttpServer, NonModifie) {
  Essai e;
  e.Ecrire("docs/script.js", "var a;");
  e.Ecrire("docs/style.css", "a {}");
  for (const char* nom : {"docs/script.js", "docs/style.css", "docs/image.png", "docs/page.html"}) e.Dater(nom);
  const struct {
    const char* chemin;
    const char* entete;
    int statut;
  } cas[] = {
      {"/script.js", "If-Modified-Since: Fri, 01 Jan 2021 00:00:00 GMT", 304},
      {"/image.png", "if-modified-since: Wed, 01 Jan 2020 00:00:00 GMT", 304},
      {"/style.css", "If-Modified-Since: Tue, 31 Dec 2019 23:59:59 GMT", 200},
      {"/style.css", "If-Modified-Since: x", 200},
      {"/style.css", "If-Modified-Since: Fri, 01 Jan 2100 00:00:00 GMT", 200},
      // Only a header of that name is one: the text elsewhere is not.
      {"/style.css", "X-Autre: If-Modified-Since: Fri, 01 Jan 2021 00:00:00 GMT", 200},
      // Documents other than scripts, style sheets and images are sent.
      {"/page.html", "If-Modified-Since: Fri, 01 Jan 2021 00:00:00 GMT", 200},
      // The file is looked at: a missing one is not "not modified".
      {"/absent.js", "If-Modified-Since: Fri, 01 Jan 2021 00:00:00 GMT", 404},
  };
  for (const auto& c : cas)
    EXPECT_EQ(e.Echanger(std::string("GET ") + c.chemin + " HTTP/1.0\r\n" + c.entete + "\r\n\r\n").Statut, c.statut)
        << c.chemin << " " << c.entete;
  TClientHttpEssai client(e.Serveur.PortEcoute());
  client.Envoyer("GET /script.js HTTP/1.1\r\nIf-Modified-Since: Fri, 01 Jan 2021 00:00:00 GMT\r\n\r\n");
  EXPECT_EQ(client.Reponse(), "HTTP/1.1 304 Not Modified\r\nConnection: Keep-Alive\r\n\r\n");
  // Kept alive: the same connection serves the next request.
  client.Envoyer("GET /absent.js HTTP/1.1\r\n\r\n");
  const std::string reponse = client.Reponse();
  EXPECT_EQ(reponse.substr(0, 24), "HTTP/1.0 404 Not Found\r\n");
  const std::string journal = e.Journal();
  EXPECT_NE(journal.find("<SCRIPT>AjouterEvenement (\"14:05:09\", \"127.0.0.1\", \"GET\", \"\\\\script.js\", \"304\", "
                         "\"\", \"\", \"\", \"\");</SCRIPT>\r\n"),
            std::string::npos)
      << journal;
}

// The server's own authentication, and the owner's checks, come before a
// conditional answer: without credentials, 401 rather than 304.
TEST(MkHttpServer, NonModifieApresAuthentification) {
  Essai e;
  e.Ecrire("docs/script.js", "var a;");
  e.Dater("docs/script.js");
  e.Serveur.AuthTypes = TypeAuthentificationHttp::AuthHttpBasic;
  struct Proprietaire {
    bool Verifier(TObject*, TMkHttpConnection& AClient) { return AClient.ValeurEntete(u"Authorization") == u"Basic ok"; }
    void Sur(TObject*, TMkHttpConnection& AClient, THttpGetFlag& AFlags) {
      if (AClient.PeerAddr() != u"127.0.0.1") AFlags = hg403;
    }
  } proprietaire;
  e.Serveur.OnAuthentifier = TMkHttpServer::TEvenementAuthentification(&proprietaire, &Proprietaire::Verifier);
  e.Serveur.OnGetDocument = TMkHttpServer::TEvenementDocument(&proprietaire, &Proprietaire::Sur);
  const std::string requete = "GET /script.js HTTP/1.0\r\nIf-Modified-Since: Fri, 01 Jan 2021 00:00:00 GMT\r\n";
  EXPECT_EQ(e.Echanger(requete + "\r\n").Statut, 401);
  EXPECT_EQ(e.Echanger(requete + "Authorization: Basic ok\r\n\r\n").Statut, 304);
  TClientHttpEssai autre(e.Serveur.PortEcoute(), "127.0.0.2");
  autre.Envoyer(requete + "Authorization: Basic ok\r\n\r\n");
  EXPECT_EQ(autre.Reponse().substr(0, 22), "HTTP/1.0 403 Forbidden");
}

TEST(MkHttpServer, PageDesEvenements) {
  Essai e;
  e.Serveur.SuiviConnexion = u"\"7_1\", \"Linux\", \"Firefox\", \"message\"";
  e.Ecrire("docs/x.css", "a {}");
  std::filesystem::create_directories(e.Dossier.Chemin("docs/a\"b<"));
  e.Ecrire("docs/a\"b</SCRIPT>.js", "var a;");
  e.Dater("docs/x.css");
  e.Dater("docs/a\"b</SCRIPT>.js");
  e.Echanger("GET /x.css HTTP/1.0\r\nIf-Modified-Since: Fri, 01 Jan 2021 00:00:00 GMT\r\n\r\n");
  e.Echanger("GET /a\"b</SCRIPT>.js HTTP/1.0\r\nIf-Modified-Since: Fri, 01 Jan 2021 00:00:00 GMT\r\n\r\n");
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
  const std::string commande = "node " + DossierSourcesEssai() +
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
  // A version "HTTP/x.y" that is not 1.0 or 1.1 is refused, in 1.1; one
  // that is not of that form (nor a lone major digit), or words after it,
  // are a bad request.
  const struct {
    const char* version;
    const char* statut;
  } cas[] = {{"HTTP/1.10", "HTTP/1.1 400 Bad Request"},
             {"FOO/1.1", "HTTP/1.1 400 Bad Request"},
             {"HTTP/1.1x", "HTTP/1.1 400 Bad Request"},
             {"HTTP/11", "HTTP/1.1 400 Bad Request"},
             {"HTTP/1.1 extra", "HTTP/1.1 400 Bad Request"},
             {"XHTTP/11", "HTTP/1.1 400 Bad Request"},
             {"", "HTTP/1.0 200 OK"},
             {"HTTP/2", "HTTP/1.0 200 OK"},
             {"HTTP/1.1", "HTTP/1.1 200 OK"},
             {"HTTP/2.0", "HTTP/1.1 505 HTTP Version Not Supported"}};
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

// Overlapping ranges are merged, so that no byte goes out twice; more than
// 16 once merged are answered with the whole document.
TEST(MkHttpServer, PlagesFusionnees) {
  Essai e;
  const std::string texte = Essai::Texte();
  const std::string taille = std::to_string(texte.size());
  auto plages = [](int ANombre, int APas) {
    std::string valeur = "bytes=";
    for (int i = 0; i < ANombre; ++i) valeur += (i ? "," : "") + std::to_string(i * APas) + "-" + std::to_string(i * APas);
    return valeur;
  };
  std::string memes = "bytes=0-";
  for (int i = 0; i < 2000; ++i) memes += ",0-";
  const struct {
    std::string plages;
    int statut;
    std::string contentRange;
    std::string corps;
  } cas[] = {
      {memes, 206, "bytes 0-" + std::to_string(texte.size() - 1) + "/" + taille, texte},
      {"bytes=5-10,0-6, 8-20", 206, "bytes 0-20/" + taille, texte.substr(0, 21)},
      {"bytes=0-3,4-7", 206, "bytes 0-7/" + taille, texte.substr(0, 8)},
      {"bytes=-4,0-", 206, "bytes 0-" + std::to_string(texte.size() - 1) + "/" + taille, texte},
      {plages(17, 2), 200, "", texte},
  };
  for (const auto& c : cas) {
    const ReponseBruteEssai r = e.Echanger("GET /texte.txt HTTP/1.0\r\nRange: " + c.plages + "\r\n\r\n");
    EXPECT_EQ(r.Statut, c.statut) << c.plages.substr(0, 40);
    EXPECT_EQ(r.Entete("content-range"), c.contentRange) << c.plages.substr(0, 40);
    EXPECT_EQ(r.Corps, c.corps) << c.plages.substr(0, 40);
  }
  // Sixteen apart: one part each.
  const ReponseBruteEssai seize = e.Echanger("GET /texte.txt HTTP/1.0\r\nRange: " + plages(16, 2) + "\r\n\r\n");
  EXPECT_EQ(seize.Statut, 206);
  size_t parties = 0;
  for (size_t p = seize.Corps.find("Content-Range: "); p != std::string::npos; p = seize.Corps.find("Content-Range: ", p + 1))
    ++parties;
  EXPECT_EQ(parties, 16u);
  EXPECT_LT(seize.Corps.size(), 16u * 200u);
}

// A document is a regular file inside the folder once its links are
// resolved: a link out of it, or a pipe in it (which would hold the main
// loop), is not found; a link that stays inside is served.
TEST(MkHttpServer, DocumentDansLeDossier) {
  Essai e;
  e.Ecrire("secret.txt", "hors du dossier");
  std::filesystem::create_symlink(e.Dossier.Chemin("secret.txt"), e.Dossier.Chemin("docs/lien.txt"));
  std::filesystem::create_directory_symlink(e.Dossier.Chemin(""), e.Dossier.Chemin("docs/dehors"));
  std::filesystem::create_symlink("page.html", e.Dossier.Chemin("docs/dedans.html"));
  ASSERT_EQ(::mkfifo(e.Dossier.Chemin("docs/tube.txt").c_str(), 0600), 0);
  const struct {
    const char* chemin;
    int statut;
    const char* corps;
  } cas[] = {{"/lien.txt", 404, nullptr},
             {"/dehors/secret.txt", 404, nullptr},
             {"/tube.txt", 404, nullptr},
             {"/dedans.html", 200, "<html>bonjour</html>"}};
  for (const auto& c : cas) {
    const ReponseBruteEssai r = e.Echanger(std::string("GET ") + c.chemin + " HTTP/1.0\r\n\r\n");
    EXPECT_EQ(r.Statut, c.statut) << c.chemin;
    EXPECT_EQ(r.Corps, c.corps ? std::string(c.corps) : kPage404) << c.chemin;
  }
  // The loop goes on: the next client is served.
  EXPECT_EQ(e.Echanger("GET /page.html HTTP/1.0\r\n\r\n").Statut, 200);
}

// Heads that two readers could frame differently are refused, journaled,
// and the connection closes.
TEST(MkHttpServer, CadrageStrict) {
  Essai e;
  const struct {
    std::string requete;
    const char* statut;
  } cas[] = {
      {"GET /page.html HTTP/1.1\r\nHost : h\r\n\r\n", "400 Bad Request"},
      {"POST /page.html HTTP/1.1\r\nContent-Length : 5\r\n\r\nabcde", "400 Bad Request"},
      {"POST /page.html HTTP/1.1\r\nTransfer-Encoding : chunked\r\n\r\n", "400 Bad Request"},
      {"GET /page.html HTTP/1.1\r\nHost: h\r\n folded\r\n\r\n", "400 Bad Request"},
      {"GET /page.html HTTP/1.1\r\nHost: h\rX: y\r\n\r\n", "400 Bad Request"},
      {std::string("GET /page.html HTTP/1.1\r\nHost: h\0\r\n\r\n", 37), "400 Bad Request"},
      {"GET /page.html HTTP/1.1\r\nSans deux points\r\n\r\n", "400 Bad Request"},
      {"POST /page.html HTTP/1.1\r\nContent-Length: 5\r\nContent-Length: 5\r\n\r\nabcde", "400 Bad Request"},
      {"POST /page.html HTTP/1.1\r\nContent-Length: 5\r\nContent-Length: 6\r\n\r\nabcde", "400 Bad Request"},
      {"POST /page.html HTTP/1.1\r\nContent-Length: -5\r\n\r\n", "400 Bad Request"},
      {"POST /page.html HTTP/1.1\r\nTransfer-Encoding: gzip\r\n\r\n", "400 Bad Request"},
      {"POST /page.html HTTP/1.1\r\nTransfer-Encoding: chunked\r\nContent-Length: 5\r\n\r\nabcde", "400 Bad Request"},
      {"POST /page.html HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n0\r\n\r\n", "501 Unimplemented"},
      {"POST /page.html HTTP/1.1\r\nContent-Length: 999999999999\r\n\r\n", "413 Request Entity Too Large"},
      {"GET /page.html HTTP/9.9\r\n\r\n", "505 HTTP Version Not Supported"},
  };
  for (const auto& c : cas) {
    TClientHttpEssai client(e.Serveur.PortEcoute());
    client.Envoyer(c.requete + "GET /page.html HTTP/1.1\r\n\r\n");
    const std::string reponse = client.Reponse();
    EXPECT_EQ(reponse.substr(0, reponse.find("\r\n")), std::string("HTTP/1.1 ") + c.statut) << c.requete;
    EXPECT_NE(reponse.find("\r\nConnection: close\r\n"), std::string::npos) << c.requete;
    // What followed is never taken for a request.
    EXPECT_TRUE(client.AttendreFermeture()) << c.requete;
    EXPECT_EQ(client.Recu, "") << c.requete;
  }
  const std::string journal = e.Journal();
  EXPECT_NE(journal.find("\"GET\", \"\\\\page.html\", \"505\""), std::string::npos) << journal;
  EXPECT_NE(journal.find("\"POST\", \"\\\\page.html\", \"400\""), std::string::npos) << journal;
}

// One address holds at most its share of connections: the next get 503
// with Retry-After and are closed, the first refusal journaled once, while
// another address is served; a connection given back makes room again.
TEST(MkHttpServer, PlafondParAdresse) {
  Essai e;
  e.Serveur.Limites.NombreMaxConnexionsParAdresse = 3;
  std::vector<std::unique_ptr<TClientHttpEssai>> tenues;
  for (int i = 0; i < 3; ++i) {
    tenues.push_back(std::make_unique<TClientHttpEssai>(e.Serveur.PortEcoute()));
    tenues.back()->Envoyer("GET /page.html HTTP/1.1\r\n");
    EXPECT_TRUE(tenues.back()->Silencieux());
  }
  EXPECT_EQ(e.Serveur.ConnexionsDuClient(u"127.0.0.1"), 3);
  for (int i = 0; i < 2; ++i) {
    TClientHttpEssai refuse(e.Serveur.PortEcoute());
    EXPECT_EQ(refuse.Reponse(),
              "HTTP/1.0 503 Service Unavailable\r\nContent-Type: text/plain\r\nContent-Length: 23\r\nRetry-After: 10\r\n"
              "Connection: close\r\n\r\n503 Service Unavailable");
    EXPECT_TRUE(refuse.AttendreFermeture());
  }
  EXPECT_EQ(e.Echanger("GET /page.html HTTP/1.0\r\n\r\n").Statut, 503);
  TClientHttpEssai autre(e.Serveur.PortEcoute(), "127.0.0.2");
  autre.Envoyer("GET /page.html HTTP/1.0\r\n\r\n");
  EXPECT_EQ(autre.Reponse().substr(0, 15), "HTTP/1.0 200 OK");
  const std::string journal = e.Journal();
  const std::string ligne =
      "\"127.0.0.1\", \"\", \"\\\\\", \"503\", \"\", \"\", \"\", \"Client 127.0.0.1 refusé : 3 connexions";
  EXPECT_NE(journal.find(ligne), std::string::npos) << journal;
  EXPECT_EQ(journal.find("\"503\""), journal.rfind("\"503\"")) << journal;
  // A connection given back: room for one more.
  tenues.pop_back();
  TraiterMessagesJusqua([&] { return e.Serveur.ConnexionsDuClient(u"127.0.0.1") == 2; }, std::chrono::seconds(10));
  EXPECT_EQ(e.Echanger("GET /page.html HTTP/1.0\r\n\r\n").Statut, 200);
  // And a cap on all connections: the two held ones and this one.
  e.Serveur.Limites.NombreMaxConnexions = 2;
  EXPECT_EQ(e.Echanger("GET /page.html HTTP/1.0\r\n\r\n").Statut, 503);
}

// At the cap on all connections, the address holding the most gives up its
// connection idle for the longest and the newcomer is served; a connection
// with a head on its way never gives way; refusals are journaled once a
// minute, the next line counting those left out.
TEST(MkHttpServer, PlafondAtteintLAdresseLaPlusGourmandeCede) {
  Essai e;
  e.Serveur.Limites.NombreMaxConnexions = 4;
  e.Serveur.KeepAliveTimeSec = 100000;
  e.Serveur.Limites.DelaiEntete = 100000;
  e.Serveur.Limites.DelaiRequete = 100000;
  e.Serveur.Limites.DebitMinimum = 0;
  const uint16_t port = e.Serveur.PortEcoute();
  const std::set<std::string> descripteurs = DescripteursOuvertsEssai();
  TDateTime instant = Now();
  const auto ouvrir = [&](const char* ASource) {
    const size_t avant = e.Serveur.ClientCount();
    auto client = std::make_unique<TClientHttpEssai>(port, ASource);
    TraiterMessagesJusqua([&] { return e.Serveur.ClientCount() == avant + 1; }, std::chrono::seconds(5));
    EXPECT_EQ(e.Serveur.ClientCount(), avant + 1) << ASource;
    instant += 1.0 / 86400.0;
    FixerHorloge(instant);
    return client;
  };
  {
    std::vector<std::unique_ptr<TClientHttpEssai>> gourmand;
    for (int i = 0; i < 3; ++i) gourmand.push_back(ouvrir("127.0.0.2"));
    auto autre = ouvrir("127.0.0.3");
    // The oldest one has a head on its way.
    gourmand[0]->Envoyer("GET /page.html HTTP/1.1\r\n");
    ASSERT_TRUE(gourmand[0]->Silencieux());

    TClientHttpEssai nouveau(port, "127.0.0.4");
    nouveau.Envoyer("GET /page.html HTTP/1.1\r\n\r\n");
    EXPECT_EQ(nouveau.Reponse().substr(0, 15), "HTTP/1.1 200 OK");
    EXPECT_TRUE(gourmand[1]->AttendreFermeture());
    EXPECT_TRUE(gourmand[0]->Silencieux());
    EXPECT_TRUE(gourmand[2]->Silencieux());
    EXPECT_TRUE(autre->Silencieux());

    // Nobody holds two more than 127.0.0.2 now: it is refused, as a flood
    // of others once the heads left hold every place.
    autre->Envoyer("GET /page.html HTTP/1.1\r\n");
    gourmand[2]->Envoyer("GET /page.html HTTP/1.1\r\n");
    ASSERT_TRUE(gourmand[2]->Silencieux());
    const auto refuser = [&](const char* ASource) {
      TClientHttpEssai refuse(port, ASource);
      EXPECT_EQ(refuse.Reponse().substr(0, 33), "HTTP/1.0 503 Service Unavailable\r") << ASource;
      EXPECT_TRUE(refuse.AttendreFermeture()) << ASource;
    };
    refuser("127.0.0.2");
    for (int i = 0; i < 19; ++i) refuser("127.0.0.5");
    const auto lignes = [&](const std::string& AMotif) {
      const std::string journal = e.Journal();
      int nombre = 0;
      for (size_t p = journal.find(AMotif); p != std::string::npos; p = journal.find(AMotif, p + 1)) ++nombre;
      return nombre;
    };
    const std::string refus = VersUtf8(u"refusé : 4 connexions ouvertes, le maximum autorisé");
    EXPECT_EQ(lignes(refus), 1) << e.Journal();
    instant += 61.0 / 86400.0;
    FixerHorloge(instant);
    refuser("127.0.0.5");
    EXPECT_EQ(lignes(refus), 2) << e.Journal();
    EXPECT_EQ(lignes(VersUtf8(u"19 refus de plus depuis la ligne précédente")), 1) << e.Journal();
    // The heads on their way were never cut.
    gourmand[0]->Envoyer("\r\n");
    EXPECT_EQ(gourmand[0]->Reponse().substr(0, 15), "HTTP/1.1 200 OK");
  }
  // Every client gone: the server gives back every socket it took (the
  // journal's file stays open for the next line).
  TraiterMessagesJusqua(
      [&] { return e.Serveur.ClientCount() == 0 && NouveauxDescripteursEssai(descripteurs, "socket:") == 0; },
      std::chrono::seconds(5));
  EXPECT_EQ(e.Serveur.ClientCount(), 0u);
  EXPECT_EQ(NouveauxDescripteursEssai(descripteurs, "socket:"), 0u);
}

// A head or a body sent a few bytes at a time (slowloris) is closed once it
// falls under the minimum pace, however recent its last byte, while another
// client is served; a head is timed from its first byte.
TEST(MkHttpServer, ClientsLents) {
  Essai e;
  struct Proprietaire {
    void Sur(TObject*, TMkHttpConnection&, THttpGetFlag& AFlags) { AFlags = hgAcceptData; }
  } proprietaire;
  e.Serveur.OnPostDocument = TMkHttpServer::TEvenementDocument(&proprietaire, &Proprietaire::Sur);
  const struct {
    const char* nom;
    const char* debut;
    const char* morceau;
  } cas[] = {{"entete", "GET /page.html HTTP/1.1\r\n", "X-A: b\r\n"},
             {"corps", "POST /page.html HTTP/1.1\r\nContent-Length: 100000\r\n\r\n", "abcdefgh"}};
  for (const auto& c : cas) {
    const TDateTime debut = Now();
    TClientHttpEssai lent(e.Serveur.PortEcoute());
    lent.Envoyer(c.debut);
    for (int pas = 1; pas <= 3; ++pas) {
      EXPECT_TRUE(lent.Silencieux()) << c.nom << " " << pas;
      FixerHorloge(debut + pas * 9.0 / 86400.0);
      lent.Envoyer(c.morceau);
      EXPECT_TRUE(lent.Silencieux()) << c.nom << " " << pas;
      e.Serveur.VerifierDelais();
      EXPECT_EQ(e.Echanger("GET /page.html HTTP/1.0\r\n\r\n").Statut, 200) << c.nom << " " << pas;
    }
    // 27 s: under 256 bytes a second since the 20th.
    EXPECT_TRUE(lent.AttendreFermeture()) << c.nom;
    FixerHorloge(debut);
  }
  // A head within the pace is still bounded: 30 s from its first byte.
  const TDateTime debut = Now();
  e.Serveur.Limites.DebitMinimum = 0;
  TClientHttpEssai lent(e.Serveur.PortEcoute());
  lent.Envoyer("GET /page.html HTTP/1.1\r\n");
  EXPECT_TRUE(lent.Silencieux());
  FixerHorloge(debut + 29.0 / 86400.0);
  lent.Envoyer("X-A: b\r\n");
  EXPECT_TRUE(lent.Silencieux());
  e.Serveur.VerifierDelais();
  EXPECT_TRUE(lent.Silencieux());
  FixerHorloge(debut + 31.0 / 86400.0);
  e.Serveur.VerifierDelais();
  EXPECT_TRUE(lent.AttendreFermeture());
}

// The bodies the owner accepts are counted by their Content-Length from
// their head on: one that would pass the room left is answered 503 with
// Retry-After, journaled, before a byte of it is read; an answer, or a
// client gone, gives its room back.
TEST(MkHttpServer, CorpsEnCoursBornes) {
  Essai e;
  e.Serveur.Limites.TailleMaxCorpsEnCours = 1000;
  struct Proprietaire {
    void Sur(TObject*, TMkHttpConnection&, THttpGetFlag& AFlags) { AFlags = hgAcceptData; }
    void Donnees(TObject*, TMkHttpConnection& AClient, int32_t) {
      char tampon[4096];
      size_t recus = 0;
      while ((recus = AClient.Recevoir(tampon, sizeof tampon)) > 0) Corps[&AClient] += std::string(tampon, recus);
      if (static_cast<int64_t>(Corps[&AClient].size()) == AClient.RequestContentLength)
        AClient.SendHeaderAndBody("HTTP/1.0 200 OK\r\nContent-Length: 2\r\n\r\n", "ok");
    }
    std::map<TMkHttpConnection*, std::string> Corps;
  } proprietaire;
  e.Serveur.OnPostDocument = TMkHttpServer::TEvenementDocument(&proprietaire, &Proprietaire::Sur);
  e.Serveur.OnPostedData = TMkHttpServer::TEvenementDonneesPostees(&proprietaire, &Proprietaire::Donnees);
  const auto poster = [](size_t ATaille) {
    return "POST /page.html HTTP/1.0\r\nContent-Length: " + std::to_string(ATaille) + "\r\n\r\n" +
           std::string(ATaille, 'c');
  };
  auto lent = std::make_unique<TClientHttpEssai>(e.Serveur.PortEcoute());
  lent->Envoyer("POST /page.html HTTP/1.0\r\nContent-Length: 800\r\n\r\nabc");
  EXPECT_TRUE(lent->Silencieux());
  EXPECT_EQ(e.Serveur.OctetsCorpsEnCours(), 800);
  for (const size_t taille : {201, 1001}) {
    const ReponseBruteEssai r = e.Echanger(poster(taille));
    EXPECT_EQ(r.LigneStatut, "HTTP/1.0 503 Service Unavailable") << taille;
    EXPECT_EQ(r.Entete("retry-after"), "10") << taille;
  }
  EXPECT_NE(e.Journal().find("\"POST\", \"\\\\page.html\", \"503\", \"\", \"\", \"\", \"Corps de 201 octets de "
                             "127.0.0.1:"),
            std::string::npos)
      << e.Journal();
  EXPECT_EQ(e.Echanger(poster(200)).Corps, "ok");
  EXPECT_EQ(e.Serveur.OctetsCorpsEnCours(), 800);
  lent.reset();
  EXPECT_TRUE(TraiterMessagesJusqua([&] { return e.Serveur.ClientCount() == 0; }, std::chrono::seconds(10)));
  EXPECT_EQ(e.Serveur.OctetsCorpsEnCours(), 0);
  EXPECT_EQ(e.Echanger(poster(1000)).Corps, "ok");
  EXPECT_EQ(e.Serveur.OctetsCorpsEnCours(), 0);
}

// A client that does not read its answer holds it queued; the deadline of
// an exchange applies to it, and the sweep runs on the server's timer.
TEST(MkHttpServer, LecteurLent) {
  Essai e;
  e.Ecrire("docs/gros.bin", std::string(32 * 1024 * 1024, 'g'));
  const TDateTime debut = Now();
  TClientHttpEssai lent(e.Serveur.PortEcoute());
  lent.Envoyer("GET /gros.bin HTTP/1.1\r\n\r\n");
  EXPECT_EQ(e.Echanger("GET /page.html HTTP/1.0\r\n\r\n").Statut, 200);
  ASSERT_EQ(e.Serveur.ClientCount(), 1u);
  FixerHorloge(debut + 15.0 / 86400.0);
  e.Serveur.VerifierDelais();
  EXPECT_EQ(e.Serveur.ClientCount(), 1u);
  FixerHorloge(debut + 601.0 / 86400.0);
  // No call here: the server's timer sweeps.
  EXPECT_TRUE(TraiterMessagesJusqua([&] { return e.Serveur.ClientCount() == 0; }, std::chrono::seconds(5)));
}

}  // namespace MkHttpServerTest
