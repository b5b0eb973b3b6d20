#include "foundation/Duree.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "foundation/Mathematique.h"

namespace {

constexpr double kTolerance = 1e-12;

// Beyond these sizes the products by 5760 and 9600 would leave the 32-bit
// range of the block count: the value is kept as it is.
constexpr double kLimiteMinutes = 2147483647.0 / 5760;
constexpr double kLimiteCentiemes = 2147483647.0 / 9600;

}  // namespace

int32_t TypeDuree::ComparerAReel(const TypeDuree& A, double R) {
  const double a = A.FValeur;
  // The tolerance of two infinities would be infinite: minus infinity would
  // equal plus infinity. Two infinities are never equal (the same one
  // compares greater, as NaN does).
  if (std::isinf(a) && std::isinf(R)) return a < R ? -1 : 1;
  const double ecart = std::max(kTolerance, kTolerance * std::min(std::fabs(a), std::fabs(R)));
  if (std::fabs(a - R) <= ecart) return 0;
  return a < R ? -1 : 1;
}

int32_t TypeDuree::DivisionEntiere(const TypeDuree& A, const TypeDuree& B) {
  if (B.FValeur == 0 || std::isnan(B.FValeur)) return 2147483647;
  return TMethodesMathematique::PartieEntiere(A.FValeur / B.FValeur);
}

bool TypeDuree::EstIndefinie() const { return std::isnan(FValeur); }

bool TypeDuree::EstInfinie() const { return std::isinf(FValeur); }

int32_t TypeDuree::EnUnites(int32_t AUnitesParJour) const {
  return TMethodesMathematique::ReelEnEntier(ArrondiAuPlusProche, FValeur * AUnitesParJour);
}

TypeDuree TypeDuree::MinutesEnCentiemes() const {
  if (std::isnan(FValeur) || std::fabs(FValeur) > kLimiteMinutes) return *this;
  // In quarter-minutes, a block of three minutes is 12 quarters and becomes
  // 20 ninety-sixth parts of an hour (five hundredths).
  const double c = FValeur * 5760;
  const double d = TMethodesMathematique::PartieEntiere(c / 12);
  const double e = c - 12 * d;
  double image;
  if (e < 3)
    image = e;
  else if (e < 4)
    image = 5 * e - 12;
  else if (e < 8)
    image = e + 4;
  else if (e < 9)
    image = 5 * e - 28;
  else
    image = e + 8;
  return TypeDuree{(20 * d + image) / 9600};
}

TypeDuree TypeDuree::CentiemesEnMinutes() const {
  if (std::isnan(FValeur) || std::fabs(FValeur) > kLimiteCentiemes) return *this;
  const double c = FValeur * 9600;
  const double d = TMethodesMathematique::PartieEntiere(c / 20);
  const double f = c - 20 * d;
  double image;
  if (f < 3)
    image = f;
  else if (f < 8)
    image = (f + 12) / 5;
  else if (f < 12)
    image = f - 4;
  else if (f < 17)
    image = (f + 28) / 5;
  else
    image = f - 8;
  return TypeDuree{(12 * d + image) / 5760};
}

int32_t TypeDuree::NombreCentiemes() const { return MinutesEnCentiemes().EnUnites(2400); }

int32_t TComparerDuree::ComparerDurees(const TypeDuree& A, const TypeDuree& B) {
  if (std::memcmp(&A.FValeur, &B.FValeur, sizeof(double)) == 0) return 0;
  return TypeDuree::Comparer(A, B);
}

MK_DEFINIR_CLASSE(TComparerDuree, TComparerDecl, nullptr)

namespace {

// The field machinery passes addresses, which a packed record may leave
// unaligned: the values are copied out as bytes.
int32_t ComparerDureesChamps(const void* A, const void* B) {
  TypeDuree a, b;
  std::memcpy(&a, A, sizeof a);
  std::memcpy(&b, B, sizeof b);
  return TComparerDuree::ComparerDurees(a, b);
}

}  // namespace

TComparateur_ TComparerDuree::GetComparateur() const { return &ComparerDureesChamps; }
