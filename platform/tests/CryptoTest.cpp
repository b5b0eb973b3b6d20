#include "platform/Crypto.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

namespace CryptoTest {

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
std::string EnHex(const Octets& AOctets) { return EnHex(AOctets.data(), AOctets.size()); }

Octets Octets_(const std::string& ATexte) { return Octets(ATexte.begin(), ATexte.end()); }

Octets Blob(uint32_t AAlgorithme, const Octets& ACle) {
  Octets blob = {8, 2, 0, 0, 0, 0, 0, 0, 16, 0, 0, 0};
  for (int i = 0; i < 4; ++i) blob[4 + i] = static_cast<uint8_t>(AAlgorithme >> (8 * i));
  blob.insert(blob.end(), ACle.begin(), ACle.end());
  return blob;
}

// One context for the whole file, as the program shares one.
class Crypto : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { gContexte = AcquerirContexteCrypto(); }
  static void TearDownTestSuite() {
    LibererContexteCrypto(gContexte);
    gContexte = nullptr;
  }
  void SetUp() override { ASSERT_NE(gContexte, nullptr) << VersUtf8(DerniereErreurCrypto().Message); }

  std::string Hacher(uint32_t AAlgorithme, const Octets& ADonnees, int ARepetitions = 1) {
    THachageCrypto* hachage = CreerHachageCrypto(gContexte, AAlgorithme);
    EXPECT_NE(hachage, nullptr);
    for (int i = 0; i < ARepetitions; ++i) EXPECT_TRUE(HacherDonneesCrypto(hachage, ADonnees.data(), ADonnees.size()));
    uint8_t valeur[64];
    uint32_t taille = sizeof valeur;
    EXPECT_TRUE(LireValeurHachageCrypto(hachage, valeur, taille));
    DetruireHachageCrypto(hachage);
    return EnHex(valeur, taille);
  }

  TCleCrypto* CleAES(const std::string& ACleHex, uint32_t AMode, const std::string& AIVHex = "") {
    const Octets blob = Blob(kAlgorithmeAES128, DepuisHex(ACleHex));
    TCleCrypto* cle = ImporterCleCrypto(gContexte, blob.data(), static_cast<uint32_t>(blob.size()));
    EXPECT_NE(cle, nullptr);
    uint8_t mode[4] = {static_cast<uint8_t>(AMode), 0, 0, 0};
    EXPECT_TRUE(EcrireParametreCleCrypto(cle, kParametreCleMode, mode, 4));
    if (!AIVHex.empty()) {
      const Octets iv = DepuisHex(AIVHex);
      EXPECT_TRUE(EcrireParametreCleCrypto(cle, kParametreCleIV, iv.data(), 16));
    }
    return cle;
  }

  static TContexteCrypto* gContexte;
};
TContexteCrypto* Crypto::gContexte = nullptr;

// NIST SP 800-38A, F.1.1 / F.2.1: AES-128 key and the four plain blocks.
const std::string kCle38A = "2B7E151628AED2A6ABF7158809CF4F3C";
const std::string kClair38A =
    "6BC1BEE22E409F96E93D7E117393172AAE2D8A571E03AC9C9EB76FAC45AF8E51"
    "30C81C46A35CE411E5FBC1191A0A52EFF69F2445DF4F9B17AD2B417BE66C3710";
const std::string kECB38A =
    "3AD77BB40D7A3660A89ECAF32466EF97F5D3D58503B9699DE785895A96FDBAAF"
    "43B1CD7F598ECE23881B00E3ED0306887B0C785E27E8AD3F8223207104725DD4";
const std::string kIV38A = "000102030405060708090A0B0C0D0E0F";
const std::string kCBC38A =
    "7649ABAC8119B246CEE98E9B12E9197D5086CB9B507219EE95DB113A917678B2"
    "73BED6B8E3C1743B7116E69E222295163FF1CAA1681FAC09120ECA307586E1A7";

}  // namespace

