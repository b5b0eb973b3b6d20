#include "foundation/DefautsParType.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <memory>

#include "foundation/BinaryFormatter.h"
#include "foundation/tests/HexFlux.h"
#include "platform/DateHeure.h"
#include "platform/Encodage.h"

namespace DefautsParTypeTest {

namespace {

// A single-byte short string of 255 characters, as the short-string kind
// holds it: the length byte, then the characters.
struct ShortString255 {
  uint8_t Octets[256] = {};
};

ShortString255 Court(const char* ATexte) {
  ShortString255 s;
  const size_t longueur = std::strlen(ATexte);
  s.Octets[0] = static_cast<uint8_t>(longueur);
  std::memcpy(s.Octets + 1, ATexte, longueur);
  return s;
}

template <class T>
int32_t Comparer(TComparateur_ AComparateur, T A, T B) {
  return AComparateur(&A, &B);
}

struct CasComparaison {
  const char* nom;
  std::function<int32_t()> comparer;
  int32_t attendu;
};

const TGUID kGuid1 = "{00000001-0000-0000-0000-000000000000}"_guid;
const TGUID kGuid2 = "{00000000-0000-0000-0000-0000000000FF}"_guid;

TEST(DefautsParType, ComparateursDeBase) {
  const TObject objet;
  const TObject* premier = &objet;
  const TObject* second = premier + 1;
  const CasComparaison cas[] = {
      {"octets", [] { return Comparer<uint8_t>(&TBaseComparer::ComparerByte, 200, 3); }, 1},
      {"octets egaux", [] { return Comparer<uint8_t>(&TBaseComparer::ComparerByte, 7, 7); }, 0},
      {"AnsiChar non signe", [] { return Comparer<uint8_t>(&TBaseComparer::ComparerAnsiChar, 0x41, 0xE9); }, -1},
      {"False avant True", [] { return Comparer(&TBaseComparer::ComparerBoolean, Boolean(false), Boolean(true)); }, -1},
      {"Word non signe", [] { return Comparer<uint16_t>(&TBaseComparer::ComparerWord, 0xFFFF, 1); }, 1},
      {"Char", [] { return Comparer<Char>(&TBaseComparer::ComparerChar, u'a', u'B'); }, 1},
      {"Integer signe", [] { return Comparer<int32_t>(&TBaseComparer::ComparerInteger, -5, 3); }, -1},
      {"LongInt signe", [] { return Comparer<int32_t>(&TBaseComparer::ComparerLongInt, 3, -5); }, 1},
      {"Cardinal non signe", [] { return Comparer<uint32_t>(&TBaseComparer::ComparerCardinal, 0x80000000u, 1); }, 1},
      {"Int64", [] { return Comparer<int64_t>(&TBaseComparer::ComparerInt64, -(int64_t{1} << 40), 1); }, -1},
      {"Double exact", [] { return Comparer<double>(&TBaseComparer::ComparerDouble, 1.0, 1.0 + 1E-15); }, -1},
      {"Date exacte", [] { return Comparer<double>(&TBaseComparer::ComparerDate, 45000.5, 45000.25); }, 1},
      {"Real 1E-13 egal", [] { return Comparer<double>(&TBaseComparer::ComparerReal, 1.0, 1.0 + 1E-13); }, 0},
      {"Real 1E-11 plus petit", [] { return Comparer<double>(&TBaseComparer::ComparerReal, 1.0, 1.0 + 1E-11); }, -1},
      {"Real 1E-11 plus grand", [] { return Comparer<double>(&TBaseComparer::ComparerReal, 1.0 + 1E-11, 1.0); }, 1},
      {"Real tolerance absolue", [] { return Comparer<double>(&TBaseComparer::ComparerReal, 0.0, 5E-13); }, 0},
      {"Real tolerance relative", [] { return Comparer<double>(&TBaseComparer::ComparerReal, 1E6, 1E6 + 5E-7); }, 0},
      {"Real hors tolerance", [] { return Comparer<double>(&TBaseComparer::ComparerReal, 1E6, 1E6 + 2E-6); }, -1},
      {"Real zeros de signes opposes", [] { return Comparer<double>(&TBaseComparer::ComparerReal, 0.0, -0.0); }, 0},
      {"Mois 1er et 31", [] { return Comparer(&TBaseComparer::ComparerMois, EncodeDate(2024, 1, 1), EncodeDate(2024, 1, 31)); }, 0},
      {"Mois suivant", [] { return Comparer(&TBaseComparer::ComparerMois, EncodeDate(2024, 1, 31), EncodeDate(2024, 2, 1)); }, -1},
      {"Mois annee", [] { return Comparer(&TBaseComparer::ComparerMois, EncodeDate(2025, 1, 1), EncodeDate(2024, 12, 31)); }, 1},
      {"Mois avant 1899", [] { return Comparer(&TBaseComparer::ComparerMois, EncodeDate(1850, 3, 2), EncodeDate(1850, 3, 30) + 0.75); }, 0},
      {"ShortTexte casse", [] { return Comparer(&TBaseComparer::ComparerShortTexte, Court("abc"), Court("ABC")); }, 0},
      {"ShortTexte ordre", [] { return Comparer(&TBaseComparer::ComparerShortTexte, Court("abd"), Court("ABC")); }, 1},
      {"ShortTexte accents", [] { return Comparer(&TBaseComparer::ComparerShortTexte, Court("\xE9t\xE9"), Court("ETE")); }, 1},
      {"ShortString casse", [] { return Comparer(&TBaseComparer::ComparerShortString, Court("abc"), Court("ABC")); }, -1},
      {"ShortString egal", [] { return Comparer(&TBaseComparer::ComparerShortString, Court("abc"), Court("abc")); }, 0},
      {"Texte casse", [] { return Comparer(&TBaseComparer::ComparerTexte, Chaine(u"bonjour"), Chaine(u"BONJOUR")); }, 0},
      {"Texte a avant B", [] { return Comparer(&TBaseComparer::ComparerTexte, Chaine(u"a"), Chaine(u"B")); }, -1},
      {"Texte vide avant", [] { return Comparer(&TBaseComparer::ComparerTexte, Chaine(), Chaine(u"a")); }, -1},
      {"String a avant A", [] { return Comparer(&TBaseComparer::ComparerString, Chaine(u"a"), Chaine(u"A")); }, -1},
      {"String A avant b", [] { return Comparer(&TBaseComparer::ComparerString, Chaine(u"A"), Chaine(u"b")); }, -1},
      {"String egal", [] { return Comparer(&TBaseComparer::ComparerString, Chaine(u"Été"), Chaine(u"Été")); }, 0},
      {"GUID octet par octet", [] { return Comparer(&TBaseComparer::ComparerTGUID, kGuid1, kGuid2); }, 1},
      {"GUID egaux", [] { return Comparer(&TBaseComparer::ComparerTGUID, kGuid1, kGuid1); }, 0},
      {"objets par adresse", [=] { return Comparer(&TBaseComparer::ComparerTObject, premier, second); }, -1},
      {"objet nil avant", [=] { return Comparer<const TObject*>(&TBaseComparer::ComparerTObject, nullptr, premier); }, -1},
  };
  for (const auto& c : cas) EXPECT_EQ(c.comparer(), c.attendu) << c.nom;
}

// NaN stands for "no value": NaNs are equal to each other and come after
// every number, in both directions, so that ordered indexes stay ordered.
TEST(DefautsParType, NaNApresLesNombres) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  for (TComparateur_ comparateur : {&TBaseComparer::ComparerReal, &TBaseComparer::ComparerDouble,
                                    &TBaseComparer::ComparerDate, &TBaseComparer::ComparerMois}) {
    EXPECT_EQ(Comparer(comparateur, nan, 1.0), 1);
    EXPECT_EQ(Comparer(comparateur, 1.0, nan), -1);
    EXPECT_EQ(Comparer(comparateur, nan, -nan), 0);
  }
  // Values outside the calendar compare as numbers.
  EXPECT_EQ(Comparer(&TBaseComparer::ComparerMois, 1E12, 2.0), 1);
}

TEST(DefautsParType, ShortStringLongueurAuDelaDeLaCapacite) {
  // A damaged length byte is taken up to the capacity only.
  uint8_t a[4] = {200, 'a', 'b', 'c'};
  uint8_t b[4] = {3, 'A', 'B', 'C'};
  EXPECT_EQ(ComparateurShortTexte(3)(a, b), 0);
  EXPECT_EQ(ComparateurShortTexte(256), nullptr);
  EXPECT_EQ(ComparateurShortTexte(-1), nullptr);
}

std::unique_ptr<TBinaryFormatter> Formatter(TStream& AFlux, bool ALeverExceptions = true) {
  return std::make_unique<TBinaryFormatter>(TEncoding::UTF8(), ALeverExceptions, &AFlux, false, nullptr);
}

// Writes AValeur with the serializer, checks the bytes, reads them back into
// a fresh value and checks the round trip.
template <class T>
void VerifierAllerRetour(const char* ANom, TSerialiseur_ ASerialiseur, T AValeur, const char* AHex) {
  TMemoryStream flux;
  auto f = Formatter(flux);
  const int32_t ecrits = ASerialiseur(false, &AValeur, f.get());
  EXPECT_EQ(Hex(flux), AHex) << ANom;
  EXPECT_EQ(ecrits, static_cast<int32_t>(flux.GetSize())) << ANom;
  flux.SetPosition(0);
  T relu{};
  EXPECT_EQ(ASerialiseur(true, &relu, f.get()), ecrits) << ANom;
  EXPECT_EQ(std::memcmp(&relu, &AValeur, sizeof(T)), 0) << ANom;
}

TEST(DefautsParType, SerialiseursDeBase) {
  VerifierAllerRetour("Bool", &TBaseSerialiseur::SerialiserBool, Boolean::DepuisOctet(2), "02");
  VerifierAllerRetour("Char", &TBaseSerialiseur::SerialiserChar, Char(0x20AC), "AC20");
  VerifierAllerRetour("ShortInt", &TBaseSerialiseur::SerialiserShortInt, int8_t(-2), "FE");
  VerifierAllerRetour("SmallInt", &TBaseSerialiseur::SerialiserSmallInt, int16_t(-2), "FEFF");
  VerifierAllerRetour("LongInt", &TBaseSerialiseur::SerialiserLongInt, int32_t(-2), "FEFFFFFF");
  VerifierAllerRetour("Int64", &TBaseSerialiseur::SerialiserInt64, int64_t(0x0102030405060708), "0807060504030201");
  VerifierAllerRetour("Integer", &TBaseSerialiseur::SerialiserInteger, int32_t(258), "02010000");
  VerifierAllerRetour("Byte", &TBaseSerialiseur::SerialiserByte, uint8_t(0xAB), "AB");
  VerifierAllerRetour("Word", &TBaseSerialiseur::SerialiserWord, uint16_t(0x1234), "3412");
  VerifierAllerRetour("LongWord", &TBaseSerialiseur::SerialiserLongWord, uint32_t(0xDEADBEEF), "EFBEADDE");
  VerifierAllerRetour("Cardinal", &TBaseSerialiseur::SerialiserCardinal, uint32_t(1), "01000000");
  VerifierAllerRetour("Single", &TBaseSerialiseur::SerialiserSingle, 1.0f, "0000803F");
  VerifierAllerRetour("Double", &TBaseSerialiseur::SerialiserDouble, 1.0, "000000000000F03F");
  VerifierAllerRetour("Real", &TBaseSerialiseur::SerialiserReal, -2.0, "00000000000000C0");
  VerifierAllerRetour("TDateTime", &TBaseSerialiseur::SerialiserTDateTime, TDateTime(2.0), "0000000000000040");
  VerifierAllerRetour("GUID", &TBaseSerialiseur::SerialiserGUID, kGuid1, "01000000000000000000000000000000");
}

TEST(DefautsParType, SerialiserExtended) {
  TMemoryStream flux;
  auto f = Formatter(flux);
  Extended valeur = 1.0L;
  EXPECT_EQ(TBaseSerialiseur::SerialiserExtended(false, &valeur, f.get()), 10);
  EXPECT_EQ(Hex(flux), "0000000000000080FF3F");
  flux.SetPosition(0);
  Extended relu = 0;
  EXPECT_EQ(TBaseSerialiseur::SerialiserExtended(true, &relu, f.get()), 10);
  EXPECT_EQ(relu, 1.0L);
}

TEST(DefautsParType, SerialiserStringViderAvantLecture) {
  TMemoryStream flux;
  auto f = Formatter(flux);
  Chaine texte = u"é";
  EXPECT_EQ(TBaseSerialiseur::SerialiserString(false, &texte, f.get()), 6);
  Chaine vide;
  EXPECT_EQ(TBaseSerialiseur::SerialiserString(false, &vide, f.get()), 4);
  EXPECT_EQ(Hex(flux), "02000000C3A900000000");
  flux.SetPosition(0);
  Chaine relu = u"ancien";
  TBaseSerialiseur::SerialiserString(true, &relu, f.get());
  EXPECT_EQ(relu, u"é");
  TBaseSerialiseur::SerialiserString(true, &relu, f.get());
  EXPECT_EQ(relu, u"");
}

TEST(DefautsParType, SerialiserShortString) {
  TMemoryStream flux;
  auto f = Formatter(flux);
  ShortString255 valeur = Court("\xE9t\xE9");  // "été" in code page 1252
  EXPECT_EQ(TBaseSerialiseur::SerialiserShortString(false, &valeur, f.get()), 9);
  EXPECT_EQ(Hex(flux), "05000000C3A974C3A9");
  // A text longer than 255 characters, one outside code page 1252.
  const Chaine long_ = u"Ω" + Chaine(300, u'x');
  f->WriteString(long_);
  flux.SetPosition(0);
  ShortString255 relu = Court("ancien texte");
  TBaseSerialiseur::SerialiserShortString(true, &relu, f.get());
  EXPECT_EQ(std::memcmp(&relu, &valeur, sizeof relu), 0);
  TBaseSerialiseur::SerialiserShortString(true, &relu, f.get());
  EXPECT_EQ(relu.Octets[0], 255);
  EXPECT_EQ(relu.Octets[1], '?');
  EXPECT_EQ(relu.Octets[255], 'x');
}

TEST(DefautsParType, SerialiserShortStringCapacite) {
  TMemoryStream flux;
  auto f = Formatter(flux);
  f->WriteString(u"abcdef");
  flux.SetPosition(0);
  // Capacity 3 in a 6-byte buffer: the text is cut, nothing past the field is
  // touched.
  uint8_t champ[6] = {0, 0, 0, 0, 0xEE, 0xEE};
  EXPECT_EQ(SerialiseurShortString(3)(true, champ, f.get()), 10);
  const uint8_t attendu[6] = {3, 'a', 'b', 'c', 0xEE, 0xEE};
  EXPECT_EQ(std::memcmp(champ, attendu, 6), 0);
  // Writing takes the length byte up to the capacity only.
  TMemoryStream sortie;
  auto g = Formatter(sortie);
  champ[0] = 250;
  EXPECT_EQ(SerialiseurShortString(3)(false, champ, g.get()), 7);
  EXPECT_EQ(Hex(sortie), "03000000616263");
  EXPECT_EQ(SerialiseurShortString(256), nullptr);
}

TEST(DefautsParType, LectureEchoueeSansLever) {
  TMemoryStream flux;
  auto f = Formatter(flux, false);
  int32_t valeur = 42;
  EXPECT_EQ(TBaseSerialiseur::SerialiserInteger(true, &valeur, f.get()), -1);
  EXPECT_EQ(valeur, 42);
  auto g = Formatter(flux, true);
  EXPECT_THROW(TBaseSerialiseur::SerialiserInteger(true, &valeur, g.get()), EReadError);
}

// Declaration classes of a type that declares its own behaviours.
int32_t ComparerInverse(const void* A, const void* B) { return TBaseComparer::ComparerInteger(B, A); }

class TComparerInverse : public TComparerDecl {
 public:
  TComparateur_ GetComparateur() const override { return &ComparerInverse; }
};

class TSerializerOctet : public TSerializerDecl {
 public:
  TSerialiseur_ GetSerialiseur() const override { return &TBaseSerialiseur::SerialiserByte; }
};

class TStringReprEtoile : public TStringReprDecl {
 public:
  void ToStringRepr(const void* /*AContenu*/, Chaine& AText) const override { AText = u"*"; }
};

TEST(DefautsParType, AttributsDepuisClassesDeDeclaration) {
  constexpr TAttributType comparateur = AttributDefaultComparer<TComparerInverse>();
  constexpr TAttributType serialiseur = AttributDefaultSerializer<TSerializerOctet>();
  constexpr TAttributType texte = AttributDefaultStringRepr<TStringReprEtoile>();
  EXPECT_EQ(comparateur.Attribut(), DefaultComparer::StaticClass());
  EXPECT_TRUE(DefaultComparer::StaticClass()->HeriteDe(TCustomAttribute::StaticClass()));
  EXPECT_EQ(DefaultComparer(static_cast<TClassComparerDecl>(comparateur.Valeur)).FComparateur_, &ComparerInverse);
  EXPECT_EQ(DefaultSerializer(static_cast<TClassSerializerDecl>(serialiseur.Valeur)).FSerialiseur_,
            &TBaseSerialiseur::SerialiserByte);
  const TClassStringReprDecl classe = DefaultStringRepr(static_cast<TClassStringReprDecl>(texte.Valeur)).FStringRepr_;
  EXPECT_EQ(classe, &ClasseDecl<TStringReprEtoile>);
  Chaine t;
  classe->ToStringRepr(nullptr, t);
  EXPECT_EQ(t, u"*");
  int32_t valeur = 0;
  EXPECT_FALSE(classe->FromStrinRepr(&valeur, u"*"));
}

}  // namespace

}  // namespace DefautsParTypeTest
