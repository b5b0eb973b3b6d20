#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "platform/RessourcesProgrammePE.h"
#include "platform/tests/DossierSourcesEssai.h"

namespace RessourcesProgrammePETest {

namespace {

namespace fs = std::filesystem;
using Octets = std::vector<uint8_t>;

std::string DossierOutils() {
  return DossierSourcesEssai() + "/tools/ProgrammePEEssai/";
}

fs::path Temporaire(const std::string& ANom) {
  return fs::temp_directory_path() / ("programme-pe-" + std::to_string(::getpid()) + "-" + ANom);
}

Octets LireFichier(const fs::path& AChemin) {
  std::ifstream f(AChemin, std::ios::binary);
  return Octets(std::istreambuf_iterator<char>(f), {});
}

void EcrireFichier(const fs::path& AChemin, const Octets& AOctets) {
  std::ofstream(AChemin, std::ios::binary)
      .write(reinterpret_cast<const char*>(AOctets.data()), std::streamsize(AOctets.size()));
}

// A program made by the mingw-w64 binutils (forms: the script's).
Octets Programme(const std::string& AForme) {
  const fs::path sortie = Temporaire(AForme + ".exe");
  const std::string commande =
      "sh '" + DossierOutils() + "fabriquer-programme-pe.sh' '" + sortie.string() + "' " + AForme + " >/dev/null 2>&1";
  if (std::system(commande.c_str()) != 0) return {};
  Octets octets = LireFichier(sortie);
  fs::remove(sortie);
  return octets;
}

// What python3-pefile reads of the program, one line each.
std::vector<std::string> LuParPefile(const Octets& AProgramme) {
  const fs::path fichier = Temporaire("lu.exe");
  EcrireFichier(fichier, AProgramme);
  std::vector<std::string> lignes;
  FILE* sortie = ::popen(
      ("/usr/bin/python3 '" + DossierOutils() + "lire_ressources_pe.py' '" + fichier.string() + "' 2>&1").c_str(), "r");
  std::string ligne;
  for (int c; sortie != nullptr && (c = std::fgetc(sortie)) != EOF;)
    if (c == '\n') {
      lignes.push_back(ligne);
      ligne.clear();
    } else {
      ligne += char(c);
    }
  if (sortie != nullptr) ::pclose(sortie);
  fs::remove(fichier);
  return lignes;
}

std::string Hexa(const std::string& ATexte) {
  static const char kChiffres[] = "0123456789abcdef";
  std::string hexa;
  for (unsigned char c : ATexte) hexa += {kChiffres[c >> 4], kChiffres[c & 15]};
  return hexa;
}

Octets EnOctets(const std::string& ATexte) { return Octets(ATexte.begin(), ATexte.end()); }

bool Contient(const std::vector<std::string>& ALignes, const std::string& ALigne) {
  for (const std::string& l : ALignes)
    if (l == ALigne) return true;
  return false;
}

// The line of a section: its virtual address, virtual size, raw position and
// raw size; empty when pefile lists none of that name.
std::vector<uint64_t> Section(const std::vector<std::string>& ALignes, const std::string& ANom) {
  for (const std::string& l : ALignes)
    if (l.rfind("section " + ANom + " ", 0) == 0) {
      std::istringstream mots(l.substr(9 + ANom.size()));
      std::vector<uint64_t> valeurs(4);
      for (uint64_t& v : valeurs) mots >> v;
      return valeurs;
    }
  return {};
}

uint32_t L32(const Octets& AOctets, size_t APosition) {
  return uint32_t(AOctets[APosition]) | uint32_t(AOctets[APosition + 1]) << 8 | uint32_t(AOctets[APosition + 2]) << 16 |
         uint32_t(AOctets[APosition + 3]) << 24;
}

void E32(Octets& AOctets, size_t APosition, uint32_t AValeur) {
  for (int i = 0; i < 4; ++i) AOctets[APosition + size_t(i)] = uint8_t(AValeur >> (8 * i));
}

// The file offsets of the resource data directory and of the resource tree.
struct PositionsRessources {
  size_t Repertoire, Racine;
};

PositionsRessources Positions(const Octets& AProgramme) {
  const size_t pe = L32(AProgramme, 0x3C);
  const size_t optionnel = pe + 24;
  const bool pe32 = AProgramme[optionnel] == 0x0B && AProgramme[optionnel + 1] == 0x01;
  const size_t repertoire = optionnel + (pe32 ? 96 : 112) + 16;
  const size_t sections = optionnel + (AProgramme[pe + 20] | AProgramme[pe + 21] << 8);
  for (size_t s = sections; s + 40 <= AProgramme.size(); s += 40)
    if (L32(AProgramme, s + 12) == L32(AProgramme, repertoire)) return {repertoire, L32(AProgramme, s + 20)};
  return {repertoire, 0};
}

class ProgrammesPE : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    for (const char* forme : {"pe32plus", "pe32", "reloc", "nu"}) Modeles()[forme] = Programme(forme);
  }
  void SetUp() override {
    if (Modeles()["pe32plus"].empty()) GTEST_FAIL() << "les binutils de mingw-w64 n'ont pas fait le programme";
  }
  static std::map<std::string, Octets>& Modeles() {
    static std::map<std::string, Octets> modeles;
    return modeles;
  }
};

}  // namespace

