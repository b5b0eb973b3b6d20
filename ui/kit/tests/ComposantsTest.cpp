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

#include "ui/kit/BoutonsDialogue.h"

namespace ComposantsTest {

TEST(BoutonsDialogue, LibellesEtReponsesDansLOrdreDesBoutons) {
  struct TCas {
    TMKBDBouton Bouton;
    const char16_t* Libelle;
    int32_t Reponse;
  };
  const std::vector<TCas> cas = {
      {MKBAucun, u"", 0},          {MKBYes, u"&Oui", 6},         {MKBYesToAll, u"Oui pour tous", 10},
      {MKBNo, u"&Non", 7},         {MKBNoToAll, u"Non pour tous", 9}, {MKBCancel, u"&Annuler", 2},
      {MKBOK, u"&Valider", 1},     {MKBRetry, u"&Réessayer", 4}, {MKBFermer, u"&Fermer", 1},
      {MKBCreer, u"&Créer", 0},    {MKBInterrompre, u"&Interrompre", 0}, {MKBExporter, u"&Exporter", 1},
  };
  for (size_t i = 0; i < cas.size(); ++i) {
    EXPECT_EQ(static_cast<size_t>(cas[i].Bouton), i);
    EXPECT_EQ(LibelleBoutonDialogue(cas[i].Bouton), cas[i].Libelle) << i;
    EXPECT_EQ(ReponseBoutonDialogue(cas[i].Bouton), cas[i].Reponse) << i;
  }
}

}  // namespace ComposantsTest
