#include "foundation/ChiffreurAES128.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/Hachage.h"

namespace ChiffreurAES128Test {

namespace {

using Octets = std::vector<uint8_t>;

Octets DepuisHex(const std::string& AHex) {
  Octets octets;
  for (size_t i = 0; i + 1 < AHex.size(); i += 2)
    octets.push_back(static_cast<uint8_t>(std::stoul(AHex.substr(i, 2), nullptr, 16)));
  return octets;
}

std::string EnHex(const uint8_t* AOctets, size_t ATaille) {
  static const char kChiffres[] = "0123456789ABCDEF";
  std::string texte;
  for (size_t i = 0; i < ATaille; ++i) {
    texte += kChiffres[AOctets[i] >> 4];
    texte += kChiffres[AOctets[i] & 15];
  }
  return texte;
}
template <class T>
std::string EnHex(const T& AOctets) {
  return EnHex(AOctets.data(), AOctets.size());
}

template <class T>
T Tableau(const std::string& AHex) {
  const Octets octets = DepuisHex(AHex);
  T tableau{};
  std::copy(octets.begin(), octets.end(), tableau.begin());
  return tableau;
}

// NIST SP 800-38A, F.1.1 (ECB) and F.2.1 (CBC), AES-128.
const std::string kCle = "2B7E151628AED2A6ABF7158809CF4F3C";
const std::string kIV = "000102030405060708090A0B0C0D0E0F";
const std::string kClair =
    "6BC1BEE22E409F96E93D7E117393172AAE2D8A571E03AC9C9EB76FAC45AF8E51"
    "30C81C46A35CE411E5FBC1191A0A52EFF69F2445DF4F9B17AD2B417BE66C3710";
const std::string kECB =
    "3AD77BB40D7A3660A89ECAF32466EF97F5D3D58503B9699DE785895A96FDBAAF"
    "43B1CD7F598ECE23881B00E3ED0306887B0C785E27E8AD3F8223207104725DD4";
const std::string kCBC =
    "7649ABAC8119B246CEE98E9B12E9197D5086CB9B507219EE95DB113A917678B2"
    "73BED6B8E3C1743B7116E69E222295163FF1CAA1681FAC09120ECA307586E1A7";

}  // namespace

TEST(ChiffreurAES128, TaillesAvecPadding) {
  struct Cas {
    int32_t taille, standard, maison;
  };
  const Cas cas[] = {{0, 16, 0}, {1, 16, 16}, {15, 16, 16}, {16, 32, 16}, {31, 32, 32}, {32, 48, 32}};
  for (const Cas& c : cas) {
    EXPECT_EQ(TChiffreurAES128::TailleAvecPadding(c.taille), c.standard) << c.taille;
    EXPECT_EQ(TChiffreurAES128::TailleAvecPaddingMaison(c.taille), c.maison) << c.taille;
  }
}

TEST(ChiffreurAES128, Fips197) {
  TChiffreurAES128 chiffreur(Tableau<TypeCleChiffrement>("000102030405060708090A0B0C0D0E0F"),
                             TChiffreurAES128::ModeECB);
  Octets bloc = DepuisHex("00112233445566778899AABBCCDDEEFF");
  chiffreur.ChiffrerPaddingMaison(bloc.data(), 16);
  EXPECT_EQ(EnHex(bloc), "69C4E0D86A7B0430D8CDB78070B4C55A");
  chiffreur.DechiffrerPaddingMaison(bloc.data(), 16);
  EXPECT_EQ(EnHex(bloc), "00112233445566778899AABBCCDDEEFF");
}

TEST(ChiffreurAES128, PaddingMaisonVecteursSP80038A) {
  struct Cas {
    uint32_t mode;
    const std::string& attendu;
  };
  for (const Cas& c : {Cas{TChiffreurAES128::ModeECB, kECB}, Cas{TChiffreurAES128::ModeCBC, kCBC}}) {
    TChiffreurAES128 chiffreur(Tableau<TypeCleChiffrement>(kCle), c.mode);
    chiffreur.SetVecteurInitialisation(Tableau<TypeVecteurInitialisation>(kIV));
    Octets donnees = DepuisHex(kClair);
    // The chaining carries over from one call to the next.
    chiffreur.ChiffrerPaddingMaison(donnees.data(), 16);
    chiffreur.ChiffrerPaddingMaison(donnees.data() + 16, 48);
    EXPECT_EQ(EnHex(donnees), c.attendu) << c.mode;

    TChiffreurAES128 dechiffreur(Tableau<TypeCleChiffrement>(kCle), c.mode);
    dechiffreur.SetVecteurInitialisation(Tableau<TypeVecteurInitialisation>(kIV));
    dechiffreur.DechiffrerPaddingMaison(donnees.data(), 32);
    dechiffreur.DechiffrerPaddingMaison(donnees.data() + 32, 32);
    EXPECT_EQ(EnHex(donnees), kClair) << c.mode;
  }
}

TEST(ChiffreurAES128, PaddingMaisonRefuseLesTaillesNonMultiplesDe16) {
  TChiffreurAES128 chiffreur(Tableau<TypeCleChiffrement>(kCle), TChiffreurAES128::ModeECB);
  Octets donnees(32, 0x33);
  for (int32_t taille : {1, 15, 17, -16}) {
    try {
      chiffreur.ChiffrerPaddingMaison(donnees.data(), taille);
      ADD_FAILURE() << taille;
    } catch (const EExceptionChiffrement& e) {
      EXPECT_EQ(e.Message(), u"Échec de l'opération de chiffrement");
    }
    EXPECT_THROW(chiffreur.DechiffrerPaddingMaison(donnees.data(), taille), EExceptionChiffrement);
  }
  EXPECT_EQ(donnees, Octets(32, 0x33));
  chiffreur.ChiffrerPaddingMaison(donnees.data(), 0);
  EXPECT_EQ(donnees, Octets(32, 0x33));
}

TEST(ChiffreurAES128, ChiffrerStandardCBCAjouteUnBlocDePadding) {
  TChiffreurAES128 chiffreur(Tableau<TypeCleChiffrement>(kCle), TChiffreurAES128::ModeCBC);
  chiffreur.SetVecteurInitialisation(Tableau<TypeVecteurInitialisation>(kIV));
  const Octets clair = DepuisHex(kClair);
  for (int essai = 0; essai < 2; ++essai) {
    // Each call starts again from the vector.
    const Octets chiffre = chiffreur.Chiffrer(clair);
    ASSERT_EQ(chiffre.size(), 80u);
    EXPECT_EQ(EnHex(chiffre.data(), 64), kCBC) << essai;
    EXPECT_EQ(chiffreur.Dechiffrer(chiffre), clair);
  }
}

TEST(ChiffreurAES128, TaillesChiffreesEtAllerRetour) {
  TChiffreurAES128 chiffreur(TChiffreurAES128::ModeCBC);
  struct Cas {
    size_t clair, chiffre;
  };
  for (const Cas& c : {Cas{0, 16}, Cas{1, 16}, Cas{15, 16}, Cas{16, 32}, Cas{31, 32}}) {
    Octets clair(c.clair);
    for (size_t i = 0; i < clair.size(); ++i) clair[i] = static_cast<uint8_t>(i + 1);
    const Octets chiffre = chiffreur.Chiffrer(clair.data(), static_cast<int32_t>(clair.size()));
    EXPECT_EQ(chiffre.size(), c.chiffre) << c.clair;
    EXPECT_EQ(chiffreur.Dechiffrer(chiffre.data(), static_cast<int32_t>(chiffre.size())), clair) << c.clair;
  }
}

TEST(ChiffreurAES128, ChiffrerRefuseUneTailleDeSortieIncorrecteSansToucherLaSortie) {
  TChiffreurAES128 chiffreur(Tableau<TypeCleChiffrement>(kCle), TChiffreurAES128::ModeECB);
  const Octets clair(16, 0x41);
  for (int32_t tailleSortie : {16, 31, 48}) {
    Octets sortie(48, 0xEE);
    try {
      chiffreur.Chiffrer(clair.data(), 16, tailleSortie, sortie.data());
      ADD_FAILURE() << tailleSortie;
    } catch (const EExceptionChiffrement& e) {
      EXPECT_EQ(e.Message(), u"Échec de l'opération de chiffrement");
    }
    EXPECT_EQ(sortie, Octets(48, 0xEE)) << tailleSortie;
  }
  Octets sortie(32);
  chiffreur.Chiffrer(clair.data(), 16, 32, sortie.data());
  EXPECT_EQ(EnHex(sortie.data(), 16), EnHex(chiffreur.Chiffrer(clair).data(), 16));
}

TEST(ChiffreurAES128, ChiffrerSurPlace) {
  TChiffreurAES128 chiffreur(Tableau<TypeCleChiffrement>(kCle), TChiffreurAES128::ModeCBC);
  Octets tampon = DepuisHex(kClair);
  const Octets clair = tampon;
  tampon.resize(80);
  chiffreur.Chiffrer(tampon.data(), 64, 80, tampon.data());
  int32_t taille = 0;
  ASSERT_TRUE(chiffreur.TryDechiffrer(tampon.data(), tampon.data(), taille, 80));
  EXPECT_EQ(taille, 64);
  tampon.resize(64);
  EXPECT_EQ(tampon, clair);
}

TEST(ChiffreurAES128, TryDechiffrerFauxSurMauvaiseCleOuDonneesAbimees) {
  TChiffreurAES128 chiffreur(u"bonne clé", TChiffreurAES128::ModeCBC);
  TChiffreurAES128 autre(u"autre clé", TChiffreurAES128::ModeCBC);
  const Octets chiffre = chiffreur.Chiffrer(u"un texte assez long pour deux blocs");
  Octets sortie(chiffre.size());
  int32_t taille = -1;
  EXPECT_FALSE(autre.TryDechiffrer(chiffre.data(), sortie.data(), taille, static_cast<int32_t>(chiffre.size())));
  EXPECT_EQ(taille, 0);
  Octets abime = chiffre;
  abime.back() ^= 0x01;
  EXPECT_FALSE(chiffreur.TryDechiffrer(abime.data(), sortie.data(), taille, static_cast<int32_t>(abime.size())));
  EXPECT_FALSE(chiffreur.TryDechiffrer(chiffre.data(), sortie.data(), taille, 15));
  EXPECT_FALSE(chiffreur.TryDechiffrer(chiffre.data(), sortie.data(), taille, 0));
  EXPECT_FALSE(chiffreur.TryDechiffrer(chiffre.data(), sortie.data(), taille, -16));
  // A failure leaves the cipher usable.
  ASSERT_TRUE(chiffreur.TryDechiffrer(chiffre.data(), sortie.data(), taille, static_cast<int32_t>(chiffre.size())));
  EXPECT_EQ(std::string(sortie.begin(), sortie.begin() + taille), "un texte assez long pour deux blocs");
}

TEST(ChiffreurAES128, DechiffrerLeveLErreurDuFournisseur) {
  TChiffreurAES128 chiffreur(u"bonne clé", TChiffreurAES128::ModeECB);
  TChiffreurAES128 autre(u"autre clé", TChiffreurAES128::ModeECB);
  const Octets chiffre = chiffreur.Chiffrer(u"texte");
  try {
    autre.Dechiffrer(chiffre);
    FAIL() << "EExceptionChiffrement attendue";
  } catch (const EExceptionChiffrement& e) {
    EXPECT_EQ(e.Message().rfind(u"Échec de l'opération de chiffrement (0x", 0), 0u) << e.what();
  }
}

TEST(ChiffreurAES128, CleTexteEstLeMD5DeSesOctetsUtf8) {
  TChiffreurAES128 chiffreur(u"clé", TChiffreurAES128::ModeCBC);
  EXPECT_EQ(EnHex(chiffreur.Cle()), "A28CCA724A993E4D2632421255A6F085");
  EXPECT_EQ(chiffreur.Cle(), Hachage::MD5Chaine(u"clé"));
  EXPECT_EQ(chiffreur.Mode(), 1u);
  TChiffreurAES128 memeCle(Hachage::MD5Chaine(u"clé"), TChiffreurAES128::ModeCBC);
  EXPECT_EQ(memeCle.Chiffrer(u"abc"), chiffreur.Chiffrer(u"abc"));
}

TEST(ChiffreurAES128, ChiffrerUnTexteChiffreSesOctetsUtf8) {
  TChiffreurAES128 chiffreur(Tableau<TypeCleChiffrement>(kCle), TChiffreurAES128::ModeECB);
  const std::string utf8 = VersUtf8(u"élève");
  EXPECT_EQ(chiffreur.Chiffrer(u"élève"), chiffreur.Chiffrer(Octets(utf8.begin(), utf8.end())));
  EXPECT_EQ(chiffreur.Chiffrer(u"élève").size(), 16u);
}

TEST(ChiffreurAES128, CleModeEtVecteur) {
  const TypeCleChiffrement cle = Tableau<TypeCleChiffrement>(kCle);
  TChiffreurAES128 chiffreur(cle, TChiffreurAES128::ModeECB);
  EXPECT_EQ(chiffreur.Cle(), cle);
  EXPECT_EQ(chiffreur.Mode(), 2u);
  EXPECT_EQ(chiffreur.VecteurInitialisation(), TypeVecteurInitialisation{});
  const TypeVecteurInitialisation vecteur = Tableau<TypeVecteurInitialisation>(kIV);
  chiffreur.SetVecteurInitialisation(vecteur);
  EXPECT_EQ(chiffreur.VecteurInitialisation(), vecteur);
}

TEST(ChiffreurAES128, ClesAleatoiresEtVecteursAleatoires) {
  TChiffreurAES128 a(TChiffreurAES128::ModeCBC);
  TChiffreurAES128 b(TChiffreurAES128::ModeCBC);
  EXPECT_NE(a.Cle(), b.Cle());
  EXPECT_EQ(a.Mode(), 1u);
  const std::string clair = "aller-retour";
  EXPECT_EQ(a.Dechiffrer(a.Chiffrer(u"aller-retour")), Octets(clair.begin(), clair.end()));
  EXPECT_NE(TChiffreurAES128::GenererVecteurInitialisation(), TChiffreurAES128::GenererVecteurInitialisation());
}

TEST(ChiffreurAES128, ModeInconnuRefuseSansReveleLaCle) {
  try {
    TChiffreurAES128 chiffreur(u"MotDePasseSecret", 3);
    FAIL() << "EExceptionChiffrement attendue";
  } catch (const EExceptionChiffrement& e) {
    const Chaine message = e.Message();
    EXPECT_EQ(message.rfind(u"Échec de l'opération de chiffrement (0x00000016) : ", 0), 0u) << e.what();
    EXPECT_EQ(message.find(u"MotDePasseSecret"), Chaine::npos);
    EXPECT_EQ(message.find(Hachage::MD5EnHexa(Hachage::MD5Chaine(u"MotDePasseSecret"))), Chaine::npos);
  }
}

}  // namespace ChiffreurAES128Test
