// The school's headers table: the default letter header of new rows is the
// main header it keeps.
#include "tables/communication/TableTrv_Entete.h"

#include <gtest/gtest.h>

#include "tables/reference/tests/BaseNiveauxEssai.h"

namespace TableTrv_EnteteTest {

namespace {

TEST(TableTrv_Entete, LEnteteParDefautEstLEntetePrincipal) {
  TBaseNiveauxEssai base;
  EXPECT_EQ(base.Entetes->NumeroEnteteParDefaut(), 0u);
  base.CreerEntete(u"Autre", false);
  const uint32_t principal = base.CreerEntete(u"Principal", true);
  EXPECT_EQ(base.Entetes->NumeroEnteteParDefaut(), principal);
  EXPECT_FALSE(base.Entetes->EstSupprimable(principal));
  base.Entetes->Vider();
  EXPECT_EQ(base.Entetes->NumeroEnteteParDefaut(), 0u);
}

}  // namespace

}  // namespace TableTrv_EnteteTest
