#include "foundation/TypesUtiles.h"

#include <gtest/gtest.h>

#include <vector>

namespace TypesUtilesTest {

namespace {

TEST(TypesUtiles, TableauCardinaux) {
  const std::vector<std::vector<uint32_t>> kCas = {{}, {7}, {1, 2, 4294967295u}, {0, 0, 0, 0, 0, 0, 0, 0, 0}};
  for (const auto& valeurs : kCas) {
    TCardinalDynArray tableau = TableauCardinaux(valeurs);
    EXPECT_EQ(std::vector<uint32_t>(tableau.begin(), tableau.end()), valeurs);
    EXPECT_EQ(tableau.NombreReferences(), valeurs.empty() ? 0 : 1);
  }
  TCardinalDynArray source{3, 4};
  TCardinalDynArray copie = TableauCardinaux(source);
  EXPECT_EQ(source.NombreReferences(), 1) << "a new array, not the source's";
  EXPECT_EQ(copie[1], 4u);
}

}  // namespace

}  // namespace TypesUtilesTest
