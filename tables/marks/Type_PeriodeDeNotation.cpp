#include "tables/marks/Type_PeriodeDeNotation.h"

#include "tables/common/OutilsComparaison.h"

MK_DEFINIR_CLASSE(TComparerPeriodeDeNotation, TComparerDecl, nullptr)

namespace {

int32_t ComparerPeriodesDeNotationChamps(const void* A, const void* B) {
  return TComparerPeriodeDeNotation::ComparerPeriodesDeNotation(*static_cast<const TypePeriodeDeNotation*>(A),
                                                                *static_cast<const TypePeriodeDeNotation*>(B));
}

}  // namespace

int32_t TComparerPeriodeDeNotation::ComparerPeriodesDeNotation(const TypePeriodeDeNotation& A,
                                                               const TypePeriodeDeNotation& B) {
  int32_t resultat = ComparerOctet(static_cast<uint8_t>(A.GenreNotation), static_cast<uint8_t>(B.GenreNotation));
  if (resultat == 0)
    resultat = ComparerOctet(static_cast<uint8_t>(A.NotationTrimestrielle), static_cast<uint8_t>(B.NotationTrimestrielle));
  if (resultat == 0)
    resultat = ComparerOctet(static_cast<uint8_t>(A.NotationSemestrielle), static_cast<uint8_t>(B.NotationSemestrielle));
  return resultat;
}

TComparateur_ TComparerPeriodeDeNotation::GetComparateur() const { return &ComparerPeriodesDeNotationChamps; }