TEST_F(Crypto, VecteursMD5EtSHA256) {
  struct Cas {
    uint32_t algorithme;
    std::string donnees;
    int repetitions;
    std::string attendu;
  };
  const Cas cas[] = {
      {kAlgorithmeMD5, "", 1, "D41D8CD98F00B204E9800998ECF8427E"},
      {kAlgorithmeMD5, "abc", 1, "900150983CD24FB0D6963F7D28E17F72"},
      {kAlgorithmeMD5, std::string(1000, 'a'), 1000, "7707D6AE4E027C70EEA2A935C2296F21"},
      {kAlgorithmeSHA256, "", 1, "E3B0C44298FC1C149AFBF4C8996FB92427AE41E4649B934CA495991B7852B855"},
      {kAlgorithmeSHA256, "abc", 1, "BA7816BF8F01CFEA414140DE5DAE2223B00361A396177A9CB410FF61F20015AD"},
      {kAlgorithmeSHA256, "abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq", 1,
       "248D6A61D20638B8E5C026930C3E6039A33CE45964FF2167F6ECEDD419DB06C1"},
      {kAlgorithmeSHA256, std::string(1000, 'a'), 1000,
       "CDC76E5C9914FB9281A1C7E284D73E67F1809A48A497200E046D39CCC7112CD0"},
  };
  for (const Cas& c : cas)
    EXPECT_EQ(Hacher(c.algorithme, Octets_(c.donnees), c.repetitions), c.attendu) << c.donnees.substr(0, 10);
}

TEST_F(Crypto, HachageRefuseAlgorithmeInconnuEtTamponTropPetit) {
  EXPECT_EQ(CreerHachageCrypto(gContexte, 0x1234), nullptr);
  EXPECT_EQ(DerniereErreurCrypto().Code, static_cast<uint32_t>(EINVAL));
  EXPECT_FALSE(DerniereErreurCrypto().Message.empty());

  THachageCrypto* hachage = CreerHachageCrypto(gContexte, kAlgorithmeSHA256);
  uint8_t valeur[64];
  uint32_t taille = 16;
  EXPECT_FALSE(LireValeurHachageCrypto(hachage, valeur, taille));
  EXPECT_EQ(taille, 32u);
  taille = sizeof valeur;
  EXPECT_TRUE(LireValeurHachageCrypto(hachage, valeur, taille));
  EXPECT_FALSE(LireValeurHachageCrypto(hachage, valeur, taille));
  DetruireHachageCrypto(hachage);
}

TEST_F(Crypto, AESFips197) {
  TCleCrypto* cle = CleAES("000102030405060708090A0B0C0D0E0F", kModeChiffrementECB);
  Octets donnees = DepuisHex("00112233445566778899AABBCCDDEEFF");
  uint32_t taille = 16;
  ASSERT_TRUE(ChiffrerCrypto(cle, false, donnees.data(), taille, 16));
  EXPECT_EQ(EnHex(donnees), "69C4E0D86A7B0430D8CDB78070B4C55A");
  ASSERT_TRUE(DechiffrerCrypto(cle, false, donnees.data(), taille));
  EXPECT_EQ(EnHex(donnees), "00112233445566778899AABBCCDDEEFF");
  DetruireCleCrypto(cle);
}

