#include <gtest/gtest.h>

#include <vector>

#include "ui/kit/Composants.h"
#include "ui/kit/MKbsSkinData.h"
#include "ui/kit/Skinnable.h"

namespace ComposantsTest {

// Records its end in a shared list.
class TComposantTrace : public TComponent {
 public:
  TComposantTrace(TComponent* AOwner, int ANumero, std::vector<int>& AFins)
      : TComponent(AOwner), FNumero(ANumero), FFins(AFins) {}
  ~TComposantTrace() override { FFins.push_back(FNumero); }

 private:
  int FNumero;
  std::vector<int>& FFins;
};

TEST(TComponent, LeProprietaireLibereSesComposantsDerniersDabord) {
  std::vector<int> fins;
  {
    TComponent proprietaire(nullptr);
    new TComposantTrace(&proprietaire, 1, fins);
    auto* deux = new TComposantTrace(&proprietaire, 2, fins);
    new TComposantTrace(deux, 21, fins);
    auto* trois = new TComposantTrace(&proprietaire, 3, fins);
    EXPECT_EQ(proprietaire.ComponentCount(), 3);
    // Freed before its owner: it leaves the owner's list.
    delete trois;
    EXPECT_EQ(proprietaire.ComponentCount(), 2);
    EXPECT_EQ(proprietaire.Components(1), deux);
  }
  EXPECT_EQ(fins, (std::vector<int>{3, 2, 21, 1}));
}

TEST(TMKCustomSkinnable, ChaqueAutreSkinDataDonneeInitialise) {
  TMKCustomSkinnable suiveur;
  std::vector<TMKbsSkinData*> recues;
  suiveur.OnInitialiseSkinData = [&](TMKbsSkinData* ASkinData) { recues.push_back(ASkinData); };
  TMKbsSkinData a, b;
  EXPECT_FALSE(suiveur.IsInitialized());
  suiveur.SetMKSkinData(&a);
  suiveur.SetMKSkinData(&a);
  suiveur.SetMKSkinData(&b);
  EXPECT_TRUE(suiveur.IsInitialized());
  EXPECT_EQ(suiveur.GetMKSkinData(), &b);
  // Forgetting calls nothing; a follower without control has no parent.
  suiveur.ResetSkinData(true);
  EXPECT_FALSE(suiveur.IsInitialized());
  EXPECT_FALSE(suiveur.Init());
  EXPECT_EQ(recues, (std::vector<TMKbsSkinData*>{&a, &b}));
  EXPECT_TRUE(suiveur.UseSkinFont);
}

}  // namespace ComposantsTest
