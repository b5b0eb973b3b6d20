#include <gtest/gtest.h>

#include "foundation/DeclarationsFondation.h"
#include "foundation/MetaInfo.h"

namespace DeclarationsFondationTest {

namespace {

TEST(DeclarationsFondation, ClassesRetrouveesParNom) {
  DeclarerFondation();
  for (const Chaine nom : {u"TERREUR", u"TRESULTAT", u"TPARAMETREBOOLEEN", u"TPARAMETREDOMAINE"}) {
    IPtr<IMetaInfo> info;
    TSingletonMetaInfo::GetMetaInfoParNom(nom, info);
    EXPECT_TRUE(info) << VersUtf8(nom);
  }
  // A second call changes nothing and does not raise.
  EXPECT_NO_THROW(DeclarerFondation());
  ExecuterFinalisations();
}

}  // namespace

}  // namespace DeclarationsFondationTest