TEST_F(Crypto, AESECBEtCBCSansFinalSP80038A) {
  struct Cas {
    uint32_t mode;
    std::string chiffre;
  };
  for (const Cas& c : {Cas{kModeChiffrementECB, kECB38A}, Cas{kModeChiffrementCBC, kCBC38A}}) {
    TCleCrypto* cle = CleAES(kCle38A, c.mode, kIV38A);
    // Two calls of two blocks: the chaining carries over from one to the next.
    Octets donnees = DepuisHex(kClair38A);
    uint32_t taille = 32;
    ASSERT_TRUE(ChiffrerCrypto(cle, false, donnees.data(), taille, 32));
    taille = 32;
    ASSERT_TRUE(ChiffrerCrypto(cle, false, donnees.data() + 32, taille, 32));
    EXPECT_EQ(EnHex(donnees), c.chiffre) << c.mode;
    // A new vector restarts the chaining.
    const Octets iv = DepuisHex(kIV38A);
    ASSERT_TRUE(EcrireParametreCleCrypto(cle, kParametreCleIV, iv.data(), 16));
    taille = 16;
    ASSERT_TRUE(DechiffrerCrypto(cle, false, donnees.data(), taille));
    taille = 48;
    ASSERT_TRUE(DechiffrerCrypto(cle, false, donnees.data() + 16, taille));
    EXPECT_EQ(EnHex(donnees), kClair38A) << c.mode;
    DetruireCleCrypto(cle);
  }
}

TEST_F(Crypto, AESFinalAjouteUnBlocDeRemplissageEtRepart) {
  TCleCrypto* cle = CleAES(kCle38A, kModeChiffrementCBC, kIV38A);
  for (int essai = 0; essai < 2; ++essai) {
    Octets donnees = DepuisHex(kClair38A);
    donnees.resize(80);
    uint32_t taille = 64;
    ASSERT_TRUE(ChiffrerCrypto(cle, true, donnees.data(), taille, 80));
    EXPECT_EQ(taille, 80u);
    // The final call starts again from the vector: the same output each time.
    EXPECT_EQ(EnHex(donnees.data(), 64), kCBC38A) << essai;
    ASSERT_TRUE(DechiffrerCrypto(cle, true, donnees.data(), taille));
    EXPECT_EQ(taille, 64u);
    EXPECT_EQ(EnHex(donnees.data(), 64), kClair38A);
  }
  DetruireCleCrypto(cle);
}

TEST_F(Crypto, AESFinalRefuseTamponTropPetitEtRemplissageAbime) {
  TCleCrypto* cle = CleAES(kCle38A, kModeChiffrementECB);
  Octets donnees(32, 0x41);
  uint32_t taille = 16;
  EXPECT_FALSE(ChiffrerCrypto(cle, true, donnees.data(), taille, 16));
  EXPECT_EQ(DerniereErreurCrypto().Code, static_cast<uint32_t>(ENOBUFS));
  ASSERT_TRUE(ChiffrerCrypto(cle, true, donnees.data(), taille, 32));
  ASSERT_EQ(taille, 32u);
  donnees[31] ^= 0x55;
  EXPECT_FALSE(DechiffrerCrypto(cle, true, donnees.data(), taille));
  EXPECT_NE(DerniereErreurCrypto().Code, 0u);
  EXPECT_FALSE(DerniereErreurCrypto().Message.empty());
  taille = 15;
  EXPECT_FALSE(ChiffrerCrypto(cle, false, donnees.data(), taille, 32));
  EXPECT_EQ(DerniereErreurCrypto().Code, static_cast<uint32_t>(EINVAL));
  DetruireCleCrypto(cle);
}

