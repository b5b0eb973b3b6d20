#include "web/CryptageInternet.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <functional>
#include <map>

#include "foundation/ChiffreurAES128.h"
#include "foundation/CryptographieMS.h"
#include "foundation/Hachage.h"
#include "platform/Chaines.h"
#include "platform/Exceptions.h"
#include "platform/Texte.h"

namespace CryptageInternetTest {

namespace {

std::string U8(ChaineVue ATexte) { return VersUtf8(ATexte); }

// The AES, light and URL frames of fixed texts and keys, to the byte: the
// browser's scripts write and read these same bytes.
TEST(CryptageInternet, VecteursDesTrames) {
  struct Cas {
    const char* nom;
    Chaine obtenu;
    const char16_t* attendu;
  };
  TChiffreurAES128 chiffreurCle(u"cle", TChiffreurAES128::ModeECB);
  const Cas kCas[] = {
      {"AES Bonjour/secret", TCryptageInternet::FluxCrypteString(u"Bonjour", u"secret"),
       u"82DF55A7CF68E36AC0C831807265A33B0000000007FE66DD91B58C770854D4437A21FA0FBE"},
      {"AES 0 sans clé", TCryptageInternet::FluxCrypteString(u"0", u""),
       u"CFCD208495D565EF66E7DFF9F98764DA00000000014B1BB48A28C0149B5AE932B56C75C5BC"},
      {"léger AB", TCryptageInternet::FluxServeurVersClientLeger(u"AB", u""),
       u"B86FC6B051F63D73DE262D4C34E3A0A90000000002BD"},
      {"léger AB clé k", TCryptageInternet::FluxServeurVersClientLeger(u"AB", u"k"),
       u"BBC3091FFF5F823CC7BC2C9652EC8D420000000002BD"},
      {"léger vide", TCryptageInternet::FluxServeurVersClientLeger(u"", u""),
       u"D41D8CD98F00B204E9800998ECF8427E0000000000"},
      {"forme 3 vide", CrypterSelonGenreCryptage(u"", u"", false, GenreCryptage_Leger),
       u"D41D8CD98F00B204E9800998ECF8427E0000000000__"},
      {"URL abcde/cle", TCryptageInternet::ChiffrementURL(u"abcde", chiffreurCle),
       u"00005C53939B4BC8B1088D23CBC34F9CA13BD"},
  };
  for (const auto& c : kCas) EXPECT_EQ(U8(c.obtenu), U8(c.attendu)) << c.nom;
}

TEST(CryptageInternet, LongueursEtDecalageEnUnitesUtf16) {
  // U+1F600 is two UTF-16 units, each shifted on its own.
  const Chaine code = TCryptageInternet::FluxServeurVersClientLeger(u"\U0001F600", u"");
  ASSERT_EQ(code.size(), 44u);
  EXPECT_EQ(U8(code.substr(32, 10)), "0000000002");
  EXPECT_EQ(code[42], 0xD83E);
  EXPECT_EQ(code[43], 0xDE02);
  // The shift wraps within 16 bits, both ways.
  const Chaine extremes = Chaine(1, u'\xFFFF') + Chaine(1, u'\xFFFE');
  const Chaine codeExtremes = TCryptageInternet::FluxServeurVersClientLeger(extremes, u"c");
  EXPECT_EQ(codeExtremes[42], 0x0000);
  EXPECT_EQ(codeExtremes[43], 0x0000);
  EXPECT_EQ(TCryptageInternet::FluxClientLegerVersServeur(codeExtremes, u"c"), extremes);

  // 16 bytes of clear text give one block, 17 give two.
  EXPECT_EQ(TCryptageInternet::FluxCrypteString(Chaine(16, u'a'), u"k").size(), 42u + 32u);
  EXPECT_EQ(TCryptageInternet::FluxCrypteString(Chaine(17, u'a'), u"k").size(), 42u + 64u);
  // The body counts UTF-8 bytes, the length field UTF-16 units: "é" is two
  // bytes and one unit.
  const Chaine accent = TCryptageInternet::FluxCrypteString(Chaine(8, u'\u00E9'), u"k");
  EXPECT_EQ(U8(accent.substr(32, 10)), "0000000008");
  EXPECT_EQ(accent.size(), 42u + 32u);
}

TEST(CryptageInternet, AllerRetourDeChaqueForme) {
  const Chaine textes[] = {u"", u"0", u"Bonjour", u"<xml a=\"1\">été</xml>", Chaine(40, u'z'), u"\U0001F600 ok"};
  TChiffreurAES128 chiffreur(TChiffreurAES128::ModeECB);
  for (const Chaine& t : textes) {
    EXPECT_EQ(TCryptageInternet::FluxDecrypteString(TCryptageInternet::FluxCrypteString(t, u"clé"), u"clé"), t);
    EXPECT_EQ(TCryptageInternet::FluxHexadecimalToString(TCryptageInternet::FluxStringToHexadecimal(t, u"k"), u"k"),
              t);
    EXPECT_EQ(
        TCryptageInternet::FluxClientLegerVersServeur(TCryptageInternet::FluxServeurVersClientLeger(t, u"k"), u"k"), t);
    EXPECT_EQ(TCryptageInternet::FluxDecrypteStringWebService(
                  TCryptageInternet::FluxCrypteStringWebService(t, chiffreur), chiffreur),
              t);
    EXPECT_EQ(TCryptageInternet::DechiffrementURL(TCryptageInternet::ChiffrementURL(t, chiffreur), chiffreur), t);
    EXPECT_EQ(TCryptageInternet::CodageHexadecimalToString(TCryptageInternet::CodageStringToHexadecimal(t)), t);
  }
  // Hexadecimal bodies are read in either case.
  EXPECT_EQ(TCryptageInternet::FluxDecrypteString(u"82df55a7cf68e36ac0c831807265a33b0000000007"
                                                  u"fe66dd91b58c770854d4437a21fa0fbe",
                                                  u"secret"),
            u"Bonjour");
}

TEST(CryptageInternet, FormeServiceWeb) {
  TChiffreurAES128 chiffreur(u"secret", TChiffreurAES128::ModeECB);
  const Chaine code = TCryptageInternet::FluxCrypteStringWebService(u"Bonjour", chiffreur);
  // Lower-case digest of the text alone, then the length and Base64 of the
  // same block as the AES form's.
  EXPECT_EQ(U8(code), "ebc58ab2cb4848d04ec23d83f7ddf985" "0000000007" "/mbdkbWMdwhU1EN6IfoPvg==");
  EXPECT_EQ(TCryptageInternet::FluxDecrypteStringWebService(code, chiffreur), u"Bonjour");
  // The digest is compared ignoring case.
  Chaine majuscules = code;
  for (size_t i = 0; i < 32; ++i)
    if (majuscules[i] >= u'a' && majuscules[i] <= u'f') majuscules[i] = static_cast<char16_t>(majuscules[i] - 32);
  EXPECT_EQ(TCryptageInternet::FluxDecrypteStringWebService(majuscules, chiffreur), u"Bonjour");
  TChiffreurAES128 autre(u"autre", TChiffreurAES128::ModeECB);
  EXPECT_THROW(TCryptageInternet::FluxDecrypteStringWebService(code, autre), EExceptionChiffrement);
  EXPECT_EQ(TCryptageInternet::TryFluxDecrypteStringWebService(code, autre), u"");
  EXPECT_THROW(TCryptageInternet::TryFluxDecrypteStringWebService(Chaine(code.substr(0, 42)) + u"$$$$", chiffreur),
               EConvertError);
}

// A wrong key or a damaged digest is the cipher failure, which the "Try"
// decoders turn into the empty text; a malformed frame is another error,
// which they pass on.
TEST(CryptageInternet, EchecsDeDechiffrement) {
  const Chaine aes = TCryptageInternet::FluxCrypteString(u"Bonjour", u"secret");
  EXPECT_THROW(TCryptageInternet::FluxDecrypteString(aes, u"secreT"), EExceptionChiffrement);
  EXPECT_EQ(TCryptageInternet::TryFluxDecrypteString(aes, u"secreT"), u"");
  try {
    TCryptageInternet::FluxDecrypteString(aes, u"");
    FAIL() << "clé fausse acceptée";
  } catch (const EExceptionChiffrement& e) {
    EXPECT_EQ(U8(e.Message()), "Échec de l'opération de chiffrement");
  }

  const Chaine leger = TCryptageInternet::FluxServeurVersClientLeger(u"Bonjour", u"k");
  EXPECT_EQ(TCryptageInternet::TryFluxClientLegerVersServeur(leger, u"j"), u"");
  Chaine altere = leger;
  altere[44] = u'x';
  EXPECT_EQ(TCryptageInternet::TryFluxClientLegerVersServeur(altere, u"k"), u"");
  // A length beyond the characters present reads nothing past the text.
  Chaine tropLong = leger;
  tropLong.replace(32, 10, u"0000000099");
  EXPECT_EQ(TCryptageInternet::TryFluxClientLegerVersServeur(tropLong, u"k"), u"");
  // Characters after the stated length (the "__" of form 3) are ignored.
  EXPECT_EQ(TCryptageInternet::FluxClientLegerVersServeur(leger + u"__", u"k"), u"Bonjour");

  const Chaine hexa = TCryptageInternet::FluxStringToHexadecimal(u"Bonjour", u"k");
  EXPECT_EQ(TCryptageInternet::TryFluxHexadecimalToString(hexa, u"x"), u"");

  Chaine longueurInvalide = aes;
  longueurInvalide.replace(32, 10, u"00000000x7");
  EXPECT_THROW(TCryptageInternet::TryFluxDecrypteString(longueurInvalide, u"secret"), EConvertError);
  EXPECT_THROW(TCryptageInternet::TryFluxDecrypteString(aes + u"0", u"secret"), EConvertError);
  EXPECT_THROW(TCryptageInternet::TryFluxDecrypteString(Chaine(aes.substr(0, 42)) + Chaine(32, u'G'), u"secret"),
               EConvertError);
  EXPECT_THROW(TCryptageInternet::TryFluxClientLegerVersServeur(u"court", u""), EConvertError);
}

// The peak memory of the process so far, in kilobytes.
long PicMemoireKo() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

Chaine Md5(ChaineVue ATexte) { return Hachage::MD5EnHexa(Hachage::MD5Chaine(ATexte)); }

// The length field is the sender's word: every reader checks it against the
// body before sizing anything by it. Hand-made frames of each reader: the
// body of a known text, the digest made over the text the length would
// give (its deciphered bytes, NUL-extended beyond them), so that only the
// length decides. A length the body holds exactly reads; one unit more, a
// length of 1,000,000,000 (which asked for gigabytes) and a negative one are
// the cipher failure, at once and without memory, and the empty text for
// the "Try" decoders.
TEST(CryptageInternet, LongueurDeclareeBorneeParLeCorps) {
  TChiffreurAES128 chiffreurSecret(u"secret", TChiffreurAES128::ModeECB);
  TChiffreurAES128 chiffreurCle(u"cle", TChiffreurAES128::ModeECB);
  using TLecteur = std::function<Chaine(const Chaine&)>;
  struct Cas {
    const char* nom;
    // The clear units the body gives, the digest of a text (none: the URL
    // form) and the length field's width.
    Chaine clair;
    std::function<Chaine(const Chaine&)> empreinte;
    size_t largeur;
    Chaine corps;
    TLecteur lire;
    TLecteur essayer;
  };
  const Chaine neuf(9, u'\0');
  const Chaine onze(11, u'\0');
  const auto avecCle = [](const Chaine& ACle) { return [ACle](const Chaine& T) { return Md5(T + ACle); }; };
  const auto sansCle = [](const Chaine& T) { return LowerCase(Md5(T)); };
  const Cas kCas[] = {
      // "Bonjour" zero-filled to one block, AES under MD5("secret").
      {"AES", u"Bonjour" + neuf, avecCle(u"secret"), 10, u"FE66DD91B58C770854D4437A21FA0FBE",
       [](const Chaine& T) { return TCryptageInternet::FluxDecrypteString(T, u"secret"); },
       [](const Chaine& T) { return TCryptageInternet::TryFluxDecrypteString(T, u"secret"); }},
      // "Bonjour!" in hexadecimal.
      {"hexadécimal", u"Bonjour!", avecCle(u"k"), 10, u"426F6E6A6F757221",
       [](const Chaine& T) { return TCryptageInternet::FluxHexadecimalToString(T, u"k"); },
       [](const Chaine& T) { return TCryptageInternet::TryFluxHexadecimalToString(T, u"k"); }},
      // "Bonjour" raised by 1 and 2 in turn.
      {"léger", u"Bonjour", avecCle(u"k"), 10, u"Cqolpws",
       [](const Chaine& T) { return TCryptageInternet::FluxClientLegerVersServeur(T, u"k"); },
       [](const Chaine& T) { return TCryptageInternet::TryFluxClientLegerVersServeur(T, u"k"); }},
      // The AES block of "Bonjour" in Base64, lower-case digest of the text alone.
      {"service web", u"Bonjour" + neuf, sansCle, 10, u"/mbdkbWMdwhU1EN6IfoPvg==",
       [&](const Chaine& T) { return TCryptageInternet::FluxDecrypteStringWebService(T, chiffreurSecret); },
       [&](const Chaine& T) { return TCryptageInternet::TryFluxDecrypteStringWebService(T, chiffreurSecret); }},
      // "abcde" under the cipher keyed "cle"; no digest, 5 digits.
      {"URL", u"abcde" + onze, nullptr, 5, u"C53939B4BC8B1088D23CBC34F9CA13BD",
       [&](const Chaine& T) { return TCryptageInternet::DechiffrementURL(T, chiffreurCle); }, nullptr},
  };
  for (const Cas& c : kCas) {
    const auto trame = [&](const Chaine& ALongueur, const Chaine& ATexteEmpreinte) {
      return (c.empreinte ? c.empreinte(ATexteEmpreinte) : Chaine()) + ALongueur + c.corps;
    };
    const auto champ = [&](uint64_t ALongueur) {
      const std::string chiffres = std::to_string(ALongueur);
      return DepuisUtf8(std::string(c.largeur - chiffres.size(), '0') + chiffres);
    };
    const size_t n = c.clair.size();
    EXPECT_EQ(c.lire(trame(champ(n), c.clair)), c.clair) << c.nom << " : longueur exacte";
    EXPECT_EQ(c.lire(trame(champ(n - 1), c.clair.substr(0, n - 1))), c.clair.substr(0, n - 1)) << c.nom;

    const Chaine audela = c.clair + Chaine(1, u'\0');
    const long avant = PicMemoireKo();
    const Chaine refusees[] = {trame(champ(n + 1), audela),
                               trame(c.largeur == 10 ? Chaine(u"1000000000") : Chaine(u"99999"), audela),
                               trame(c.largeur == 10 ? Chaine(u"-000000001") : Chaine(u"-0001"), Chaine())};
    for (const Chaine& refusee : refusees) {
      EXPECT_THROW(c.lire(refusee), EExceptionChiffrement) << c.nom << " : " << VersUtf8(refusee.substr(0, 48));
      if (c.essayer) {
        EXPECT_EQ(c.essayer(refusee), u"") << c.nom;
      }
    }
    // Nothing was sized by the length: the peak did not move by more than
    // the test's own noise.
    EXPECT_LT(PicMemoireKo() - avant, 64 * 1024) << c.nom;
  }

  // The forms by number and the complete frame: the empty text, the
  // session's refusal.
  const Chaine enorme = Md5(u"Bonjour" + neuf + u"secret") + u"1000000000FE66DD91B58C770854D4437A21FA0FBE";
  EXPECT_EQ(DecrypterSelonGenreCryptage(enorme, u"secret", false, GenreCryptage_AES), u"");
  EXPECT_EQ(DecrypterTrameAESComplete(enorme, u"secret"), u"");
  EXPECT_EQ(DecrypterSelonGenreCryptage(Md5(u"Bonjour!k") + u"1000000000426F6E6A6F757221", u"k", false,
                                        GenreCryptage_Hexadecimal),
            u"");
  EXPECT_EQ(CryptageInternet::DecrypterParametre(enorme, u"secret"), u"");
}

TEST(CryptageInternet, FormesParNumero) {
  // Form 1: "__" and random filling to 16 characters before enciphering.
  const Chaine code1 = CrypterSelonGenreCryptage(u"12345", u"k", false, GenreCryptage_AES);
  EXPECT_EQ(code1.size(), 42u + 32u);
  const Chaine clair1 = DecrypterSelonGenreCryptage(code1, u"k", false, GenreCryptage_AES);
  ASSERT_EQ(clair1.size(), 16u);
  EXPECT_EQ(clair1.substr(0, 7), u"12345__");
  // A text of the wrong length passes unchanged (an order number in clear);
  // a full frame under a wrong key gives the empty text.
  const Chaine quaranteEtUn(41, u'7');
  EXPECT_EQ(DecrypterSelonGenreCryptage(quaranteEtUn, u"k", false, GenreCryptage_AES), quaranteEtUn);
  EXPECT_EQ(DecrypterSelonGenreCryptage(code1 + u"0", u"k", false, GenreCryptage_AES), code1 + u"0");
  EXPECT_EQ(DecrypterSelonGenreCryptage(code1, u"autre", false, GenreCryptage_AES), u"");

  // Form 3 with interleaving: twice the characters, the random ones second.
  const Chaine code3 = CrypterSelonGenreCryptage(u"abc", u"k", true, GenreCryptage_Leger);
  EXPECT_EQ(code3.size(), 42u + 6u + 2u);
  EXPECT_EQ(code3.substr(code3.size() - 2), u"__");
  const Chaine clair3 = DecrypterSelonGenreCryptage(code3, u"k", false, GenreCryptage_Leger);
  ASSERT_EQ(clair3.size(), 6u);
  EXPECT_EQ(clair3[0], u'a');
  EXPECT_EQ(clair3[2], u'b');
  EXPECT_EQ(clair3[4], u'c');

  const Chaine code2 = CrypterSelonGenreCryptage(u"abc", u"k", false, GenreCryptage_Hexadecimal);
  EXPECT_EQ(DecrypterSelonGenreCryptage(code2, u"k", false, GenreCryptage_Hexadecimal), u"abc");

  // Frames from the network that do not even read are refused like a bad
  // digest, rather than raising out of the session.
  EXPECT_EQ(DecrypterSelonGenreCryptage(u"", u"", false, GenreCryptage_Leger), u"");
  EXPECT_EQ(DecrypterSelonGenreCryptage(u"court", u"", false, GenreCryptage_Leger), u"");
  EXPECT_EQ(DecrypterSelonGenreCryptage(Chaine(42, u'x') + Chaine(32, u'G'), u"k", false, GenreCryptage_AES), u"");
  EXPECT_EQ(DecrypterSelonGenreCryptage(Chaine(code2.substr(0, 42)) + u"ZZ", u"k", false, GenreCryptage_Hexadecimal),
            u"");

  // Other numbers: unchanged (interleaving still applies).
  EXPECT_EQ(CrypterSelonGenreCryptage(u"abc", u"k", false, 0), u"abc");
  EXPECT_EQ(DecrypterSelonGenreCryptage(u"abc", u"k", false, 7), u"abc");
  EXPECT_EQ(DecrypterSelonGenreCryptage(u"xaybzc", u"k", true, 0), u"abc");

  // What the browser sends interleaved puts its random character first.
  const Chaine duNavigateur = TCryptageInternet::FluxCrypteString(u"xaybzc", u"cle");
  EXPECT_EQ(DecrypterSelonGenreCryptage(duNavigateur, u"cle", true, GenreCryptage_AES), u"abc");
}

// A partner's identifier: whatever does not decipher reads as the empty
// text, the frames that do not even read included.
TEST(CryptageInternet, TrameServiceWebOuVide) {
  TChiffreurAES128 chiffreur(u"secret", TChiffreurAES128::ModeECB);
  const Chaine code = TCryptageInternet::FluxCrypteStringWebService(u"Bonjour", chiffreur);
  EXPECT_EQ(DecrypterTrameWebService(code, chiffreur), u"Bonjour");
  struct Cas {
    Chaine texte;
    const char* motif;
  };
  TChiffreurAES128 autre(u"autre", TChiffreurAES128::ModeECB);
  const Cas refuses[] = {
      {u"", "le texte vide"},
      {Chaine(1, u'\x01'), "un octet"},
      {Chaine(code.substr(0, 32)), "l'empreinte seule"},
      {Chaine(code.substr(0, 32)) + u"0000$00008" + Chaine(code.substr(42)), "une longueur qui n'est pas un nombre"},
      {Chaine(code.substr(0, 42)) + u"$$$$", "un corps qui n'est pas du Base64"},
      {TCryptageInternet::FluxCrypteStringWebService(u"Bonjour", autre), "un autre mot de passe"},
  };
  for (const Cas& c : refuses) EXPECT_EQ(DecrypterTrameWebService(c.texte, chiffreur), u"") << c.motif;
}

// Where only a whole frame proves anything: what passes form 1 unchanged
// (a clear or short value, an empty frame of 42 characters, a body that is
// not a multiple of 16) is the empty text, as is a frame under another key.
TEST(CryptageInternet, TrameAESCompleteSeule) {
  const Chaine code = TCryptageInternet::FluxCrypteString(u"Xy12Ab34Cd56Ef78", u"k");
  EXPECT_EQ(DecrypterTrameAESComplete(code, u"k"), u"Xy12Ab34Cd56Ef78");
  struct Cas {
    Chaine texte;
    const char* motif;
  };
  const Cas refuses[] = {
      {u"Xy12Ab34Cd56Ef78", "le texte en clair"},
      {u"7", "un numéro court"},
      {u"", "le texte vide"},
      {TCryptageInternet::FluxCrypteString(u"", u"k"), "une trame vide de 42 caractères"},
      {code + u"0", "un corps qui n'est pas un multiple de 16"},
      {Chaine(42, u'x') + Chaine(32, u'G'), "un corps qui n'est pas hexadécimal"},
      {TCryptageInternet::FluxCrypteString(u"Xy12Ab34Cd56Ef78", u"autre"), "une autre clé"},
  };
  for (const Cas& c : refuses) EXPECT_EQ(DecrypterTrameAESComplete(c.texte, u"k"), u"") << c.motif;
}

TEST(CryptageInternet, RemplissageEtEntrelacement) {
  const Chaine seize(16, u'a');
  EXPECT_EQ(TCryptageInternet::CompleterAvecTexteAleatoire(seize), seize);
  EXPECT_EQ(TCryptageInternet::CompleterAvecTexteAleatoire(u""), u"");
  const Chaine dixSept(17, u'a');
  const Chaine complete = TCryptageInternet::CompleterAvecTexteAleatoire(dixSept);
  ASSERT_EQ(complete.size(), 32u);
  EXPECT_EQ(complete.substr(0, 17), dixSept);
  for (char16_t c : complete.substr(17))
    EXPECT_NE(Chaine(u"ABCDEFHJKMNPQRSTUVWXYZ2345789abcdefhjkmnpqrstuvwxyz").find(c), Chaine::npos);

  const Chaine entrelace = TCryptageInternet::AjouterTexteAleatoire(u"abc");
  ASSERT_EQ(entrelace.size(), 6u);
  EXPECT_EQ(entrelace[0], u'a');
  EXPECT_EQ(entrelace[2], u'b');
  EXPECT_EQ(entrelace[4], u'c');
  EXPECT_EQ(TCryptageInternet::EnleverTexteAleatoire(u"xaybzc"), u"abc");
  EXPECT_EQ(TCryptageInternet::EnleverTexteAleatoire(u"xaybz"), u"ab");
}

// Keys and challenges come from the cryptographic generator, every
// character of the alphabet as likely as any other.
TEST(CryptageInternet, AleasUniformesSurLAlphabet) {
  const int32_t kTirages = 62 * 2000;
  const Chaine aleas = TCryptageInternet::GenererAleas(kTirages);
  ASSERT_EQ(aleas.size(), static_cast<size_t>(kTirages));
  std::map<char16_t, int> comptes;
  for (char16_t c : aleas) ++comptes[c];
  const Chaine alphabet = cAlphabetAleatoireInternet;
  ASSERT_EQ(alphabet.size(), 62u);
  EXPECT_EQ(comptes.size(), 62u);
  for (const auto& [caractere, compte] : comptes) {
    EXPECT_NE(alphabet.find(caractere), Chaine::npos);
    // 2000 expected; the bounds sit more than seven standard deviations out.
    EXPECT_GT(compte, 1690) << static_cast<int>(caractere);
    EXPECT_LT(compte, 2310) << static_cast<int>(caractere);
  }
  EXPECT_NE(TCryptageInternet::GenererAleas(32), TCryptageInternet::GenererAleas(32));
  EXPECT_EQ(TCryptageInternet::GenererAleas(0), u"");
}

TEST(CryptageInternet, URL) {
  TChiffreurAES128 chiffreur(u"cle", TChiffreurAES128::ModeECB);
  EXPECT_EQ(TCryptageInternet::DechiffrementURL(u"00005C53939B4BC8B1088D23CBC34F9CA13BD", chiffreur), u"abcde");
  EXPECT_EQ(TCryptageInternet::DechiffrementURL(u"00005c53939b4bc8b1088d23cbc34f9ca13bd", chiffreur), u"abcde");
  EXPECT_EQ(TCryptageInternet::DechiffrementURL(u"00003C53939B4BC8B1088D23CBC34F9CA13BD", chiffreur), u"abc");
  EXPECT_THROW(TCryptageInternet::DechiffrementURL(u"0000xC53939B4BC8B1088D23CBC34F9CA13BD", chiffreur),
               EConvertError);
  EXPECT_THROW(TCryptageInternet::DechiffrementURL(u"00005C53939B4BC8B1088D23CBC34F9CA13B", chiffreur),
               EConvertError);
  EXPECT_THROW(TCryptageInternet::ChiffrementURL(Chaine(100000, u'a'), chiffreur), EConvertError);
}

TEST(CryptageInternet, ParametresDesGadgets) {
  const Chaine code = CryptageInternet::CrypterParametre(u"Eleve=12", u"gadget");
  // "Eleve=12__" completed to 16, then interleaved: 32 characters, 64 bytes.
  EXPECT_EQ(code.size(), 42u + 64u);
  EXPECT_EQ(CryptageInternet::DecrypterParametre(code, u"gadget"), u"Eleve=12");
  EXPECT_EQ(CryptageInternet::DecrypterParametre(code, u"autre"), u"");
  EXPECT_EQ(CryptageInternet::DecrypterParametre(code.substr(0, 60), u"gadget"), u"");
  Chaine nonHexa = code;
  nonHexa[50] = u'z';
  EXPECT_EQ(CryptageInternet::DecrypterParametre(nonHexa, u"gadget"), u"");
  // Without "__" the parameter is refused.
  const Chaine sansFin = TCryptageInternet::FluxCrypteString(Chaine(32, u'a'), u"gadget");
  EXPECT_EQ(CryptageInternet::DecrypterParametre(sansFin, u"gadget"), u"");
}

TEST(CryptageInternet, MelangeAvecCle) {
  EXPECT_EQ(MelangerAvecCle(u"abcde", u"XY"), u"aXbYcXdYeX");
  EXPECT_EQ(MelangerAvecCle(u"abc", u""), u"abc");

  struct Cas {
    const char* nom;
    const char16_t* texte;
    int32_t longueurCle;
    const char16_t* cleInitiale;
    bool resultat;
    const char16_t* donnees;
    const char16_t* cle;
  };
  const Cas kCas[] = {
      {"clé apprise puis vérifiée", u"aXbYcXdYeX", 2, u"", true, u"abcde", u"XY"},
      {"clé connue", u"aXbYcX", 2, u"XY", true, u"abc", u"XY"},
      {"écart après la clé", u"aXbYcZ", 2, u"", false, u"abc", u"XY"},
      {"écart sur clé connue", u"aYbX", 2, u"XY", false, u"a", u"XY"},
      {"clé de trois", u"1A2B3C4A5B", 3, u"", true, u"12345", u"ABC"},
      {"texte impair", u"aXb", 2, u"", true, u"ab", u"X"},
  };
  for (const auto& c : kCas) {
    Chaine donnees;
    Chaine cle = c.cleInitiale;
    EXPECT_EQ(DemelerEtVerifierCle(c.texte, c.longueurCle, donnees, cle), c.resultat) << c.nom;
    EXPECT_EQ(U8(donnees), U8(c.donnees)) << c.nom;
    EXPECT_EQ(U8(cle), U8(c.cle)) << c.nom;
  }
}

TEST(CryptageInternet, IdentitesICal) {
  const Chaine code = ChiffrerIdentiteICal(4000000000u, 17);
  ASSERT_EQ(code.size(), 32u);
  uint32_t numero = 0;
  uint8_t genre = 0;
  TCryptageInternet::DecrypterParametreICal(code, numero, genre);
  EXPECT_EQ(numero, 4000000000u);
  EXPECT_EQ(genre, 17);
  EXPECT_NE(ChiffrerIdentiteICal(1, 1), ChiffrerIdentiteICal(2, 1));
  try {
    TCryptageInternet::DecrypterParametreICal(code.substr(0, 31), numero, genre);
    FAIL() << "identité courte acceptée";
  } catch (const Exception& e) {
    EXPECT_EQ(U8(e.Message()), "Erreur de déchiffrement ICAL");
  }
  // 32 hexadecimal characters that are not an identity.
  EXPECT_THROW(TCryptageInternet::DecrypterParametreICal(Chaine(32, u'0'), numero, genre), EConvertError);
}

}  // namespace

}  // namespace CryptageInternetTest
