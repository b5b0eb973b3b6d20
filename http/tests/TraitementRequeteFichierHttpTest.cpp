#include "http/fichiersinternet/TraitementRequeteFichierHttp.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "foundation/Mathematique.h"
#include "http/AiguilleurHttp.h"
#include "http/fichiersinternet/DeclarationFichiersInternet.h"
#include "http/tests/FichiersInternetEssai.h"
#include "http/tests/ServeurTraitementsEssai.h"
#include "platform/Conversions.h"
#include "platform/DatesHttp.h"
#include "shell/GestionnaireTraductionHttp.h"

namespace TraitementRequeteFichierHttpTest {

namespace {

// The translation script of space 2 only; its version is the decimal CRC-32
// of the page, as the spaces' builder gives it.
class TGestionnaireTraductionVersionneEssai : public TGestionnaireTraductionHttp {
 public:
  Chaine GetPage(TypeGenreEspace AEspace) override { return AEspace == Espace_Parent ? Page : Chaine(); }
  Chaine GetCRC32(TypeGenreEspace AEspace) override {
    return AEspace == Espace_Parent ? UIntToStr(TMethodesMathematique::Crc32(Page)) : Chaine();
  }
  Chaine Page = u"GTraductions.add(\"liste.creer\", \"Créer\");\r\n";
};

// The declared files and the translation scripts served as the web
// spaces' server serves them.
class ServeurFichiersVersionnesEssai {
 public:
  explicit ServeurFichiersVersionnesEssai(bool AAvecRessources) {
    if (AAvecRessources) Essai.GenererRessources();
    GOptionsCommunProduitsFichiersInternet.ActiverLectureRessource = AAvecRessources;
    Declaration = std::make_unique<TDeclarationFichiersHttp>(u"Espace\\Declaration\\main.xml", u"", u"ServeurHttp");
    Serveur = std::make_unique<ServeurTraitementsEssai>();
    Publie = new TTraitementRequeteFichierHttpPublie(Declaration.get());
    Serveur->Serveur.Aiguilleur()->DefinirTraitementParDefaut(GRH_Get, Publie);
    Serveur->Serveur.Aiguilleur()->AjouterFiltre(new TFiltreRequeteFichierTraduction(),
                                                 new TTraitementRequeteFichierTraduction(&Traductions));
  }

  ReponseBruteEssai Get(const std::string& AChemin, const std::string& AEntetes = "") {
    return Serveur->Echanger("GET " + AChemin + " HTTP/1.1\r\nHost: h\r\n" + AEntetes + "\r\n");
  }
  std::string DateProgramme(double ADecalageSecondes = 0) const {
    return VersUtf8(DateHttp(Publie->DateApplication() + ADecalageSecondes / 86400.0));
  }
  std::string VersionCss(uint8_t AEspace) {
    TInfosPublicationFichierEspaces* groupe = nullptr;
    Declaration->GetFichier(u"espace\\css\\professeur.css", groupe);
    return VersUtf8(Declaration->GetCRC32Fichier(groupe, AEspace));
  }

