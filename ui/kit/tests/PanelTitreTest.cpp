#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "ui/kit/DessinerObjet.h"
#include "ui/kit/Fiche.h"
#include "ui/kit/FlatBoutonImage.h"
#include "ui/kit/PanelTitre.h"
#include "ui/kit/SimulationSaisie.h"
#include "ui/kit/TraitementImage.h"
#include "ui/kit/tests/KitEssai.h"

namespace PanelTitreTest {

namespace S = SimulationSaisie;

class BandeTitre : public KitEssai::TEssaiFenetres {};

// A control painted by the drawing helpers.
class TControleDessine : public TControl {
 public:
  explicit TControleDessine(TComponent* AOwner, bool ATransparent) : TControl(AOwner), FTransparent(ATransparent) {}

 protected:
  void Paint(QPainter& APeintre) override {
    if (FTransparent)
      TMKDessinerObjet::DoTrans(*this, APeintre);
    else
      TMKDessinerObjet::DrawGradient(APeintre, {20, 20, 20 + Width(), 20 + Height()}, 2,
                                     {0x0000FF, 0x00FF00, 0xFF0000}, false);
  }

 private:
  bool FTransparent;
};

TEST_F(BandeTitre, DegradeFondTransparentEtLargeurDeTexte) {
  TCustomForm fiche(nullptr);
  fiche.SetColor(0x123456);
  fiche.SetBounds(0, 0, 200, 200);
  auto* degrade = new TControleDessine(&fiche, false);
  degrade->SetParent(&fiche);
  degrade->SetBounds(0, 0, 10, 101);
  auto* transparent = new TControleDessine(&fiche, true);
  transparent->SetColor(0xFFFFFF);
  transparent->SetParent(&fiche);
  transparent->SetBounds(50, 0, 10, 10);
  fiche.Show();
  // Top to bottom through the three colours, from the canvas origin.
  EXPECT_EQ(S::Pixel(*degrade, 5, 0), 0x0000FF);
  EXPECT_EQ(S::Pixel(*degrade, 5, 50), 0x00FF00);
  EXPECT_EQ(S::Pixel(*degrade, 5, 100), 0xFF0000);
  EXPECT_EQ(S::Pixel(*transparent, 5, 5), 0x123456);
  TFont police;
  EXPECT_EQ(TMKRetaillageObjet::LargeurTexteSelonPolice(u"Essai", police), LargeurTexte(police, u"Essai"));
  EXPECT_GT(TMKRetaillageObjet::LargeurTexteSelonPolice(u"WWWW", police),
            TMKRetaillageObjet::LargeurTexteSelonPolice(u"ii", police));
  EXPECT_EQ(TMKRetaillageObjet::LargeurTexteSelonPolice(u"", police), 0);
}

TEST_F(BandeTitre, SurvolBoutonsEtAffichageMaximise) {
  TCustomForm fiche(nullptr);
  fiche.SetBounds(0, 0, 300, 100);
  auto* bande = new TMKPanelTitre(&fiche);
  bande->SetParent(&fiche);
  bande->SetBounds(0, 0, 300, 24);
  bande->SetBoutonFermer(true);
  bande->SetBoutonMaximiser(true);
  bande->SetBoutonAide(true);
  fiche.Show();
  TMKFlatBoutonImage* fermer = bande->BoutonFermerControle();
  TMKFlatBoutonImage* aide = bande->BoutonAideControle();
  ASSERT_TRUE(fermer->Visible());
  EXPECT_GT(fermer->Left(), aide->Left());
  EXPECT_TRUE(bande->BoutonMaximiserControle()->Visible());
  EXPECT_FALSE(bande->BoutonRestaurerControle()->Visible());
  // Tracking: a change to or from a button asks for a repaint; none, not.
  EXPECT_FALSE(bande->SuivreSurvol(5, 5));
  EXPECT_TRUE(bande->SuivreSurvol(fermer->Left() + 2, fermer->Top() + 2));
  EXPECT_TRUE(fermer->Survole());
  EXPECT_FALSE(bande->SuivreSurvol(fermer->Left() + 3, fermer->Top() + 3));
  EXPECT_TRUE(bande->SuivreSurvol(aide->Left() + 2, aide->Top() + 2));
  EXPECT_FALSE(fermer->Survole());
  EXPECT_TRUE(aide->Survole());
  EXPECT_TRUE(bande->FinSurvol());
  EXPECT_FALSE(aide->Survole());
  bande->AffichageMaximise(true);
  EXPECT_FALSE(bande->BoutonMaximiserControle()->Visible());
  EXPECT_TRUE(bande->BoutonRestaurerControle()->Visible());
  bande->AffichageMaximise(false);
  EXPECT_TRUE(bande->BoutonMaximiserControle()->Visible());
  // Clicks through the band, by the window system or handed on; a press on
  // a button released elsewhere is no click.
  std::vector<std::string> trace;
  bande->OnBoutonFermerClick = [&] { trace.push_back("fermer"); };
  bande->OnBoutonAideClick = [&] { trace.push_back("aide"); };
  bande->OnMouseDown = [&](TMouseButton, TShiftState, int32_t, int32_t) { trace.push_back("bande"); };
  S::Cliquer(*bande, fermer->Left() + 2, fermer->Top() + 2);
  bande->Presser(aide->Left() + 2, aide->Top() + 2);
  bande->Relacher(aide->Left() + 2, aide->Top() + 2);
  bande->Presser(aide->Left() + 2, aide->Top() + 2);
  bande->Relacher(5, 5);
  S::Cliquer(*bande, 5, 5);
  EXPECT_EQ(trace, (std::vector<std::string>{"fermer", "aide", "bande"}));
}

TEST_F(BandeTitre, BoutonsNommesHauteurEtDegrade) {
  TCustomForm fiche(nullptr);
  fiche.SetBounds(0, 0, 300, 100);
  auto* bande = new TMKPanelTitre(&fiche);
  bande->SetParent(&fiche);
  bande->SetBounds(0, 0, 300, 40);
  std::vector<std::pair<int32_t, int32_t>> hauteurs;
  bande->OnChangementHauteur = [&](int32_t AAvant, int32_t AApres) { hauteurs.emplace_back(AAvant, AApres); };
  bande->SetVertAutoSize(true);
  ASSERT_EQ(hauteurs.size(), 1u);
  EXPECT_EQ(hauteurs[0].first, 40);
  EXPECT_EQ(hauteurs[0].second, bande->Height());
  // The "W" height of its font with room, or the pictures' of the buttons
  // it shows when higher.
  EXPECT_EQ(bande->Height(), HauteurTexte(bande->Font(), u"W") + 6);
  bande->SetBoutonFermer(true);
  EXPECT_EQ(bande->Height(),
            std::max(HauteurTexte(bande->Font(), u"W") + 6, bande->BoutonFermerControle()->Height() + 4));
  bande->SetBoutonFermer(false);
  EXPECT_EQ(bande->Height(), HauteurTexte(bande->Font(), u"W") + 6);
  TMKFlatBoutonImage* a = bande->AjouterBouton(5, u"a");
  TMKFlatBoutonImage* b = bande->AjouterBouton(0, u"b");
  EXPECT_EQ(bande->Bouton(u"a"), a);
  EXPECT_EQ(a->Owner(), bande);
  EXPECT_GT(b->Left(), a->Left());
  EXPECT_EQ(bande->BoutonEn(a->Left() + 1, a->Top() + 1), a);
  bande->SupprimerBouton(u"a");
  bande->SupprimerBouton(u"a");
  EXPECT_EQ(bande->NombreBoutonsAjoutes(), 1);
  bande->SupprimerBouton(u"b");
  EXPECT_EQ(bande->NombreBoutonsAjoutes(), 0);
  // Flat buttons of a group are down one at a time.
  TMKFlatBoutonImage* g1 = bande->AjouterBouton(-1, u"g1");
  TMKFlatBoutonImage* g2 = bande->AjouterBouton(-1, u"g2");
  g1->SetGroupIndex(1);
  g2->SetGroupIndex(1);
  g1->SetDown(true);
  g2->SetDown(true);
  EXPECT_FALSE(g1->Down());
  EXPECT_TRUE(g2->Down());
  // The gradient runs left to right from the start colour to the end one.
  bande->SetCouleurDebutDegrade(0x0000FF);
  bande->SetCouleurFinDegrade(0xFF0000);
  bande->SetDegrade(true);
  bande->SetCoinsArrondis({});
  fiche.Show();
  const int32_t y = bande->Height() / 2;
  EXPECT_EQ(S::Pixel(*bande, 0, y), 0x0000FF);
  EXPECT_EQ(S::Pixel(*bande, bande->Width() - 1, y), 0xFF0000);
}

// The assistant's strip of 18 x 18 pictures: the help button shows the
// fourth; a picture of another shape as it is. Only the buttons the band
// shows make it higher.
TEST_F(BandeTitre, LeBoutonDAideMontreLImage3DeMonsieurFiche) {
  KitEssai::ProgrammeKit programme;
  TBitmap planche;
  planche.SetSize(72, 18);
  for (int32_t x = 54; x < 72; ++x)
    for (int32_t y = 0; y < 18; ++y) planche.SetPixel(x, y, KitEssai::Pixel(0x0000FF));
  programme.Bitmap("MonsieurFiche", planche);
  TCustomForm fiche(nullptr);
  auto* bande = new TMKPanelTitre(&fiche);
  bande->SetParent(&fiche);
  const TGraphic* image = bande->BoutonAideControle()->Picture();
  ASSERT_NE(image, nullptr);
  EXPECT_EQ(image->Width(), 18);
  EXPECT_EQ(image->Height(), 18);
  EXPECT_EQ(image->Image().GetPixel(0, 0), KitEssai::Pixel(0x0000FF));
  EXPECT_EQ(image->Image().GetPixel(17, 17), KitEssai::Pixel(0x0000FF));

  bande->SetBounds(0, 0, 300, 40);
  std::vector<std::pair<int32_t, int32_t>> hauteurs;
  bande->OnChangementHauteur = [&](int32_t AAvant, int32_t AApres) { hauteurs.emplace_back(AAvant, AApres); };
  bande->SetVertAutoSize(true);
  const int32_t sansAide = bande->Height();
  EXPECT_LT(sansAide, 18 + 4 + 4);
  bande->SetBoutonAide(true);
  EXPECT_EQ(bande->Height(), std::max(sansAide, 18 + 4 + 4));
  ASSERT_FALSE(hauteurs.empty());
  EXPECT_EQ(hauteurs.back(), std::make_pair(sansAide, bande->Height()));
  bande->SetBoutonAide(false);
  EXPECT_EQ(bande->Height(), sansAide);

  // Too small for a fourth picture: the picture as it is.
  TBitmap petite;
  petite.SetSize(11, 11);
  programme.Bitmap("MonsieurFiche", petite);
  auto* autre = new TMKPanelTitre(&fiche);
  autre->SetParent(&fiche);
  ASSERT_NE(autre->BoutonAideControle()->Picture(), nullptr);
  EXPECT_EQ(autre->BoutonAideControle()->Picture()->Width(), 11);

  // The cut itself.
  TGraphicBitmap trois;
  trois.SetSize(71, 18);
  EXPECT_EQ(ImageMonsieurFiche(trois), nullptr);
  trois.SetSize(72, 17);
  EXPECT_EQ(ImageMonsieurFiche(trois), nullptr);
}

}  // namespace PanelTitreTest
