#pragma once
// TypeDuree: a length of time as a number of days in a double (one hour is
// 1/24, one minute 1/1440). Zero is the empty duration, NaN the null duration
// ("no value", what every parser leaves on failure); the infinities are valid
// values.
//
// Every comparison is tolerant: a and b are equal when |a - b| <= max(1e-12,
// 1e-12 x min(|a|, |b|)); otherwise a is less when a < b and greater in every
// other case, so NaN, or two equal infinities, compare greater.
//
// Durations shown in hours and hundredths rest on a fixed correspondence
// between whole minutes and whole hundredths of an hour (MinutesEnCentiemes):
// every block of three minutes is five hundredths, minutes 0, 1 and 2 of a
// block landing on hundredths 0, 2 and 3.
#include <cstddef>
#include <cstdint>

#include "foundation/DefautsParType.h"
#include "platform/TypeInfo.h"

struct TypeDuree {
  double FValeur = 0;

  static TypeDuree DepuisReel(double AJours) { return TypeDuree{AJours}; }
  explicit operator double() const { return FValeur; }

  static TypeDuree Additionner(const TypeDuree& A, const TypeDuree& B) { return TypeDuree{A.FValeur + B.FValeur}; }
  static TypeDuree MultiplierParReel(const TypeDuree& A, double R) { return TypeDuree{A.FValeur * R}; }
  // The largest integer not above A / B (saturated to 32 bits); 2147483647
  // when B is exactly 0 or NaN.
  static int32_t DivisionEntiere(const TypeDuree& A, const TypeDuree& B);

  static bool EstEgale(const TypeDuree& A, const TypeDuree& B) { return Comparer(A, B) == 0; }
  static bool EstDifferente(const TypeDuree& A, const TypeDuree& B) { return Comparer(A, B) != 0; }
  static bool EstEgaleAReel(const TypeDuree& A, double R) { return ComparerAReel(A, R) == 0; }
  static bool EstSuperieureAReel(const TypeDuree& A, double R) { return ComparerAReel(A, R) > 0; }
  // -1, 0 or 1 by the tolerant rule.
  static int32_t Comparer(const TypeDuree& A, const TypeDuree& B) { return ComparerAReel(A, B.FValeur); }
  static int32_t ComparerAReel(const TypeDuree& A, double R);

  bool EstIndefinie() const;
  bool EstInfinie() const;

  // The nearest whole number of units (halves upward), AUnitesParJour units
  // in a day: EnUnites(1440) counts minutes.
  int32_t EnUnites(int32_t AUnitesParJour) const;
  double EnUnitesReel(int32_t AUnitesParJour) const { return FValeur * AUnitesParJour; }
  static TypeDuree DepuisUnites(int32_t ANombre, int32_t AUnitesParJour) {
    return TypeDuree{double(ANombre) / AUnitesParJour};
  }
  static TypeDuree DepuisUnitesReel(double ANombre, int32_t AUnitesParJour) {
    return TypeDuree{ANombre / AUnitesParJour};
  }

  // Whole minutes to whole hundredths of an hour, and back.
  TypeDuree MinutesEnCentiemes() const;
  TypeDuree CentiemesEnMinutes() const;
  // The whole hundredths of an hour of the duration.
  int32_t NombreCentiemes() const;
};
static_assert(sizeof(TypeDuree) == 8);

inline TypeDuree operator+(const TypeDuree& A, const TypeDuree& B) { return TypeDuree::Additionner(A, B); }
inline TypeDuree operator-(const TypeDuree& A, const TypeDuree& B) { return TypeDuree{A.FValeur - B.FValeur}; }
inline TypeDuree operator-(const TypeDuree& A) { return TypeDuree{-A.FValeur}; }
inline TypeDuree& operator+=(TypeDuree& A, const TypeDuree& B) { return A = A + B; }
inline TypeDuree operator+(const TypeDuree& A, double R) { return TypeDuree{A.FValeur + R}; }
inline TypeDuree operator+(double R, const TypeDuree& A) { return TypeDuree{R + A.FValeur}; }
inline TypeDuree operator*(const TypeDuree& A, double R) { return TypeDuree::MultiplierParReel(A, R); }
inline TypeDuree operator*(double R, const TypeDuree& A) { return TypeDuree::MultiplierParReel(A, R); }
inline TypeDuree operator/(const TypeDuree& A, double R) { return TypeDuree{A.FValeur / R}; }
// The ratio of two durations; B must not be zero.
inline double operator/(const TypeDuree& A, const TypeDuree& B) { return A.FValeur / B.FValeur; }

inline bool operator==(const TypeDuree& A, const TypeDuree& B) { return TypeDuree::EstEgale(A, B); }
inline bool operator>(const TypeDuree& A, const TypeDuree& B) { return TypeDuree::Comparer(A, B) > 0; }
inline bool operator<(const TypeDuree& A, const TypeDuree& B) { return TypeDuree::Comparer(A, B) < 0; }
inline bool operator==(const TypeDuree& A, double R) { return TypeDuree::EstEgaleAReel(A, R); }
inline bool operator>(const TypeDuree& A, double R) { return TypeDuree::EstSuperieureAReel(A, R); }
inline bool operator>=(const TypeDuree& A, double R) { return TypeDuree::ComparerAReel(A, R) >= 0; }
inline bool operator<(const TypeDuree& A, double R) { return TypeDuree::ComparerAReel(A, R) < 0; }

// The comparison of duration fields and of sorting by field, attached to
// TypeInfo_TypeDuree. Duration fields have no serializer or text form of their
// own.
class TComparerDuree final : public TComparerDecl {
  MK_CLASSE(TComparerDuree);

 public:
  // 0 when the two 8-byte values are identical (two identical NaNs or
  // infinities are equal), otherwise the tolerant comparison.
  static int32_t ComparerDurees(const TypeDuree& A, const TypeDuree& B);
  TComparateur_ GetComparateur() const override;
};

inline constexpr TChampTypeInfo TypeDuree_ChampsTypeInfo[] = {MK_CHAMP(TypeDuree, FValeur, &TypeInfo_Double)};
inline constexpr TAttributType TypeDuree_Attributs[] = {AttributDefaultComparer<TComparerDuree>()};
inline constexpr TTypeInfo TypeInfo_TypeDuree =
    AvecAttributs(TypeInfoRecord<TypeDuree>(u"TypeDuree", TypeDuree_ChampsTypeInfo), TypeDuree_Attributs);