TEST_F(ProgrammesPE, RemplaceLaConfigurationNeutreEtGardeLeReste) {
  for (const char* forme : {"pe32plus", "pe32", "reloc"}) {
    const Octets patche = RemplacerRessourceRCDataPE(Modeles()[forme], u"CONFIGURATION", EnOctets("nouvelle"));
    const std::vector<std::string> lu = LuParPefile(patche);
    EXPECT_TRUE(Contient(lu, "verification ok")) << forme;
    EXPECT_TRUE(Contient(lu, "ressource 10 CONFIGURATION 0 " + Hexa("nouvelle"))) << forme;
    // The other languages, names and types are kept as they were.
    EXPECT_TRUE(Contient(lu, "ressource 10 CONFIGURATION 1036 " + Hexa("francaise"))) << forme;
    EXPECT_TRUE(Contient(lu, "ressource 10 AUTRE 0 " + Hexa("autre donnee"))) << forme;
    EXPECT_TRUE(Contient(lu, "ressource MANIFESTE 1 0 " + Hexa("<assembly/>"))) << forme;
    for (const std::string& l : lu) EXPECT_NE(l.rfind("avertissement", 0), 0u) << forme << " : " << l;
    EXPECT_EQ(patche.size(), Modeles()[forme].size()) << forme;
    // The same request twice gives the same bytes.
    EXPECT_EQ(RemplacerRessourceRCDataPE(Modeles()[forme], u"configuration", EnOctets("nouvelle")), patche) << forme;
  }
}

TEST_F(ProgrammesPE, LaDerniereSectionGranditAvecLImage) {
  const std::string grande(10000, 'g');
  const Octets patche = RemplacerRessourceRCDataPE(Modeles()["pe32plus"], u"CONFIGURATION", EnOctets(grande));
  const std::vector<std::string> lu = LuParPefile(patche);
  EXPECT_TRUE(Contient(lu, "verification ok"));
  EXPECT_TRUE(Contient(lu, "ressource 10 CONFIGURATION 0 " + Hexa(grande)));
  const std::vector<uint64_t> rsrc = Section(lu, ".rsrc");
  ASSERT_EQ(rsrc.size(), 4u);
  EXPECT_GT(rsrc[1], 10000u);
  EXPECT_EQ(rsrc[3] % 512, 0u);
  EXPECT_EQ(rsrc[2] + rsrc[3], patche.size());
  EXPECT_TRUE(Contient(lu, "taille-image " + std::to_string((rsrc[0] + rsrc[1] + 4095) / 4096 * 4096)));
}

