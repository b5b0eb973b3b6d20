// The kind of person of a message as the common-layer integer.
#include "tables/communication/Type_GenreIndividuMessage.h"

#include <gtest/gtest.h>

#include "platform/Exceptions.h"

namespace Type_GenreIndividuMessageTest {

TEST(Type_GenreIndividuMessage, EnEntier) {
  EXPECT_EQ(Type_GenreIndividuMessage::GenreIndividuMessageEnEntier(GIM_Professeur), 0);
  EXPECT_EQ(Type_GenreIndividuMessage::GenreIndividuMessageEnEntier(GIM_RespEntreprise), 6);
  EXPECT_THROW(Type_GenreIndividuMessage::GenreIndividuMessageEnEntier(static_cast<TypeGenreIndividuMessage>(7)),
               ERangeError);
}

}  // namespace Type_GenreIndividuMessageTest
