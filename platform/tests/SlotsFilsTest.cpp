#include "platform/SlotsFils.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <thread>
#include <vector>

namespace SlotsFilsTest {

TEST(SlotsFils, LeFilPrincipalEtLesFilsNonInscritsOntLeSlotZero) {
  EXPECT_EQ(SlotFil(), 0);
  int32_t slotAutreFil = -1;
  std::thread([&] { slotAutreFil = SlotFil(); }).join();
  EXPECT_EQ(slotAutreFil, 0);
}

TEST(SlotsFils, ReservesDistinctsEtBornes) {
  std::vector<std::unique_ptr<TSlotFil>> slots;
  std::set<int32_t> numeros;
  for (int32_t i = 0; i < kNombreMaxFilsInscrits; ++i) {
    slots.push_back(std::make_unique<TSlotFil>());
    numeros.insert(slots.back()->Numero());
  }
  EXPECT_EQ(static_cast<int32_t>(numeros.size()), kNombreMaxFilsInscrits);
  EXPECT_EQ(*numeros.begin(), 1);
  EXPECT_EQ(*numeros.rbegin(), kNombreMaxFilsInscrits);
  // Past the bound: refused, with a message that says why.
  try {
    TSlotFil deTrop;
    FAIL() << "slot " << deTrop.Numero() << " given past the bound";
  } catch (const ESlotsFilsEpuises& e) {
    EXPECT_NE(e.Message().find(u"16"), Chaine::npos);
  }
  // A slot given back serves again.
  const int32_t rendu = slots[3]->Numero();
  slots.erase(slots.begin() + 3);
  const TSlotFil repris;
  EXPECT_EQ(repris.Numero(), rendu);
}

TEST(SlotsFils, UnFilOccupeSonSlotPourSaVie) {
  const TSlotFil slot;
  int32_t vu = -1;
  bool deuxiemeRefusee = false;
  std::thread([&] {
    slot.Occuper();
    vu = SlotFil();
    try {
      slot.Occuper();
    } catch (const EInvalidOperation&) {
      deuxiemeRefusee = true;
    }
  }).join();
  EXPECT_EQ(vu, slot.Numero());
  EXPECT_TRUE(deuxiemeRefusee);
  EXPECT_EQ(SlotFil(), 0);
}

}  // namespace SlotsFilsTest