TEST_F(ProgrammesPE, UneSectionSuivanteEstDeplaceeDansLeFichierOuRefuse) {
  const Octets& modele = Modeles()["reloc"];
  const std::vector<uint64_t> relocAvant = Section(LuParPefile(modele), ".reloc");
  ASSERT_EQ(relocAvant.size(), 4u);
  // Larger than its raw size, within the room left before the next section
  // in memory: the section after it moves in the file only.
  const std::string moyenne(1500, 'm');
  const Octets patche = RemplacerRessourceRCDataPE(modele, u"CONFIGURATION", EnOctets(moyenne));
  const std::vector<std::string> lu = LuParPefile(patche);
  EXPECT_TRUE(Contient(lu, "verification ok"));
  EXPECT_TRUE(Contient(lu, "ressource 10 CONFIGURATION 0 " + Hexa(moyenne)));
  const std::vector<uint64_t> reloc = Section(lu, ".reloc");
  ASSERT_EQ(reloc.size(), 4u);
  EXPECT_EQ(reloc[0], relocAvant[0]);
  EXPECT_EQ(reloc[2], relocAvant[2] + 1536);
  EXPECT_TRUE(std::equal(modele.begin() + ptrdiff_t(relocAvant[2]),
                         modele.begin() + ptrdiff_t(relocAvant[2] + relocAvant[3]),
                         patche.begin() + ptrdiff_t(reloc[2])));
  // Beyond that room the addresses of the next section would change.
  try {
    RemplacerRessourceRCDataPE(modele, u"CONFIGURATION", EnOctets(std::string(5000, 'g')));
    ADD_FAILURE() << "la section des ressources a débordé sur la suivante";
  } catch (const EProgrammePEIncorrect& e) {
    EXPECT_EQ(e.Message(), u"Le programme ne peut pas être modifié : la place manque pour ses ressources (.reloc)");
  }
}

// The tree of a program that had none, to the byte: the directories breadth
// first, the data entry, the name, the data on 8 bytes.
TEST_F(ProgrammesPE, ProgrammeSansRessourcesGagneUneSection) {
  const Octets patche = RemplacerRessourceRCDataPE(Modeles()["nu"], u"ab", EnOctets("xyz"));
  const std::vector<std::string> lu = LuParPefile(patche);
  EXPECT_TRUE(Contient(lu, "verification ok"));
  EXPECT_TRUE(Contient(lu, "ressource 10 AB 0 " + Hexa("xyz")));
  EXPECT_TRUE(Contient(lu, "taille-image 20480"));
  const std::vector<uint64_t> rsrc = Section(lu, ".rsrc");
  ASSERT_EQ(rsrc.size(), 4u);
  EXPECT_EQ(rsrc[0], 0x4000u);
  EXPECT_EQ(rsrc[1], 104u);
  EXPECT_EQ(rsrc[3], 512u);
  const char* attendu =
      "00000000000000000000000000000100"
      "0a00000018000080"  // root: type 10
      "00000000000000000000000001000000"
      "5800008030000080"  // names: "AB"
      "00000000000000000000000000000100"
      "0000000048000000"  // languages: 0, a leaf
      "6040000003000000"
      "0000000000000000"   // data entry: RVA, size
      "0200410042000000"   // "AB", padding
      "78797a0000000000";  // the data, padding
  std::string hexa;
  for (size_t i = 0; i < 104; ++i) hexa += Hexa(std::string(1, char(patche[rsrc[2] + i])));
  EXPECT_EQ(hexa, attendu);
}

TEST_F(ProgrammesPE, NouveauNomRangeParmiLesAutres) {
  const Octets patche = RemplacerRessourceRCDataPE(Modeles()["pe32plus"], u"BASE", EnOctets("b"));
  const std::vector<std::string> lu = LuParPefile(patche);
  std::vector<std::string> ressources;
  for (const std::string& l : lu)
    if (l.rfind("ressource 10 ", 0) == 0) ressources.push_back(l.substr(13, l.find(' ', 13) - 13));
  EXPECT_EQ(ressources, (std::vector<std::string>{"AUTRE", "BASE", "CONFIGURATION", "CONFIGURATION"}));
  EXPECT_TRUE(Contient(lu, "ressource 10 CONFIGURATION 0 " + Hexa("ancienne")));
}

