#include "foundation/Cryptage.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "platform/Chaines.h"
#include "platform/Exceptions.h"

namespace CryptageTest {

namespace {

std::string Hexa(const std::vector<uint8_t>& AOctets) {
  return VersUtf8(Cryptage::BinaireEnHexa(AOctets.data(), static_cast<int32_t>(AOctets.size())));
}

std::vector<uint8_t> Octets(const char* AHexa) {
  std::vector<uint8_t> octets(std::strlen(AHexa) / 2);
  EXPECT_TRUE(Cryptage::TryHexaEnBinaire(DepuisUtf8(AHexa), octets.data(), static_cast<int32_t>(octets.size())));
  return octets;
}

}  // namespace

// The scrambled form is stored in base files and read by the main server:
// these bytes must never change.
TEST(Cryptage, OctetsBrouillesFiges) {
  std::vector<uint8_t> champ = Octets("0102030400000000000000000000");
  Cryptage::Crypter(champ.data(), static_cast<int32_t>(champ.size()), 4, false);
  EXPECT_EQ(Hexa(champ), "01020304" "2A5DCEDA577FB8C34F70");

  std::vector<uint8_t> texte = Octets("A1B2C3D4410042004300");
  Cryptage::Crypter(texte.data(), static_cast<int32_t>(texte.size()), 4, false);
  EXPECT_EQ(Hexa(texte), "A1B2C3D4" "8BED2EA0EDD3");
}

TEST(Cryptage, FluxDeterminePourLaClef) {
  const uint8_t clef1[] = {1, 2, 3, 4}, clef2[] = {1, 2, 3, 5};
  Cryptage::TypeEtatCryptage a{}, b{}, c{};
  Cryptage::InitialiserFlux(a, clef1, 4);
  Cryptage::InitialiserFlux(b, clef1, 4);
  Cryptage::InitialiserFlux(c, clef2, 4);
  bool differe = false;
  for (int i = 0; i < 64; ++i) {
    const uint16_t motA = Cryptage::MotSuivant(a);
    EXPECT_EQ(motA, Cryptage::MotSuivant(b));
    differe = differe || motA != Cryptage::MotSuivant(c);
  }
  EXPECT_TRUE(differe);
}

TEST(Cryptage, CrypterDeuxFoisRendLesOctets) {
  std::vector<uint8_t> donnees = Octets("DEADBEEF00112233445566778899AABBCCDDEEFF");
  const std::vector<uint8_t> origine = donnees;
  Cryptage::Crypter(donnees.data(), static_cast<int32_t>(donnees.size()), 4, false);
  EXPECT_NE(donnees, origine);
  EXPECT_EQ(std::vector<uint8_t>(donnees.begin(), donnees.begin() + 4), std::vector<uint8_t>(origine.begin(), origine.begin() + 4));
  Cryptage::Crypter(donnees.data(), static_cast<int32_t>(donnees.size()), 4, false);
  EXPECT_EQ(donnees, origine);
}

TEST(Cryptage, PayloadImpair) {
  std::vector<uint8_t> donnees = Octets("0A0B0C0D1122334455");
  try {
    Cryptage::Crypter(donnees.data(), static_cast<int32_t>(donnees.size()), 4, false);
    FAIL() << "une taille impaire doit être refusée";
  } catch (const ERangeError& e) {
    EXPECT_EQ(e.Message(), u"La mémoire tampon de cryptage doit être de taille paire");
  }
  EXPECT_EQ(Hexa(donnees), "0A0B0C0D1122334455");

  Cryptage::Crypter(donnees.data(), static_cast<int32_t>(donnees.size()), 4, true);
  EXPECT_NE(Hexa(donnees).substr(8, 8), "11223344");
  EXPECT_EQ(donnees[8], 0x55) << "le dernier octet impair reste tel quel";

  std::vector<uint8_t> unOctet = Octets("0A0B0C0D77");
  Cryptage::Crypter(unOctet.data(), 5, 4, true);
  EXPECT_EQ(Hexa(unOctet), "0A0B0C0D77");
}

TEST(Cryptage, TamponPlusPetitQueLaClef) {
  uint8_t donnees[3] = {};
  EXPECT_THROW(Cryptage::Crypter(donnees, 3, 4, true), ERangeError);
  uint8_t champ[3] = {};
  EXPECT_THROW(Cryptage::CrypterChamp("ab", 2, champ, false, 3), ERangeError);
  EXPECT_THROW(Cryptage::DecrypterChaine(champ, 3), ERangeError);
}

TEST(Cryptage, PrefixeAleatoire) {
  std::set<uint32_t> prefixes;
  for (int i = 0; i < 8; ++i) prefixes.insert(Cryptage::PrefixeAleatoire());
  EXPECT_GT(prefixes.size(), 1u);
}

TEST(Cryptage, ChampAllerRetour) {
  const uint8_t source[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
  uint8_t champ1[12], champ2[12];
  Cryptage::CrypterChamp(source, sizeof source, champ1, false, sizeof champ1);
  Cryptage::CrypterChamp(source, sizeof source, champ2, false, sizeof champ2);
  EXPECT_NE(std::memcmp(champ1, champ2, sizeof champ1), 0) << "chaque écriture tire un nouveau préfixe";

  // The source is cut to the payload (8 bytes) and the field stays unchanged.
  uint8_t copie[12];
  std::memcpy(copie, champ1, sizeof copie);
  uint8_t destination[12];
  std::memset(destination, 0xEE, sizeof destination);
  Cryptage::DecrypterChamp(champ1, sizeof champ1, destination, false, sizeof destination);
  EXPECT_EQ(Hexa({destination, destination + 12}), "010203040506070800000000");
  EXPECT_EQ(std::memcmp(copie, champ1, sizeof copie), 0);

  uint8_t petite[3];
  Cryptage::DecrypterChamp(champ1, sizeof champ1, petite, false, sizeof petite);
  EXPECT_EQ(Hexa({petite, petite + 3}), "010203");
}

TEST(Cryptage, ChaineAllerRetour) {
  uint8_t champ[28];
  Cryptage::CrypterChaine(u"Été 2024", champ, sizeof champ);
  EXPECT_EQ(Cryptage::DecrypterChaine(champ, sizeof champ), u"Été 2024");
  Cryptage::CrypterChaine(u"ABCDEFGHIJKLMNOP", champ, sizeof champ);
  EXPECT_EQ(Cryptage::DecrypterChaine(champ, sizeof champ), u"ABCDEFGHIJKL");
  Cryptage::CrypterChaine(u"", champ, sizeof champ);
  EXPECT_EQ(Cryptage::DecrypterChaine(champ, sizeof champ), u"");
}

TEST(Cryptage, ChaineAnsiDesAnciensChamps) {
  const char ancien[] = "\xE9t\xE9";
  uint8_t champ[9];  // an odd payload of 5 bytes
  Cryptage::CrypterChamp(ancien, 3, champ, true, sizeof champ);
  EXPECT_EQ(Cryptage::DecrypterChaineAnsi(champ, sizeof champ), std::string("\xE9t\xE9"));
}

TEST(Cryptage, ComparerChamps) {
  uint8_t abc[28], abcMaj[28], abd[28];
  Cryptage::CrypterChaine(u"abc", abc, 28);
  Cryptage::CrypterChaine(u"ABC", abcMaj, 28);
  Cryptage::CrypterChaine(u"abd", abd, 28);
  EXPECT_EQ(Cryptage::ComparerChamps(abc, abc, 28), 0);
  EXPECT_EQ(Cryptage::ComparerChamps(abc, abcMaj, 28), 0);
  EXPECT_EQ(Cryptage::ComparerChamps(abd, abcMaj, 28), 1);
  EXPECT_EQ(Cryptage::ComparerChamps(abcMaj, abd, 28), -1);
}

// A field's sort prefix agrees with the comparison of the fields: prefixes
// that differ order the fields as ComparerChamps does, and equal texts
// (however scrambled, whatever their case) have equal prefixes.
TEST(Cryptage, PrefixeTriChampSelonLaComparaison) {
  const Chaine textes[] = {u"",         u"a",          u"A",          u"abc",      u"ABD",
                           u"é",        u"E",          u"eleve",      u"ÉLÈVE",    u"jean-marc",
                           u"jeanmarc", u"jean marc",  u"o'hara",     u"ohara",    u"DUPONT.J",
                           u"DUPONT.JE", u"dupont2",   u"z9",         u"zz",       u"ABCDEFGHIJKLMNOPQRSTUVWXYZ012345",
                           u"ABCDEFGHIJKLMNOPQRSTUVWXYZ012346"};
  for (const int32_t taille : {28, 68, 100}) {
    SCOPED_TRACE(taille);
    std::vector<std::vector<uint8_t>> champs;
    for (const Chaine& texte : textes)
      for (int fois = 0; fois < 2; ++fois) {
        champs.emplace_back(static_cast<size_t>(taille));
        Cryptage::CrypterChaine(texte, champs.back().data(), taille);
      }
    for (const std::vector<uint8_t>& a : champs)
      for (const std::vector<uint8_t>& b : champs) {
        const uint64_t pa = Cryptage::PrefixeTriChamp(a.data(), taille);
        const uint64_t pb = Cryptage::PrefixeTriChamp(b.data(), taille);
        const int32_t comparaison = Cryptage::ComparerChamps(a.data(), b.data(), taille);
        if (pa != pb) {
          EXPECT_EQ(comparaison, pa < pb ? -1 : 1)
              << VersUtf8(Cryptage::DecrypterChaine(a.data(), taille)) << " / "
              << VersUtf8(Cryptage::DecrypterChaine(b.data(), taille));
        }
        if (comparaison == 0) {
          EXPECT_EQ(pa, pb);
        }
      }
  }
}

// Comparisons keep their answers over many fields (more than are kept in
// clear between comparisons), whatever the field's size, when a field is
// rewritten in place, and when a stale clear copy's prefix comes back.
TEST(Cryptage, ComparerChampsNombreuxEtReecrits) {
  auto signe = [](int AValeur) { return AValeur < 0 ? -1 : (AValeur > 0 ? 1 : 0); };
  for (const int32_t taille : {28, 68, 100}) {
    SCOPED_TRACE(taille);
    std::vector<Chaine> textes;
    for (int i = 0; i < 700; ++i) textes.push_back(Chaine(u"Login") + DepuisUtf8(std::to_string((i * 7919) % 1000)));
    textes.push_back(u"login5");
    std::vector<std::vector<uint8_t>> champs;
    for (const Chaine& texte : textes) {
      champs.emplace_back(static_cast<size_t>(taille));
      Cryptage::CrypterChaine(texte, champs.back().data(), taille);
    }
    for (int passe = 0; passe < 2; ++passe)
      for (size_t i = 0; i < champs.size(); i += 3)
        for (size_t j = 0; j < champs.size(); j += 37)
          ASSERT_EQ(Cryptage::ComparerChamps(champs[i].data(), champs[j].data(), taille),
                    signe(AnsiCompareText(textes[i], textes[j])))
              << VersUtf8(textes[i]) << " " << VersUtf8(textes[j]);
    // Rewritten in place: the new text counts, not the one seen before.
    std::vector<uint8_t> champ = champs[0];
    EXPECT_EQ(Cryptage::ComparerChamps(champ.data(), champs[1].data(), taille),
              signe(AnsiCompareText(textes[0], textes[1])));
    Cryptage::CrypterChaine(u"ZZZ", champ.data(), taille);
    EXPECT_EQ(Cryptage::ComparerChamps(champ.data(), champs[1].data(), taille), 1);
    // The same prefix on other bytes (a field whose payload changed without
    // a new prefix) is not taken for the field seen before.
    std::vector<uint8_t> clair(static_cast<size_t>(taille));
    std::memcpy(clair.data(), champs[0].data(), 4);
    clair[4] = 'A';
    Cryptage::Crypter(clair.data(), taille, 4, false);
    EXPECT_EQ(Cryptage::ComparerChamps(champs[0].data(), champs[1].data(), taille),
              signe(AnsiCompareText(textes[0], textes[1])));
    EXPECT_EQ(Cryptage::DecrypterChaine(clair.data(), taille), u"A");
    EXPECT_EQ(Cryptage::ComparerChamps(clair.data(), champs[1].data(), taille), -1);
  }
  // An odd payload is refused as before.
  uint8_t impair1[27] = {1, 2, 3, 4, 5};
  uint8_t impair2[27] = {6, 7, 8, 9, 10};
  EXPECT_THROW(Cryptage::ComparerChamps(impair1, impair2, 27), ERangeError);
}

TEST(Cryptage, BinaireEnHexa) {
  const uint8_t octets[] = {0x00, 0xAB, 0x1F, 0xF0};
  EXPECT_EQ(Cryptage::BinaireEnHexa(octets, 4), u"00AB1FF0");
  EXPECT_EQ(Cryptage::BinaireEnHexa(octets, 0), u"");
}

TEST(Cryptage, TryHexaEnBinaire) {
  struct Cas {
    const char* nom;
    const char16_t* texte;
    int32_t taille;
    bool accepte;
    const char* octetsEcrits;  // the buffer afterwards, from EEEEEEEE
  };
  const Cas kCas[] = {
      {"majuscules", u"00AB1FF0", 4, true, "00AB1FF0"},
      {"vide pour zéro octet", u"", 0, true, "EEEEEEEE"},
      {"minuscules refusées", u"00ab1ff0", 4, false, "00EEEEEE"},
      {"trop court", u"00AB1FF", 4, false, "EEEEEEEE"},
      {"trop long", u"00AB1FF000", 4, false, "EEEEEEEE"},
      {"chiffre invalide au milieu", u"00ABG1F0", 4, false, "00ABEEEE"},
      {"espace", u"00 B1FF0", 4, false, "00EEEEEE"},
  };
  for (const Cas& c : kCas) {
    uint8_t octets[4] = {0xEE, 0xEE, 0xEE, 0xEE};
    EXPECT_EQ(Cryptage::TryHexaEnBinaire(c.texte, octets, c.taille), c.accepte) << c.nom;
    EXPECT_EQ(Hexa({octets, octets + 4}), c.octetsEcrits) << c.nom;
  }
}

TEST(Cryptage, HexaEnBinaireLeve) {
  uint8_t octets[2];
  Cryptage::HexaEnBinaire(u"7F80", octets, 2);
  EXPECT_EQ(octets[0], 0x7F);
  EXPECT_EQ(octets[1], 0x80);
  try {
    Cryptage::HexaEnBinaire(u"7f80", octets, 2);
    FAIL();
  } catch (const EConvertError& e) {
    EXPECT_EQ(e.Message(), u"Valeur héxadécimale incorrecte");
  }
}

}  // namespace CryptageTest