  FichiersInternetEssai Essai;
  TGestionnaireTraductionVersionneEssai Traductions;
  std::unique_ptr<TDeclarationFichiersHttp> Declaration;
  std::unique_ptr<ServeurTraitementsEssai> Serveur;
  TTraitementRequeteFichierHttpPublie* Publie = nullptr;
};

}  // namespace

TEST(TraitementRequeteFichierHttp, DecomposerUrl) {
  struct Cas {
    const char16_t* chemin;
    const char16_t* fichier;
    const char16_t* version;
    uint8_t espace;
  };
  const std::vector<Cas> cas = {
      {u"/E_1_C_ABC/css/a.css", u"css\\a.css", u"ABC", 1},
      {u"/E_1/css/a.css", u"css\\a.css", u"0", 1},
      {u"/css/a.css", u"css\\a.css", u"0", 0},
      {u"/E_x_C_1/a.css", u"\\E_x_C_1\\a.css", u"1", 0},
      {u"/E_-1_C_2/a.css", u"\\E_-1_C_2\\a.css", u"2", 0},
      {u"/E_257_C_v_C_w/a.js", u"a.js", u"v_C_w", 1},
      {u"/E_13_C_/espace/js/outils.js", u"espace\\js\\outils.js", u"", 13},
      {u"/e_1_C_2/a.css", u"e_1_C_2\\a.css", u"0", 0},
      {u"/E_2_C_9", u"", u"9", 2},
      {u"/", u"", u"0", 0},
      {u"a.css", u"a.css", u"0", 0},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(VersUtf8(c.chemin));
    const TypeUrlFichierVersionne url = DecomposerUrl(c.chemin);
    EXPECT_EQ(VersUtf8(url.Fichier), VersUtf8(c.fichier));
    EXPECT_EQ(VersUtf8(url.Version), VersUtf8(c.version));
    EXPECT_EQ(url.Espace, c.espace);
  }
}

TEST(TraitementRequeteFichierHttp, FiltreDuScriptDesTraductions) {
  struct Cas {
    const char16_t* url;
    bool concerne;
  };
  const std::vector<Cas> cas = {
      {u"/E_2_C_1/traductions.js", true},
      {u"/E_2_C_/traductions.js", true},
      {u"/a/E_2_C_1/traductions.js", false},
      {u"/E_2_C_1/traductions.js/", false},
      {u"E_2_C_1/traductions.js", false},
      {u"/E_2/traductions.js", false},
      {u"/e_2_C_1/traductions.js", false},
      {u"/E_2_c_1/traductions.js", false},
      {u"/E_2_C_1/Traductions.js", false},
      {u"/E_2_C_1/traductions.jsx", false},
  };
  TFiltreRequeteFichierTraduction filtre;
  for (const Cas& c : cas) EXPECT_EQ(filtre.EstConcernePar(c.url), c.concerne) << VersUtf8(c.url);
}

TEST(TraitementRequeteFichierHttp, RessourcesVersionneesEnCachePourDeuxAns) {
  ServeurFichiersVersionnesEssai essai(true);
  const std::string chemin = "/E_1_C_" + essai.VersionCss(1) + "/espace/css/professeur.css";
  ReponseBruteEssai reponse = essai.Get(chemin);
  EXPECT_EQ(reponse.Statut, 200);
  EXPECT_EQ(reponse.Entete("content-type"), "text/css");
  EXPECT_EQ(reponse.Corps.substr(0, 3), "\xEF\xBB\xBF");
  EXPECT_EQ(reponse.Corps, "\xEF\xBB\xBF" "body { margin: 0; }\n\r\nh1 { color: #c00; } /* titres \xC3\xA9 */\n\r\n");
  EXPECT_EQ(reponse.Entete("last-modified"), essai.DateProgramme());
  EXPECT_EQ(reponse.Entete("expires"), essai.DateProgramme(730.0 * 86400));
  EXPECT_FALSE(reponse.A("pragma"));
  EXPECT_FALSE(reponse.A("cache-control"));

  // The version is not compared: another one serves the same file.
  EXPECT_EQ(essai.Get("/E_1_C_0/espace/css/professeur.css").Corps, reponse.Corps);
  // A file that is neither a script nor a style sheet is not cacheable.
  reponse = essai.Get("/E_0_C_1/apple-touch-icon.png");
  EXPECT_EQ(reponse.Statut, 200);
  EXPECT_EQ(reponse.Entete("content-type"), "image/png");
  EXPECT_EQ(reponse.Corps, FichiersInternetEssai::Source("wwwroot/apple-touch-icon.png"));
  EXPECT_EQ(reponse.Entete("pragma"), "no-cache");
  EXPECT_FALSE(reponse.A("expires"));

  struct Cas {
    std::string siModifie;
    int statut;
  };
  const std::vector<Cas> cas = {
      {essai.DateProgramme(), 304},
      {essai.DateProgramme(1), 304},
      {essai.DateProgramme(-1), 200},
      // A date the server has not reached yet is no condition: a client
      // that sent one would keep its copy past the next program's files.
      {"Fri, 01 Jan 2100 00:00:00 GMT", 200},
      {"pas une date", 200},
      {"", 200},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.siModifie);
    reponse = essai.Get(chemin, "If-Modified-Since: " + c.siModifie + "\r\n");
    EXPECT_EQ(reponse.Statut, c.statut);
    if (c.statut == 304) {
      EXPECT_EQ(reponse.Corps, "");
    }
  }
}

