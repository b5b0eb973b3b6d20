#include <gtest/gtest.h>

#include <stdlib.h>

#include <optional>
#include <string>

#include "platform/Affichage.h"

namespace AffichageTest {

// The display variables set for the test's time, put back after.
class VariablesAffichage {
 public:
  VariablesAffichage(const char* AWayland, const char* AX11) {
    for (const char* nom : {"WAYLAND_DISPLAY", "DISPLAY"}) {
      const char* valeur = getenv(nom);
      FAvant.push_back(valeur != nullptr ? std::optional<std::string>(valeur) : std::nullopt);
    }
    Definir("WAYLAND_DISPLAY", AWayland);
    Definir("DISPLAY", AX11);
  }
  ~VariablesAffichage() {
    Definir("WAYLAND_DISPLAY", FAvant[0] ? FAvant[0]->c_str() : nullptr);
    Definir("DISPLAY", FAvant[1] ? FAvant[1]->c_str() : nullptr);
  }

 private:
  static void Definir(const char* ANom, const char* AValeur) {
    if (AValeur == nullptr)
      unsetenv(ANom);
    else
      setenv(ANom, AValeur, 1);
  }
  std::vector<std::optional<std::string>> FAvant;
};

TEST(Affichage, SansAffichageJoignable) {
  struct Cas {
    const char* Wayland;
    const char* X11;
    const char16_t* Nom;
  } cas[] = {
      {nullptr, nullptr, u"DISPLAY, WAYLAND_DISPLAY"},
      {"", "", u"DISPLAY, WAYLAND_DISPLAY"},
      // No server behind these names.
      {nullptr, ":987", u":987"},
      {"wayland-essai-absent", nullptr, u"wayland-essai-absent"},
      {"wayland-essai-absent", ":987", u":987"},
  };
  for (const Cas& c : cas) {
    const VariablesAffichage variables(c.Wayland, c.X11);
    const TAffichageJoignable affichage = ChercherAffichage();
    EXPECT_EQ(affichage.Type, TypeAffichage::Aucun) << (c.X11 ? c.X11 : "-");
    EXPECT_EQ(affichage.Nom, c.Nom) << (c.X11 ? c.X11 : "-");
  }
  // Nothing to name the program on.
  EXPECT_FALSE(AnnoncerCommandeX11(nullptr, 1, {u"programme"}));
}

}  // namespace AffichageTest
