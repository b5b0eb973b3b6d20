// The gadget user token: one block of the ident's digits under a key of the
// run, read back in either case, refused once the key is gone or when it
// does not have the length of one block.
#include "web/JetonGadget.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "foundation/ChiffreurAES128.h"
#include "foundation/Cryptage.h"
#include "platform/Chaines.h"
#include "platform/Conversions.h"
#include "platform/Exceptions.h"

namespace JetonGadgetTest {

// The token of 42 is its 16 zero-padded digits enciphered in one block; it
// deciphers back within the run, in either case, and no longer once the
// key is gone (as after a restart).
TEST(JetonGadget, ChiffreLIdentSurSeizeChiffresPourLaDureeDuLancement) {
  const Chaine jeton = JetonGadget::ChiffrerIdentPourUrl(42);
  ASSERT_EQ(jeton.size(), 32u);
  for (const char16_t c : jeton) EXPECT_TRUE((c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'F')) << VersUtf8(jeton);
  std::array<uint8_t, 16> bloc{};
  Cryptage::HexaEnBinaire(jeton, bloc.data(), 16);
  TCleJetonGadget::Chiffreur().DechiffrerPaddingMaison(bloc.data(), 16);
  EXPECT_EQ(std::string(bloc.begin(), bloc.end()), "0000000000000042");
  EXPECT_EQ(JetonGadget::DechiffrerIdentDeUrl(jeton), 42u);
  EXPECT_EQ(JetonGadget::DechiffrerIdentDeUrl(LowerCase(jeton)), 42u);
  EXPECT_EQ(JetonGadget::ChiffrerIdentPourUrl(42), jeton);

  TCleJetonGadget::Finaliser();
  EXPECT_THROW(JetonGadget::DechiffrerIdentDeUrl(jeton), EConvertError);
  EXPECT_NE(JetonGadget::ChiffrerIdentPourUrl(42), jeton);
}

TEST(JetonGadget, LongueurOuChiffresIncorrects) {
  for (const char16_t* jeton : {u"", u"0123456789ABCDEF0123456789ABCDE", u"0123456789ABCDEF0123456789ABCDEF0"}) {
    try {
      JetonGadget::DechiffrerIdentDeUrl(jeton);
      ADD_FAILURE() << VersUtf8(jeton);
    } catch (const EConvertError&) {
      ADD_FAILURE() << "conversion error for " << VersUtf8(jeton);
    } catch (const Exception& erreur) {
      EXPECT_EQ(VersUtf8(erreur.Message()), "Erreur de déchiffrement");
    }
  }
  EXPECT_THROW(JetonGadget::DechiffrerIdentDeUrl(u"0123456789ABCDEF0123456789ABCDEG"), EConvertError);
}

}  // namespace JetonGadgetTest
