#include "foundation/DefautsParType.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <limits>
#include <utility>

#include "foundation/Formatter.h"
#include "foundation/LectureNonAlignee.h"
#include "foundation/RessourcesFondation.h"
#include "platform/Chaines.h"
#include "platform/Conversions.h"
#include "platform/DateHeure.h"
#include "platform/Exceptions.h"
#include "platform/Format.h"

MK_DEFINIR_CLASSE(TBaseComparer, TObject, nullptr)
MK_DEFINIR_CLASSE(TComparerDecl, TBaseComparer, nullptr)
MK_DEFINIR_CLASSE(TBaseSerialiseur, TObject, nullptr)
MK_DEFINIR_CLASSE(TSerializerDecl, TBaseSerialiseur, nullptr)
MK_DEFINIR_CLASSE(TStringReprDecl, TObject, nullptr)
MK_DEFINIR_CLASSE(DefaultComparer, TCustomAttribute, nullptr)
MK_DEFINIR_CLASSE(DefaultSerializer, TCustomAttribute, nullptr)
MK_DEFINIR_CLASSE(DefaultStringRepr, TCustomAttribute, nullptr)

namespace {

template <class T>
void Ecrire(void* AAdresse, const T& AValeur) {
  std::memcpy(AAdresse, &AValeur, sizeof(T));
}

template <class T>
int32_t Comparer(T A, T B) {
  return A < B ? -1 : (B < A ? 1 : 0);
}

int32_t SigneComparaison(int AValeur) { return AValeur < 0 ? -1 : (AValeur > 0 ? 1 : 0); }

// A NaN is the "no value" of reals and dates: NaNs are equal to each other and
// come after every number, so that an index ordered by such a field stays
// ordered (a comparison that calls a NaN both greater and smaller than 1
// would break the index's binary searches).
int32_t ComparerAvecNaN(double A, double B) {
  const bool nanA = std::isnan(A);
  const bool nanB = std::isnan(B);
  if (nanA || nanB) return nanA == nanB ? 0 : (nanA ? 1 : -1);
  return Comparer(A, B);
}

// Code page 1252 bytes 0x80..0x9F; the five unassigned bytes keep their value.
constexpr char16_t kCp1252Haut[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// The characters of a single-byte short string, converted into ATampon
// (255 code units at most): comparisons run for every index operation and
// allocate nothing.
ChaineVue VueShortString(const void* AContenu, int32_t ACapacite, char16_t (&ATampon)[255]) {
  const auto* octets = static_cast<const uint8_t*>(AContenu);
  const int32_t longueur = std::min<int32_t>(octets[0], ACapacite);
  for (int32_t i = 0; i < longueur; ++i) {
    const uint8_t b = octets[1 + i];
    ATampon[i] = (b >= 0x80 && b <= 0x9F) ? kCp1252Haut[b - 0x80] : static_cast<char16_t>(b);
  }
  return ChaineVue(ATampon, static_cast<size_t>(longueur));
}

int32_t ComparerShortStringCapacite(const void* A, const void* B, int32_t ACapacite, bool AIgnorerCasse) {
  char16_t tamponA[255];
  char16_t tamponB[255];
  const ChaineVue a = VueShortString(A, ACapacite, tamponA);
  const ChaineVue b = VueShortString(B, ACapacite, tamponB);
  return SigneComparaison(AIgnorerCasse ? AnsiCompareText(a, b) : AnsiCompareStr(a, b));
}

template <int32_t N>
int32_t ComparerShortTexteN(const void* A, const void* B) {
  return ComparerShortStringCapacite(A, B, N, true);
}

template <size_t... N>
constexpr std::array<TComparateur_, sizeof...(N)> TableComparateurs(std::index_sequence<N...>) {
  return {&ComparerShortTexteN<static_cast<int32_t>(N)>...};
}

constexpr auto kComparateursShortTexte = TableComparateurs(std::make_index_sequence<256>());

}  // namespace

TComparateur_ ComparateurShortTexte(int32_t ACapacite) {
  if (ACapacite < 0 || ACapacite > 255) return nullptr;
  return kComparateursShortTexte[static_cast<size_t>(ACapacite)];
}

int32_t TBaseComparer::ComparerAnsiChar(const void* A, const void* B) {
  return Comparer(LireNonAligne<uint8_t>(A), LireNonAligne<uint8_t>(B));
}
int32_t TBaseComparer::ComparerBoolean(const void* A, const void* B) {
  return Comparer(LireNonAligne<uint8_t>(A), LireNonAligne<uint8_t>(B));
}
int32_t TBaseComparer::ComparerByte(const void* A, const void* B) {
  return Comparer(LireNonAligne<uint8_t>(A), LireNonAligne<uint8_t>(B));
}
int32_t TBaseComparer::ComparerChar(const void* A, const void* B) {
  return Comparer(LireNonAligne<uint16_t>(A), LireNonAligne<uint16_t>(B));
}
int32_t TBaseComparer::ComparerWord(const void* A, const void* B) {
  return Comparer(LireNonAligne<uint16_t>(A), LireNonAligne<uint16_t>(B));
}
int32_t TBaseComparer::ComparerInteger(const void* A, const void* B) {
  return Comparer(LireNonAligne<int32_t>(A), LireNonAligne<int32_t>(B));
}
int32_t TBaseComparer::ComparerLongInt(const void* A, const void* B) {
  return Comparer(LireNonAligne<int32_t>(A), LireNonAligne<int32_t>(B));
}
int32_t TBaseComparer::ComparerCardinal(const void* A, const void* B) {
  return Comparer(LireNonAligne<uint32_t>(A), LireNonAligne<uint32_t>(B));
}
int32_t TBaseComparer::ComparerInt64(const void* A, const void* B) {
  return Comparer(LireNonAligne<int64_t>(A), LireNonAligne<int64_t>(B));
}
int32_t TBaseComparer::ComparerDate(const void* A, const void* B) {
  return ComparerAvecNaN(LireNonAligne<double>(A), LireNonAligne<double>(B));
}
int32_t TBaseComparer::ComparerDouble(const void* A, const void* B) {
  return ComparerAvecNaN(LireNonAligne<double>(A), LireNonAligne<double>(B));
}

int32_t TBaseComparer::ComparerReal(const void* A, const void* B) {
  if (std::memcmp(A, B, sizeof(double)) == 0) return 0;
  const double a = LireNonAligne<double>(A);
  const double b = LireNonAligne<double>(B);
  if (std::isnan(a) || std::isnan(b)) return ComparerAvecNaN(a, b);
  const double tolerance = std::max(std::min(std::fabs(a), std::fabs(b)) * 1E-12, 1E-12);
  if (std::fabs(a - b) <= tolerance) return 0;
  return a < b ? -1 : 1;
}

int32_t TBaseComparer::ComparerMois(const void* A, const void* B) {
  const double a = LireNonAligne<double>(A);
  const double b = LireNonAligne<double>(B);
  // The calendar covers years 1 to 9999; other values (NaN included) have no
  // month and compare as numbers.
  constexpr double kPremierJour = -693593.0;
  constexpr double kDernierJour = 2958466.0;
  const auto dansCalendrier = [](double AJour) { return AJour >= kPremierJour && AJour < kDernierJour; };
  if (!dansCalendrier(a) || !dansCalendrier(b)) return ComparerAvecNaN(a, b);
  int anneeA, moisA, jourA, anneeB, moisB, jourB;
  DecodeDate(a, anneeA, moisA, jourA);
  DecodeDate(b, anneeB, moisB, jourB);
  return Comparer(anneeA * 12 + moisA, anneeB * 12 + moisB);
}

int32_t TBaseComparer::ComparerShortString(const void* A, const void* B) {
  return ComparerShortStringCapacite(A, B, 255, false);
}
int32_t TBaseComparer::ComparerShortTexte(const void* A, const void* B) {
  return ComparerShortStringCapacite(A, B, 255, true);
}
int32_t TBaseComparer::ComparerString(const void* A, const void* B) {
  return SigneComparaison(AnsiCompareStr(*static_cast<const Chaine*>(A), *static_cast<const Chaine*>(B)));
}
int32_t TBaseComparer::ComparerTexte(const void* A, const void* B) {
  return SigneComparaison(AnsiCompareText(*static_cast<const Chaine*>(A), *static_cast<const Chaine*>(B)));
}
int32_t TBaseComparer::ComparerTObject(const void* A, const void* B) {
  return Comparer(LireNonAligne<uintptr_t>(A), LireNonAligne<uintptr_t>(B));
}
int32_t TBaseComparer::ComparerTGUID(const void* A, const void* B) {
  // memcmp compares as unsigned bytes, first difference first.
  return SigneComparaison(std::memcmp(A, B, sizeof(TGUID)));
}

// ---------------------------------------------------------------- serializers

namespace {

// Writes the value at AContenu, or reads into a temporary that is stored
// only when the read succeeded.
template <class T, class TEcriture, class TLecture>
int32_t Transferer(bool AMode, void* AContenu, IFormatterTypesSimples* AFormatter, TEcriture AEcrire,
                   TLecture ALire) {
  if (!AMode) return (AFormatter->*AEcrire)(LireNonAligne<T>(AContenu));
  T valeur{};
  const int32_t resultat = (AFormatter->*ALire)(valeur);
  if (resultat >= 0) Ecrire(AContenu, valeur);
  return resultat;
}

#define MK_TRANSFERER(T, PAIRE)                                                                   \
  Transferer<T>(AMode, AContenu, AFormatter, &IFormatterTypesSimples::Write##PAIRE,              \
                &IFormatterTypesSimples::Read##PAIRE)

}  // namespace

namespace {

int32_t SerialiserShortStringCapacite(bool AMode, void* AContenu, IFormatterTypesSimples* AFormatter,
                                      int32_t ACapacite) {
  auto* octets = static_cast<uint8_t*>(AContenu);
  if (!AMode) {
    const int32_t longueur = std::min<int32_t>(octets[0], ACapacite);
    return AFormatter->WriteString(
        DepuisAnsi(std::string_view(reinterpret_cast<const char*>(octets + 1), static_cast<size_t>(longueur))));
  }
  Chaine texte;
  const int32_t resultat = AFormatter->ReadString(texte);
  if (resultat < 0) return resultat;
  const AnsiString ansi = VersAnsi(texte);
  const auto longueur = static_cast<uint8_t>(std::min<size_t>(ansi.size(), static_cast<size_t>(ACapacite)));
  octets[0] = longueur;
  std::memcpy(octets + 1, ansi.data(), longueur);
  std::memset(octets + 1 + longueur, 0, static_cast<size_t>(ACapacite - longueur));
  return resultat;
}

template <int32_t N>
int32_t SerialiserShortStringN(bool AMode, void* AContenu, IFormatterTypesSimples* AFormatter) {
  return SerialiserShortStringCapacite(AMode, AContenu, AFormatter, N);
}

template <size_t... N>
constexpr std::array<TSerialiseur_, sizeof...(N)> TableSerialiseurs(std::index_sequence<N...>) {
  return {&SerialiserShortStringN<static_cast<int32_t>(N)>...};
}

constexpr auto kSerialiseursShortString = TableSerialiseurs(std::make_index_sequence<256>());

// An integer of type T held in the field, travelling as a 32-bit Integer.
template <class T>
int32_t SerialiserIntegerElargi(bool AMode, void* AContenu, IFormatterTypesSimples* AFormatter) {
  if (!AMode) return AFormatter->WriteInteger(static_cast<int32_t>(LireNonAligne<T>(AContenu)));
  int32_t valeur = 0;
  const int32_t resultat = AFormatter->ReadInteger(valeur);
  if (resultat < 0) return resultat;
  if (valeur < std::numeric_limits<T>::min() || valeur > std::numeric_limits<T>::max())
    throw EReadError(Format(LoadResString(rsValeurHorsLimites), {IntToStr(valeur)}));
  Ecrire(AContenu, static_cast<T>(valeur));
  return resultat;
}

}  // namespace

TSerialiseur_ SerialiseurInteger(int32_t ATaille, bool ASigne) {
  switch (ATaille) {
    case 1: return ASigne ? &SerialiserIntegerElargi<int8_t> : &SerialiserIntegerElargi<uint8_t>;
    case 2: return ASigne ? &SerialiserIntegerElargi<int16_t> : &SerialiserIntegerElargi<uint16_t>;
    case 4: return &TBaseSerialiseur::SerialiserInteger;
    default: return nullptr;
  }
}

TSerialiseur_ SerialiseurShortString(int32_t ACapacite) {
  if (ACapacite < 0 || ACapacite > 255) return nullptr;
  return kSerialiseursShortString[static_cast<size_t>(ACapacite)];
}

int32_t TBaseSerialiseur::SerialiserBool(bool AMode, void* AContenu, IFormatterTypesSimples* AFormatter) {
  return MK_TRANSFERER(Boolean, Boolean);
}
int32_t TBaseSerialiseur::SerialiserChar(bool AMode, void* AContenu, IFormatterTypesSimples* AFormatter) {
  return MK_TRANSFERER(Char, Char);
}
int32_t TBaseSerialiseur::SerialiserShortInt(bool AMode, void* AContenu, IFormatterTypesSimples* AFormatter) {
  return MK_TRANSFERER(int8_t, ShortInt);
}
int32_t TBaseSerialiseur::SerialiserSmallInt(bool AMode, void* AContenu, IFormatterTypesSimples* AFormatter) {
  return MK_TRANSFERER(int16_t, SmallInt);
}
int32_t TBaseSerialiseur::SerialiserLongInt(bool AMode, void* AContenu, IFormatterTypesSimples* AFormatter) {
  return MK_TRANSFERER(int32_t, LongInt);
}
int32_t TBaseSerialiseur::SerialiserInt64(bool AMode, void* AContenu, IFormatterTypesSimples* AFormatter) {
  return MK_TRANSFERER(int64_t, Int64);
}
int32_t TBaseSerialiseur::SerialiserInteger(bool AMode, void* AContenu, IFormatterTypesSimples* AFormatter) {
  return MK_TRANSFERER(int32_t, Integer);
}
int32_t TBaseSerialiseur::SerialiserByte(bool AMode, void* AContenu, IFormatterTypesSimples* AFormatter) {
  return MK_TRANSFERER(uint8_t, Byte);
}
int32_t TBaseSerialiseur::SerialiserWord(bool AMode, void* AContenu, IFormatterTypesSimples* AFormatter) {
  return MK_TRANSFERER(uint16_t, Word);
}
int32_t TBaseSerialiseur::SerialiserLongWord(bool AMode, void* AContenu, IFormatterTypesSimples* AFormatter) {
  return MK_TRANSFERER(uint32_t, LongWord);
}
int32_t TBaseSerialiseur::SerialiserCardinal(bool AMode, void* AContenu, IFormatterTypesSimples* AFormatter) {
  return MK_TRANSFERER(uint32_t, Cardinal);
}
int32_t TBaseSerialiseur::SerialiserSingle(bool AMode, void* AContenu, IFormatterTypesSimples* AFormatter) {
  return MK_TRANSFERER(float, Single);
}
int32_t TBaseSerialiseur::SerialiserDouble(bool AMode, void* AContenu, IFormatterTypesSimples* AFormatter) {
  return MK_TRANSFERER(double, Double);
}
int32_t TBaseSerialiseur::SerialiserExtended(bool AMode, void* AContenu, IFormatterTypesSimples* AFormatter) {
  return MK_TRANSFERER(Extended, Extended);
}
int32_t TBaseSerialiseur::SerialiserReal(bool AMode, void* AContenu, IFormatterTypesSimples* AFormatter) {
  return MK_TRANSFERER(double, Real);
}
int32_t TBaseSerialiseur::SerialiserTDateTime(bool AMode, void* AContenu, IFormatterTypesSimples* AFormatter) {
  return MK_TRANSFERER(TDateTime, DateTime);
}
int32_t TBaseSerialiseur::SerialiserTClass(bool AMode, void* AContenu, IFormatterTypesSimples* AFormatter) {
  return MK_TRANSFERER(TClass, Class);
}
int32_t TBaseSerialiseur::SerialiserGUID(bool AMode, void* AContenu, IFormatterTypesSimples* AFormatter) {
  return MK_TRANSFERER(TGUID, GUID);
}

int32_t TBaseSerialiseur::SerialiserString(bool AMode, void* AContenu, IFormatterTypesSimples* AFormatter) {
  auto& texte = *static_cast<Chaine*>(AContenu);
  if (!AMode) return AFormatter->WriteString(texte);
  texte.clear();
  return AFormatter->ReadString(texte);
}

int32_t TBaseSerialiseur::SerialiserShortString(bool AMode, void* AContenu, IFormatterTypesSimples* AFormatter) {
  return SerialiserShortStringCapacite(AMode, AContenu, AFormatter, 255);
}

#undef MK_TRANSFERER

// ------------------------------------------------------------------ the rest

bool TStringReprDecl::FromStrinRepr(void* /*AContenu*/, const Chaine& /*ARepr*/) const { return false; }

DefaultComparer::DefaultComparer(TClassComparerDecl ADeclComparateur)
    : FComparateur_(ADeclComparateur->GetComparateur()) {}

DefaultSerializer::DefaultSerializer(TClassSerializerDecl ADeclSerializer)
    : FSerialiseur_(ADeclSerializer->GetSerialiseur()) {}

DefaultStringRepr::DefaultStringRepr(TClassStringReprDecl ADeclStringRepr) : FStringRepr_(ADeclStringRepr) {}
