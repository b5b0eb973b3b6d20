#pragma once
// The kit's tests: a program folder of their own whose resources hold the
// pictures a test writes (bitmaps saved by TBitmap, PNG bytes as given),
// and a recording event journal.
#include <cctype>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/Bitmap.h"
#include "platform/Graphiques.h"
#include "platform/Flux.h"
#include "shell/tests/JournauxEvenementsEssai.h"
#include "shell/tests/ProgrammeEssai.h"
#include "ui/kit/Fenetrage.h"
#include "ui/kit/QeLStringList.h"
#include <gtest/gtest.h>

namespace KitEssai {

// 0xAARRGGBB of a TColor, opaque.
inline uint32_t Pixel(TColor ACouleur) {
  const uint32_t c = static_cast<uint32_t>(ACouleur);
  return 0xFF000000u | (c & 0xFF) << 16 | (c & 0xFF00) | ((c >> 16) & 0xFF);
}

// A bitmap of one row of pixels of these colours.
inline TBitmap Rangee(const std::vector<TColor>& ACouleurs) {
  TBitmap bitmap;
  bitmap.SetSize(static_cast<int32_t>(ACouleurs.size()), 1);
  for (size_t i = 0; i < ACouleurs.size(); ++i) bitmap.SetPixel(static_cast<int32_t>(i), 0, Pixel(ACouleurs[i]));
  return bitmap;
}

// A 2 x 1 PNG: Olive's CouleurMoyen1 (66CCC9) then fuchsia.
inline std::string PngOliveFuchsia() {
  static const unsigned char octets[] = {
      0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A, 0x00, 0x00, 0x00, 0x0D, 0x49, 0x48, 0x44, 0x52, 0x00, 0x00, 0x00,
      0x02, 0x00, 0x00, 0x00, 0x01, 0x08, 0x06, 0x00, 0x00, 0x00, 0xF4, 0x22, 0x7F, 0x8A, 0x00, 0x00, 0x00, 0x11, 0x49,
      0x44, 0x41, 0x54, 0x78, 0x9C, 0x63, 0x38, 0x79, 0x26, 0xED, 0xFF, 0x7F, 0x86, 0xFF, 0xFF, 0x01, 0x1A, 0x3D, 0x05,
      0xF8, 0xCE, 0x75, 0x1C, 0x02, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4E, 0x44, 0xAE, 0x42, 0x60, 0x82};
  return std::string(reinterpret_cast<const char*>(octets), sizeof octets);
}

class ProgrammeKit : public ProgrammeEssai {
 public:
  // ressources/<TYPE>/<NAME>, the name in capitals as resources are.
  void Ressource(const std::string& AType, const std::string& ANom, const std::string& AOctets) const {
    std::string nom = ANom;
    for (char& c : nom) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    Ecrire("ressources/" + AType + "/" + nom, AOctets);
  }
  void Bitmap(const std::string& ANom, const TBitmap& ABitmap) const {
    TMemoryStream flux;
    ABitmap.SaveToStream(flux);
    Ressource("BITMAP", ANom, std::string(reinterpret_cast<const char*>(flux.Memory()), static_cast<size_t>(flux.GetSize())));
  }

  TJournauxEvenementsRemplaces Journaux;
};

// The grids' type-ahead clock stopped for a test: the keys typed meanwhile
// count as typed at once, however late a loaded machine delivers them, until
// the test moves the clock on itself.
class THorlogeFrappeArretee {
 public:
  THorlogeFrappeArretee() {
    Maintenant() = std::chrono::steady_clock::time_point{} + std::chrono::hours(1);
    TQeLStringList::DefinirHorlogeFrappe([] { return Maintenant(); });
  }
  ~THorlogeFrappeArretee() { TQeLStringList::DefinirHorlogeFrappe(nullptr); }
  THorlogeFrappeArretee(const THorlogeFrappeArretee&) = delete;
  THorlogeFrappeArretee& operator=(const THorlogeFrappeArretee&) = delete;
  void Avancer(std::chrono::milliseconds ADuree) { Maintenant() += ADuree; }

 private:
  static std::chrono::steady_clock::time_point& Maintenant() {
    static std::chrono::steady_clock::time_point maintenant;
    return maintenant;
  }
};

// Tests with windows: Qt's off-screen platform opened for each test and
// closed after it (forms of the application freed with it). The process's
// current directory, which a confirmed file dialog changes, is put back.
class TEssaiFenetres : public ::testing::Test {
 protected:
  void SetUp() override {
    FDossierCourant = std::filesystem::current_path();
    Fenetrage::OuvrirHorsEcran();
  }
  void TearDown() override {
    Fenetrage::Fermer();
    std::error_code erreur;
    std::filesystem::current_path(FDossierCourant, erreur);
  }

 private:
  std::filesystem::path FDossierCourant;
};

}  // namespace KitEssai
