// The visibility options of the templates as the common layer's unsigned
// number.
#include "tables/communication/Type_OptionVisibiliteMessage.h"

#include <gtest/gtest.h>

namespace Type_OptionVisibiliteMessageTest {

TEST(Type_OptionVisibiliteMessage, ConversionsCardinal) {
  const struct {
    TypeOptionsVisibiliteMessage ensemble;
    uint32_t image;
  } cas[] = {{{}, 0u},
             {{OVM_Administrateur}, 1u},
             {{OVM_Client, OVM_HTTP}, 0x0Au},
             {{OVM_Administrateur, OVM_Client, OVM_Eleves, OVM_HTTP, OVM_Stages, OVM_VS}, 0x3Fu}};
  for (const auto& c : cas) {
    EXPECT_EQ(TMethodesEnsembleOptionVisibiliteMessage::EnsembleEnCardinal(c.ensemble), c.image);
    EXPECT_EQ(TMethodesEnsembleOptionVisibiliteMessage::EnsembleEnCardinal(
                  TMethodesEnsembleOptionVisibiliteMessage::CardinalEnEnsemble(c.image)),
              c.image);
  }
  // Only the low byte's options: upper bits and bits above the last option go.
  const TypeOptionsVisibiliteMessage lu = TMethodesEnsembleOptionVisibiliteMessage::CardinalEnEnsemble(0xFF10u);
  EXPECT_TRUE(lu.Contient(OVM_Stages));
  EXPECT_EQ(TMethodesEnsembleOptionVisibiliteMessage::EnsembleEnCardinal(lu), 0x10u);
}

}  // namespace Type_OptionVisibiliteMessageTest
