#include "link/IPEndPoint.h"

#include <gtest/gtest.h>

#include <cstring>

#include "foundation/BinaryFormatter.h"
#include "foundation/tests/HexFlux.h"
#include "platform/Encodage.h"
#include "platform/Exceptions.h"

namespace IPEndPointTest {

TEST(IPEndPoint, VersSockAddr) {
  const TIPEndPoint point(*TIPAddress::Parse(u"10.0.0.1"), 55000);
  const TSockAddrIn adresse = point.VersSockAddr();
  uint8_t octets[16];
  std::memcpy(octets, &adresse, sizeof(octets));
  const uint8_t attendus[16] = {0x02, 0x00, 0xD6, 0xD8, 0x0A, 0x00, 0x00, 0x01, 0, 0, 0, 0, 0, 0, 0, 0};
  EXPECT_EQ(std::memcmp(octets, attendus, sizeof(octets)), 0);
  EXPECT_EQ(point.Famille(), 2);
}

TEST(IPEndPoint, ToString) {
  EXPECT_EQ(TIPEndPoint(*TIPAddress::Parse(u"10.0.0.1"), 49200).ToString(), u"10.0.0.1:49200");
  EXPECT_EQ(TIPEndPoint(TIPAddress::Any(), 0).ToString(), u"0.0.0.0:0");
}

TEST(IPEndPoint, FormeCompleteEtRelecture) {
  TMemoryStream flux;
  TBinaryFormatter objet(TEncoding::UTF8(), true, &flux, false, nullptr);
  IFormatter* formatter = &objet;
  TIPEndPoint point(*TIPAddress::Parse(u"10.0.0.1"), 49200);
  point.Serialiser(formatter, nullptr);
  EXPECT_EQ(Hex(flux), "0A000001C030");

  flux.SetPosition(0);
  TIPEndPoint relu;
  relu.Deserialiser(formatter, nullptr);
  EXPECT_EQ(relu.ToString(), u"10.0.0.1:49200");
}

TEST(IPEndPoint, FormeTronqueeRefusee) {
  TMemoryStream flux;
  const uint8_t octets[] = {0x0A, 0x00, 0x00, 0x01, 0xC0};
  flux.Write(octets, sizeof(octets));
  flux.SetPosition(0);
  TBinaryFormatter objet(TEncoding::UTF8(), false, &flux, false, nullptr);
  IFormatter* formatter = &objet;
  TIPEndPoint relu;
  EXPECT_THROW(relu.Deserialiser(formatter, nullptr), EReadError);
}

}  // namespace IPEndPointTest
