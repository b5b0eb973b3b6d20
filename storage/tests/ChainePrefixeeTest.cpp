#include <gtest/gtest.h>

#include "foundation/ChaineCourte.h"
#include "platform/Exceptions.h"
#include "storage/common/ChainePrefixee.h"

namespace ChainePrefixeeTest {

TEST(ChainePrefixee, EnChaine) {
  struct Cas {
    std::string_view octets;
    const char16_t* texte;
  };
  const Cas kCas[] = {
      {std::string_view("\x00", 1), u""},
      {std::string_view("\x03"
                        "ABC",
                        4),
       u"ABC"},
      // Bytes past the announced length are not part of the text.
      {std::string_view("\x01"
                        "A\x00\x00",
                        4),
       u"A"},
      {std::string_view("\x02"
                        "\xE9\x80",
                        3),
       u"é€"},
  };
  for (const Cas& c : kCas) EXPECT_EQ(ChainePrefixee::EnChaine(c.octets), c.texte);
}

TEST(ChainePrefixee, Incomplete) {
  struct Cas {
    std::string_view octets;
    const char16_t* message;
  };
  const Cas kCas[] = {
      {std::string_view(), u"Chaîne préfixée incomplète : 0 caractères annoncés, 0 présents"},
      {std::string_view("\x04"
                        "ABC",
                        4),
       u"Chaîne préfixée incomplète : 4 caractères annoncés, 3 présents"},
      {std::string_view("\xFF", 1), u"Chaîne préfixée incomplète : 255 caractères annoncés, 0 présents"},
  };
  for (const Cas& c : kCas) {
    try {
      ChainePrefixee::EnChaine(c.octets);
      ADD_FAILURE() << "read past the string";
    } catch (const Exception& e) {
      EXPECT_EQ(e.Message(), c.message);
    }
  }
}

TEST(ChainePrefixee, VersChaineCourte) {
  TypeChaineCourte4 chaine(u"WXYZ");
  ChainePrefixee::VersChaineCourte(&chaine,
                                   std::string_view("\x06"
                                                    "ABCDEF",
                                                    7),
                                   4);
  EXPECT_EQ(chaine.EnChaine(), u"ABCD");
  // A damaged string leaves the short string as it was.
  EXPECT_THROW(ChainePrefixee::VersChaineCourte(&chaine,
                                                std::string_view("\x06"
                                                                 "AB",
                                                                 3),
                                                4),
               Exception);
  EXPECT_EQ(chaine.EnChaine(), u"ABCD");
}

}  // namespace ChainePrefixeeTest