TEST(TraitementRequeteFichierHttp, FichiersRefuses) {
  ServeurFichiersVersionnesEssai essai(true);
  std::string outils = essai.Essai.Ressource("SERVEURHTTP_ESPACE_JS_OUTILS_JS");
  outils.back() ^= 1;
  essai.Essai.EcrireRessource("SERVEURHTTP_ESPACE_JS_OUTILS_JS", outils);
  for (const char* chemin : {"/E_x_C_1/a.css", "/E_1_C_1/espace/css/commun.css", "/E_1_C_1/espace/css/absent.css",
                             "/E_1_C_1/../wwwroot/apple-touch-icon.png", "/E_1_C_1/espace/js/outils.js",
                             "/a/E_2_C_1/traductions.js"}) {
    SCOPED_TRACE(chemin);
    EXPECT_EQ(essai.Get(chemin).Statut, 404);
  }
  // Upper case in the path finds the file all the same.
  EXPECT_EQ(essai.Get("/E_1_C_1/Espace/JS/Brut.js").Statut, 200);
}

TEST(TraitementRequeteFichierHttp, SurDisqueJamaisEnCache) {
  ServeurFichiersVersionnesEssai essai(false);
  const std::string chemin = "/E_1_C_/espace/js/outils.js";
  for (const std::string& entetes : {std::string(), "If-Modified-Since: " + essai.DateProgramme(3600) + "\r\n"}) {
    ReponseBruteEssai reponse = essai.Get(chemin, entetes);
    EXPECT_EQ(reponse.Statut, 200);
    EXPECT_EQ(reponse.Corps, FichiersInternetEssai::Source("wwwroot/Espace/js/outils.js"));
    EXPECT_EQ(reponse.Entete("pragma"), "no-cache");
    EXPECT_EQ(reponse.Entete("cache-control"), "no-cache");
    EXPECT_EQ(reponse.Entete("last-modified"), essai.DateProgramme());
  }
}

TEST(TraitementRequeteFichierHttp, ScriptDesTraductionsSousSaVersionSeulement) {
  ServeurFichiersVersionnesEssai essai(true);
  const std::string ancienne = VersUtf8(essai.Traductions.GetCRC32(Espace_Parent));
  ReponseBruteEssai reponse = essai.Get("/E_2_C_" + ancienne + "/traductions.js");
  EXPECT_EQ(reponse.Statut, 200);
  EXPECT_EQ(reponse.Corps, "GTraductions.add(\"liste.creer\", \"Cr\xC3\xA9" "er\");\r\n");
  EXPECT_EQ(reponse.Entete("content-type").rfind("application/x-javascript", 0), 0u);
  EXPECT_EQ(reponse.Entete("last-modified"), essai.DateProgramme());
  EXPECT_EQ(reponse.Entete("expires"), essai.DateProgramme(730.0 * 86400));
  EXPECT_EQ(essai.Get("/E_2_C_" + ancienne + "/traductions.js", "If-Modified-Since: " + essai.DateProgramme() + "\r\n")
                .Statut,
            304);
  // Another space has no script; a changed page refuses the old version.
  EXPECT_EQ(essai.Get("/E_3_C_" + ancienne + "/traductions.js").Statut, 404);
  essai.Traductions.Page += u"GTraductions.add(\"liste.nouveau\", \"Nouveau\");\r\n";
  EXPECT_EQ(essai.Get("/E_2_C_" + ancienne + "/traductions.js").Statut, 404);
  const std::string nouvelle = VersUtf8(essai.Traductions.GetCRC32(Espace_Parent));
  EXPECT_NE(nouvelle, ancienne);
  EXPECT_EQ(essai.Get("/E_2_C_" + nouvelle + "/traductions.js").Statut, 200);
}

}  // namespace TraitementRequeteFichierHttpTest
