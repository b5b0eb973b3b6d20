#include "foundation/CryptographieMS.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/Crypto.h"

namespace CryptographieMSTest {

namespace {

long Enregistrements() {
  const auto liste = ListeFinalisations();
  return std::count(liste.begin(), liste.end(), TypeClasseFinalisable{&TSingletonCryptographieMS::Finaliser});
}

}  // namespace

TEST(CryptographieMS, ContexteAcquisUneFoisEtFinaliseurEnregistre) {
  TSingletonCryptographieMS::Finaliser();
  const long avant = Enregistrements();
  TContexteCrypto* contexte = TSingletonCryptographieMS::GetContexte();
  ASSERT_NE(contexte, nullptr);
  EXPECT_EQ(Enregistrements(), avant + 1);
  TSingletonCryptographieMS::Initialiser();
  EXPECT_EQ(TSingletonCryptographieMS::GetContexte(), contexte);
  EXPECT_EQ(Enregistrements(), avant + 1);
  uint8_t octets[8];
  EXPECT_TRUE(GenererAleatoireCrypto(contexte, octets, sizeof octets));
}

TEST(CryptographieMS, FinaliserPuisReacquerir) {
  ASSERT_NE(TSingletonCryptographieMS::GetContexte(), nullptr);
  TSingletonCryptographieMS::Finaliser();
  TSingletonCryptographieMS::Finaliser();
  ASSERT_NE(TSingletonCryptographieMS::GetContexte(), nullptr);
}

TEST(CryptographieMS, MessagesDeLExceptionChiffrement) {
  EXPECT_EQ(EExceptionChiffrement(0, u"ignoré").Message(), u"Échec de l'opération de chiffrement");
  EXPECT_EQ(EExceptionChiffrement(0x1C800064, u"bad decrypt").Message(),
            u"Échec de l'opération de chiffrement (0x1C800064) : bad decrypt");
  EXPECT_EQ(EExceptionChiffrement(22, u"Invalid argument").Message(),
            u"Échec de l'opération de chiffrement (0x00000016) : Invalid argument");
  EXPECT_TRUE(EExceptionChiffrement(0, Chaine()).InheritsFrom(Exception::StaticClass()));
}

TEST(CryptographieMS, ImportEtExportDeCle) {
  const TypeCleChiffrement cle = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};
  for (uint32_t algorithme : {kAlgorithmeAES128, kAlgorithmeRC4}) {
    TCleCrypto* importee = ImporterCleChiffrement(algorithme, cle);
    EXPECT_EQ(ExporterCleChiffrement(importee), cle);
    DetruireCleCrypto(importee);
    TCleCrypto* generee = GenererCleChiffrement(algorithme);
    EXPECT_NE(ExporterCleChiffrement(generee), cle);
    DetruireCleCrypto(generee);
  }
  EXPECT_THROW(ImporterCleChiffrement(kAlgorithmeMD5, cle), EExceptionChiffrement);
  EXPECT_THROW(GenererCleChiffrement(kAlgorithmeSHA256), EExceptionChiffrement);
}

}  // namespace CryptographieMSTest
