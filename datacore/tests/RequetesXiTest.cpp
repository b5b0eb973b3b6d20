// The base classes of query objects: owned by their creator (not freed when
// unreferenced) and the display query objects derive from the query objects.
#include <gtest/gtest.h>

#include "datacore/RequetesXi.h"

namespace RequetesXiTest {

TEST(RequetesXi, PossedeesParLeurCreateur) {
  auto* requetes = new TRequetesXi();
  EXPECT_FALSE(requetes->LiberationAuto());
  {
    IPtr<IInterface> reference(requetes->CommeInterface());
  }
  // Still alive after the last reference: its owner frees it.
  EXPECT_EQ(requetes->NombreReferences(), 0);
  delete requetes;
}

TEST(RequetesXi, LesRequetesVisuSontDesRequetes) {
  TRequetesVisu visu;
  EXPECT_TRUE(visu.InheritsFrom(TRequetesXi::StaticClass()));
  EXPECT_EQ(TRequetesXi::StaticClass()->Parent, TObjetInterfacable::StaticClass());
  EXPECT_EQ(VersUtf8(visu.ClassName()), "TRequetesVisu");
}

}  // namespace RequetesXiTest
