#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>

#include "platform/FluxRessource.h"

namespace FluxRessourceTest {

namespace {

class DossierTemporaire {
 public:
  DossierTemporaire() {
    char modele[] = "/tmp/ressourcetestXXXXXX";
    FChemin = mkdtemp(modele);
  }
  ~DossierTemporaire() { std::filesystem::remove_all(FChemin); }
  std::string Chemin(const std::string& ANom = "") const { return FChemin + "/" + ANom; }
  Chaine Nom(const std::string& ANom = "") const { return DepuisUtf8(Chemin(ANom)); }

 private:
  std::string FChemin;
};

}  // namespace

TEST(FluxRessource, LitLaRessourceParTypeEtNomEnCapitales) {
  DossierTemporaire module;
  std::filesystem::create_directories(module.Chemin("RCDATA"));
  std::ofstream(module.Chemin("RCDATA/CHAINES"), std::ios::binary) << "abc";
  TResourceStream flux(module.Nom(), u"Chaines", u"RCData");
  EXPECT_EQ(flux.GetSize(), 3);
  char tampon[3] = {};
  flux.ReadBuffer(tampon, 3);
  EXPECT_EQ(std::string(tampon, 3), "abc");
  const uint8_t octet = 0;
  EXPECT_THROW(flux.Write(&octet, 1), EStreamError);
}

TEST(FluxRessource, RessourceAbsenteOuNomQuiSortDuModule) {
  DossierTemporaire module;
  std::filesystem::create_directories(module.Chemin("RCDATA"));
  std::ofstream(module.Chemin("SECRET"), std::ios::binary) << "x";
  try {
    TResourceStream flux(module.Nom(), u"ABSENTE", u"RCDATA");
    FAIL() << "EResNotFound attendue";
  } catch (const EResNotFound& e) {
    EXPECT_EQ(e.Message(), u"Ressource ABSENTE introuvable");
  }
  EXPECT_THROW(TResourceStream(module.Nom(), u"../SECRET", u"RCDATA"), EResNotFound);
  EXPECT_THROW(TResourceStream(module.Nom(), u"SECRET", u".."), EResNotFound);
  EXPECT_THROW(TResourceStream(module.Nom(), u"RCDATA", u"."), EResNotFound);
}

}  // namespace FluxRessourceTest
