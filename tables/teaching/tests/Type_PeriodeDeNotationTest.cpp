#include "tables/marks/Type_PeriodeDeNotation.h"

#include <gtest/gtest.h>

namespace Type_PeriodeDeNotationTest {

namespace {

using T = TypeNotationTrimestrielle;
using S = TypeNotationSemestrielle;
using G = TypeGenreNotation;

}  // namespace

TEST(Type_PeriodeDeNotation, TroisOctets) {
  EXPECT_EQ(sizeof(TypePeriodeDeNotation), 3u);
  EXPECT_EQ(TypeInfo_TypePeriodeDeNotation.Taille, 3);
  EXPECT_EQ(TypeInfo_TypePeriodeDeNotation.NombreChamps, 3);
}

TEST(Type_PeriodeDeNotation, ComparerPeriodesDeNotation) {
  const struct {
    TypePeriodeDeNotation A;
    TypePeriodeDeNotation B;
    int32_t Attendu;
  } cas[] = {
      {{G::Trimestrielle, T::Trimestre1, S::Semestre1}, {G::Trimestrielle, T::Trimestre1, S::Semestre1}, 0},
      {{G::Trimestrielle, T::Trimestre1, S::Semestre1}, {G::Trimestrielle, T::Trimestre2, S::Semestre1}, -1},
      {{G::Trimestrielle, T::Trimestre3, S::Semestre1}, {G::Semestrielle, T::Trimestre1, S::Semestre1}, -1},
      {{G::Semestrielle, T::Trimestre1, S::Semestre2}, {G::Semestrielle, T::Trimestre1, S::Semestre1}, 1},
      {{G::Annuelle, T::Trimestre1, S::Semestre1}, {G::Aucun, T::Trimestre3, S::Semestre2}, 1},
      {{G::Aucun, T::Trimestre3, S::Semestre1}, {G::Aucun, T::Trimestre1, S::Semestre2}, 1},
  };
  const TComparateur_ comparateur = ClasseDecl<TComparerPeriodeDeNotation>.GetComparateur();
  for (size_t i = 0; i < std::size(cas); ++i) {
    EXPECT_EQ(TComparerPeriodeDeNotation::ComparerPeriodesDeNotation(cas[i].A, cas[i].B), cas[i].Attendu) << i;
    EXPECT_EQ(comparateur(&cas[i].A, &cas[i].B), cas[i].Attendu) << i;
  }
}

}  // namespace Type_PeriodeDeNotationTest
