#include "foundation/ArrayOfNumero.h"

#include <gtest/gtest.h>

namespace ArrayOfNumeroTest {

namespace {

TEST(ArrayOfNumero, SansDoublonsToujoursTrie) {
  TArrayOfNumero tableau(false, true);
  EXPECT_TRUE(tableau.ToujoursTrie());
  EXPECT_FALSE(tableau.DoublonsAutorises());
  EXPECT_EQ(tableau.Ajouter(5), 0);
  EXPECT_EQ(tableau.Ajouter(5), 0);
  EXPECT_EQ(tableau.GetNombreElements(), 1);
  EXPECT_EQ(tableau.Ajouter(3), 0);
  EXPECT_EQ(tableau.GetElement(1), 5u);
  const TCardinalDynArray valeurs = tableau.VersTableau();
  ASSERT_EQ(valeurs.Length(), 2);
  EXPECT_EQ(valeurs[0], 3u);
  EXPECT_EQ(valeurs[1], 5u);
}

TEST(ArrayOfNumero, NePlusTrierAutoriseLesDoublons) {
  TArrayOfNumero tableau(false, false);
  EXPECT_FALSE(tableau.ToujoursTrie());
  EXPECT_TRUE(tableau.DoublonsAutorises());
}

TEST(ArrayOfNumero, DeclareEtCreeParSonInstanciateur) {
  DeclarerArrayOfNumero();
  IPtr<IMetaInfoClasse> metaInfo = TArrayOfNumero::GetMetaInfoClasse();
  std::unique_ptr<TCustomArray> tableau(Supports<IInstanciateurArray>(metaInfo)->InstancierTableau(0, 100));
  EXPECT_NE(dynamic_cast<TArrayOfNumero*>(tableau.get()), nullptr);
  std::unique_ptr<TCustomArray> clone(tableau->Cloner());
  EXPECT_NE(dynamic_cast<TArrayOfNumero*>(clone.get()), nullptr);
}

}  // namespace

}  // namespace ArrayOfNumeroTest
