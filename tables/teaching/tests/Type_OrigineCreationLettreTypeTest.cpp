// The origin of a letter template as the common-layer integer.
#include "tables/communication/Type_OrigineCreationLettreType.h"

#include <gtest/gtest.h>

#include "platform/Exceptions.h"

namespace Type_OrigineCreationLettreTypeTest {

TEST(Type_OrigineCreationLettreType, EnEntier) {
  EXPECT_EQ(Type_OrigineCreationLettreType::OrigineCreationLettreTypeEnEntier(OCLT_Utilisateur), 0);
  EXPECT_EQ(Type_OrigineCreationLettreType::OrigineCreationLettreTypeEnEntier(OCLT_Pre_ProfMotDePasse), 22);
  EXPECT_EQ(Type_OrigineCreationLettreType::OrigineCreationLettreTypeEnEntier(OCLT_Pre_ProfStage), 35);
}

TEST(Type_OrigineCreationLettreType, HorsLimites) {
  EXPECT_THROW(
      Type_OrigineCreationLettreType::OrigineCreationLettreTypeEnEntier(static_cast<TypeOrigineCreationLettreType>(36)),
      ERangeError);
}

}  // namespace Type_OrigineCreationLettreTypeTest
