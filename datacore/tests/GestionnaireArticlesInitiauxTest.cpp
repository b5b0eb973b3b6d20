// The base class of the built-in row managers: reached through its
// interface, its three steps do nothing, and it is freed when unreferenced.
#include <gtest/gtest.h>

#include "datacore/GestionnaireArticlesInitiaux.h"

namespace GestionnaireArticlesInitiauxTest {

namespace {

class TGestionnaireCompte : public TGestionnaireArticlesInitiaux {
 public:
  explicit TGestionnaireCompte(bool* ALibere) : FLibere(ALibere) {}
  ~TGestionnaireCompte() override { *FLibere = true; }
  bool* FLibere;
};

}  // namespace

TEST(GestionnaireArticlesInitiaux, ParSonInterfaceSansEffet) {
  bool libere = false;
  {
    IPtr<IGestionnaireArticlesInitiaux> gestionnaire(new TGestionnaireCompte(&libere));
    EXPECT_TRUE(Supports<IGestionnaireArticlesInitiaux>(gestionnaire));
    gestionnaire->PreparerArticlesInitiaux(true);
    gestionnaire->CreerArticlesInitiaux(false);
    gestionnaire->CompleterArticlesInitiaux(12);
    EXPECT_FALSE(libere);
  }
  EXPECT_TRUE(libere);
}

TEST(GestionnaireArticlesInitiaux, ClasseParente) {
  EXPECT_EQ(TGestionnaireArticlesInitiaux::StaticClass()->Parent, TObjetInterfacable::StaticClass());
}

}  // namespace GestionnaireArticlesInitiauxTest
