#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/Mathematique.h"
#include "platform/Conversions.h"
#include "platform/Ressources.h"
#include "web/VlmGestionnaireTraductionAdminServeurHttp.h"

namespace VlmGestionnaireTraductionAdminServeurHttpTest {

namespace {

std::vector<std::string> Lignes(const Chaine& APage) {
  std::vector<std::string> lignes;
  const std::string texte = VersUtf8(APage);
  size_t debut = 0;
  for (size_t fin = texte.find("\r\n"); fin != std::string::npos; fin = texte.find("\r\n", debut)) {
    lignes.push_back(texte.substr(debut, fin - debut));
    debut = fin + 2;
  }
  EXPECT_EQ(debut, texte.size()) << "the script ends with CR LF";
  return lignes;
}

std::vector<std::string> LignesDeCle(const std::vector<std::string>& ALignes, const std::string& ACle) {
  std::vector<std::string> resultat;
  const std::string debut = "GTraductions.add(\"" + ACle + "\", ";
  for (const auto& ligne : ALignes)
    if (ligne.rfind(debut, 0) == 0) resultat.push_back(ligne);
  return resultat;
}

int GLectures = 0;
bool CompterLectures(const TResourceString&, Chaine&) {
  ++GLectures;
  return false;
}

TEST(VlmGestionnaireTraductionAdminServeurHttp, SeulLEspaceDeLaConsoleAUnScript) {
  GLectures = 0;
  InstallerSourceTraductions(&CompterLectures);
  TVlmGestionnaireTraductionAdminServeurHttp gestionnaire;
  for (int32_t e = 0; e < kNombreGenresEspace; ++e) {
    if (e == Administration_ServeurHttp) continue;
    EXPECT_TRUE(gestionnaire.GetPage(static_cast<TypeGenreEspace>(e)).empty()) << e;
    EXPECT_TRUE(gestionnaire.GetCRC32(static_cast<TypeGenreEspace>(e)).empty()) << e;
  }
  // Nothing was built for them.
  EXPECT_EQ(GLectures, 0);
  InstallerSourceTraductions(nullptr);
}

TEST(VlmGestionnaireTraductionAdminServeurHttp, LignesDuScript) {
  TVlmGestionnaireTraductionAdminServeurHttp gestionnaire;
  const std::vector<std::string> lignes = Lignes(gestionnaire.GetPage(Administration_ServeurHttp));
  // The 21 common lines, then the console's 128.
  ASSERT_EQ(lignes.size(), 21u + 128u);
  EXPECT_EQ(lignes[0], "GTraductions.add(\"liste.doublon\", \"Ce nom est déjà dans la liste !\");");
  EXPECT_EQ(lignes[20].rfind("GTraductions.add(\"treeview.Deplacer\", ", 0), 0u);
  EXPECT_EQ(lignes[21], "GTraductions.add(\"zoneInfosPrincipales.base\", \"Base : \");");
  EXPECT_EQ(lignes[22], "GTraductions.add(\"zoneInfosPrincipales.basePubliee\", \"Base publiée\");");
  EXPECT_EQ(lignes.back(), "GTraductions.add(\"fenetreParametresCAS.comboTypeDestinataire1\", \"K-d\\'école\");");

  // The two arrays indexed by the kind of space have fourteen lines.
  const auto espaces = LignesDeCle(lignes, "pageParametresPublication.espaces");
  ASSERT_EQ(espaces.size(), 14u);
  EXPECT_EQ(espaces[0], "GTraductions.add(\"pageParametresPublication.espaces\", \"Publier\");");
  EXPECT_EQ(espaces[6], "GTraductions.add(\"pageParametresPublication.espaces\", \"Version mobile\");");
  for (size_t i = 9; i <= 12; ++i)
    EXPECT_EQ(espaces[i], "GTraductions.add(\"pageParametresPublication.espaces\", \"\");") << i;
  EXPECT_EQ(espaces[13], "GTraductions.add(\"pageParametresPublication.espaces\", \"Publier\");");
  const auto categories = LignesDeCle(lignes, "fenetreParametresCAS.espace");
  ASSERT_EQ(categories.size(), 14u);
  EXPECT_EQ(categories[0], "GTraductions.add(\"fenetreParametresCAS.espace\", \"\");");
  EXPECT_EQ(categories[1], "GTraductions.add(\"fenetreParametresCAS.espace\", \"Professeurs : \");");
  EXPECT_EQ(categories[13], "GTraductions.add(\"fenetreParametresCAS.espace\", \"Vie scolaire (Personnels) : \");");

  // Keys with several texts keep their order.
  const auto durees = LignesDeCle(lignes, "pageParametresSecurite.durees");
  ASSERT_EQ(durees.size(), 7u);
  EXPECT_EQ(durees.front(), "GTraductions.add(\"pageParametresSecurite.durees\", \"1 minute\");");
  EXPECT_EQ(durees.back(), "GTraductions.add(\"pageParametresSecurite.durees\", \"1 jour\");");
  EXPECT_EQ(LignesDeCle(lignes, "pageENT.identifiants").size(), 3u);
  EXPECT_EQ(LignesDeCle(lignes, "fenetreParametresCAS.attributCAS").size(), 7u);
}

TEST(VlmGestionnaireTraductionAdminServeurHttp, TexteTraduitEtEchappe) {
  InstallerSourceTraductions([](const TResourceString& AEntree, Chaine& ATexte) {
    if (std::string(AEntree.Cle) != "web.Console.zoneInfosPrincipales.base") return false;
    ATexte = u"Base \"X\"\r\nsuite";
    return true;
  });
  TVlmGestionnaireTraductionAdminServeurHttp gestionnaire;
  const std::vector<std::string> lignes = Lignes(gestionnaire.GetPage(Administration_ServeurHttp));
  InstallerSourceTraductions(nullptr);
  ASSERT_GT(lignes.size(), 21u);
  EXPECT_EQ(lignes[21], "GTraductions.add(\"zoneInfosPrincipales.base\", \"Base \\\"X\\\"<br>suite\");");
}

TEST(VlmGestionnaireTraductionAdminServeurHttp, CrcCalculeUneFois) {
  GLectures = 0;
  InstallerSourceTraductions(&CompterLectures);
  TVlmGestionnaireTraductionAdminServeurHttp gestionnaire;
  const Chaine crc = gestionnaire.GetCRC32(Administration_ServeurHttp);
  const int lectures = GLectures;
  EXPECT_EQ(lectures, 21 + 128 - 12);
  EXPECT_EQ(gestionnaire.GetCRC32(Administration_ServeurHttp), crc);
  const Chaine page = gestionnaire.GetPage(Administration_ServeurHttp);
  EXPECT_EQ(GLectures, lectures);
  InstallerSourceTraductions(nullptr);
  EXPECT_EQ(crc, UIntToStr(TMethodesMathematique::Crc32(page)));
  EXPECT_FALSE(crc.empty());
}

}  // namespace

}  // namespace VlmGestionnaireTraductionAdminServeurHttpTest
