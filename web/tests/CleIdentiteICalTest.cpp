#include "web/CleIdentiteICal.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "foundation/Cryptage.h"
#include "platform/Conversions.h"
#include "platform/Exceptions.h"
#include "shell/tests/DossierEssaiConfiguration.h"
#include "web/CryptageInternet.h"
#include "web/NoeudsParametres.h"
#include "web/tests/PersistanceEssai.h"

namespace CleIdentiteICalTest {

const char* const kFichier = "programme/Serveur.xcfg";

// The key in use before the test, put back after it.
class CleDesLiensICal : public ::testing::Test {
 protected:
  void SetUp() override { Avant = CleIdentiteICal::Cle(); }
  void TearDown() override { CleIdentiteICal::Definir(Avant); }
  IPtr<TPersistanceEssai> Persistance() {
    return IPtr<TPersistanceEssai>(new TPersistanceEssai(Dossier.CheminU(kFichier), false));
  }
  std::string Fichier() {
    std::ifstream flux(Dossier.Chemin(kFichier), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(flux), std::istreambuf_iterator<char>());
  }
  TypeCleChiffrement Avant{};
  DossierEssaiConfiguration Dossier;
};

TEST_F(CleDesLiensICal, TireeAuPremierDemarrageEtGardeeEnsuite) {
  const IPtr<TPersistanceEssai> premiere = Persistance();
  EXPECT_TRUE(CleIdentiteICal::Initialiser(premiere.get()));
  EXPECT_EQ(premiere->Enregistrements, 1);
  const TypeCleChiffrement cle = CleIdentiteICal::Cle();
  const Chaine lien = ChiffrerIdentiteICal(42, 3);
  // Stored scrambled, never in clear.
  const std::string fichier = Fichier();
  EXPECT_NE(fichier.find("<PARAMETRESICAL"), std::string::npos) << fichier;
  EXPECT_EQ(fichier.find(VersUtf8(Cryptage::BinaireEnHexa(cle.data(), int32_t(cle.size())))), std::string::npos);

  // The next start reads it back: the links given stay valid.
  CleIdentiteICal::Definir(TypeCleChiffrement{});
  const IPtr<TPersistanceEssai> suivante = Persistance();
  EXPECT_TRUE(CleIdentiteICal::Initialiser(suivante.get()));
  EXPECT_EQ(suivante->Enregistrements, 0);
  EXPECT_EQ(CleIdentiteICal::Cle(), cle);
  uint32_t numero = 0;
  uint8_t genre = 0;
  TCryptageInternet::DecrypterParametreICal(lien, numero, genre);
  EXPECT_EQ(numero, 42u);
  EXPECT_EQ(genre, 3u);
}

// Two servers draw two keys: a link of one names nobody on the other.
TEST_F(CleDesLiensICal, UneCleParServeur) {
  EXPECT_TRUE(CleIdentiteICal::Initialiser(nullptr));
  const TypeCleChiffrement premiere = CleIdentiteICal::Cle();
  const Chaine lien = ChiffrerIdentiteICal(42, 3);
  EXPECT_TRUE(CleIdentiteICal::Initialiser(Persistance().get()));
  EXPECT_NE(CleIdentiteICal::Cle(), premiere);
  uint32_t numero = 0;
  uint8_t genre = 0;
  EXPECT_THROW(TCryptageInternet::DecrypterParametreICal(lien, numero, genre), EConvertError);
}

// A damaged value is replaced by a new key, saved at once.
TEST_F(CleDesLiensICal, ValeurAbimeeRemplacee) {
  const IPtr<TPersistanceEssai> persistance = Persistance();
  IDOMElement groupe;
  persistance->NoeudAEcrire(u"PARAMETRESICAL", 1, groupe, true);
  NoeudsParametres::Ecrire(groupe, u"CLE", u"PAS-HEXA");
  ASSERT_TRUE(persistance->Enregistrer());
  EXPECT_TRUE(CleIdentiteICal::Initialiser(persistance.get()));
  EXPECT_EQ(persistance->Enregistrements, 2);
  EXPECT_EQ(Fichier().find("PAS-HEXA"), std::string::npos);
}

}  // namespace CleIdentiteICalTest
