// The option combinations: a triple exists once, whatever the case of its
// names; the same names in another order make another combination.
#include <gtest/gtest.h>

#include "datacore/ExceptionsXi.h"
#include "tables/forecast/TableTrv_Option.h"
#include "tables/teaching/tests/OrientationsEssai.h"

namespace TableTrv_OptionTest {

TEST(TableTrv_Option, TripleUnique) {
  TOrientationsEssai essai;
  const uint32_t latinGrec = essai.CreerOption(u"Latin", u"Grec");
  const uint32_t grecLatin = essai.CreerOption(u"Grec", u"Latin");
  EXPECT_NE(latinGrec, grecLatin);
  EXPECT_THROW(essai.CreerOption(u"Latin", u"Grec"), EExceptionCreationImpossible);
  EXPECT_THROW(essai.CreerOption(u"LATIN", u"grec"), EExceptionCreationImpossible);
  const uint32_t trois = essai.CreerOption(u"Latin", u"Grec", u"Arts");
  TXiOption& t = *essai.Options;
  EXPECT_EQ(t.NumeroDOptions(u"Latin", u"Grec", u""), latinGrec);
  EXPECT_EQ(t.NumeroDOptions(u"grec", u"latin", u""), grecLatin);
  EXPECT_EQ(t.NumeroDOptions(u"Latin", u"Grec", u"Arts"), trois);
  EXPECT_EQ(t.NumeroDOptions(u"Latin", u"", u""), 0u);
  TypeOption option;
  option.Option1 = u"x";
  t.InitialiserArticle(option);
  EXPECT_TRUE(option.Option1.empty() && option.Option2.empty() && option.Option3.empty());
}

}  // namespace TableTrv_OptionTest
