#include "foundation/CustomFormateurTexte.h"

#include <gtest/gtest.h>

#include <cmath>
#include <deque>
#include <functional>
#include <limits>
#include <string>

#include "foundation/tests/HexFlux.h"
#include "platform/DateHeure.h"
#include "platform/Encodage.h"
#include "platform/Ensemble.h"
#include "platform/Exceptions.h"
#include "platform/Flux.h"
#include "platform/TypeInfo.h"

namespace CustomFormateurTexteTest {

namespace {

enum TypeCouleur : uint8_t { cRouge, cVert, cBleu };
MK_TYPEINFO_ENUMERATION(TypeCouleur, u"cRouge", u"cVert", u"cBleu");

enum TypeLarge : uint16_t { lPremier, lSecond };
MK_TYPEINFO_ENUMERATION(TypeLarge, u"lPremier", u"lSecond");

using TypeVingt = TEnsemble<int, 0, 20>;
MK_TYPEINFO_ENSEMBLE(TypeVingt, nullptr);

// The base class leaves the sections to its descendants; this one also reads
// the texts it is given, as a reading descendant would.
class TFormateurEssai : public TCustomFormateurTexte {
 public:
  TFormateurEssai(TStream* AFlux, ChaineVue AEntete = u"", bool ALeverExceptions = true,
                  TEncoding* AEncodage = TEncoding::UTF8())
      : TCustomFormateurTexte(AEncodage, nullptr, AEntete, false, AFlux, ALeverExceptions) {}

  int32_t BeginWriteSection(ChaineVue) override { return 0; }
  int32_t BeginReadSection(ChaineVue) override { return 0; }
  int32_t EndWriteSection() override { return 0; }
  int32_t EndReadSection() override { return 0; }

  int32_t LireBrut(Chaine& AText) override {
    if (!FLire) return TCustomFormateurTexte::LireBrut(AText);
    if (FTextes.empty()) return -1;
    AText = FTextes.front();
    FTextes.pop_front();
    return static_cast<int32_t>(AText.size());
  }

  // Typed reads then parse ATexte.
  void Donner(ChaineVue ATexte) {
    FLire = true;
    FTextes.emplace_back(ATexte);
  }
  // Typed reads then meet a failed raw read.
  void Epuiser() {
    FLire = true;
    FTextes.clear();
  }

