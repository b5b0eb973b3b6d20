#include "platform/ExecutionProgramme.h"

#include <gtest/gtest.h>

#include "platform/ErreurSysteme.h"

namespace ExecutionProgrammeTest {

TEST(ExecutionProgramme, SortieEtCodeDuProgramme) {
  TResultatExecution resultat;
  ASSERT_TRUE(ExecuterProgramme({u"sh", u"-c", u"printf 'é %s' \"$0\"; exit 3", u"a b;c"}, resultat));
  EXPECT_EQ(resultat.CodeSortie, 3);
  EXPECT_EQ(resultat.Sortie, "é a b;c");
}

TEST(ExecutionProgramme, ArgumentsPassesSansShell) {
  TResultatExecution resultat;
  ASSERT_TRUE(ExecuterProgramme({u"echo", u"$(id)", u"`x`;y"}, resultat));
  EXPECT_EQ(resultat.CodeSortie, 0);
  EXPECT_EQ(resultat.Sortie, "$(id) `x`;y\n");
}

TEST(ExecutionProgramme, ProgrammeIntrouvable) {
  TResultatExecution resultat;
  EXPECT_FALSE(ExecuterProgramme({u"/nonexistent/programme-absent"}, resultat));
  EXPECT_NE(GetLastError(), 0);
  EXPECT_EQ(resultat.CodeSortie, -1);
  EXPECT_FALSE(ExecuterProgramme({}, resultat));
}

}  // namespace ExecutionProgrammeTest
