#include "foundation/ArrayOfString.h"

#include <gtest/gtest.h>

#include <memory>

#include "foundation/BinaryFormatter.h"
#include "foundation/tests/HexFlux.h"
#include "platform/Encodage.h"

namespace ArrayOfStringTest {

namespace {

TEST(ArrayOfString, ElementNulEtComparaisonSansCasse) {
  TArrayOfString tableau;
  EXPECT_EQ(tableau.GetElement(-1), u"");
  tableau.Ajouter(u"b");
  tableau.Ajouter(u"A");
  tableau.Ajouter(u"a");
  tableau.Trier(0, nullptr);
  EXPECT_EQ(tableau.GetElement(0).size(), 1u);
  EXPECT_EQ(tableau.GetElement(2), u"b");
  int32_t index = 0;
  EXPECT_TRUE(tableau.Chercher(u"B", 0, true, 0, index, nullptr));
  EXPECT_EQ(index, 2);
  EXPECT_TRUE(tableau.DoublonsAutorises());
  EXPECT_TRUE(tableau.EstValeurNulle(5));
}

TEST(ArrayOfString, FormeSerialiseeEtRelecture) {
  TArrayOfString tableau(2, 4);
  tableau.Ajouter(u"é");
  TMemoryStream flux;
  TBinaryFormatter formatter(TEncoding::UTF8(), true, &flux, false, nullptr);
  tableau.Serialiser(&formatter, TFSComplet::Classe());
  EXPECT_EQ(Hex(flux), "02000000" "04000000" "00" "00" "00000000" "030000004E494C" "00" "01" "01"
                       "01000000" "02000000C3A9");
  flux.SetPosition(0);
  TArrayOfString lu;
  lu.Ajouter(u"ancien");
  lu.Deserialiser(&formatter, TFSComplet::Classe());
  EXPECT_EQ(lu.GetNombreElements(), 1);
  EXPECT_EQ(lu.GetElement(0), u"é");
  EXPECT_EQ(lu.GetTaille(), 2);
  EXPECT_EQ(lu.IncrementTaille(), 4);
}

}  // namespace

}  // namespace ArrayOfStringTest