 private:
  bool FLire = false;
  std::deque<Chaine> FTextes;
};

// A stream that accepts no byte.
class TFluxPlein : public TMemoryStream {
 public:
  int32_t Write(const void*, int32_t) override { return 0; }
};

std::string Texte(const TMemoryStream& AFlux) {
  const std::vector<uint8_t> octets = AFlux.Octets();
  return std::string(octets.begin(), octets.end());
}

TDateTime Instant(int AAnnee, int AMois, int AJour, int AHeure, int AMinute, int ASeconde, int AMilli) {
  return EncodeDate(AAnnee, AMois, AJour) + EncodeTime(AHeure, AMinute, ASeconde, AMilli);
}

template <class E>
void ExpectMessage(const std::function<void()>& AAction, const char* AMessage) {
  try {
    AAction();
    ADD_FAILURE() << "aucune exception, attendu : " << AMessage;
  } catch (const E& e) {
    EXPECT_STREQ(e.what(), AMessage);
  }
}

struct CasEcriture {
  const char* nom;
  std::function<int32_t(TCustomFormateurTexte&)> ecrire;
  const char* texte;
};

const CasEcriture kCasEcriture[] = {
    {"booleen vrai", [](auto& f) { return f.WriteBoolean(true); }, "true"},
    {"booleen faux", [](auto& f) { return f.WriteBoolean(false); }, "false"},
    {"booleen d'octet 2", [](auto& f) { return f.WriteBoolean(Boolean::DepuisOctet(2)); }, "true"},
    {"caractere", [](auto& f) { return f.WriteChar(u'A'); }, "A"},
    {"caractere accentue", [](auto& f) { return f.WriteChar(u'é'); }, "\xC3\xA9"},
    {"shortint", [](auto& f) { return f.WriteShortInt(-128); }, "-128"},
    {"smallint", [](auto& f) { return f.WriteSmallInt(-5); }, "-5"},
    {"longint", [](auto& f) { return f.WriteLongInt(INT32_MIN); }, "-2147483648"},
    {"integer", [](auto& f) { return f.WriteInteger(42); }, "42"},
    {"int64", [](auto& f) { return f.WriteInt64(INT64_MIN); }, "-9223372036854775808"},
    {"byte", [](auto& f) { return f.WriteByte(255); }, "255"},
    {"word", [](auto& f) { return f.WriteWord(65535); }, "65535"},
    {"longword", [](auto& f) { return f.WriteLongWord(4294967295u); }, "4294967295"},
    {"cardinal", [](auto& f) { return f.WriteCardinal(0); }, "0"},
    {"single", [](auto& f) { return f.WriteSingle(2.5f); }, "2.5"},
    {"single inexact", [](auto& f) { return f.WriteSingle(0.1f); }, "0.100000001490116"},
    {"double", [](auto& f) { return f.WriteDouble(2.5); }, "2.5"},
    {"double negatif", [](auto& f) { return f.WriteDouble(-0.1); }, "-0.1"},
    {"double 15 chiffres", [](auto& f) { return f.WriteDouble(1.0 / 3.0); }, "0.333333333333333"},
    {"double grand", [](auto& f) { return f.WriteDouble(1e20); }, "1E20"},
    {"double petit", [](auto& f) { return f.WriteDouble(1.5e-5); }, "1.5E-5"},
    {"double nan", [](auto& f) { return f.WriteDouble(std::nan("")); }, "NAN"},
    {"real", [](auto& f) { return f.WriteReal(1234.5); }, "1234.5"},
    {"extended", [](auto& f) { return f.WriteExtended(2.5L); }, "2.5"},
    {"date-heure sans millisecondes",
     [](auto& f) { return f.WriteDateTime(Instant(2012, 6, 27, 14, 5, 9, 500)); }, "2012-06-27T14:05:09"},
    {"date-heure fin de journee",
     [](auto& f) { return f.WriteDateTime(Instant(1999, 12, 31, 23, 59, 59, 999)); }, "1999-12-31T23:59:59"},
    {"date seule", [](auto& f) { return f.WriteDateTime(EncodeDate(2024, 1, 5)); }, "2024-01-05T00:00:00"},
    {"chaine", [](auto& f) { return f.WriteString(u"Élève n°1"); }, "\xC3\x89l\xC3\xA8ve n\xC2\xB0" "1"},
    {"guid",
     [](auto& f) {
       constexpr TGUID guid = "{19CEF9EA-8FAD-4D17-AABF-FB3AC0893777}"_guid;
       return f.WriteGUID(guid);
     },
     "{19CEF9EA-8FAD-4D17-AABF-FB3AC0893777}"},
    {"classe nil", [](auto& f) { return f.WriteClass(nullptr); }, "NIL"},
    {"octets", [](auto& f) {
       const uint8_t octets[] = {1, 255};
       return f.WriteBuffer(octets, 2);
     }, "1255"},
};

}  // namespace

TEST(CustomFormateurTexte, TextesEcrits) {
  for (const auto& c : kCasEcriture) {
    TMemoryStream flux;
    TFormateurEssai f(&flux);
    const int32_t resultat = c.ecrire(f);
    EXPECT_EQ(Texte(flux), c.texte) << c.nom;
    EXPECT_EQ(resultat, static_cast<int32_t>(std::string(c.texte).size())) << c.nom;
  }
}

TEST(CustomFormateurTexte, EnteteDevantLePremierTexteSeulement) {
  TMemoryStream flux;
  TFormateurEssai f(&flux, u"Entête ");
  EXPECT_EQ(f.WriteBoolean(true), 12);
  EXPECT_EQ(f.WriteLongInt(-5), 2);
  EXPECT_EQ(Texte(flux), "Ent\xC3\xAAte true-5");
}

TEST(CustomFormateurTexte, EnteteSelonLaPositionDuFlux) {
  TMemoryStream flux;
  flux.Write("x", 1);
  TFormateurEssai f(&flux, u"H");
  f.WriteString(u"a");
  EXPECT_EQ(Texte(flux), "xa");
  // A stream emptied gets the header again with the next text.
  flux.SetSize(0);
  f.WriteString(u"b");
  EXPECT_EQ(Texte(flux), "Hb");
}

TEST(CustomFormateurTexte, TexteVideNEcritRien) {
  TMemoryStream flux;
  TFormateurEssai f(&flux, u"H");
  EXPECT_EQ(f.EcrireBrut(u""), 0);
  EXPECT_EQ(f.WriteString(u""), 0);
  EXPECT_EQ(flux.GetSize(), 0);
}

TEST(CustomFormateurTexte, EncodageDuFormateur) {
  TMemoryStream flux;
  TFormateurEssai f(&flux, u"", true, TEncoding::Unicode());
  EXPECT_EQ(f.WriteString(u"é1"), 4);
  EXPECT_EQ(Hex(flux), "E9003100");
}

TEST(CustomFormateurTexte, EcritureCourte) {
  TFluxPlein flux;
  TFormateurEssai leve(&flux);
  ExpectMessage<EWriteError>([&] { leve.WriteLongInt(1); }, "Erreur d'écriture dans le flux");
  TFormateurEssai sansLever(&flux, u"", false);
  EXPECT_EQ(sansLever.WriteLongInt(1), -1);
  EXPECT_EQ(sansLever.EcrireBrut(u""), 0);
}

TEST(CustomFormateurTexte, EnumerationParNom) {
  TMemoryStream flux;
  TFormateurEssai f(&flux);
  const TypeCouleur bleu = cBleu;
  EXPECT_EQ(f.Write(&bleu, &TypeInfo_TypeCouleur), 5);
  const Boolean vrai = true;
  EXPECT_EQ(f.Write(&vrai, &TypeInfo_Boolean), 4);
  EXPECT_EQ(Texte(flux), "cBleuTrue");
}

TEST(CustomFormateurTexte, EnumerationHorsEtendue) {
  TMemoryStream flux;
  for (bool lever : {true, false}) {
    TFormateurEssai f(&flux, u"", lever);
    const auto horsEtendue = static_cast<TypeCouleur>(3);
    ExpectMessage<ERangeError>([&] { f.Write(&horsEtendue, &TypeInfo_TypeCouleur); },
                               "Erreur d'écriture dans le flux");
  }
  EXPECT_EQ(flux.GetSize(), 0);
}

TEST(CustomFormateurTexte, ParTypeCommeLeCadre) {
  TMemoryStream flux;
  TFormateurEssai f(&flux);
  const int32_t entier = -5;
  const uint32_t cardinal = 4000000000u;
  const int16_t petit = -7;
  const double reel = 0.5;
  const Chaine texte = u"t";
  const int64_t monnaie = 12345;
  f.Write(&entier, &TypeInfo_Integer);
  f.Write(&cardinal, &TypeInfo_Cardinal);
  f.Write(&petit, &TypeInfo_SmallInt);
  f.Write(&reel, &TypeInfo_Double);
  f.Write(&texte, &TypeInfo_String);
  EXPECT_EQ(f.Write(&monnaie, &TypeInfo_Currency), 0);
  // A signed 32-bit value stays signed, so that it reads back.
  EXPECT_EQ(Texte(flux), "-54000000000-70.5t");
  const TypeVingt ensemble{};
  ExpectMessage<Exception>([&] { f.Write(&ensemble, &TypeInfo_TypeVingt); },
                           "TCustomFormateurTexte.Write () ne sait pas écrire une donnée de type tkSet");
}

TEST(CustomFormateurTexte, LectureSansTexte) {
  TMemoryStream flux;
  TFormateurEssai f(&flux);
  Chaine texte = u"ancien";
  EXPECT_EQ(f.LireBrut(texte), 0);
  EXPECT_EQ(texte, u"");
  texte = u"ancien";
  EXPECT_EQ(f.ReadString(texte), 0);
  EXPECT_EQ(texte, u"");
  Boolean b;
  ExpectMessage<EConvertError>([&] { f.ReadBoolean(b); }, "'' n'est pas une valeur booléenne");
  Char c;
  ExpectMessage<EConvertError>([&] { f.ReadChar(c); },
                               "L'expression \"\" n'a pas le nombre de caractères attendu.");
  int32_t i;
  ExpectMessage<EConvertError>([&] { f.ReadLongInt(i); }, "'' n'est pas une valeur entière valide");
  double d;
  ExpectMessage<EConvertError>([&] { f.ReadDouble(d); }, "'' n'est pas une valeur en virgule flottante valide");
  TDateTime dt;
  ExpectMessage<EConvertError>([&] { f.ReadDateTime(dt); }, "Mauvais format");
}

TEST(CustomFormateurTexte, LecturesTypees) {
  TMemoryStream flux;
  TFormateurEssai f(&flux);
  Boolean b;
  f.Donner(u"true");
  EXPECT_EQ(f.ReadBoolean(b), 4);
  EXPECT_EQ(b.Octet, 1);
  f.Donner(u"false");
  f.ReadBoolean(b);
  EXPECT_EQ(b.Octet, 0);
  Char c = 0;
  f.Donner(u"é");
  EXPECT_EQ(f.ReadChar(c), 1);
  EXPECT_EQ(c, u'é');
  int8_t si = 0;
  f.Donner(u"-128");
  f.ReadShortInt(si);
  EXPECT_EQ(si, -128);
  int16_t sm = 0;
  f.Donner(u"32767");
  f.ReadSmallInt(sm);
  EXPECT_EQ(sm, 32767);
  int32_t li = 0;
  f.Donner(u"-5");
  f.ReadInteger(li);
  EXPECT_EQ(li, -5);
  int64_t i64 = 0;
  f.Donner(u"-9223372036854775808");
  f.ReadInt64(i64);
  EXPECT_EQ(i64, INT64_MIN);
  uint8_t by = 0;
  f.Donner(u"255");
  f.ReadByte(by);
  EXPECT_EQ(by, 255);
  uint16_t w = 0;
  f.Donner(u"65535");
  f.ReadWord(w);
  EXPECT_EQ(w, 65535);
  uint32_t lw = 0;
  f.Donner(u"4294967295");
  f.ReadCardinal(lw);
  EXPECT_EQ(lw, 4294967295u);
  float s = 0;
  f.Donner(u"2.5");
  f.ReadSingle(s);
  EXPECT_EQ(s, 2.5f);
  double d = 0;
  f.Donner(u"1.5E-5");
  f.ReadReal(d);
  EXPECT_EQ(d, 1.5e-5);
  f.Donner(u"NAN");
  f.ReadDouble(d);
  EXPECT_TRUE(std::isnan(d));
  f.Donner(u"-INF");
  f.ReadDouble(d);
  EXPECT_EQ(d, -std::numeric_limits<double>::infinity());
  Extended e = 0;
  f.Donner(u"0.25");
  f.ReadExtended(e);
  EXPECT_EQ(e, 0.25L);
  Chaine texte;
  f.Donner(u"Élève");
  EXPECT_EQ(f.ReadString(texte), 5);
  EXPECT_EQ(texte, u"Élève");
  TGUID g{};
  f.Donner(u"{19CEF9EA-8FAD-4D17-AABF-FB3AC0893777}");
  f.ReadGUID(g);
  EXPECT_EQ(g, "{19CEF9EA-8FAD-4D17-AABF-FB3AC0893777}"_guid);
}

TEST(CustomFormateurTexte, LecturesRefusees) {
  TMemoryStream flux;
  TFormateurEssai f(&flux);
  Boolean b;
  f.Donner(u"True");
  ExpectMessage<EConvertError>([&] { f.ReadBoolean(b); }, "'True' n'est pas une valeur booléenne");
  Char c;
  f.Donner(u"ab");
  ExpectMessage<EConvertError>([&] { f.ReadChar(c); },
                               "L'expression \"ab\" n'a pas le nombre de caractères attendu.");
  int8_t si = 7;
  f.Donner(u"128");
  ExpectMessage<EConvertError>([&] { f.ReadShortInt(si); }, "Débordement d'entier");
  EXPECT_EQ(si, 7);
  uint8_t by = 0;
  f.Donner(u"-1");
  ExpectMessage<EConvertError>([&] { f.ReadByte(by); }, "Débordement d'entier");
  uint32_t lw = 0;
  f.Donner(u"4294967296");
  ExpectMessage<EConvertError>([&] { f.ReadLongWord(lw); }, "Débordement d'entier");
  int32_t li = 0;
  f.Donner(u"12a");
  ExpectMessage<EConvertError>([&] { f.ReadLongInt(li); }, "'12a' n'est pas une valeur entière valide");
  double d = 0;
  f.Donner(u"2,5");
  ExpectMessage<EConvertError>([&] { f.ReadDouble(d); }, "'2,5' n'est pas une valeur en virgule flottante valide");
  TGUID g{};
  f.Donner(u"{pas un guid}");
  EXPECT_THROW(f.ReadGUID(g), EConvertError);
}

TEST(CustomFormateurTexte, LectureDateHeure) {
  struct Cas {
    const char16_t* texte;
    TDateTime attendu;
  };
  const Cas kCas[] = {
      {u"2012-06-27T14:05:09", Instant(2012, 6, 27, 14, 5, 9, 0)},
      {u"le 2012/06/27 a 14h05m09s", Instant(2012, 6, 27, 14, 5, 9, 0)},
      {u"20120627140509", Instant(2012, 6, 27, 14, 5, 9, 0)},
      {u"1899-12-30T00:00:00", 0},
      // Before 1899-12-30 the time of day still counts forward in the day.
      {u"1899-12-29T06:00:00", -1.25},
  };
  TMemoryStream flux;
  TFormateurEssai f(&flux);
  for (const auto& c : kCas) {
    TDateTime dt = -1;
    f.Donner(c.texte);
    f.ReadDateTime(dt);
    EXPECT_DOUBLE_EQ(dt, c.attendu) << VersUtf8(c.texte);
  }
  f.WriteDateTime(-1.25);
  EXPECT_EQ(Texte(flux), "1899-12-29T06:00:00");
  flux.SetSize(0);
  // Written then read back: the milliseconds are gone.
  f.WriteDateTime(Instant(2012, 6, 27, 14, 5, 9, 500));
  f.Donner(DepuisUtf8(Texte(flux)));
  TDateTime dt = 0;
  f.ReadDateTime(dt);
  EXPECT_DOUBLE_EQ(dt, Instant(2012, 6, 27, 14, 5, 9, 0));
  for (const char16_t* mauvais : {u"2012-06-27", u"2012-06-27T14:05:9", u"12-06-27T14:05:09x"}) {
    f.Donner(mauvais);
    ExpectMessage<EConvertError>([&] { f.ReadDateTime(dt); }, "Mauvais format");
  }
  f.Donner(u"2012-13-27T14:05:09");
  ExpectMessage<EConvertError>([&] { f.ReadDateTime(dt); }, "Argument de date incorrect");
  f.Donner(u"2012-06-27T24:05:09");
  ExpectMessage<EConvertError>([&] { f.ReadDateTime(dt); }, "Argument d'heure incorrect");
}

TEST(CustomFormateurTexte, LectureEnumerationParNom) {
  TMemoryStream flux;
  TFormateurEssai f(&flux);
  TypeCouleur couleur = cRouge;
  f.Donner(u"cVert");
  EXPECT_EQ(f.Read(&couleur, &TypeInfo_TypeCouleur), 5);
  EXPECT_EQ(couleur, cVert);
  // Stored in the type's two bytes, and only them.
  uint16_t memoire[2] = {0xFFFF, 0xABCD};
  f.Donner(u"lSecond");
  f.Read(&memoire[0], &TypeInfo_TypeLarge);
  EXPECT_EQ(memoire[0], 1);
  EXPECT_EQ(memoire[1], 0xABCD);
  f.Donner(u"cNoir");
  ExpectMessage<ERangeError>([&] { f.Read(&couleur, &TypeInfo_TypeCouleur); }, "Erreur de lecture du flux");
  f.Donner(u"cvert");
  EXPECT_THROW(f.Read(&couleur, &TypeInfo_TypeCouleur), ERangeError);
  EXPECT_EQ(couleur, cVert);
  int32_t entier = 0;
  f.Donner(u"-5");
  f.Read(&entier, &TypeInfo_Integer);
  EXPECT_EQ(entier, -5);
}

TEST(CustomFormateurTexte, LectureBruteEchoueeSansLever) {
  TMemoryStream flux;
  TFormateurEssai f(&flux, u"", false);
  f.Epuiser();
  int32_t entier = 3;
  EXPECT_EQ(f.ReadInteger(entier), -1);
  EXPECT_EQ(entier, 3);
  Boolean b = true;
  EXPECT_EQ(f.ReadBoolean(b), -1);
  EXPECT_TRUE(b);
  TDateTime dt = 1;
  EXPECT_EQ(f.ReadDateTime(dt), -1);
  EXPECT_EQ(dt, 1);
  TypeCouleur couleur = cBleu;
  EXPECT_EQ(f.Read(&couleur, &TypeInfo_TypeCouleur), -1);
  EXPECT_EQ(couleur, cBleu);
}

}  // namespace CustomFormateurTexteTest
