#include <gtest/gtest.h>

#include <stdlib.h>

#include "platform/BoucleMessages.h"
#include "ui/kit/Fenetrage.h"

namespace FenetrageTest {

// Without a display nothing of Qt is made and the loop stays as it is.
TEST(Fenetrage, SansAffichageRienNestOuvert) {
  const char* avant = getenv("DISPLAY");
  const std::string sauvegarde = avant != nullptr ? avant : "";
  const char* avantWayland = getenv("WAYLAND_DISPLAY");
  const std::string sauvegardeWayland = avantWayland != nullptr ? avantWayland : "";
  unsetenv("WAYLAND_DISPLAY");
  setenv("DISPLAY", ":986", 1);
  Chaine diagnostic;
  EXPECT_FALSE(Fenetrage::Ouvrir(diagnostic));
  EXPECT_EQ(diagnostic, u":986");
  EXPECT_FALSE(Fenetrage::Ouvert());
  EXPECT_EQ(PompeFenetres(), nullptr);
  Fenetrage::Fermer();
  if (avant != nullptr)
    setenv("DISPLAY", sauvegarde.c_str(), 1);
  else
    unsetenv("DISPLAY");
  if (avantWayland != nullptr) setenv("WAYLAND_DISPLAY", sauvegardeWayland.c_str(), 1);
}

}  // namespace FenetrageTest
