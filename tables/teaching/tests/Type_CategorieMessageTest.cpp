// The subject of a message as the common-layer integer.
#include "tables/communication/Type_CategorieMessage.h"

#include <gtest/gtest.h>

#include "platform/Exceptions.h"

namespace Type_CategorieMessageTest {

TEST(Type_CategorieMessage, EnEntier) {
  EXPECT_EQ(Type_CategorieMessage::CategorieMessageEnEntier(CM_AbsenceEtRetard), 0);
  EXPECT_EQ(Type_CategorieMessage::CategorieMessageEnEntier(CM_Stage), 13);
  EXPECT_EQ(Type_CategorieMessage::CategorieMessageEnEntier(CM_MotDePasse), 22);
  EXPECT_THROW(Type_CategorieMessage::CategorieMessageEnEntier(static_cast<TypeCategorieMessage>(23)), ERangeError);
}

}  // namespace Type_CategorieMessageTest
