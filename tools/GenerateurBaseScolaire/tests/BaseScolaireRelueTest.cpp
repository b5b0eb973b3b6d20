// A base file read back for the programs and tests that compute over a
// generated base: a file that reads whole gives its base; a file whose read
// reports an error, even one the reader went past, gives an exception that
// names the file and the error, and nothing is left behind.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "platform/Exceptions.h"
#include "platform/Texte.h"
#include "tools/GenerateurBaseScolaire/GenerateurBaseScolaire.h"

namespace BaseScolaireRelueTest {

namespace {

namespace fs = std::filesystem;
using namespace GenerateurBaseScolaire;

std::vector<uint8_t> Lire(const fs::path& AChemin) {
  std::ifstream flux(AChemin, std::ios::binary);
  return std::vector<uint8_t>(std::istreambuf_iterator<char>(flux), std::istreambuf_iterator<char>());
}

void Ecrire(const fs::path& AChemin, const std::vector<uint8_t>& AOctets) {
  std::ofstream(AChemin, std::ios::binary).write(reinterpret_cast<const char*>(AOctets.data()),
                                                 static_cast<std::streamsize>(AOctets.size()));
}

// The section of the stored table ANom: its tag, its name's length, its name.
std::string EnteteSection(const std::string& ANom) {
  std::string entete = "DATA";
  for (int i = 0; i < 4; ++i) entete += static_cast<char>((ANom.size() >> (8 * i)) & 0xFF);
  return entete + ANom;
}

// Replaces the first AAvant of the file by AApres (of the same length).
void Remplacer(std::vector<uint8_t>& AOctets, const std::string& AAvant, const std::string& AApres) {
  const std::string texte(AOctets.begin(), AOctets.end());
  const size_t position = texte.find(AAvant);
  ASSERT_NE(position, std::string::npos) << AAvant;
  ASSERT_EQ(AAvant.size(), AApres.size());
  std::copy(AApres.begin(), AApres.end(), AOctets.begin() + static_cast<std::ptrdiff_t>(position));
}

class BaseScolaireRelueEssai : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    PreparerProgramme();
    char modele[] = "/tmp/base-relue-XXXXXX";
    ASSERT_NE(mkdtemp(modele), nullptr);
    FDossier = modele;
    TOptionsGeneration options;
    options.Graine = 7;
    options.Taille = TypeTailleBase::Petite;
    options.Sortie = DepuisUtf8((FDossier / "base.vlm").string());
    Generer(options);
    FOctets = Lire(FDossier / "base.vlm");
  }
  static void TearDownTestSuite() {
    std::error_code erreur;
    fs::remove_all(FDossier, erreur);
  }

  static fs::path FDossier;
  static std::vector<uint8_t> FOctets;
};

fs::path BaseScolaireRelueEssai::FDossier;
std::vector<uint8_t> BaseScolaireRelueEssai::FOctets;

TEST_F(BaseScolaireRelueEssai, UneLectureEnErreurArriveALAppelant) {
  struct Cas {
    const char* Nom;
    std::function<void(std::vector<uint8_t>&)> Alterer;
    // Empty: the base reads; otherwise a text the exception holds.
    const char* Erreur;
  };
  const Cas kCas[] = {
      {"fichier intact", [](std::vector<uint8_t>&) {}, ""},
      // The reader skips a section it does not know and goes on: the rows
      // of that table are missing from what it gives.
      {"section d'une table inconnue",
       [](std::vector<uint8_t>& AOctets) { Remplacer(AOctets, EnteteSection("PAYS"), EnteteSection("PAYZ")); },
       "PAYZ"},
      // A cut file stops the read.
      {"fichier coupé", [](std::vector<uint8_t>& AOctets) { AOctets.resize(AOctets.size() / 2); }, "base"},
  };
  for (const Cas& c : kCas) {
    std::vector<uint8_t> octets = FOctets;
    c.Alterer(octets);
    const fs::path chemin = FDossier / (std::string(c.Nom) + ".vlm");
    Ecrire(chemin, octets);
    const Chaine nom = DepuisUtf8(chemin.string());
    if (*c.Erreur == '\0') {
      EXPECT_NO_THROW(TBaseScolaireRelue(nom, 0)) << c.Nom;
      continue;
    }
    try {
      TBaseScolaireRelue relue(nom, 0);
      ADD_FAILURE() << c.Nom << ": read without error";
    } catch (const Exception& e) {
      const std::string message = VersUtf8(e.Message());
      EXPECT_NE(message.find(c.Erreur), std::string::npos) << c.Nom << ": " << message;
    }
  }
}

}  // namespace

}  // namespace BaseScolaireRelueTest
