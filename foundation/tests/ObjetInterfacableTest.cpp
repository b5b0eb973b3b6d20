#include "foundation/ObjetInterfacable.h"

#include <gtest/gtest.h>

namespace {

class IEssai : public virtual IInterface {
 public:
  static constexpr TGUID IID = "{6C1A7E0B-3F22-4B7E-9C11-0A4D2E5B7F10}"_guid;
  virtual int Valeur() = 0;

 protected:
  ~IEssai() = default;
};

int gDestructions = 0;

class TEssai : public TObjetInterfacable, public IEssai {
 public:
  using TObjetInterfacable::TObjetInterfacable;
  ~TEssai() override { ++gDestructions; }
  int Valeur() override { return 42; }

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TEssai, IEssai>(this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }
};

TEST(ObjetInterfacable, LiberationAutomatiqueAuDernierRelachement) {
  gDestructions = 0;
  {
    IPtr<IEssai> e(new TEssai(true));
    EXPECT_EQ(e->Valeur(), 42);
    IPtr<IAvecConteneur> c = Supports<IAvecConteneur>(e);
    ASSERT_TRUE(c);
  }
  EXPECT_EQ(gDestructions, 1);
}

TEST(ObjetInterfacable, DetruitAlorsQueReferenceGardeSaMemoire) {
  gDestructions = 0;
  auto* objet = new TEssai(false);
  IEssai* brut = objet;
  brut->_AddRef();
  delete objet;
  EXPECT_EQ(gDestructions, 1);
  EXPECT_EQ(brut->_Release(), 0);
  EXPECT_EQ(gDestructions, 1);
}

}  // namespace
