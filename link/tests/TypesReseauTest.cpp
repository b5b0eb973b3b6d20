#include "link/TypesReseau.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace TypesReseauTest {

TEST(TypesReseau, NomsDesProtocoles) {
  EXPECT_EQ(NomDefinitionProtocole(UDP), u"UDP");
  EXPECT_EQ(NomDefinitionProtocole(TCP), u"TCP");
  EXPECT_EQ(NomDefinitionProtocole(static_cast<TypeDefinitionProtocole>(7)), u"???");
}

struct CasPort {
  const char16_t* texte;
  bool valide;
  uint16_t port;
};

const CasPort kCasPort[] = {
    {u"55000", true, 55000}, {u"0", true, 0},           {u"65535", true, 65535},
    {u"65536", false, 0},    {u"-1", false, 0},         {u"service-qui-n-existe-pas", false, 0},
    {u"", false, 0},
};

TEST(TypesReseau, ConvertirPortReseau) {
  for (const CasPort& c : kCasPort) {
    uint16_t port = 7;
    EXPECT_EQ(ConvertirPortReseau(c.texte, "tcp", port), c.valide) << VersUtf8(c.texte);
    if (c.valide) {
      EXPECT_EQ(port, c.port) << VersUtf8(c.texte);
    }
  }
  if (!std::filesystem::exists("/etc/services")) GTEST_SKIP() << "no service database on this machine";
  uint16_t port = 0;
  EXPECT_TRUE(ConvertirPortReseau(u"http", "tcp", port));
  EXPECT_EQ(port, 80);
}

}  // namespace TypesReseauTest