TEST_F(ProgrammesPE, ProgrammesIncorrectsRefuses) {
  const Octets& modele = Modeles()["pe32plus"];
  const PositionsRessources p = Positions(modele);
  ASSERT_NE(p.Racine, 0u);
  struct Cas {
    const char* Nom;
    std::function<void(Octets&)> Abimer;
    const char16_t* Raison;
  };
  const Cas kCas[] = {
      {"vide", [](Octets& o) { o.clear(); }, u"ce n'est pas un programme Windows"},
      {"pas MZ", [](Octets& o) { o[0] = 'X'; }, u"ce n'est pas un programme Windows"},
      {"e_lfanew hors du fichier", [](Octets& o) { E32(o, 0x3C, 0x7FFFFFF0); },
       u"ses en-têtes sont tronqués (2147483632)"},
      {"pas PE", [](Octets& o) { o[L32(o, 0x3C)] = 'Q'; }, u"ce n'est pas un programme Windows"},
      {"en-têtes tronqués", [](Octets& o) { o.resize(200); }, u"ses en-têtes sont tronqués (260)"},
      {"section tronquée", [](Octets& o) { o.resize(o.size() - 100); },
       u"la section .rsrc sort du fichier ou en chevauche une autre"},
      {"magic inconnu", [](Octets& o) { o[L32(o, 0x3C) + 24] = 0x99; }, u"ses en-têtes sont incorrects (Magic)"},
      {"répertoire de ressources hors section", [&](Octets& o) { E32(o, p.Repertoire, 0x9000); },
       u"son répertoire de ressources est incorrect (VirtualAddress)"},
      {"boucle", [&](Octets& o) { E32(o, p.Racine + 16 + 4, 0x80000000); },
       u"son répertoire de ressources boucle ou est trop profond"},
      {"nom hors section", [&](Octets& o) { E32(o, p.Racine + 16, 0x8000FFF0); },
       u"son répertoire de ressources est incorrect (IMAGE_RESOURCE_DIR_STRING_U)"},
      {"trop d'entrées", [&](Octets& o) { o[p.Racine + 14] = 0xFF, o[p.Racine + 15] = 0xFF; },
       u"son répertoire de ressources est incorrect (IMAGE_RESOURCE_DIRECTORY_ENTRY)"},
  };
  for (const Cas& c : kCas) {
    Octets abime = modele;
    c.Abimer(abime);
    try {
      RemplacerRessourceRCDataPE(abime, u"CONFIGURATION", EnOctets("x"));
      ADD_FAILURE() << c.Nom;
    } catch (const EProgrammePEIncorrect& e) {
      EXPECT_EQ(e.Message(), u"Le programme ne peut pas être modifié : " + std::u16string(c.Raison)) << c.Nom;
    }
  }
}

// Whatever the bytes, an answer or EProgrammePEIncorrect: the sanitizers
// watch every read.
TEST_F(ProgrammesPE, OctetsQuelconquesSansLectureHorsLimites) {
  const Octets& modele = Modeles()["pe32plus"];
  for (size_t taille = 0; taille < modele.size(); taille += 7) {
    try {
      RemplacerRessourceRCDataPE(Octets(modele.begin(), modele.begin() + ptrdiff_t(taille)), u"CONFIGURATION",
                                 EnOctets("x"));
    } catch (const EProgrammePEIncorrect&) {
    }
  }
  std::mt19937 aleas(52);
  for (int essai = 0; essai < 2000; ++essai) {
    Octets abime = modele;
    for (int i = 0; i < 4; ++i) abime[aleas() % 3072] = uint8_t(aleas());
    try {
      RemplacerRessourceRCDataPE(abime, u"CONFIGURATION", EnOctets("x"));
    } catch (const EProgrammePEIncorrect&) {
    }
  }
}

}  // namespace RessourcesProgrammePETest
