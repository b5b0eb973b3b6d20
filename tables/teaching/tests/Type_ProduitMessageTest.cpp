// The products of a message and their one-byte set.
#include "tables/communication/Type_ProduitMessage.h"

#include <gtest/gtest.h>

#include <cstring>

namespace Type_ProduitMessageTest {

TEST(Type_ProduitMessage, OctetDeLEnsemble) {
  const struct {
    TypeProduitsMessage ensemble;
    uint8_t octet;
  } cas[] = {{{}, 0x00}, {{PMK_QEL}, 0x04}, {{PMK_VIRAMEL, PMK_GK}, 0x18}, {{PMK_QEL, PMK_VIRAMEL, PMK_GK}, 0x1C}};
  for (const auto& c : cas) {
    uint8_t octet = 0xFF;
    std::memcpy(&octet, &c.ensemble, 1);
    EXPECT_EQ(octet, c.octet);
  }
  EXPECT_EQ(TypeInfo_TypeProduitMessage.Min, 2);
  EXPECT_EQ(TypeInfo_TypeProduitMessage.Max, 4);
  EXPECT_EQ(TypeInfo_TypeProduitsMessage.Taille, 1);
}

}  // namespace Type_ProduitMessageTest
