#include "link/IPAddress.h"

#include <gtest/gtest.h>

#include "foundation/I_Resultat.h"

namespace IPAddressTest {

struct CasParse {
  const char16_t* texte;
  bool valide;
  uint32_t valeur;  // network order: the first number is the lowest byte
  const char16_t* formate;
};

const CasParse kCasParse[] = {
    {u"192.168.0.1", true, 0x0100A8C0, u"192.168.0.1"},
    {u" 192. 168 .0.1 ", true, 0x0100A8C0, u"192.168.0.1"},
    {u"\t10.0.0.5\r\n", true, 0x0500000A, u"10.0.0.5"},
    {u"0.0.0.0", true, 0, u"0.0.0.0"},
    {u"255.255.255.255", true, 0xFFFFFFFF, u"255.255.255.255"},
    {u" 255.255.255.255 ", true, 0xFFFFFFFF, u"255.255.255.255"},
    // Forms of the all-ones value other than the exact text are no address.
    {u"0xFFFFFFFF", false, 0, u""},
    {u"255.255.65535", false, 0, u""},
    {u"300.1.1.1", false, 0, u""},
    {u"1.2.3.4.5", false, 0, u""},
    {u"serveur-ecole", false, 0, u""},
    {u"", false, 0, u""},
    {u"1.2.3.é", false, 0, u""},
};

TEST(IPAddress, Parse) {
  for (const CasParse& c : kCasParse) {
    const std::optional<TIPAddress> adresse = TIPAddress::Parse(c.texte);
    ASSERT_EQ(adresse.has_value(), c.valide) << VersUtf8(c.texte);
    if (!c.valide) continue;
    EXPECT_EQ(static_cast<uint32_t>(adresse->GetAddressBytes()), c.valeur) << VersUtf8(c.texte);
    EXPECT_EQ(adresse->GetAddressFamily(), 2);
    EXPECT_EQ(adresse->ToString(), c.formate);
  }
}

TEST(IPAddress, TryParseDonneLeTexteOuLErreur) {
  for (const CasParse& c : kCasParse) {
    Chaine formate = u"avant";
    IPtr<IResultat> erreur;
    EXPECT_EQ(TIPAddress::TryParse(c.texte, formate, erreur), c.valide) << VersUtf8(c.texte);
    EXPECT_EQ(formate, c.formate);
    if (c.valide) {
      EXPECT_FALSE(erreur);
    } else {
      ASSERT_TRUE(erreur);
      EXPECT_TRUE(erreur->EstErreur());
      EXPECT_EQ(erreur->GetMessage(), u"la chaîne " + Chaine(c.texte) + u" n'est pas une adresse valide");
    }
  }
  IPtr<IResultat> erreur;
  EXPECT_FALSE(TIPAddress::TryParse(u"300.1.1.1", erreur));
  ASSERT_TRUE(erreur);
  EXPECT_EQ(erreur->GetMessage(), u"la chaîne 300.1.1.1 n'est pas une adresse valide");
}

TEST(IPAddress, ParseEnQuatreNombres) {
  uint8_t a = 9, b = 9, c = 9, d = 9;
  EXPECT_TRUE(TIPAddress::Parse(u"192.168.0.1", a, b, c, d));
  EXPECT_EQ((std::vector<int>{a, b, c, d}), (std::vector<int>{192, 168, 0, 1}));
  EXPECT_FALSE(TIPAddress::Parse(u"300.1.1.1", a, b, c, d));
  EXPECT_EQ((std::vector<int>{a, b, c, d}), (std::vector<int>{0, 0, 0, 0}));
}

TEST(IPAddress, AdressesDeClasse) {
  EXPECT_EQ(TIPAddress::Any().ToString(), u"0.0.0.0");
  EXPECT_EQ(TIPAddress::Any().GetAddressBytes(), 0);
  EXPECT_EQ(TIPAddress::Loopback().ToString(), u"127.0.0.1");
  EXPECT_EQ(static_cast<uint32_t>(TIPAddress::Loopback().GetAddressBytes()), 0x0100007Fu);
  EXPECT_EQ(TIPAddress::Broadcast().GetAddressBytes(), -1);
}

TEST(IPAddress, IsLoopbackSurLePremierNombre) {
  EXPECT_TRUE(TIPAddress::Parse(u"127.5.6.7")->IsLoopback());
  EXPECT_TRUE(TIPAddress::Loopback().IsLoopback());
  EXPECT_FALSE(TIPAddress::Parse(u"10.0.0.127")->IsLoopback());
}

TEST(IPAddress, Equal) {
  const TIPAddress a = *TIPAddress::Parse(u"10.0.0.1");
  const TIPAddress b = *TIPAddress::Parse(u" 10.0.0.1");
  const TIPAddress c = *TIPAddress::Parse(u"10.0.0.2");
  EXPECT_TRUE(TIPAddress::Equal(&a, &b));
  EXPECT_FALSE(TIPAddress::Equal(&a, &c));
  EXPECT_FALSE(TIPAddress::Equal(&a, nullptr));
  EXPECT_FALSE(TIPAddress::Equal(nullptr, nullptr));
}

TEST(IPAddress, OrdreDesOctets) {
  EXPECT_EQ(TIPAddress::HostToNetworkOrder(int16_t(0x1234)), int16_t(0x3412));
  EXPECT_EQ(TIPAddress::HostToNetworkOrder(int32_t(0x12345678)), int32_t(0x78563412));
  EXPECT_EQ(TIPAddress::HostToNetworkOrder(int64_t(0x0102030405060708)), int64_t(0x0807060504030201));
  EXPECT_EQ(TIPAddress::NetworkToHostOrder(int16_t(0x3412)), int16_t(0x1234));
  EXPECT_EQ(TIPAddress::NetworkToHostOrder(int32_t(0x78563412)), int32_t(0x12345678));
  EXPECT_EQ(TIPAddress::NetworkToHostOrder(int64_t(0x0807060504030201)), int64_t(0x0102030405060708));
  EXPECT_EQ(TIPAddress::EnChaine(0x0100A8C0), u"192.168.0.1");
}

}  // namespace IPAddressTest
