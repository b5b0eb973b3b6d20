#include "foundation/Mathematique.h"

#include <array>
#include <bit>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <utility>

#include "foundation/RessourcesFondation.h"
#include "platform/Conversions.h"
#include "platform/ErreursCalcul.h"
#include "platform/Format.h"

namespace {

// The sentinels of a width: the largest value is plus infinity and its
// opposite minus infinity.
template <typename T>
struct TInfinis {
  static constexpr T PlusInfini = std::numeric_limits<T>::max();
  static constexpr T MoinsInfini = -std::numeric_limits<T>::max();
};

// TSomme holds the sum of any two values of T.
template <typename T, typename TSomme>
bool AjouterFini(T& AResultat, T AIncrement) {
  using L = TInfinis<T>;
  const TSomme somme = static_cast<TSomme>(AResultat) + static_cast<TSomme>(AIncrement);
  if (AResultat >= 0) {
    if (AIncrement >= 0 && somme > L::PlusInfini) {
      AResultat = L::PlusInfini;
      return false;
    }
    AResultat = static_cast<T>(somme);
    return false;
  }
  // Falling through the bottom keeps one above minus infinity: the caller
  // learns of it from the answer, and the value stays finite.
  if (AIncrement < 0 && somme <= L::MoinsInfini) {
    AResultat = static_cast<T>(L::MoinsInfini + 1);
    return true;
  }
  AResultat = static_cast<T>(somme);
  return false;
}

template <typename T, typename TSomme>
bool Incrementer(T& AResultat, T AIncrement, bool AIncrementInfiniDAbord) {
  using L = TInfinis<T>;
  const bool resultatInfini = AResultat == L::PlusInfini || AResultat == L::MoinsInfini;
  const bool incrementInfini = AIncrement == L::PlusInfini || AIncrement == L::MoinsInfini;
  if (incrementInfini && (AIncrementInfiniDAbord || !resultatInfini)) {
    AResultat = AIncrement;
    return AResultat == L::MoinsInfini;
  }
  if (resultatInfini) return AResultat == L::MoinsInfini;
  return AjouterFini<T, TSomme>(AResultat, AIncrement);
}

constexpr int32_t cPlusInfini32 = TInfinis<int32_t>::PlusInfini;
constexpr int32_t cMoinsInfini32 = TInfinis<int32_t>::MoinsInfini;

template <uint32_t APolynomeReflechi>
constexpr std::array<uint32_t, 256> TableCrc() {
  std::array<uint32_t, 256> table{};
  for (uint32_t i = 0; i < 256; ++i) {
    uint32_t crc = i;
    for (int bit = 0; bit < 8; ++bit) crc = (crc & 1) ? (crc >> 1) ^ APolynomeReflechi : crc >> 1;
    table[i] = crc;
  }
  return table;
}

constexpr std::array<uint32_t, 256> cTableCrc16 = TableCrc<0xA001>();
constexpr std::array<uint32_t, 256> cTableCrc32 = TableCrc<0xEDB88320>();

// A buffer given by the caller: a negative size, or bytes announced without
// a buffer, are the caller's mistake and must not be read.
void VerifierTampon(const void* ABuffer, int32_t ATaille) {
  if (ATaille < 0) throw EArgumentException(Format(LoadResString(rsTailleTamponInvalide), {ATaille}));
  if (ABuffer == nullptr && ATaille > 0)
    throw EArgumentException(Format(LoadResString(rsTamponAbsent), {ATaille}));
}

uint32_t CalculerCrc(const std::array<uint32_t, 256>& ATable, uint32_t ACrc, const uint8_t* AOctets,
                     size_t ATaille) {
  for (size_t i = 0; i < ATaille; ++i) ACrc = ATable[(ACrc ^ AOctets[i]) & 0xFF] ^ (ACrc >> 8);
  return ACrc;
}

void VerifierDiviseur(int32_t ANum, int32_t ADenom) {
  if (ADenom == 0) LeverDivisionEntiereParZero();
  if (ANum == std::numeric_limits<int32_t>::min() && ADenom == -1) LeverDebordementEntier();
}

}  // namespace

bool TMethodesMathematique::IncrementerSansDebordement(int16_t& AResultat, int16_t AIncrement) {
  return Incrementer<int16_t, int32_t>(AResultat, AIncrement, false);
}

bool TMethodesMathematique::IncrementerSansDebordement(int32_t& AResultat, int32_t AIncrement) {
  return Incrementer<int32_t, int64_t>(AResultat, AIncrement, false);
}

bool TMethodesMathematique::DebordeSurAjout(int16_t& AResultat, int16_t AIncrement) {
  return Incrementer<int16_t, int32_t>(AResultat, AIncrement, true);
}

int32_t TMethodesMathematique::ProduitSansDebordement(int32_t AVal1, int32_t AVal2) {
  if (AVal1 == 0) return 0;
  // In 64 bits so that the magnitude of -2147483648 is its true one.
  const int64_t abs1 = std::abs(static_cast<int64_t>(AVal1));
  const int64_t abs2 = std::abs(static_cast<int64_t>(AVal2));
  if (abs2 < cPlusInfini32 / abs1) return AVal1 * AVal2;
  return ((AVal1 >= 0) == (AVal2 >= 0)) ? cPlusInfini32 : cMoinsInfini32;
}

int32_t TMethodesMathematique::PourcentageValeur(int32_t AValeur, int32_t AMultiplicateur,
                                                 int32_t AValeur100) {
  const long double produit =
      static_cast<long double>(AValeur) * static_cast<long double>(AMultiplicateur);
  if (AValeur100 == 0) {
    if (produit == 0) LeverOperationFlottanteIncorrecte();
    LeverDivisionFlottanteParZero();
  }
  // |quotient| <= 2^62: its truncation always fits in 64 bits.
  const int64_t resultat = static_cast<int64_t>(std::trunc(produit / AValeur100));
  if (resultat < std::numeric_limits<int32_t>::min() || resultat > std::numeric_limits<int32_t>::max())
    throw ERangeError(Format(LoadResString(rsResultatHorsLimites), {IntToStr(resultat)}));
  return static_cast<int32_t>(resultat);
}