// A key keeps its cipher contexts from call to call: whatever it did
// before (the other direction, the other mode, a new vector, a refused
// decipherment), each call answers as the same call on a fresh key given
// the same mode and, as its vector, the used key's running chaining.
TEST_F(Crypto, AESCleReutiliseeRepondCommeUneCleNeuve) {
  struct Etape {
    const char* nom;
    uint32_t mode;
    bool vecteur;  // the vector is set again (the chaining restarts)
    bool chiffrer;
    bool final;
    size_t taille;
  };
  const Etape kEtapes[] = {
      {"ECB chiffre", kModeChiffrementECB, false, true, false, 32},
      {"ECB dechiffre", kModeChiffrementECB, false, false, false, 16},
      {"ECB chiffre final", kModeChiffrementECB, false, true, true, 20},
      {"CBC chiffre", kModeChiffrementCBC, true, true, false, 32},
      {"CBC chiffre suite", kModeChiffrementCBC, false, true, false, 16},
      {"CBC dechiffre", kModeChiffrementCBC, true, false, false, 48},
      {"CBC dechiffre suite", kModeChiffrementCBC, false, false, false, 16},
      {"CBC final", kModeChiffrementCBC, false, true, true, 7},
      {"CBC remplissage abime", kModeChiffrementCBC, false, false, true, 32},
      {"CBC apres refus", kModeChiffrementCBC, false, true, false, 16},
      {"retour ECB", kModeChiffrementECB, false, false, false, 32},
  };
  const Octets blob = Blob(kAlgorithmeAES128, DepuisHex(kCle38A));
  TCleCrypto* utilisee = ImporterCleCrypto(gContexte, blob.data(), 28);
  ASSERT_NE(utilisee, nullptr);
  Octets vecteur(16, 0);  // the vector set on the used key
  Octets chainage = vecteur;
  uint32_t modeCourant = kModeChiffrementCBC;
  uint8_t graine = 1;
  for (const Etape& e : kEtapes) {
    uint8_t mode[4] = {static_cast<uint8_t>(e.mode), 0, 0, 0};
    if (e.mode != modeCourant) {
      // Setting the mode restarts the chaining from the vector.
      ASSERT_TRUE(EcrireParametreCleCrypto(utilisee, kParametreCleMode, mode, 4)) << e.nom;
      modeCourant = e.mode;
      chainage = vecteur;
    }
    if (e.vecteur) {
      vecteur = DepuisHex(kIV38A);
      chainage = vecteur;
      ASSERT_TRUE(EcrireParametreCleCrypto(utilisee, kParametreCleIV, vecteur.data(), 16)) << e.nom;
    }
    Octets donnees(e.taille + 16);
    for (uint8_t& o : donnees) o = graine++;
    const Octets avant = donnees;
    TCleCrypto* neuve = ImporterCleCrypto(gContexte, blob.data(), 28);
    ASSERT_NE(neuve, nullptr);
    ASSERT_TRUE(EcrireParametreCleCrypto(neuve, kParametreCleMode, mode, 4));
    ASSERT_TRUE(EcrireParametreCleCrypto(neuve, kParametreCleIV, chainage.data(), 16));
    Octets attendu = donnees;
    uint32_t tailleAttendue = static_cast<uint32_t>(e.taille);
    uint32_t taille = tailleAttendue;
    const bool reussiAttendu =
        e.chiffrer ? ChiffrerCrypto(neuve, e.final, attendu.data(), tailleAttendue, uint32_t(attendu.size()))
                   : DechiffrerCrypto(neuve, e.final, attendu.data(), tailleAttendue);
    const bool reussi = e.chiffrer
                            ? ChiffrerCrypto(utilisee, e.final, donnees.data(), taille, uint32_t(donnees.size()))
                            : DechiffrerCrypto(utilisee, e.final, donnees.data(), taille);
    EXPECT_EQ(reussi, reussiAttendu) << e.nom;
    EXPECT_EQ(taille, tailleAttendue) << e.nom;
    EXPECT_EQ(EnHex(donnees), EnHex(attendu)) << e.nom;
    if (!reussi) EXPECT_EQ(EnHex(donnees), EnHex(avant)) << e.nom << ": a refused call leaves the bytes";
    if (e.final) {
      chainage = vecteur;
    } else if (e.mode == kModeChiffrementCBC) {
      // The chaining goes on from the last enciphered block.
      const Octets& chiffre = e.chiffrer ? donnees : avant;
      chainage.assign(chiffre.begin() + static_cast<long>(e.taille) - 16, chiffre.begin() + static_cast<long>(e.taille));
    }
    DetruireCleCrypto(neuve);
  }
  DetruireCleCrypto(utilisee);
}

