// The SMS templates of the school product: the common table with the
// product's origins of the built-in templates.
#include "tables/communication/TableTrv_SMSType.h"

#include <gtest/gtest.h>

namespace TableTrv_SMSTypeTest {

TEST(TableTrv_SMSType, OriginesEtProtection) {
  TXiSMSType table;
  TypeSMSTypeCP sms;
  table.InitialiserArticle(sms);
  EXPECT_EQ(sms._OrigineCreation, OCSMST_Utilisateur);
  sms._OrigineCreation = OCSMST_Expl_ProfBonneRentree;
  sms.Libelle = u"Bonne rentrée";
  const uint32_t exemple = table.Creer(sms);
  // Only the numbers registered as protected are refused.
  EXPECT_TRUE(table.EstModifiable(exemple));
  EXPECT_TRUE(table.AjouterSMSTypeProtege(exemple));
  EXPECT_FALSE(table.EstSupprimable(exemple));
  EXPECT_EQ(TypeInfo_TypeOrigineCreationSMSType.Max, 5);
}

}  // namespace TableTrv_SMSTypeTest