bool TMethodesMathematique::EstNombrePremier(uint32_t ANombre) {
  if (ANombre % 2 == 0) return ANombre == 2;
  uint32_t borne = static_cast<uint32_t>(std::sqrt(static_cast<double>(ANombre)));
  while (static_cast<uint64_t>(borne) * borne > ANombre) --borne;
  while (static_cast<uint64_t>(borne + 1) * (borne + 1) <= ANombre) ++borne;
  // Only divisors below the bound start a new trial, which is why 1 and 3,
  // whose bound is 1, come out prime without any trial.
  uint32_t diviseur = 1;
  bool trouve = false;
  while (!trouve && diviseur < borne) {
    diviseur += 2;
    trouve = ANombre % diviseur == 0;
  }
  return !trouve;
}

int32_t TMethodesMathematique::PartieEntiere(double AReel) {
  if (std::isnan(AReel) || AReel > cPlusInfini32) return cPlusInfini32;
  if (AReel < cMoinsInfini32) return cMoinsInfini32;
  return static_cast<int32_t>(std::floor(AReel));
}

int32_t TMethodesMathematique::ReelEnEntier(TypeArrondi AArrondi, double AReel) {
  switch (AArrondi) {
    case ArrondiParDefaut:
      return PartieEntiere(AReel);
    case ArrondiAuPlusProche:
      return PartieEntiere(AReel + 0.5);
    case ArrondiParExces:
      return -PartieEntiere(-AReel);
  }
  throw ERangeError(Format(LoadResString(rsTypeArrondiInconnu), {static_cast<int>(AArrondi)}));
}

double TMethodesMathematique::EntierEnReel(int32_t AEntier) {
  if (AEntier == cMoinsInfini32) return -std::numeric_limits<double>::infinity();
  if (AEntier == cPlusInfini32) return std::numeric_limits<double>::infinity();
  return AEntier;
}

uint32_t TMethodesMathematique::Crc16(const void* ABuffer, int32_t ATaille) {
  VerifierTampon(ABuffer, ATaille);
  return CalculerCrc(cTableCrc16, 0, static_cast<const uint8_t*>(ABuffer), static_cast<size_t>(ATaille));
}

uint32_t TMethodesMathematique::Crc32(const void* ABuffer, int32_t ATaille) {
  VerifierTampon(ABuffer, ATaille);
  return CalculerCrc(cTableCrc32, 0, static_cast<const uint8_t*>(ABuffer), static_cast<size_t>(ATaille));
}

uint32_t TMethodesMathematique::Crc32(ChaineVue AChaine) {
  // Byte by byte, low byte first, whatever the machine's own byte order.
  uint32_t crc = 0;
  for (const char16_t unite : AChaine) {
    const uint8_t octets[2] = {static_cast<uint8_t>(unite & 0xFF), static_cast<uint8_t>(unite >> 8)};
    crc = CalculerCrc(cTableCrc32, crc, octets, 2);
  }
  return crc;
}

int32_t TMethodesMathematique::CompterElements(const void* AEnsemble, int32_t ATaille) {
  if (ATaille < 1) throw EArgumentException(Format(LoadResString(rsTailleTamponInvalide), {ATaille}));
  VerifierTampon(AEnsemble, ATaille);
  const auto* octets = static_cast<const uint8_t*>(AEnsemble);
  int32_t nombre = 0;
  for (int32_t i = 0; i < ATaille; ++i) nombre += Mathematique::NombreBits(octets[i]);
  return nombre;
}

void TMethodesMathematique::Permuter(int32_t& AVal1, int32_t& AVal2) { std::swap(AVal1, AVal2); }

void TMethodesMathematique::Permuter(uint32_t& AVal1, uint32_t& AVal2) { std::swap(AVal1, AVal2); }

int32_t TMethodesMathematique::DivExact(int32_t ANum, int32_t ADenom) {
  VerifierDiviseur(ANum, ADenom);
  const int32_t quotient = ANum / ADenom;
  return (ANum < 0 && ANum % ADenom != 0) ? quotient - 1 : quotient;
}

void TMethodesMathematique::DivModExact(int32_t ANum, int32_t ADenom, int32_t& ADiv, int32_t& AMod) {
  VerifierDiviseur(ANum, ADenom);
  int32_t quotient = ANum / ADenom;
  int64_t reste = ANum % ADenom;
  if (ANum < 0 && reste != 0) {
    --quotient;
    reste += ADenom;
    // With a negative divisor the corrected remainder can leave 32 bits
    // (-3 and -2147483648): that is an overflow, not a wrapped value.
    if (reste < std::numeric_limits<int32_t>::min()) LeverDebordementEntier();
  }
  ADiv = quotient;
  AMod = static_cast<int32_t>(reste);
}

namespace Mathematique {

int32_t NombreBits(uint8_t AOctet) { return std::popcount(AOctet); }

float VersSingle(long double AValeur) { return ConvertirEnSingleVerifie(AValeur); }

double VersDouble(long double AValeur) { return ConvertirEnDoubleVerifie(AValeur); }

bool DelaiNonDepasse(uint32_t AMaintenant, uint32_t ADebut, uint32_t ATempsMax) {
  return ATempsMax == 0 || static_cast<uint32_t>(AMaintenant - ADebut) <= ATempsMax;
}

}  // namespace Mathematique
