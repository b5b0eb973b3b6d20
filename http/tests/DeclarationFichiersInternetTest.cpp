#include "http/fichiersinternet/DeclarationFichiersInternet.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "foundation/Mathematique.h"
#include "http/fichiersinternet/GenerateurRessourcesFichiersInternet.h"
#include "http/fichiersinternet/ProtectionCRCFichierRessource.h"
#include "http/tests/FichiersInternetEssai.h"
#include "platform/Exceptions.h"
#include "platform/Flux.h"

namespace DeclarationFichiersInternetTest {

namespace {

constexpr const char16_t* kMainEspaces = u"Espace\\Declaration\\main.xml";

// SHA-256 of "771566984" followed by the protection text, written by hand
// from an outside tool.
constexpr const char16_t* kProtege771566984 = u"7937CF95DC4ECB592E1C87E1CA1341FD024830A691E8CAF8AD33B4676DD7538D";
// The declared digests of two style sheets of the fixture, and the version
// of their group in space 1 (CRC-32 724251835 of the two digests in
// UTF-16LE), computed the same way.
constexpr const char16_t* kEmpreinteCommun = u"82F1314C386F375C3FAE771BC5DAFBD85B52DBDA830E9E1DCF390511DF37DAE3";
constexpr const char16_t* kEmpreinteCouleurs = u"1F0F0B720FD46C3CF980678C2E96F2EB6CA2CE29B5887775D01F13B653A064AC";
constexpr const char16_t* kVersionGroupeCss = u"EE7FDBF4F64920A808AAA239BC19A56C0DCBF246A974D2589928D77A05CE9B4C";

std::unique_ptr<TDeclarationFichiersHttp> DeclarationEssai() {
  return std::make_unique<TDeclarationFichiersHttp>(kMainEspaces, u"", u"ServeurHttp");
}

std::string OctetsDe(TStream* AFlux) {
  if (!AFlux) return "<aucun>";
  std::string octets(static_cast<size_t>(AFlux->GetSize()), '\0');
  AFlux->SetPosition(0);
  if (!octets.empty()) AFlux->ReadBuffer(octets.data(), static_cast<int32_t>(octets.size()));
  return octets;
}

std::string ContenuDeclare(TDeclarationFichiersInternet& ADeclaration, const Chaine& ANom, uint8_t AEspace) {
  std::unique_ptr<TStream> flux = ADeclaration.GetStreamFichier(ANom, AEspace);
  return OctetsDe(flux.get());
}

TInfosPublicationFichierEspaces* Declare(TDeclarationFichiersInternet& ADeclaration, const Chaine& ANom) {
  TInfosPublicationFichierEspaces* infos = nullptr;
  ADeclaration.GetFichier(ANom, infos);
  return infos;
}

}  // namespace

TEST(DeclarationFichiersInternet, NomsDeRessources) {
  struct Cas {
    const char16_t* instance;
    const char16_t* chemin;
    const char16_t* attendu;
  };
  const std::vector<Cas> cas = {
      {u"ServeurHttp", u"wwwroot\\Espace\\Declaration\\main.xml", u"SERVEURHTTP_ESPACE_DECLARATION_MAIN_XML"},
      {u"ServeurHttp", u"apple-touch-icon.png", u"SERVEURHTTP_APPLE_MOINS_TOUCH_MOINS_ICON_PNG"},
      {u"ServeurHttp", u"Espace\\js\\sans+progression.js", u"SERVEURHTTP_ESPACE_JS_SANS_PLUS_PROGRESSION_JS"},
      {u"AdministrationServeurHTTP", u"wwwroot\\AdministrationServeurHTTP\\Declaration\\main.xml",
       u"ADMINISTRATIONSERVEURHTTP_ADMINISTRATIONSERVEURHTTP_DECLARATION_MAIN_XML"},
      {u"ServeurHttp", u"Espace\\é.css", u"SERVEURHTTP_ESPACE_é_CSS"},
  };
  for (const Cas& c : cas)
    EXPECT_EQ(VersUtf8(TDeclarationFichiersInternet::GetNomRessource(c.instance, c.chemin)), VersUtf8(c.attendu));
}

TEST(ProtectionCRCFichierRessource, EmpreinteProtegee) {
  EXPECT_EQ(TMethodesMathematique::Crc32("123456789", 9), 771566984u);
  EXPECT_EQ(TProtectionCRCFichierRessource::CalculerCRC32Protege(771566984), kProtege771566984);
  EXPECT_TRUE(TProtectionCRCFichierRessource::ComparerCRC32Protege(kProtege771566984, 771566984));
  EXPECT_FALSE(TProtectionCRCFichierRessource::ComparerCRC32Protege(kProtege771566984, 771566985));
  for (const Chaine& mauvais : {Chaine(u""), Chaine(kProtege771566984).substr(1),
                                Chaine(u"7937cf95dc4ecb592e1c87e1ca1341fd024830a691e8caf8ad33b4676dd7538d")}) {
    try {
      TProtectionCRCFichierRessource::ComparerCRC32Protege(mauvais, 771566984);
      ADD_FAILURE() << "accepté : " << VersUtf8(mauvais);
    } catch (const EConvertError& e) {
      EXPECT_EQ(e.Message(), u"Valeur héxadécimale incorrecte");
    }
  }
}

TEST(DeclarationFichiersInternet, ChargeeDesRessources) {
  FichiersInternetEssai essai;
  essai.GenererRessources();
  EXPECT_EQ(essai.Ressource("SERVEURHTTP_APPLE_MOINS_TOUCH_MOINS_ICON_PNG"),
            FichiersInternetEssai::Source("wwwroot/apple-touch-icon.png"));
  auto declaration = DeclarationEssai();
  EXPECT_TRUE(declaration->DeclarationsEnRessource());
  EXPECT_FALSE(declaration->ExisteFichiersIncorrects());
  EXPECT_EQ(declaration->GetMessageFichiersIncorrects(), u"ServeurHttp\r\n");
  EXPECT_EQ(*declaration->NumeroEspace(u"Etablissement"), 13);
  // 256 wraps to 0; a value that is not a number counts as 0.
  EXPECT_EQ(*declaration->NumeroEspace(u"Debordement"), 0);
  EXPECT_EQ(*declaration->NumeroEspace(u"NonNumerique"), 0);
  EXPECT_EQ(declaration->NumeroEspace(u"EspaceInconnu"), nullptr);

  // Served as stored, byte-order mark included.
  EXPECT_EQ(ContenuDeclare(*declaration, u"espace\\js\\outils.js", 1),
            FichiersInternetEssai::Source("wwwroot/Espace/js/outils.js"));
  EXPECT_EQ(ContenuDeclare(*declaration, u"ESPACE\\JS\\SANS+PROGRESSION.JS", 1),
            FichiersInternetEssai::Source("wwwroot/Espace/js/sans+progression.js"));
  EXPECT_EQ(ContenuDeclare(*declaration, u"apple-touch-icon.png", 0),
            FichiersInternetEssai::Source("wwwroot/apple-touch-icon.png"));
  // Debugging files are never read from resources.
  EXPECT_EQ(Declare(*declaration, u"espace\\js\\debogage.js"), nullptr);
  EXPECT_EQ(ContenuDeclare(*declaration, u"espace\\js\\debogage.js", 3), "<aucun>");

  TInfosPublicationFichierEspaces* outils = Declare(*declaration, u"Espace\\js\\outils.js");
  ASSERT_NE(outils, nullptr);
  EXPECT_EQ(outils->FCheminFichier, u"Espace\\js\\outils.js");
  EXPECT_EQ(outils->FUrl, u"espace/js/outils.js");
  EXPECT_EQ(outils->FExtension, u".js");
  EXPECT_EQ(outils->FCRC.size(), 64u);
  EXPECT_EQ(declaration->GetCRC32Fichier(outils, 1), outils->FCRC);

  // Text of a declared, published file; never of an unpublished one.
  EXPECT_EQ(declaration->GetStringFichierEntier(u"espace\\js\\brut.js"), u"// garde ses commentaires\nvar brut = 1;\n");
  EXPECT_EQ(declaration->GetStringFichierEntier(u"espace\\css\\commun.css"), u"");
  TMemoryStream flux;
  flux.WriteBuffer("xyz", 3);
  EXPECT_TRUE(declaration->RemplirStream(&flux, u"espace\\css\\impression.css"));
  EXPECT_EQ(OctetsDe(&flux), FichiersInternetEssai::Source("wwwroot/Espace/css/impression.css"));
  EXPECT_FALSE(declaration->RemplirStream(nullptr, u"espace\\css\\impression.css"));
  EXPECT_FALSE(declaration->RemplirStream(&flux, u"espace\\css\\absente.css"));
}

TEST(DeclarationFichiersInternet, PremiereDeclarationGagne) {
  FichiersInternetEssai essai;
  essai.GenererRessources();
  auto declaration = DeclarationEssai();
  TInfosPublicationFichierEspaces* outils = Declare(*declaration, u"espace\\js\\outils.js");
  ASSERT_NE(outils, nullptr);
  EXPECT_EQ(outils->FOrdre, 4);
  EXPECT_EQ(outils->FCommande, CFI_Numeroter);
  EXPECT_TRUE(outils->EstDansEspace(1));
  EXPECT_FALSE(outils->EstDansEspace(3));
  // Declaration order across the sub-declarations, the skipped debugging
  // entry counted.
  TInfosPublicationFichierEspaces* librairie = nullptr;
  GOptionsCommunProduitsFichiersInternet.ActiverRegroupement = false;
  ASSERT_TRUE(declaration->GetFichier(u"espace\\js\\librairie.js", librairie));
  EXPECT_EQ(librairie->FOrdre, 11);
  EXPECT_TRUE(librairie->FSansOffuscation);
  EXPECT_FALSE(outils->FSansOffuscation);
}

TEST(DeclarationFichiersInternet, RegroupementActiveOuNon) {
  FichiersInternetEssai essai;
  essai.GenererRessources();
  auto declaration = DeclarationEssai();
  struct Cas {
    const char16_t* nom;
    bool avecGroupes;
    bool sansGroupes;
  };
  const std::vector<Cas> cas = {
      {u"espace\\css\\professeur.css", true, false},
      {u"espace\\css\\commun.css", false, true},
      // Without "commande": ignored.
      {u"espace\\css\\couleurs.css", false, true},
      {u"espace\\js\\outils.js", true, true},
      {u"espace\\js\\sans+progression.js", true, true},
      {u"espace\\js\\inconnu.js", false, false},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(VersUtf8(c.nom));
    TInfosPublicationFichierEspaces* infos = nullptr;
    GOptionsCommunProduitsFichiersInternet.ActiverRegroupement = true;
    EXPECT_EQ(declaration->GetFichier(c.nom, infos), c.avecGroupes);
    GOptionsCommunProduitsFichiersInternet.ActiverRegroupement = false;
    EXPECT_EQ(declaration->GetFichier(c.nom, infos), c.sansGroupes);
  }
  GOptionsCommunProduitsFichiersInternet.ActiverRegroupement = false;
  EXPECT_EQ(ContenuDeclare(*declaration, u"espace\\css\\professeur.css", 1), "<aucun>");
  EXPECT_EQ(ContenuDeclare(*declaration, u"espace\\css\\commun.css", 1),
            FichiersInternetEssai::Source("wwwroot/Espace/css/commun.css"));
}

TEST(DeclarationFichiersInternet, ContenuEtVersionDesGroupes) {
  FichiersInternetEssai essai;
  essai.GenererRessources();
  auto declaration = DeclarationEssai();
  const std::string bom = "\xEF\xBB\xBF";
  struct Cas {
    uint8_t espace;
    std::string attendu;
  };
  const std::vector<Cas> cas = {
      {1, bom + "body { margin: 0; }\n\r\nh1 { color: #c00; } /* titres \xC3\xA9 */\n\r\n"},
      {2, bom + "body { margin: 0; }\n\r\n"},
      // Outside the group's own spaces: nothing.
      {3, "<aucun>"},
      {0, "<aucun>"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.espace);
    EXPECT_EQ(ContenuDeclare(*declaration, u"espace\\css\\professeur.css", c.espace), c.attendu);
  }
  TInfosPublicationFichierEspaces* groupe = Declare(*declaration, u"espace\\css\\professeur.css");
  ASSERT_NE(groupe, nullptr);
  EXPECT_EQ(groupe->FCRC, u"");
  EXPECT_EQ(Declare(*declaration, u"espace\\css\\professeur.css")->FCommande, CFI_Regrouper);
  GOptionsCommunProduitsFichiersInternet.ActiverRegroupement = false;
  EXPECT_EQ(Declare(*declaration, u"espace\\css\\commun.css")->FCRC, kEmpreinteCommun);
  EXPECT_EQ(Declare(*declaration, u"espace\\css\\couleurs.css")->FCRC, kEmpreinteCouleurs);
  GOptionsCommunProduitsFichiersInternet.ActiverRegroupement = true;
  EXPECT_EQ(declaration->GetCRC32Fichier(groupe, 1), kVersionGroupeCss);
  EXPECT_EQ(TMethodesMathematique::Crc32(Chaine(kEmpreinteCommun) + kEmpreinteCouleurs), 724251835u);
  EXPECT_EQ(declaration->GetCRC32Fichier(groupe, 2),
            TProtectionCRCFichierRessource::CalculerCRC32Protege(TMethodesMathematique::Crc32(kEmpreinteCommun)));
  EXPECT_EQ(declaration->GetCRC32Fichier(nullptr, 1), u"0");
}

TEST(DeclarationFichiersInternet, FichiersManquantsEtAlteresJamaisServis) {
  FichiersInternetEssai essai;
  essai.GenererRessources();
  std::string outils = essai.Ressource("SERVEURHTTP_ESPACE_JS_OUTILS_JS");
  outils[5] ^= 1;
  essai.EcrireRessource("SERVEURHTTP_ESPACE_JS_OUTILS_JS", outils);
  std::filesystem::remove(essai.Programme.Chemin("ressources/RCDATA/SERVEURHTTP_ESPACE_JS_BRUT_JS"));
  std::string librairies = essai.Ressource("SERVEURHTTP_ESPACE_DECLARATION_LIBRAIRIES_XML");
  librairies += "\n";
  essai.EcrireRessource("SERVEURHTTP_ESPACE_DECLARATION_LIBRAIRIES_XML", librairies);
  auto declaration = DeclarationEssai();
  EXPECT_TRUE(declaration->ExisteFichiersIncorrects());
  EXPECT_TRUE(declaration->ErreurSecurite());
  // An altered file is listed once per declaration that names it; an
  // altered sub-declaration is still read.
  EXPECT_EQ(VersUtf8(declaration->GetMessageFichiersIncorrects()),
            "ServeurHttp\r\n"
            "Fichiers manquants :\r\n"
            "Espace\\js\\brut.js\r\n"
            "\r\n"
            "Fichiers altérés :\r\n"
            "Espace\\js\\outils.js\r\n"
            "Espace\\Declaration\\librairies.xml\r\n"
            "Espace\\js\\outils.js\r\n"
            "\r\n");
  EXPECT_EQ(ContenuDeclare(*declaration, u"espace\\js\\outils.js", 1), "<aucun>");
  EXPECT_EQ(ContenuDeclare(*declaration, u"espace\\js\\brut.js", 1), "<aucun>");
  EXPECT_EQ(declaration->GetStringFichierEntier(u"espace\\js\\outils.js"), u"");
  EXPECT_NE(Declare(*declaration, u"espace\\js\\librairies.js"), nullptr);
}

TEST(DeclarationFichiersInternet, DeclarationPrincipaleManquante) {
  FichiersInternetEssai essai;
  auto enRessource = DeclarationEssai();
  // Read once for the folders, once for the spaces, once for the
  // sub-declarations: listed each time.
  EXPECT_EQ(VersUtf8(enRessource->GetMessageFichiersIncorrects()),
            "ServeurHttp\r\nFichiers manquants :\r\n"
            "wwwroot\\Espace\\Declaration\\main.xml\r\n"
            "wwwroot\\Espace\\Declaration\\main.xml\r\n"
            "wwwroot\\Espace\\Declaration\\main.xml\r\n\r\n");
  GOptionsCommunProduitsFichiersInternet.ActiverLectureRessource = false;
  TDeclarationFichiersHttp surDisque(u"Absent\\main.xml", u"", u"ServeurHttp");
  EXPECT_FALSE(surDisque.ExisteFichiersIncorrects());
  EXPECT_EQ(surDisque.ListeChemins().Count(), 0);
}

TEST(DeclarationFichiersInternet, EmpreinteMalFormeeArreteLeChargement) {
  struct Cas {
    const char* ressource;
    std::string ancien;
    std::string nouveau;
  };
  const std::vector<Cas> cas = {
      // A sub-declaration's digest, checked while the main one is read.
      {"SERVEURHTTP_ESPACE_DECLARATION_MAIN_XML", "<declaration CRC=\"", "<declaration CRC=\"Z"},
      // A file's digest, in lower case.
      {"SERVEURHTTP_ESPACE_DECLARATION_FICHIERS_XML", "CRC=\"82F1314C", "CRC=\"82f1314c"},
      // A file without digest.
      {"SERVEURHTTP_ESPACE_DECLARATION_FICHIERS_XML", "CRC=\"82F1314C", "CRX=\"82F1314C"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nouveau);
    FichiersInternetEssai essai;
    essai.GenererRessources();
    std::string texte = essai.Ressource(c.ressource);
    const size_t position = texte.find(c.ancien);
    ASSERT_NE(position, std::string::npos);
    texte.replace(position, c.ancien.size(), c.nouveau);
    essai.EcrireRessource(c.ressource, texte);
    try {
      DeclarationEssai();
      ADD_FAILURE() << "chargée";
    } catch (const EConvertError& e) {
      EXPECT_EQ(e.Message(), u"Valeur héxadécimale incorrecte");
    }
  }
}

TEST(DeclarationFichiersInternet, EspaceNommeDeuxFois) {
  FichiersInternetEssai essai;
  GOptionsCommunProduitsFichiersInternet.ActiverLectureRessource = false;
  std::string main = essai.Programme.Lire("wwwroot/Espace/Declaration/main.xml");
  main.replace(main.find("</declarations>"), 15, "<espace valeur=\"9\">Parent</espace></declarations>");
  essai.Programme.Ecrire("wwwroot/Espace/Declaration/main.xml", main);
  try {
    DeclarationEssai();
    ADD_FAILURE() << "chargée";
  } catch (const EListError& e) {
    EXPECT_EQ(e.Message(), u"Doublons non autorisés");
  }
}

TEST(DeclarationFichiersInternet, SurDisqueAvecOuSansFichiersDeDebogage) {
  FichiersInternetEssai essai;
  GOptionsCommunProduitsFichiersInternet.ActiverLectureRessource = false;
  {
    auto declaration = DeclarationEssai();
    EXPECT_FALSE(declaration->DeclarationsEnRessource());
    EXPECT_FALSE(declaration->ExisteFichiersIncorrects());
    ASSERT_EQ(declaration->ListeChemins().Count(), 1);
    EXPECT_EQ(declaration->ListeChemins().Strings(0), essai.Programme.CheminU("wwwroot"));
    EXPECT_EQ(Declare(*declaration, u"espace\\js\\debogage.js"), nullptr);
    EXPECT_FALSE(Declare(*declaration, u"espace\\js\\outils.js")->EstDansEspace(3));
    // No digest on disk: the version is empty.
    EXPECT_EQ(declaration->GetCRC32Fichier(Declare(*declaration, u"espace\\js\\outils.js"), 1), u"");
    EXPECT_EQ(ContenuDeclare(*declaration, u"espace\\js\\outils.js", 1),
              FichiersInternetEssai::Source("wwwroot/Espace/js/outils.js"));
  }
  GOptionsCommunProduitsFichiersInternet.InclureFichiersDebug = true;
  auto declaration = DeclarationEssai();
  EXPECT_FALSE(declaration->ExisteFichiersIncorrects());
  TInfosPublicationFichierEspaces* debogage = nullptr;
  GOptionsCommunProduitsFichiersInternet.ActiverRegroupement = false;
  ASSERT_TRUE(declaration->GetFichier(u"espace\\js\\debogage.js", debogage));
  EXPECT_EQ(debogage->FCommande, CFI_Ignorer);
  // The file nested in the debugging entry takes its spaces too.
  TInfosPublicationFichierEspaces* outils = Declare(*declaration, u"espace\\js\\outils.js");
  EXPECT_TRUE(outils->EstDansEspace(3));
  EXPECT_TRUE(outils->EstDansEspace(0));
  EXPECT_TRUE(outils->EstDansEspace(1));
  EXPECT_FALSE(outils->EstDansEspace(2));
}

TEST(DeclarationFichiersInternet, SurDisqueLesNomsRestentDansLesDossiers) {
  FichiersInternetEssai essai;
  GOptionsCommunProduitsFichiersInternet.ActiverLectureRessource = false;
  essai.Programme.Ecrire("secret.txt", "SECRET");
  std::filesystem::create_symlink(essai.Programme.Chemin("secret.txt"),
                                  essai.Programme.Chemin("wwwroot/lien-secret.txt"));
  auto declaration = DeclarationEssai();
  // Any file along the folders, declared or not.
  EXPECT_EQ(declaration->GetStringFichierEntier(u"Espace\\css\\commun.css"), u"body { margin: 0; }\n");
  for (const Chaine& nom : {Chaine(u"..\\secret.txt"), Chaine(u"../secret.txt"), Chaine(u"lien-secret.txt"),
                            DepuisUtf8(essai.Programme.Chemin("secret.txt")), Chaine(u"Espace\\..\\..\\secret.txt")}) {
    SCOPED_TRACE(VersUtf8(nom));
    EXPECT_EQ(declaration->GetStringFichierEntier(nom), u"");
    TMemoryStream flux;
    EXPECT_FALSE(declaration->RemplirStream(&flux, nom));
  }
}

TEST(DeclarationFichiersInternet, MinifieSurDisqueSelonLesOptions) {
  FichiersInternetEssai essai;
  auto& options = GOptionsCommunProduitsFichiersInternet;
  options.ActiverLectureRessource = false;
  options.Offuscateur = {.ActiverOffuscateurJs = true,
                         .ActiverOffuscateurCss = false,
                         .ActiverTrace = true,
                         .SupprimerCommentaires = true,
                         .SupprimerCaracteresInutile = true,
                         .SupprimerAssert = true,
                         .SupprimerZonesDebug = true,
                         .MaxCaracteresLigne = 8000};
  auto declaration = DeclarationEssai();
  const std::string bom = "\xEF\xBB\xBF";
  EXPECT_EQ(ContenuDeclare(*declaration, u"Espace\\js\\outils.js", 1),
            bom + "function somme(a,b){;return a+b;}");
  // Never minified: a file marked so, a file of a sub-declaration marked so,
  // a style sheet while only scripts are minified, and what is read whole.
  EXPECT_EQ(ContenuDeclare(*declaration, u"espace\\js\\brut.js", 1),
            FichiersInternetEssai::Source("wwwroot/Espace/js/brut.js"));
  EXPECT_EQ(ContenuDeclare(*declaration, u"espace\\js\\librairies.js", 1), bom + "/* librairie */\nvar L = {};\n\r\n");
  EXPECT_EQ(ContenuDeclare(*declaration, u"espace\\css\\impression.css", 1),
            FichiersInternetEssai::Source("wwwroot/Espace/css/impression.css"));
  EXPECT_EQ(declaration->GetStringFichierEntier(u"Espace\\js\\outils.js").substr(0, 17), u"// outils communs");
  EXPECT_EQ(essai.Programme.Lire("Journaux/LogOffuscation.log"), "Offuscation Espace\\js\\outils.js 132->33\r\n");
  // The log goes when its option does.
  options.Offuscateur.ActiverTrace = false;
  EXPECT_EQ(ContenuDeclare(*declaration, u"Espace\\js\\outils.js", 1), bom + "function somme(a,b){;return a+b;}");
  EXPECT_EQ(essai.Programme.Lire("Journaux/LogOffuscation.log"), "Offuscation Espace\\js\\outils.js 132->33\r\n");
}

TEST(DeclarationFichiersInternet, ModeDeLectureRechargeSeulementEnDebug) {
  FichiersInternetEssai essai;
  essai.GenererRessources();
  auto declaration = DeclarationEssai();
  EXPECT_TRUE(declaration->DeclarationsEnRessource());
  GOptionsCommunProduitsFichiersInternet.ActiverLectureRessource = false;
  EXPECT_NE(Declare(*declaration, u"espace\\js\\outils.js"), nullptr);
  EXPECT_TRUE(declaration->DeclarationsEnRessource());
  GOptionsLibrairies.debug = true;
  GOptionsCommunProduitsFichiersInternet.InclureFichiersDebug = true;
  GOptionsCommunProduitsFichiersInternet.ActiverRegroupement = false;
  EXPECT_NE(Declare(*declaration, u"espace\\js\\debogage.js"), nullptr);
  EXPECT_FALSE(declaration->DeclarationsEnRessource());
  EXPECT_EQ(Declare(*declaration, u"espace\\js\\outils.js")->FCRC, u"");
}

TEST(DeclarationFichiersInternet, ListesEtFiltres) {
  FichiersInternetEssai essai;
  essai.GenererRessources();
  auto declaration = DeclarationEssai();
  TFiltreFichiersServeurHttpPourCssEtScript tous(0, false);
  std::unique_ptr<TListeFichiersServeurHttp> liste = declaration->GetListeFichiers(tous, false);
  std::vector<Chaine> urls;
  for (int32_t i = 0; i < liste->Count(); ++i) urls.push_back(liste->Element(i)->FUrl);
  const std::vector<Chaine> attendues = {
      u"espace/css/professeur.css", u"espace/css/commun.css",          u"espace/css/couleurs.css",
      u"espace/js/outils.js",       u"espace/css/impression.css",      u"espace/js/sans+progression.js",
      u"apple-touch-icon.png",      u"espace/js/brut.js",              u"espace/js/librairies.js",
      u"espace/js/librairie.js"};
  EXPECT_EQ(urls, attendues);
  TFiltreFichiersServeurHttpPourCssEtScript commun(0, true);
  liste = declaration->GetListeFichiers(commun, true);
  ASSERT_EQ(liste->Count(), 1);
  EXPECT_EQ(liste->Element(0)->FUrl, u"espace/js/outils.js");

  TypeEnsembleEspaces espaces;
  TInfosPublicationFichierEspaces a(u"a.js", false, espaces, u"", u"", 2, u"", u"", CFI_Numeroter, u"");
  TInfosPublicationFichierEspaces b(u"b.js", false, espaces, u"", u"", 1, u"", u"", CFI_Numeroter, u"");
  TInfosPublicationFichierEspaces c(u"c.js", false, espaces, u"", u"", 2, u"", u"", CFI_Numeroter, u"/Autre/C.JS");
  TListeFichiersEspaces triee;
  triee.Ajouter(&a);
  triee.Ajouter(&b);
  triee.Ajouter(&c);
  EXPECT_EQ(triee.Element(0), &b);
  EXPECT_EQ(triee.Element(1), &a);
  EXPECT_EQ(triee.Element(2), &c);
  EXPECT_EQ(c.FUrl, u"/autre/c.js");
  TFiltreFichiersServeurHttp filtre;
  EXPECT_TRUE(filtre.Passe(a));
  EXPECT_EQ(CommandeDeTexte(u"Numeroter"), CFI_Ignorer);
  EXPECT_EQ(CommandeDeTexte(u"DEBUG"), CFI_Ignorer);
  EXPECT_EQ(CommandeDeTexte(u"nepasnumeroter"), CFI_NePasNumeroter);
}

TEST(DeclarationFichiersInternet, EnteteDePageDEspace) {
  FichiersInternetEssai essai;
  essai.GenererRessources();
  auto declaration = DeclarationEssai();
  EXPECT_EQ(VersUtf8(declaration->ComposeCssEtScriptDEspace(1, u"")),
            FichiersInternetEssai::Source("entete-espace-professeur.txt"));
  const Chaine avecProfil = declaration->ComposeCssEtScriptDEspace(0, u"{genre: 3}");
  EXPECT_NE(avecProfil.find(u"\nvar GProfilConnexion = {genre: 3};\nvar GNbFichiersSources = 2;\n"), Chaine::npos);
  // A space's application is installed when its page head loads a script:
  // the fixture's teachers' space has one, some of its spaces none.
  int avec = 0;
  int sans = 0;
  for (uint8_t espace = 0; espace <= 13; ++espace) {
    const bool script = declaration->ComposeCssEtScriptDEspace(espace, u"").find(u" src=\"") != Chaine::npos;
    EXPECT_EQ(declaration->AvecScriptDEspace(espace), script) << int(espace);
    ++(script ? avec : sans);
  }
  EXPECT_TRUE(declaration->AvecScriptDEspace(1));
  EXPECT_GT(sans, 0);
  EXPECT_GT(avec, 0);

  // On disk, without digests, a file's segment ends with "_C_".
  GOptionsCommunProduitsFichiersInternet.ActiverLectureRessource = false;
  auto surDisque = DeclarationEssai();
  const Chaine entete = surDisque->ComposeCssEtScriptDEspace(0, u"");
  EXPECT_NE(entete.find(u"src=\"E_0_C_/espace/js/outils.js\"></script>\r\n"), Chaine::npos);
}

TEST(GenerateurRessourcesFichiersInternet, FichierDeclareIntrouvable) {
  FichiersInternetEssai essai;
  std::filesystem::remove(essai.Programme.Chemin("wwwroot/Espace/js/brut.js"));
  try {
    essai.GenererRessources();
    ADD_FAILURE() << "généré";
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), u"Fichier déclaré introuvable : Espace\\js\\brut.js");
  }
}

}  // namespace DeclarationFichiersInternetTest
