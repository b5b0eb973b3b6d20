#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/Registre.h"

namespace RegistreTest {

namespace {

constexpr TRacineRegistre kMachine = TRacineRegistre::HKEY_LOCAL_MACHINE;
constexpr TRacineRegistre kUser = TRacineRegistre::HKEY_CURRENT_USER;
using Octets = std::vector<uint8_t>;

class DossierTemporaire {
 public:
  DossierTemporaire() {
    char modele[] = "/tmp/registretestXXXXXX";
    FChemin = mkdtemp(modele);
  }
  ~DossierTemporaire() { std::filesystem::remove_all(FChemin); }
  std::string Chemin(const std::string& ANom = "") const { return FChemin + "/" + ANom; }
  Chaine Nom(const std::string& ANom = "") const { return DepuisUtf8(Chemin(ANom)); }
  std::string Contenu(const std::string& ANom) const {
    std::ifstream f(Chemin(ANom), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
  }
  void Ecrire(const std::string& ANom, const std::string& AContenu) const {
    std::filesystem::create_directories(std::filesystem::path(Chemin(ANom)).parent_path());
    std::ofstream(Chemin(ANom), std::ios::binary) << AContenu;
  }

 private:
  std::string FChemin;
};

Octets Utf16(ChaineVue ATexte) {
  Octets octets;
  for (Char c : ATexte) {
    octets.push_back(static_cast<uint8_t>(c & 0xFF));
    octets.push_back(static_cast<uint8_t>(c >> 8));
  }
  return octets;
}

int32_t Ecrire(const TMagasinRegistre& AMagasin, TRacineRegistre ARacine, ChaineVue AChemin, ChaineVue ANom,
               uint32_t AType, const Octets& AOctets) {
  TClefRegistre clef;
  const int32_t code = AMagasin.RegCreateKeyEx(ARacine, AChemin, KEY_ALL_ACCESS, clef);
  if (code != ERROR_SUCCESS) return code;
  return AMagasin.RegSetValueEx(clef, ANom, AType, AOctets.data(), static_cast<uint32_t>(AOctets.size()));
}

int32_t Lire(const TMagasinRegistre& AMagasin, TRacineRegistre ARacine, ChaineVue AChemin, ChaineVue ANom,
             uint32_t& AType, Octets& AOctets) {
  TClefRegistre clef;
  int32_t code = AMagasin.RegOpenKeyEx(ARacine, AChemin, KEY_READ, clef);
  if (code != ERROR_SUCCESS) return code;
  uint32_t taille = 0;
  code = AMagasin.RegQueryValueEx(clef, ANom, &AType, nullptr, &taille);
  if (code != ERROR_SUCCESS) return code;
  AOctets.assign(taille, 0);
  return AMagasin.RegQueryValueEx(clef, ANom, &AType, AOctets.data(), &taille);
}

}  // namespace

TEST(Registre, FichierEcritOctetPourOctet) {
  DossierTemporaire dossier;
  const TMagasinRegistre magasin(dossier.Nom("registre/registre.mkreg"));
  ASSERT_EQ(Ecrire(magasin, kUser, u"Software\\MK\\Session", u"Base 1", REG_SZ, Utf16(Chaine(u"C:\\b \"é\"\0", 9))),
            ERROR_SUCCESS);
  ASSERT_EQ(Ecrire(magasin, kMachine, u"Soft", u"", REG_DWORD, {0x0A, 0, 0, 0}), ERROR_SUCCESS);
  ASSERT_EQ(Ecrire(magasin, kMachine, u"Soft", u"Liste", REG_MULTI_SZ, Utf16(Chaine(u"a\0\0b\0\0", 6))), ERROR_SUCCESS);
  ASSERT_EQ(Ecrire(magasin, kMachine, u"Soft", u"Brut", REG_BINARY, {0x01, 0xFF}), ERROR_SUCCESS);
  ASSERT_EQ(Ecrire(magasin, kMachine, u"Soft", u"Impair", REG_SZ, {0x41}), ERROR_SUCCESS);
  ASSERT_EQ(Ecrire(magasin, kMachine, u"Soft", u"Ctl", REG_SZ, Utf16(Chaine(u"\x01\t\xD800x", 4))), ERROR_SUCCESS);
  EXPECT_EQ(dossier.Contenu("registre/registre.mkreg"),
            "MKREGISTRE 1\n"
            "\n[HKEY_LOCAL_MACHINE\\Soft]\n"
            "@=dword:0000000A\n"
            "\"Liste\"=multi_sz:\"a\\0\\0b\\0\\0\"\n"
            "\"Brut\"=hex(3):01,FF\n"
            "\"Impair\"=hex(1):41\n"
            "\"Ctl\"=sz:\"\\u0001\\t\\uD800x\"\n"
            "\n[HKEY_CURRENT_USER\\Software]\n"
            "\n[HKEY_CURRENT_USER\\Software\\MK]\n"
            "\n[HKEY_CURRENT_USER\\Software\\MK\\Session]\n"
            "\"Base 1\"=sz:\"C:\\\\b \\\"\xC3\xA9\\\"\\0\"\n");
  // Only the file and the writers' lock remain.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dossier.Chemin("registre")), {}), 2);
}

TEST(Registre, RelectureDeChaqueForme) {
  DossierTemporaire dossier;
  const TMagasinRegistre magasin(dossier.Nom("r.mkreg"));
  const std::vector<std::pair<uint32_t, Octets>> kValeurs = {
      {REG_SZ, Utf16(Chaine(u"\"\\\0\n\r\t\x7F\xDFFF\xD83D\xDE00z", 11))},
      {REG_MULTI_SZ, Utf16(Chaine(u"a\0\0", 3))},
      {REG_DWORD, {1, 2, 3, 4}},
      {REG_DWORD, {1, 2}},
      {REG_BINARY, {}},
      {42, {0, 1, 2}},
  };
  for (size_t i = 0; i < kValeurs.size(); ++i) {
    ASSERT_EQ(Ecrire(magasin, kUser, u"K", u"v" + Chaine(1, u'0' + i), kValeurs[i].first, kValeurs[i].second),
              ERROR_SUCCESS);
  }
  for (size_t i = 0; i < kValeurs.size(); ++i) {
    uint32_t type = 0;
    Octets octets;
    ASSERT_EQ(Lire(magasin, kUser, u"K", u"V" + Chaine(1, u'0' + i), type, octets), ERROR_SUCCESS) << i;
    EXPECT_EQ(type, kValeurs[i].first) << i;
    EXPECT_EQ(octets, kValeurs[i].second) << i;
  }
}

TEST(Registre, TamponTropPetitEtValeursAbsentes) {
  DossierTemporaire dossier;
  const TMagasinRegistre magasin(dossier.Nom("r.mkreg"));
  ASSERT_EQ(Ecrire(magasin, kUser, u"A\\B", u"x", REG_SZ, Utf16(u"abc")), ERROR_SUCCESS);
  TClefRegistre clef;
  ASSERT_EQ(magasin.RegOpenKeyEx(kUser, u"a\\b\\", KEY_READ, clef), ERROR_SUCCESS);
  uint8_t tampon[4] = {};
  uint32_t taille = sizeof tampon;
  EXPECT_EQ(magasin.RegQueryValueEx(clef, u"X", nullptr, tampon, &taille), ERROR_MORE_DATA);
  EXPECT_EQ(taille, 6u);
  EXPECT_EQ(magasin.RegQueryValueEx(clef, u"y", nullptr, tampon, &taille), ERROR_FILE_NOT_FOUND);
  EXPECT_EQ(magasin.RegOpenKeyEx(kMachine, u"A\\B", KEY_READ, clef), ERROR_FILE_NOT_FOUND);
  EXPECT_EQ(magasin.RegOpenKeyEx(kUser, u"A\\C", KEY_READ, clef), ERROR_FILE_NOT_FOUND);
  EXPECT_EQ(magasin.RegOpenKeyEx(kMachine, u"", KEY_READ, clef), ERROR_SUCCESS);
}

TEST(Registre, FichierAbsentEstUnRegistreVide) {
  DossierTemporaire dossier;
  const TMagasinRegistre magasin(dossier.Nom("absent/r.mkreg"));
  TClefRegistre clef;
  EXPECT_EQ(magasin.RegOpenKeyEx(kUser, u"Software", KEY_READ, clef), ERROR_FILE_NOT_FOUND);
  EXPECT_FALSE(std::filesystem::exists(dossier.Chemin("absent")));
}

TEST(Registre, SuppressionDeClefs) {
  DossierTemporaire dossier;
  const TMagasinRegistre magasin(dossier.Nom("r.mkreg"));
  ASSERT_EQ(Ecrire(magasin, kUser, u"A\\B\\C", u"x", REG_DWORD, {1, 0, 0, 0}), ERROR_SUCCESS);
  TClefRegistre a, b;
  ASSERT_EQ(magasin.RegOpenKeyEx(kUser, u"A", KEY_ALL_ACCESS, a), ERROR_SUCCESS);
  ASSERT_EQ(magasin.RegOpenKeyEx(kUser, u"A\\B", KEY_ALL_ACCESS, b), ERROR_SUCCESS);
  EXPECT_EQ(magasin.RegDeleteKey(a, u"b"), ERROR_ACCESS_DENIED);
  EXPECT_EQ(magasin.RegDeleteKey(a, u"Z"), ERROR_FILE_NOT_FOUND);
  EXPECT_EQ(magasin.RegDeleteKey(a, u""), ERROR_INVALID_PARAMETER);
  TClefRegistre c;
  ASSERT_EQ(magasin.RegOpenKeyEx(kUser, u"A\\B\\C", KEY_ALL_ACCESS, c), ERROR_SUCCESS);
  EXPECT_EQ(magasin.RegDeleteKey(b, u"C"), ERROR_SUCCESS);
  // The key was deleted after it was opened.
  uint32_t taille = 4;
  uint8_t tampon[4];
  EXPECT_EQ(magasin.RegQueryValueEx(c, u"x", nullptr, tampon, &taille), ERROR_KEY_DELETED);
  EXPECT_EQ(magasin.RegSetValueEx(c, u"x", REG_DWORD, tampon, 4), ERROR_KEY_DELETED);
  EXPECT_EQ(magasin.RegDeleteKey(a, u"B"), ERROR_SUCCESS);
  EXPECT_EQ(magasin.RegOpenKeyEx(kUser, u"A\\B", KEY_READ, b), ERROR_FILE_NOT_FOUND);
}

TEST(Registre, NomsDeClefsInterdits) {
  DossierTemporaire dossier;
  const TMagasinRegistre magasin(dossier.Nom("r.mkreg"));
  TClefRegistre clef;
  EXPECT_EQ(magasin.RegCreateKeyEx(kUser, u"A\nB", KEY_ALL_ACCESS, clef), ERROR_INVALID_PARAMETER);
  EXPECT_EQ(magasin.RegCreateKeyEx(kUser, Chaine(u"A\xD800", 2), KEY_ALL_ACCESS, clef), ERROR_INVALID_PARAMETER);
  EXPECT_EQ(magasin.RegCreateKeyEx(kUser, u"Clé [1]", KEY_ALL_ACCESS, clef), ERROR_SUCCESS);
  EXPECT_EQ(magasin.RegOpenKeyEx(kUser, u"CLÉ [1]", KEY_READ, clef), ERROR_SUCCESS);
}

TEST(Registre, LectureDUnFichierEcritALaMain) {
  DossierTemporaire dossier;
  dossier.Ecrire("r.mkreg",
                 "MKREGISTRE 1\r\n"
                 "; réglages des traces\r\n"
                 "[HKEY_LOCAL_MACHINE\\Software\\Morvane Kelsa\\Traces]\r\n"
                 "\"Niveau\"=dword:0000002a\r\n"
                 "@=sz:\"d\\u00e9faut\"\r\n"
                 "\"Vide\"=hex(0):\r\n");
  const TMagasinRegistre magasin(dossier.Nom("r.mkreg"));
  uint32_t type = 0;
  Octets octets;
  ASSERT_EQ(Lire(magasin, kMachine, u"SOFTWARE\\Morvane Kelsa\\traces", u"niveau", type, octets), ERROR_SUCCESS);
  EXPECT_EQ(type, REG_DWORD);
  EXPECT_EQ(octets, (Octets{42, 0, 0, 0}));
  ASSERT_EQ(Lire(magasin, kMachine, u"Software\\Morvane Kelsa\\Traces", u"", type, octets), ERROR_SUCCESS);
  EXPECT_EQ(octets, Utf16(u"défaut"));
  ASSERT_EQ(Lire(magasin, kMachine, u"Software\\Morvane Kelsa\\Traces", u"Vide", type, octets), ERROR_SUCCESS);
  EXPECT_EQ(type, REG_NONE);
  EXPECT_TRUE(octets.empty());
  // The parents of a listed key exist.
  TClefRegistre clef;
  EXPECT_EQ(magasin.RegOpenKeyEx(kMachine, u"Software", KEY_READ, clef), ERROR_SUCCESS);
}

TEST(Registre, FichierEndommageRefuseEtJamaisEcrase) {
  struct Cas {
    const char* nom;
    std::string contenu;
  };
  const Cas kCas[] = {
      {"vide", ""},
      {"entete", "MKREGISTRE 2\n"},
      {"utf8", "MKREGISTRE 1\n[HKEY_CURRENT_USER\\\xC3]\n"},
      {"racine", "MKREGISTRE 1\n[HKEY_USERS\\A]\n"},
      {"nom vide", "MKREGISTRE 1\n[HKEY_CURRENT_USER\\A\\\\B]\n"},
      {"clef en double", "MKREGISTRE 1\n[HKEY_CURRENT_USER\\A]\n[HKEY_CURRENT_USER\\a]\n"},
      {"valeur sans clef", "MKREGISTRE 1\n\"x\"=dword:00000001\n"},
      {"valeur en double", "MKREGISTRE 1\n[HKEY_CURRENT_USER]\n\"x\"=dword:00000001\n\"X\"=sz:\"\"\n"},
      {"guillemet", "MKREGISTRE 1\n[HKEY_CURRENT_USER]\n\"x\"=sz:\"abc\n"},
      {"echappement", "MKREGISTRE 1\n[HKEY_CURRENT_USER]\n\"x\"=sz:\"\\q\"\n"},
      {"unicode court", "MKREGISTRE 1\n[HKEY_CURRENT_USER]\n\"x\"=sz:\"\\u12\"\n"},
      {"dword court", "MKREGISTRE 1\n[HKEY_CURRENT_USER]\n\"x\"=dword:1\n"},
      {"hex", "MKREGISTRE 1\n[HKEY_CURRENT_USER]\n\"x\"=hex(3):0,1\n"},
      {"reste", "MKREGISTRE 1\n[HKEY_CURRENT_USER]\n\"x\"=sz:\"a\" b\n"},
      {"type", "MKREGISTRE 1\n[HKEY_CURRENT_USER]\n\"x\"=qword:0\n"},
      {"ligne", "MKREGISTRE 1\nquoi\n"},
      {"controle", "MKREGISTRE 1\n[HKEY_CURRENT_USER]\n\"x\"=sz:\"a\tb\"\n"},
  };
  for (const Cas& c : kCas) {
    DossierTemporaire dossier;
    dossier.Ecrire("r.mkreg", c.contenu);
    const TMagasinRegistre magasin(dossier.Nom("r.mkreg"));
    TClefRegistre clef;
    EXPECT_EQ(magasin.RegOpenKeyEx(kUser, u"", KEY_READ, clef), ERROR_BADDB) << c.nom;
    EXPECT_EQ(magasin.RegCreateKeyEx(kUser, u"Z", KEY_ALL_ACCESS, clef), ERROR_BADDB) << c.nom;
    EXPECT_EQ(dossier.Contenu("r.mkreg"), c.contenu) << c.nom;
  }
}

TEST(Registre, MessagesDErreur) {
  EXPECT_EQ(MessageErreurRegistre(ERROR_FILE_NOT_FOUND), u"Le fichier spécifié est introuvable.");
  EXPECT_EQ(MessageErreurRegistre(ERROR_MORE_DATA), u"Plus de données sont disponibles.");
  EXPECT_EQ(MessageErreurRegistre(7), u"Erreur de registre 7.");
}

}  // namespace RegistreTest