// An ECB key shared by threads (the paths' cipher, the gadget tokens' key,
// once pages are built on several threads) answers every call as alone.
TEST_F(Crypto, AESCleECBPartageeEntreFils) {
  TCleCrypto* cle = CleAES(kCle38A, kModeChiffrementECB);
  // Whole blocks, and texts of 1 to 63 bytes with their padding (the
  // context holds the last partial block between its two steps).
  constexpr int kTextes = 64;
  std::vector<Octets> clairs(kTextes), attendus(kTextes);
  for (int b = 0; b < kTextes; ++b) {
    clairs[b].assign(static_cast<size_t>(b == 0 ? 16 : b), static_cast<uint8_t>(b));
    attendus[b] = clairs[b];
    attendus[b].resize(80);
    uint32_t taille = static_cast<uint32_t>(clairs[b].size());
    ASSERT_TRUE(ChiffrerCrypto(cle, b != 0, attendus[b].data(), taille, 80));
    attendus[b].resize(taille);
  }
  std::atomic<int> erreurs{0};
  std::vector<std::thread> fils;
  for (int f = 0; f < 4; ++f) {
    fils.emplace_back([&, f] {
      for (int tour = 0; tour < 2000; ++tour) {
        const int b = (tour * 7 + f) % kTextes;
        Octets donnees = clairs[b];
        donnees.resize(80);
        uint32_t taille = static_cast<uint32_t>(clairs[b].size());
        if (!ChiffrerCrypto(cle, b != 0, donnees.data(), taille, 80) ||
            !std::equal(attendus[b].begin(), attendus[b].end(), donnees.begin()))
          ++erreurs;
        if (!DechiffrerCrypto(cle, b != 0, donnees.data(), taille) ||
            !std::equal(clairs[b].begin(), clairs[b].end(), donnees.begin()))
          ++erreurs;
      }
    });
  }
  for (std::thread& t : fils) t.join();
  EXPECT_EQ(erreurs.load(), 0);
  DetruireCleCrypto(cle);
}

TEST_F(Crypto, BlobDeCleEtParametres) {
  const Octets cleOctets = DepuisHex(kCle38A);
  const Octets blob = Blob(kAlgorithmeAES128, cleOctets);
  EXPECT_EQ(EnHex(blob), "080200000E66000010000000" + kCle38A);
  TCleCrypto* cle = ImporterCleCrypto(gContexte, blob.data(), 28);
  ASSERT_NE(cle, nullptr);
  uint8_t exporte[40];
  uint32_t taille = sizeof exporte;
  ASSERT_TRUE(ExporterCleCrypto(cle, exporte, taille));
  EXPECT_EQ(EnHex(exporte, taille), EnHex(blob));

  uint8_t valeur[16];
  taille = sizeof valeur;
  ASSERT_TRUE(LireParametreCleCrypto(cle, kParametreCleMode, valeur, taille));
  EXPECT_EQ(EnHex(valeur, taille), "01000000");
  taille = sizeof valeur;
  ASSERT_TRUE(LireParametreCleCrypto(cle, kParametreCleIV, valeur, taille));
  EXPECT_EQ(EnHex(valeur, taille), std::string(32, '0'));
  const uint8_t modeInconnu[4] = {3, 0, 0, 0};
  EXPECT_FALSE(EcrireParametreCleCrypto(cle, kParametreCleMode, modeInconnu, 4));
  EXPECT_FALSE(EcrireParametreCleCrypto(cle, kParametreCleIV, valeur, 15));
  DetruireCleCrypto(cle);

  Octets mauvais = blob;
  mauvais[0] = 7;
  EXPECT_EQ(ImporterCleCrypto(gContexte, mauvais.data(), 28), nullptr);
  mauvais = blob;
  mauvais[4] = 0x0F;
  EXPECT_EQ(ImporterCleCrypto(gContexte, mauvais.data(), 28), nullptr);
  EXPECT_EQ(ImporterCleCrypto(gContexte, blob.data(), 27), nullptr);
}

