#include "foundation/Hachage.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/Exceptions.h"
#include "platform/Flux.h"

namespace HachageTest {

namespace {

std::string Utf8(const Chaine& ATexte) { return VersUtf8(ATexte); }

// A stream that is neither a memory stream nor a file, and can be made to
// fail after some bytes.
class FluxVecteur : public TStream {
 public:
  explicit FluxVecteur(std::vector<uint8_t> AOctets, int64_t AEchecApres = -1)
      : FOctets(std::move(AOctets)), FEchecApres(AEchecApres) {}
  int32_t Read(void* ABuffer, int32_t ACount) override {
    int64_t n = std::min<int64_t>(ACount, static_cast<int64_t>(FOctets.size()) - FPosition);
    if (FEchecApres >= 0) n = std::min<int64_t>(n, FEchecApres - FPosition);
    if (n <= 0) return 0;
    std::memcpy(ABuffer, FOctets.data() + FPosition, static_cast<size_t>(n));
    FPosition += n;
    return static_cast<int32_t>(n);
  }
  int32_t Write(const void*, int32_t) override { return 0; }
  int64_t Seek(int64_t AOffset, TSeekOrigin AOrigin) override {
    const int64_t base = AOrigin == TSeekOrigin::soBeginning ? 0
                         : AOrigin == TSeekOrigin::soCurrent ? FPosition
                                                             : static_cast<int64_t>(FOctets.size());
    FPosition = base + AOffset;
    return FPosition;
  }

