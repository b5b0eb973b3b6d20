#include "platform/OuvertureAdresses.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

namespace OuvertureAdressesTest {

// The opener in place receives the address; an address the desktop's
// opener would read as an option reaches nobody.
TEST(OuvertureAdresses, OuvreurEnPlaceEtAdressesRefusees) {
  std::vector<std::string> adresses;
  FixerOuvreurAdresses([&adresses](const std::string& AUrl) {
    adresses.push_back(AUrl);
    return true;
  });
  EXPECT_TRUE(OuvrirAdresse("http://localhost:8080/connexionencours.html"));
  EXPECT_TRUE(OuvrirAdresse("mailto:contact@exemple.test"));
  EXPECT_FALSE(OuvrirAdresse(""));
  EXPECT_FALSE(OuvrirAdresse("--version"));
  FixerOuvreurAdresses({});
  EXPECT_EQ(adresses, (std::vector<std::string>{"http://localhost:8080/connexionencours.html",
                                                 "mailto:contact@exemple.test"}));
}

// The default opener is the "xdg-open" found in PATH, given the address as
// one argument that no shell reads; without one, false.
TEST(OuvertureAdresses, XdgOpenRecoitLAdresseSansShell) {
  const std::filesystem::path dossier =
      std::filesystem::temp_directory_path() / ("ouverture-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dossier);
  const std::string script = (dossier / "xdg-open").string();
  const std::string sortie = (dossier / "sortie").string();
  std::ofstream(script) << "#!/bin/sh\nprintf '%s|%s' \"$#\" \"$1\" > '" << sortie << ".tmp'\n/bin/mv '" << sortie
                        << ".tmp' '" << sortie << "'\n";
  ASSERT_EQ(::chmod(script.c_str(), 0700), 0);
  const char* ancien = ::getenv("PATH");
  const std::string cheminAncien = ancien != nullptr ? ancien : "";
  ::setenv("PATH", dossier.c_str(), 1);
  const std::string url = "http://localhost/a b;touch '" + (dossier / "injecte").string() + "'$(id)";
  const bool lance = OuvrirAdresse(url);
  ::setenv("PATH", (dossier / "vide").c_str(), 1);
  EXPECT_FALSE(OuvrirAvecXdgOpen("http://localhost/"));
  ::setenv("PATH", cheminAncien.c_str(), 1);
  ASSERT_TRUE(lance);
  const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (!std::filesystem::exists(sortie) && std::chrono::steady_clock::now() < limite)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  std::ifstream lecture(sortie);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(lecture), {}), "1|" + url);
  EXPECT_FALSE(std::filesystem::exists(dossier / "injecte"));
  std::filesystem::remove_all(dossier);
}

}  // namespace OuvertureAdressesTest
