#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "platform/tests/DossierSourcesEssai.h"
#include "shell/VlmGestionnaireTraductionHttp.h"
#include "shell/tests/ProgrammeEssai.h"

namespace VlmGestionnaireTraductionHttpTest {

namespace {

TypeGenreEspace Espace(int32_t ANumero) { return static_cast<TypeGenreEspace>(ANumero); }

std::string NomOracle(int32_t AEspace) {
  char nom[64];
  std::snprintf(nom, sizeof(nom), "data/traductions-espace-%02d.js", AEspace);
  return nom;
}

// ANom: relative to this test's folder in the checkout.
std::string LireFichier(const std::string& ANom) {
  std::ifstream f(DossierSourcesEssai() + "/shell/tests/" + ANom, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(f), {});
}

// The page's CRC as the web client's file names use it: reflected
// 0xEDB88320, initial value 0, no final inversion, over UTF-16 LE bytes.
uint32_t CrcReference(const Chaine& ATexte) {
  uint32_t crc = 0;
  for (const Char c : ATexte) {
    for (const uint8_t octet : {static_cast<uint8_t>(c & 0xFF), static_cast<uint8_t>(c >> 8)}) {
      crc ^= octet;
      for (int i = 0; i < 8; ++i) crc = (crc & 1) ? (crc >> 1) ^ 0xEDB88320u : crc >> 1;
    }
  }
  return crc;
}

int32_t CompterLignes(const Chaine& APage, ChaineVue ADebut) {
  int32_t n = 0;
  for (size_t p = APage.find(ADebut); p != Chaine::npos; p = APage.find(ADebut, p + 1)) ++n;
  return n;
}

// Each kind of space has its page pinned in data/; MK_REGENERER_ORACLES=1
// writes them afresh into the source tree.
TEST(VlmGestionnaireTraductionHttp, PagesEtCrcFigees) {
  ProgrammeEssai programme;
  TVlmGestionnaireTraductionHttp gestionnaire;
  const char* regenerer = std::getenv("MK_REGENERER_ORACLES");
  const std::string source = DossierSourcesEssai();
  std::ostringstream crcs;
  for (int32_t e = 0; e < kNombreGenresEspace; ++e) {
    const Chaine page = gestionnaire.GetPage(Espace(e));
    const Chaine crc = gestionnaire.GetCRC32(Espace(e));
    crcs << e << " " << VersUtf8(crc) << "\n";
    EXPECT_EQ(crc, DepuisUtf8(std::to_string(CrcReference(page)))) << e;
    if (regenerer != nullptr) {
      std::ofstream(source + "/shell/tests/" + NomOracle(e), std::ios::binary) << VersUtf8(page);
    } else {
      EXPECT_EQ(VersUtf8(page), LireFichier(NomOracle(e))) << NomOracle(e);
    }
  }
  if (regenerer != nullptr) {
    std::ofstream(source + "/shell/tests/data/traductions-crc32.txt", std::ios::binary) << crcs.str();
  } else {
    EXPECT_EQ(crcs.str(), LireFichier("data/traductions-crc32.txt"));
  }
}

TEST(VlmGestionnaireTraductionHttp, EspacesHorsBornesVides) {
  ProgrammeEssai programme;
  TVlmGestionnaireTraductionHttp gestionnaire;
  EXPECT_EQ(gestionnaire.GetPage(Espace(14)), u"");
  EXPECT_EQ(gestionnaire.GetCRC32(Espace(14)), u"");
  EXPECT_EQ(gestionnaire.GetPage(Espace(255)), u"");
}

TEST(VlmGestionnaireTraductionHttp, DifferencesEntreEspaces) {
  ProgrammeEssai programme;
  TVlmGestionnaireTraductionHttp gestionnaire;
  const Chaine commun = gestionnaire.GetPage(Espace(0));
  const Chaine professeur = gestionnaire.GetPage(Espace_Professeur);
  const Chaine parent = gestionnaire.GetPage(Espace_Parent);
  const Chaine entreprise = gestionnaire.GetPage(Espace_Entreprise);
  const Chaine etablissement = gestionnaire.GetPage(Espace_Etablissement);

  // 21 common lines, 76 labels, 76 print labels in every page.
  for (const Chaine* page : {&commun, &professeur, &parent, &entreprise, &etablissement}) {
    EXPECT_EQ(CompterLignes(*page, u"(\"Onglet.Libelle\""), 76);
    EXPECT_EQ(CompterLignes(*page, u"(\"Onglet.LibelleImpression\""), 76);
    EXPECT_EQ(CompterLignes(*page, u"(\"Onglet.LibelleImpression\", \"Emploi du temps\")"), 2);
    EXPECT_EQ(page->rfind(u"GTraductions.add(\"liste.doublon\", ", 0), 0u);
  }
  const auto libelles = [](const Chaine& APage) {
    std::vector<Chaine> resultat;
    constexpr ChaineVue kDebut = u"GTraductions.add(\"Onglet.Libelle\", \"";
    for (size_t p = APage.find(kDebut); p != Chaine::npos; p = APage.find(kDebut, p + 1)) {
      const size_t debut = p + kDebut.size();
      resultat.push_back(APage.substr(debut, APage.find(u"\");", debut) - debut));
    }
    return resultat;
  };
  const auto lc = libelles(commun), lp = libelles(professeur), lpa = libelles(parent);
  for (int32_t onglet = 0; onglet < 76; ++onglet) {
    const bool differe = onglet == 16 || onglet == 17 || onglet == 34 || onglet == 45 || onglet == 50;
    EXPECT_EQ(lc[onglet] != lp[onglet], differe) << onglet;
    EXPECT_EQ(lc[onglet] != lpa[onglet], onglet == 21) << onglet;
  }
  EXPECT_EQ(lc[0], u"");
  EXPECT_EQ(lc[2], u"Vie de l\\'établissement");
  EXPECT_EQ(lp[16], u"Personnel");
  EXPECT_EQ(lp[50], u"Feuille de position B2i");
  EXPECT_EQ(lpa[21], u"Compte parent");
  EXPECT_EQ(lc[21], u"Compte");

  EXPECT_EQ(CompterLignes(commun, u"(\"progression."), 0);
  EXPECT_EQ(CompterLignes(professeur, u"(\"progression."), 67);
  EXPECT_EQ(CompterLignes(commun, u"(\"dossierVieScolaire.listeTitres\""), 5);
  EXPECT_EQ(CompterLignes(professeur, u"(\"dossierVieScolaire.listeTitres\""), 6);
  EXPECT_NE(professeur.find(u"(\"dossierVieScolaire.listeTitres\", \"Pub.\")"), Chaine::npos);

  for (const Chaine* page : {&commun, &professeur, &parent, &entreprise}) {
    EXPECT_EQ(CompterLignes(*page, u"(\"SuivisAR."), 0);
    EXPECT_EQ(CompterLignes(*page, u"(\"Fiche_CR."), 0);
  }
  EXPECT_EQ(CompterLignes(etablissement, u"(\"SuivisAR."), 25);
  EXPECT_EQ(CompterLignes(etablissement, u"(\"Fiche_CR."), 10);

  EXPECT_NE(entreprise.find(u"(\"infosperso.SMS\", \"Tél. Port.\")"), Chaine::npos);
  EXPECT_NE(commun.find(u"(\"infosperso.SMS\", \"SMS\")"), Chaine::npos);
  EXPECT_EQ(CompterLignes(entreprise, u"(\"connexion.ErreurAucuneRessource\""), 1);
  EXPECT_NE(entreprise.find(u"afin qu\\'il vous affecte vos stagiaires."), Chaine::npos);
  EXPECT_NE(commun.find(u"afin qu\\'il mette à jour votre fiche de renseignements."), Chaine::npos);

  // Texts with quotes and line breaks.
  EXPECT_NE(commun.find(u"(\"connexion.modeConnexionMessage\", \"En mode \\\"Dans la classe\\\" vous"), Chaine::npos);
  EXPECT_NE(commun.find(u"(\"PeriodeCloturee\", \"La période est clôturée.<br>Seuls les"), Chaine::npos);
  EXPECT_NE(commun.find(u"(\"competences.message.validationAuto\", \"La compétence est acquise lorsque tous les items "
                        u"qui la composent sont acquis<br>Confirmez-vous cette validation automatique ?\")"),
            Chaine::npos);
  EXPECT_NE(commun.find(u"données déjà saisies pour les élèves.\\nVoulez-vous vraiment"), Chaine::npos);
  EXPECT_EQ(CompterLignes(commun, u"(\"Message\""), 28);
  EXPECT_EQ(CompterLignes(commun, u"(\"Mois\""), 12);
}

TEST(VlmGestionnaireTraductionHttp, PageConstruiteUneFois) {
  ProgrammeEssai programme;
  TVlmGestionnaireTraductionHttp gestionnaire;
  const Chaine crc = gestionnaire.GetCRC32(Espace_Parent);
  const Chaine page = gestionnaire.GetPage(Espace_Parent);
  // A language module loaded afterwards does not change a page already built.
  programme.Module("fr", ProgrammeEssai::EntreeLocale() +
                             ProgrammeEssai::Entree("shell.TraductionWeb.liste.creer", "Ajouter"));
  programme.Ecrire("Config.lng", "Defaut=fr\r\n");
  InitialiserTraductions();
  EXPECT_EQ(gestionnaire.GetCRC32(Espace_Parent), crc);
  EXPECT_EQ(gestionnaire.GetPage(Espace_Parent), page);
  const Chaine autre = gestionnaire.GetPage(Espace(3));
  EXPECT_NE(autre.find(u"(\"liste.creer\", \"Ajouter\")"), Chaine::npos);
  EXPECT_NE(gestionnaire.GetCRC32(Espace(3)), crc);
}

}  // namespace

}  // namespace VlmGestionnaireTraductionHttpTest