 private:
  std::vector<uint8_t> FOctets;
  int64_t FEchecApres;
  int64_t FPosition = 0;
};

std::vector<uint8_t> Octets(size_t ATaille) {
  std::vector<uint8_t> octets(ATaille);
  for (size_t i = 0; i < ATaille; ++i) octets[i] = static_cast<uint8_t>(i * 31 + 7);
  return octets;
}

}  // namespace

TEST(Hachage, VecteursStandards) {
  struct Cas {
    std::string texte;
    const char* md5;
    const char* sha256;
  };
  const Cas cas[] = {
      {"", "D41D8CD98F00B204E9800998ECF8427E", "E3B0C44298FC1C149AFBF4C8996FB92427AE41E4649B934CA495991B7852B855"},
      {"abc", "900150983CD24FB0D6963F7D28E17F72",
       "BA7816BF8F01CFEA414140DE5DAE2223B00361A396177A9CB410FF61F20015AD"},
      {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq", "8215EF0796A20BCAAAE116D3876C664A",
       "248D6A61D20638B8E5C026930C3E6039A33CE45964FF2167F6ECEDD419DB06C1"},
      {std::string(1000000, 'a'), "7707D6AE4E027C70EEA2A935C2296F21",
       "CDC76E5C9914FB9281A1C7E284D73E67F1809A48A497200E046D39CCC7112CD0"},
  };
  for (const Cas& c : cas) {
    const Chaine texte = DepuisUtf8(c.texte);
    EXPECT_EQ(Utf8(Hachage::MD5EnHexa(Hachage::MD5Chaine(texte))), c.md5) << c.texte.substr(0, 8);
    EXPECT_EQ(Utf8(Hachage::SHA256EnHexa(Hachage::SHA256Chaine(texte))), c.sha256) << c.texte.substr(0, 8);
    EXPECT_EQ(Utf8(Hachage::MD5EnHexa(Hachage::MD5Buffer(c.texte.data(), c.texte.size()))), c.md5);
    EXPECT_EQ(Utf8(Hachage::SHA256EnHexa(Hachage::SHA256Buffer(c.texte.data(), c.texte.size()))), c.sha256);
    const std::vector<uint8_t> octets(c.texte.begin(), c.texte.end());
    EXPECT_EQ(Utf8(Hachage::MD5EnHexa(Hachage::MD5Octets(octets))), c.md5);
  }
}

TEST(Hachage, ChaineHacheeSurSesOctetsUtf8) {
  const Chaine texte = u"é€";
  EXPECT_EQ(Utf8(Hachage::MD5EnHexa(Hachage::MD5Chaine(texte))), "D75285EDBED0B771F00BBAEFC623C709");
  const uint8_t utf8[] = {0xC3, 0xA9, 0xE2, 0x82, 0xAC};
  EXPECT_TRUE(Hachage::MD5Egaux(Hachage::MD5Chaine(texte), Hachage::MD5Buffer(utf8, sizeof utf8)));
  // Not the 16-bit code units.
  const uint8_t utf16[] = {0xE9, 0x00, 0xAC, 0x20};
  EXPECT_TRUE(Hachage::MD5Differents(Hachage::MD5Chaine(texte), Hachage::MD5Buffer(utf16, sizeof utf16)));
  EXPECT_EQ(Utf8(Hachage::SHA256EnHexa(Hachage::SHA256Chaine(texte))),
            "F0165711145FD4315008FEB1F589EB75F63FB382417BE0782A1C1CAB418BC0C4");
}

// Two texts hashed end to end give the digest of their concatenation's
// UTF-8 bytes, whatever falls where they meet or where the texts are read
// in pieces (a pair of surrogates split between them or across a piece,
// a lone half of one, a text longer than a piece).
TEST(Hachage, DeuxChainesHacheesBoutABout) {
  const Chaine longue = Chaine(4095, u'a') + u"\U0001F600" + Chaine(5000, u'\u00E9');
  struct Cas {
    const char* nom;
    Chaine premiere;
    Chaine seconde;
  };
  const Cas cas[] = {
      {"vides", u"", u""},
      {"cle seule", u"", u"cle"},
      {"texte seul", u"texte", u""},
      {"paire coupee entre les deux", u"x\xD83D", u"\xDE00y"},
      {"moitie haute seule a la fin", u"x\xD83D", u"y"},
      {"moitie basse seule au debut", u"x", u"\xDE00y"},
      {"paire coupee entre deux morceaux", longue, u"cle"},
      {"moitie haute seule en fin de morceau", Chaine(4095, u'b') + u"\xD83Dz", u"\xDE00"},
      {"longue des deux cotes", longue, longue},
  };
  for (const Cas& c : cas) {
    const Chaine concatenation = c.premiere + c.seconde;
    const std::string utf8 = VersUtf8(concatenation);
    EXPECT_TRUE(Hachage::MD5Egaux(Hachage::MD5Chaines(c.premiere, c.seconde),
                                  Hachage::MD5Buffer(utf8.data(), utf8.size())))
        << c.nom;
    EXPECT_TRUE(Hachage::MD5Egaux(Hachage::MD5Chaine(concatenation), Hachage::MD5Buffer(utf8.data(), utf8.size())))
        << c.nom;
  }
}

TEST(Hachage, FormesHexadecimales) {
  TypeHachageMD5 md5;
  for (size_t i = 0; i < md5.size(); ++i) md5[i] = static_cast<uint8_t>(0xF0 + i);
  EXPECT_EQ(Hachage::MD5EnHexa(md5), u"F0F1F2F3F4F5F6F7F8F9FAFBFCFDFEFF");
  TypeHachageMD5 zero{};
  EXPECT_EQ(Hachage::MD5EnHexa(zero), Chaine(32, u'0'));

  const TypeHachageSHA256 sha = Hachage::SHA256Chaine(u"abc");
  const Chaine hexa = Hachage::SHA256EnHexa(sha);
  EXPECT_EQ(hexa.size(), 64u);
  EXPECT_TRUE(Hachage::SHA256Egaux(Hachage::HexaEnSHA256(hexa), sha));
  EXPECT_FALSE(Hachage::SHA256Egaux(Hachage::HexaEnSHA256(Chaine(64, u'0')), sha));
}

TEST(Hachage, HexaEnSHA256RefuseLesFormesIncorrectes) {
  const Chaine bon = Hachage::SHA256EnHexa(Hachage::SHA256Chaine(u"abc"));
  Chaine minuscules = bon;
  for (auto& c : minuscules)
    if (c >= u'A' && c <= u'F') c = static_cast<char16_t>(c + 32);
  const Chaine mauvais[] = {bon.substr(0, 63), bon + u"0", u"", minuscules, bon.substr(0, 62) + u"G0",
                            bon.substr(0, 62) + u" 0"};
  for (const Chaine& texte : mauvais) {
    try {
      Hachage::HexaEnSHA256(texte);
      ADD_FAILURE() << Utf8(texte);
    } catch (const EConvertError& e) {
      EXPECT_EQ(e.Message(), u"Valeur héxadécimale incorrecte");
    }
  }
}

TEST(Hachage, Comparaisons) {
  const TypeHachageMD5 a = Hachage::MD5Chaine(u"a");
  TypeHachageMD5 b = a;
  EXPECT_TRUE(Hachage::MD5Egaux(a, b));
  EXPECT_FALSE(Hachage::MD5Differents(a, b));
  b[15] ^= 1;
  EXPECT_FALSE(Hachage::MD5Egaux(a, b));
  EXPECT_TRUE(Hachage::MD5Differents(a, b));
  const TypeHachageSHA256 c = Hachage::SHA256Chaine(u"a");
  TypeHachageSHA256 d = c;
  EXPECT_TRUE(Hachage::SHA256Egaux(c, d));
  d[0] ^= 0x80;
  EXPECT_FALSE(Hachage::SHA256Egaux(c, d));
}

TEST(Hachage, FluxFichierEntierPositionGardee) {
  char modele[] = "/tmp/hachagetestXXXXXX";
  const std::string dossier = mkdtemp(modele);
  const std::vector<uint8_t> octets = Octets(40000);
  std::ofstream(dossier + "/f.bin", std::ios::binary)
      .write(reinterpret_cast<const char*>(octets.data()), static_cast<std::streamsize>(octets.size()));
  {
    TFileStream fichier(DepuisUtf8(dossier + "/f.bin"), TFileStream::fmOpenRead);
    fichier.SetPosition(20000);
    EXPECT_TRUE(Hachage::MD5Egaux(Hachage::MD5Flux(fichier), Hachage::MD5Octets(octets)));
    EXPECT_EQ(fichier.GetPosition(), 20000);
    TypeHachageSHA256 sha;
    Hachage::HacherFlux(kAlgorithmeSHA256, fichier, sha.data(), sha.size());
    EXPECT_TRUE(Hachage::SHA256Egaux(sha, Hachage::SHA256Buffer(octets.data(), octets.size())));
    EXPECT_EQ(fichier.GetPosition(), 20000);
  }
  std::filesystem::remove_all(dossier);
}

TEST(Hachage, FluxMemoireEntier) {
  TBytesStream flux(Octets(1000));
  flux.SetPosition(500);
  EXPECT_TRUE(Hachage::MD5Egaux(Hachage::MD5Flux(flux), Hachage::MD5Octets(Octets(1000))));
  EXPECT_EQ(flux.GetPosition(), 500);
  TMemoryStream vide;
  EXPECT_EQ(Hachage::MD5EnHexa(Hachage::MD5Flux(vide)), u"D41D8CD98F00B204E9800998ECF8427E");
}

TEST(Hachage, FluxQuelconqueEtEchecDeLecture) {
  FluxVecteur flux(Octets(50000));
  flux.SetPosition(123);
  EXPECT_TRUE(Hachage::MD5Egaux(Hachage::MD5Flux(flux), Hachage::MD5Octets(Octets(50000))));
  EXPECT_EQ(flux.GetPosition(), 123);

  FluxVecteur court(Octets(50000), 30000);
  court.SetPosition(77);
  EXPECT_THROW(Hachage::MD5Flux(court), EReadError);
  EXPECT_EQ(court.GetPosition(), 77);
}

TEST(Hachage, TailleAttendueEtAlgorithmeInconnu) {
  uint8_t hachage[32];
  try {
    Hachage::Hacher(kAlgorithmeMD5, "abc", 3, 20, hachage);
    FAIL() << "taille refusee attendue";
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), u"La valeur de hachage n'a pas la taille attendue");
  }
  try {
    Hachage::Hacher(0x1234, "abc", 3, 16, hachage);
    FAIL() << "algorithme refuse attendu";
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message().rfind(u"Échec de l'opération de hachage (0x00000016) : ", 0), 0u) << e.what();
  }
}

}  // namespace HachageTest
