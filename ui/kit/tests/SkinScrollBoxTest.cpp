#include <gtest/gtest.h>

#include "ui/kit/Fiche.h"
#include "ui/kit/SimulationSaisie.h"
#include "ui/kit/SkinScrollBar.h"
#include "ui/kit/SkinScrollBox.h"
#include "ui/kit/tests/KitEssai.h"

namespace SkinScrollBoxTest {

using KitEssai::TEssaiFenetres;
namespace S = SimulationSaisie;

TEST_F(TEssaiFenetres, LaBoiteDefileCeQuiNeTientPas) {
  TCustomForm fiche(nullptr);
  fiche.SetBounds(0, 0, 300, 200);
  auto* boite = new TMKbsSkinScrollBox(&fiche);
  boite->SetBounds(0, 0, 200, 100);
  boite->SetParent(&fiche);
  auto* barreV = new TMKbsSkinScrollBar(&fiche);
  barreV->SetParent(&fiche);
  auto* barreH = new TMKbsSkinScrollBar(&fiche);
  barreH->SetParent(&fiche);
  boite->SetVScrollBar(barreV);
  boite->SetHScrollBar(barreH);
  EXPECT_EQ(boite->SkinDataName, u"scrollbox");
  // What fits: no bar.
  auto* haut = new TWinControl(&fiche);
  haut->SetBounds(10, 10, 50, 20);
  haut->SetParent(boite);
  fiche.Show();
  S::TraiterEvenements();
  EXPECT_FALSE(barreV->Visible());
  EXPECT_FALSE(barreH->Visible());
  EXPECT_EQ(barreV->Kind(), TScrollBarKind::sbVertical);
  // A child below the box: the vertical bar, over the content's height.
  auto* bas = new TWinControl(&fiche);
  bas->SetBounds(10, 280, 50, 20);
  bas->SetParent(boite);
  S::TraiterEvenements();
  EXPECT_EQ(boite->HauteurContenu(), 300);
  EXPECT_TRUE(barreV->Visible());
  EXPECT_EQ(barreV->Max(), 299);
  EXPECT_EQ(barreV->PageSize(), 100);
  EXPECT_FALSE(barreH->Visible());
  // The bar moves the content; positions stay the content's.
  barreV->SetPosition(150);
  EXPECT_EQ(boite->PositionV(), 150);
  EXPECT_EQ(bas->Top(), 280);
  EXPECT_EQ(bas->ClientToScreen({0, 0}).Y - boite->ClientToScreen({0, 0}).Y, 130);
  // Scrolling is kept within the content.
  boite->DefilerVers(0, 1000);
  EXPECT_EQ(boite->PositionV(), 200);
  EXPECT_EQ(barreV->Position(), 200);
  // Into view.
  boite->ScrollInView(haut);
  EXPECT_EQ(boite->PositionV(), 10);
  // The wheel: three lines of 8 pixels a notch.
  S::Molette(*boite, -120);
  EXPECT_EQ(boite->PositionV(), 34);
  // The child gone: nothing to scroll any more.
  delete bas;
  S::TraiterEvenements();
  EXPECT_FALSE(barreV->Visible());
  EXPECT_EQ(boite->PositionV(), 0);
  // A bar freed first is forgotten.
  delete barreH;
  boite->SetBounds(0, 0, 20, 100);
  EXPECT_EQ(boite->HScrollBar(), nullptr);
}

TEST_F(TEssaiFenetres, LaBoiteMontreLeControleQuiPrendLeFocus) {
  TCustomForm fiche(nullptr);
  fiche.SetBounds(0, 0, 300, 200);
  auto* boite = new TMKbsSkinScrollBox(&fiche);
  boite->SetBounds(0, 0, 200, 100);
  boite->SetParent(&fiche);
  auto* barreV = new TMKbsSkinScrollBar(&fiche);
  barreV->SetParent(&fiche);
  boite->SetVScrollBar(barreV);
  // Inside a panel of the content, as the controls of a frame.
  auto* panneau = new TWinControl(&fiche);
  panneau->SetBounds(0, 0, 200, 400);
  panneau->SetParent(boite);
  auto* haut = new TWinControl(&fiche);
  haut->SetTabStop(true);
  haut->SetBounds(10, 10, 50, 20);
  haut->SetParent(panneau);
  auto* bas = new TWinControl(&fiche);
  bas->SetTabStop(true);
  bas->SetBounds(10, 300, 50, 20);
  bas->SetParent(panneau);
  fiche.Show();
  S::Activer(&fiche);
  S::TraiterEvenements();
  // Off at creation: the focus moves, the content stays.
  EXPECT_FALSE(boite->SuivreFocus());
  bas->SetFocus();
  S::TraiterEvenements();
  ASSERT_TRUE(bas->Focused());
  EXPECT_EQ(boite->PositionV(), 0);
  // Followed: as little as needed to show it whole, then back up.
  boite->SetSuivreFocus(true);
  haut->SetFocus();
  S::TraiterEvenements();
  EXPECT_EQ(boite->PositionV(), 0);
  S::Touche(*haut, kToucheTab);
  S::TraiterEvenements();
  ASSERT_TRUE(bas->Focused());
  EXPECT_EQ(boite->PositionV(), 300 + 20 - 100);
  EXPECT_EQ(barreV->Position(), 220);
  haut->SetFocus();
  S::TraiterEvenements();
  EXPECT_EQ(boite->PositionV(), 10);
  // Off again.
  boite->SetSuivreFocus(false);
  bas->SetFocus();
  S::TraiterEvenements();
  EXPECT_EQ(boite->PositionV(), 10);
}

// The bar aligned beside the box in the same parent: showing it narrows the
// box, whose bar then follows the box's new size, not the old one.
TEST_F(TEssaiFenetres, LaBarreACoteDeLaBoiteSuitSaTaille) {
  TCustomForm fiche(nullptr);
  fiche.SetBounds(0, 0, 300, 200);
  auto* panneau = new TWinControl(&fiche);
  panneau->SetBounds(0, 0, 200, 100);
  panneau->SetParent(&fiche);
  auto* barreV = new TMKbsSkinScrollBar(&fiche);
  barreV->Hide();
  barreV->SetParent(panneau);
  barreV->SetAlign(TAlign::alRight);
  auto* boite = new TMKbsSkinScrollBox(&fiche);
  boite->Hide();
  boite->SetParent(panneau);
  boite->SetAlign(TAlign::alClient);
  boite->SetVScrollBar(barreV);
  fiche.Show();
  // The box shown with its tall child at once, as a frame put in it.
  auto* enfant = new TWinControl(&fiche);
  enfant->SetBounds(0, 0, 150, 300);
  enfant->SetParent(boite);
  boite->Show();
  S::TraiterEvenements();
  ASSERT_TRUE(barreV->Visible());
  EXPECT_EQ(boite->Height(), 100);
  EXPECT_EQ(boite->Width(), 200 - barreV->Width());
  EXPECT_EQ(barreV->PageSize(), 100);
  EXPECT_EQ(barreV->LargeChange(), 100);
  boite->DefilerVers(0, 1000);
  EXPECT_EQ(boite->PositionV(), 200);
  EXPECT_EQ(barreV->Position(), 200);
}

}  // namespace SkinScrollBoxTest
