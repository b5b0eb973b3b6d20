#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>

#include "platform/Environnement.h"

namespace EnvironnementTest {

TEST(Environnement, LireVariable) {
  setenv("MK_TEST_VARIABLE", "valeur é", 1);
  Chaine valeur;
  EXPECT_TRUE(LireVariableEnvironnement(u"MK_TEST_VARIABLE", valeur));
  EXPECT_EQ(valeur, u"valeur é");
  unsetenv("MK_TEST_VARIABLE");
  EXPECT_FALSE(LireVariableEnvironnement(u"MK_TEST_VARIABLE", valeur));
  EXPECT_EQ(valeur, u"");
  EXPECT_FALSE(LireVariableEnvironnement(u"", valeur));
  EXPECT_FALSE(LireVariableEnvironnement(u"A=B", valeur));
}

TEST(Environnement, CheminExecutable) {
  const Chaine chemin = CheminExecutable();
  EXPECT_EQ(VersUtf8(chemin), std::filesystem::read_symlink("/proc/self/exe").string());
}

TEST(Environnement, RepertoireTemporaire) {
  const char* ancien = getenv("TMPDIR");
  const std::string sauve = ancien != nullptr ? ancien : "";
  setenv("TMPDIR", "/var/tmp", 1);
  EXPECT_EQ(RepertoireTemporaireSysteme(), u"/var/tmp/");
  unsetenv("TMPDIR");
  EXPECT_EQ(RepertoireTemporaireSysteme(), u"/tmp/");
  if (ancien != nullptr) setenv("TMPDIR", sauve.c_str(), 1);
}

}  // namespace EnvironnementTest
