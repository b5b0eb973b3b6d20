#include "platform/Exceptions.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace ExceptionsTest {

TEST(Exceptions, MessageDeToutesLesExceptions) {
  // A lone surrogate has no UTF-8 form: only the exception's own text
  // keeps it.
  const Chaine surrogatSeul(1, u'\xD800');
  const EConvertError conversion(u"valeur " + surrogatSeul + u" \u00E9");
  EXPECT_EQ(MessageException(conversion), u"valeur " + surrogatSeul + u" \u00E9");
  EXPECT_EQ(MessageException(Exception(Chaine())), u"");
  EXPECT_EQ(MessageException(std::runtime_error("\xC3\xA9t\xC3\xA9")), u"\u00E9t\u00E9");
}

}  // namespace ExceptionsTest
