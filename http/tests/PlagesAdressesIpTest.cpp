#include "http/PlagesAdressesIp.h"

#include <gtest/gtest.h>

namespace PlagesAdressesIpTest {

bool PlagesContiennent(const TPlagesAdressesIp& APlages, const char16_t* AAdresse) {
  const std::optional<TIPAddress> adresse = TIPAddress::Parse(AAdresse);
  return APlages.Contient(adresse ? &*adresse : nullptr);
}

struct TCasPlages {
  const char16_t* Texte;
  bool Lu;
  size_t Nombre;
  const char16_t* EnChaine;
  std::vector<const char16_t*> Dedans;
  std::vector<const char16_t*> Dehors;
};

TEST(PlagesAdressesIp, LectureEtAppartenance) {
  const TCasPlages cas[] = {
      {u"0.0.0.0-255.255.255.255", true, 1, u"0.0.0.0-255.255.255.255;", {u"1.2.3.4", u"255.255.255.255", u"0.0.0.0"}, {u""}},
      {u"127.0.0.1", true, 1, u"127.0.0.1;", {u"127.0.0.1"}, {u"127.0.0.2", u"127.0.0.0"}},
      // Above 128.0.0.0 addresses still compare as unsigned numbers.
      {u"10.0.0.0-200.0.0.0", true, 1, u"10.0.0.0-200.0.0.0;", {u"150.1.2.3", u"10.0.0.0", u"200.0.0.0"},
       {u"200.0.0.1", u"9.255.255.255"}},
      {u"10.0.0.1;bad;10.0.0.3", false, 3, u"10.0.0.1;\"\";\"\";", {u"10.0.0.1"}, {u"10.0.0.3", u"10.0.0.2"}},
      {u"1.2.3.4-1.2.3.9;5.6.7.8", true, 2, u"1.2.3.4-1.2.3.9;5.6.7.8;", {u"1.2.3.9", u"5.6.7.8"}, {u"1.2.3.10"}},
      {u"1.2.3.4; 5.6.7.8", true, 2, u"1.2.3.4;5.6.7.8;", {u"5.6.7.8"}, {}},
      {u"", true, 0, u"", {}, {u"127.0.0.1"}},
      {u"1.2.3.4-bad", false, 1, u"\"\";", {}, {u"1.2.3.4"}},
  };
  for (const auto& c : cas) {
    TPlagesAdressesIp plages;
    const std::string nom = VersUtf8(c.Texte);
    EXPECT_EQ(plages.Initialiser(c.Texte), c.Lu) << nom;
    EXPECT_EQ(plages.Nombre(), c.Nombre) << nom;
    EXPECT_EQ(plages.EnChaine(), c.EnChaine) << nom;
    for (const char16_t* adresse : c.Dedans) EXPECT_TRUE(PlagesContiennent(plages, adresse)) << nom << " " << VersUtf8(adresse);
    for (const char16_t* adresse : c.Dehors) EXPECT_FALSE(PlagesContiennent(plages, adresse)) << nom << " " << VersUtf8(adresse);
  }
}

TEST(PlagesAdressesIp, PlageSeule) {
  TPlageAdressesIp plage;
  EXPECT_EQ(plage.EnChaine(), u"\"\"");
  EXPECT_TRUE(plage.Initialiser(TIPAddress::Loopback()));
  EXPECT_EQ(plage.EnChaine(), u"127.0.0.1");
  EXPECT_TRUE(plage.Initialiser(u" 10 .0.0.1 - 10.0.0.9 "));
  EXPECT_EQ(plage.EnChaine(), u"10.0.0.1-10.0.0.9");
  EXPECT_FALSE(plage.Contient(nullptr));
  EXPECT_FALSE(plage.Initialiser(u"10.0.0.1-"));
  EXPECT_EQ(plage.EnChaine(), u"\"\"");
  const TIPAddress adresse = *TIPAddress::Parse(u"10.0.0.1");
  EXPECT_FALSE(plage.Contient(&adresse));
}

}  // namespace PlagesAdressesIpTest
