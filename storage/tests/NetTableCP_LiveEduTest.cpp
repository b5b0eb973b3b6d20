#include "storage/communication/NetTableCP_LiveEdu.h"

#include <gtest/gtest.h>

#include <string>

#include "base/tests/BaseXiTrvEssai.h"
#include "storage/tests/NetTableEssai.h"

namespace NetTableCP_LiveEduTest {

using namespace NetTableEssai;

TEST(NetTableCP_LiveEdu, MotDePasseGardeOctetPourOctet) {
  auto base = NouvelleBaseXiTrvEssai();
  auto net = Mapping<TNetLiveEduCP>(base.get(), base->XiLiveEdu(), u"LIVEEDU");
  TypeLiveEdu compte{};
  compte.Ident = 4;
  compte.Email = u"a@b";
  for (int i = 0; i < 28; ++i) compte.MotDePasse.FValeurCryptee[i] = static_cast<uint8_t>(0xF0 - i);
  compte.Guid = u"g";
  compte.Etat = ELE_Normal;
  compte.Details = u"d";
  compte.Synchronise = true;
  std::string motDePasse;
  for (int i = 0; i < 28; ++i) motDePasse += Hexa({static_cast<uint8_t>(0xF0 - i)});
  const std::string hexa =
      "04000000" "03000000" "614062" + motDePasse + "01000000" "67" "02" "01000000" "64";
  EXPECT_EQ(Ecrire(*net, compte), hexa);
  const auto lu = Lire<TypeLiveEdu>(*net, hexa);
  EXPECT_EQ(lu.Ident, 4u);
  EXPECT_EQ(lu.Email, u"a@b");
  for (int i = 0; i < 28; ++i) EXPECT_EQ(lu.MotDePasse.FValeurCryptee[i], static_cast<uint8_t>(0xF0 - i)) << i;
  EXPECT_EQ(lu.Guid, u"g");
  EXPECT_EQ(lu.Etat, ELE_Normal);
  EXPECT_EQ(lu.Details, u"d");
  EXPECT_FALSE(lu.Synchronise);
  // Written back, the same bytes.
  EXPECT_EQ(Ecrire(*net, lu), hexa);
}

}  // namespace NetTableCP_LiveEduTest
