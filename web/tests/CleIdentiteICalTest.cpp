#include "web/CleIdentiteICal.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "foundation/Cryptage.h"
#include "foundation/DictionnaireExtensions.h"
#include "foundation/I_PersistanceParametresApplicatif.h"
#include "platform/Conversions.h"
#include "platform/Exceptions.h"
#include "shell/tests/DossierEssaiConfiguration.h"
#include "shell/tests/JournauxEvenementsEssai.h"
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

// The parameter file cannot be written (its folder's name is taken by a
// file): the key drawn is not given out, and the failure is journalled once,
// however often the key is asked for; the first save that succeeds stores
// it, and it is given out from then on, the next start reading it back.
TEST_F(CleDesLiensICal, CleNonEnregistreeNonDonneeJusquAEnregistrement) {
  const char* const fichier = "programme/bloque/Serveur.xcfg";
  Dossier.Ecrire("programme/bloque", "un fichier, pas un dossier");
  TJournauxEvenementsRemplaces journaux;
  const IPtr<TPersistanceEssai> persistance(new TPersistanceEssai(Dossier.CheminU(fichier), false));
  TSingletonDictionnaireExtensions::AjouterExtension(
      IPersistanceParametresApplicatif::IID,
      IPtr<IInterface>(static_cast<IPersistanceParametresApplicatif*>(persistance.get())));
  testing::internal::CaptureStderr();
  EXPECT_FALSE(CleIdentiteICal::Initialiser(persistance.get()));
  EXPECT_FALSE(CleIdentiteICal::Enregistree());
  EXPECT_FALSE(CleIdentiteICal::Enregistree());
  testing::internal::GetCapturedStderr();
  ASSERT_EQ(journaux.Evenements().size(), 1u);
  EXPECT_EQ(journaux.Evenements()[0].Priorite, u"Anomalie");
  EXPECT_NE(journaux.Evenements()[0].Description.find(u"Impossible d'enregistrer le fichier de paramètres \"" +
                                                       Dossier.CheminU(fichier) + u"\""),
            Chaine::npos);
  // Each question tried the save again.
  EXPECT_EQ(persistance->Enregistrements, 3);

  std::filesystem::remove(Dossier.Chemin("programme/bloque"));
  EXPECT_TRUE(CleIdentiteICal::Enregistree());
  EXPECT_TRUE(CleIdentiteICal::Enregistree());
  EXPECT_EQ(persistance->Enregistrements, 4);
  const TypeCleChiffrement cle = CleIdentiteICal::Cle();
  TSingletonDictionnaireExtensions::SupprimerExtension(IPersistanceParametresApplicatif::IID);
  CleIdentiteICal::Definir(TypeCleChiffrement{});
  const IPtr<TPersistanceEssai> suivante(new TPersistanceEssai(Dossier.CheminU(fichier), false));
  EXPECT_TRUE(CleIdentiteICal::Initialiser(suivante.get()));
  EXPECT_EQ(CleIdentiteICal::Cle(), cle);
}

}  // namespace CleIdentiteICalTest