TEST_F(Crypto, ClesAleatoiresDifferentes) {
  TCleCrypto* a = GenererCleCrypto(gContexte, kAlgorithmeAES128);
  TCleCrypto* b = GenererCleCrypto(gContexte, kAlgorithmeRC4);
  ASSERT_NE(a, nullptr);
  ASSERT_NE(b, nullptr);
  uint8_t blobA[28], blobB[28];
  uint32_t tailleA = 28, tailleB = 28;
  ASSERT_TRUE(ExporterCleCrypto(a, blobA, tailleA));
  ASSERT_TRUE(ExporterCleCrypto(b, blobB, tailleB));
  EXPECT_EQ(EnHex(blobA, 12), "080200000E66000010000000");
  EXPECT_EQ(EnHex(blobB, 12), "080200000168000010000000");
  EXPECT_NE(std::memcmp(blobA + 12, blobB + 12, 16), 0);
  EXPECT_EQ(GenererCleCrypto(gContexte, kAlgorithmeMD5), nullptr);
  DetruireCleCrypto(a);
  DetruireCleCrypto(b);
}

TEST_F(Crypto, AleatoireRemplitLeTampon) {
  Octets a(64), b(64);
  ASSERT_TRUE(GenererAleatoireCrypto(gContexte, a.data(), a.size()));
  ASSERT_TRUE(GenererAleatoireCrypto(gContexte, b.data(), b.size()));
  EXPECT_NE(a, b);
  EXPECT_FALSE(GenererAleatoireCrypto(nullptr, a.data(), a.size()));
}

TEST_F(Crypto, RC4VecteursConnus) {
  struct Cas {
    std::string cle;
    std::string clair;
    std::string chiffre;
  };
  const Cas cas[] = {
      {"Key", "Plaintext", "BBF316E8D940AF0AD3"},
      {"Wiki", "pedia", "1021BF0420"},
      {"Secret", "Attack at dawn", "45A01F645FC35B383552544B9BF5"},
  };
  for (const Cas& c : cas) {
    TEtatRC4 etat;
    const Octets cle = Octets_(c.cle);
    ASSERT_TRUE(InitialiserRC4(etat, cle.data(), cle.size()));
    Octets donnees = Octets_(c.clair);
    AppliquerRC4(etat, donnees.data(), donnees.size());
    EXPECT_EQ(EnHex(donnees), c.chiffre) << c.cle;
  }
  TEtatRC4 etat;
  EXPECT_FALSE(InitialiserRC4(etat, nullptr, 0));
}

TEST_F(Crypto, RC4CleDe16OctetsRfc6229) {
  const Octets blob = Blob(kAlgorithmeRC4, DepuisHex("0102030405060708090A0B0C0D0E0F10"));
  TCleCrypto* cle = ImporterCleCrypto(gContexte, blob.data(), 28);
  ASSERT_NE(cle, nullptr);
  Octets donnees(32, 0);
  uint32_t taille = 16;
  // Without the final flag the key stream goes on; with it, it starts again.
  ASSERT_TRUE(ChiffrerCrypto(cle, false, donnees.data(), taille, 16));
  taille = 16;
  ASSERT_TRUE(ChiffrerCrypto(cle, true, donnees.data() + 16, taille, 16));
  EXPECT_EQ(EnHex(donnees), "9AC7CC9A609D1EF7B2932899CDE41B975248C4959014126A6E8A84F11D1A9E1C");
  Octets zeros(16, 0);
  taille = 16;
  ASSERT_TRUE(ChiffrerCrypto(cle, true, zeros.data(), taille, 16));
  EXPECT_EQ(EnHex(zeros), "9AC7CC9A609D1EF7B2932899CDE41B97");
  DetruireCleCrypto(cle);
}

}  // namespace CryptoTest
