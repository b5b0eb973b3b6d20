#include "foundation/InterfaceList.h"

#include <gtest/gtest.h>

#include "foundation/ObjetInterfacable.h"
#include "platform/Exceptions.h"

namespace InterfaceListTest {

namespace {

int gDestructions = 0;

class TElement : public TObjetInterfacable {
 public:
  TElement() : TObjetInterfacable(true) {}
  ~TElement() override { ++gDestructions; }
};

IPtr<IInterface> Nouveau() { return IPtr<IInterface>(static_cast<IInterface*>(new TElement)); }

TEST(InterfaceList, AjoutRechercheRetrait) {
  gDestructions = 0;
  TInterfaceList liste;
  IPtr<IInterface> a = Nouveau(), b = Nouveau(), c = Nouveau();
  EXPECT_EQ(liste.Add(a), 0);
  EXPECT_EQ(liste.Add(b), 1);
  EXPECT_EQ(liste.Add(c), 2);
  EXPECT_EQ(liste.Count(), 3);
  EXPECT_EQ(liste.Items(1), b);
  EXPECT_EQ(liste.IndexOf(c), 2);
  EXPECT_EQ(liste.Remove(b), 1);
  EXPECT_EQ(liste.Remove(b), -1);
  EXPECT_EQ(liste.IndexOf(b), -1);
  EXPECT_EQ(liste.Items(1), c);
  EXPECT_EQ(liste.Count(), 2);
}

TEST(InterfaceList, ViderRelacheLesReferences) {
  gDestructions = 0;
  TInterfaceList liste;
  liste.Add(Nouveau());
  liste.Add(Nouveau());
  EXPECT_EQ(gDestructions, 0);
  liste.Clear();
  EXPECT_EQ(gDestructions, 2);
  EXPECT_EQ(liste.Count(), 0);
  liste.Add(Nouveau());
}

TEST(InterfaceList, IndiceHorsLimites) {
  TInterfaceList liste;
  liste.Add(Nouveau());
  for (int32_t indice : {-1, 1, 5}) EXPECT_THROW(liste.Items(indice), EListError) << indice;
  try {
    liste.Items(5);
  } catch (const EListError& e) {
    EXPECT_EQ(e.Message(), u"Indice de liste hors limites (5)");
  }
}

}  // namespace

}  // namespace InterfaceListTest
