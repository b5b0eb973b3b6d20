#include <gtest/gtest.h>

#include <vector>

#include "ui/kit/Arrondi.h"
#include "ui/kit/Fiche.h"
#include "ui/kit/PanelArrondi.h"
#include "ui/kit/SimulationSaisie.h"
#include "ui/kit/tests/KitEssai.h"

namespace ArrondiTest {

namespace S = SimulationSaisie;
using TSegments = std::vector<TRegion::TSegment>;

// The pixels missing at the left and at the right of each row of ARegion
// within ARect.
struct TRetraits {
  int32_t Gauche, Droite;
  bool operator==(const TRetraits&) const = default;
};
std::vector<TRetraits> Retraits(const TRegion& ARegion, const TRect& ARect) {
  std::vector<TRetraits> r;
  for (int32_t y = ARect.Top; y < ARect.Bottom; ++y) {
    const TSegments s = ARegion.Segments(y);
    EXPECT_EQ(s.size(), 1u) << "rangée " << y;
    if (s.size() != 1) return r;
    r.push_back({s[0].Debut - ARect.Left, ARect.Right - s[0].Fin});
  }
  return r;
}

TEST(Region, ArrondiDeRayon8AuCoinHautGaucheCarre) {
  const TRect rect{0, 0, 40, 30};
  TRegion region;
  ASSERT_TRUE(TMKCustomArrondi::CalculerRegion(region, rect, 8, cCoinsArrondisDefaut));
  const std::vector<TRetraits> r = Retraits(region, rect);
  ASSERT_EQ(r.size(), 30u);
  // The quarter of an ellipse 17 pixels across, row by row from the edge.
  const std::vector<int32_t> quart = {6, 4, 2, 2, 1, 1, 0, 0};
  for (int32_t i = 0; i < 8; ++i) {
    EXPECT_EQ(r[i], (TRetraits{0, quart[i]})) << "haut " << i;
    EXPECT_EQ(r[29 - i], (TRetraits{quart[i], quart[i]})) << "bas " << i;
  }
  for (int32_t y = 8; y < 22; ++y) EXPECT_EQ(r[y], (TRetraits{0, 0})) << y;
  EXPECT_TRUE(region.Contient(0, 0));
  EXPECT_FALSE(region.Contient(39, 0));
  EXPECT_FALSE(region.Contient(0, 29));
  EXPECT_EQ(region.Limites(), rect);
}

TEST(Region, CoinsRayonsEtRectanglesParticuliers) {
  struct TCas {
    TRect Rect;
    int32_t Rayon;
    TCoinsArrondis Coins;
    // Row, expected spans.
    std::vector<std::pair<int32_t, TSegments>> Rangees;
  };
  const std::vector<TCas> cas = {
      // Every corner rounded, the rectangle moved from the origin.
      {{5, 7, 45, 37}, 8, {akHautGauche, akBasGauche, akHautDroit, akBasDroit}, {{7, {{11, 39}}}, {36, {{11, 39}}}}},
      // No corner rounded: the rectangle itself.
      {{0, 0, 20, 20}, 8, {}, {{0, {{0, 20}}}, {19, {{0, 20}}}}},
      // Radius 0: square corners whatever the set.
      {{0, 0, 20, 20}, 0, cCoinsArrondisDefaut, {{0, {{0, 20}}}, {19, {{0, 20}}}}},
      // Narrower than twice the radius: the radius becomes the smaller
      // side (10), the top-left square covers the top ten rows whole.
      {{0, 0, 10, 30}, 8, cCoinsArrondisDefaut, {{0, {{0, 10}}}, {9, {{0, 10}}}, {29, {{3, 7}}}}},
  };
  for (size_t i = 0; i < cas.size(); ++i) {
    TRegion region;
    ASSERT_TRUE(TMKCustomArrondi::CalculerRegion(region, cas[i].Rect, cas[i].Rayon, cas[i].Coins)) << i;
    for (const auto& [y, segments] : cas[i].Rangees) EXPECT_EQ(region.Segments(y), segments) << i << " rangée " << y;
    EXPECT_EQ(region.Limites(), cas[i].Rect) << i;
  }
  // No region for an empty rectangle.
  TRegion region(TRect{0, 0, 3, 3});
  EXPECT_FALSE(TMKCustomArrondi::CalculerRegion(region, {4, 4, 4, 10}, 8, cCoinsArrondisDefaut));
  EXPECT_TRUE(region.Vide());
}

TEST(Region, OperationsEtCadre) {
  TRegion a(TRect{0, 0, 10, 10});
  TRegion b(TRect{5, 5, 15, 15});
  TRegion u = a;
  u.Unir(b);
  EXPECT_EQ(u.NombrePixels(), 175);
  EXPECT_EQ(u.Segments(7), (TSegments{{0, 15}}));
  TRegion i = a;
  i.Intersecter(b);
  EXPECT_EQ(i, TRegion(TRect{5, 5, 10, 10}));
  TRegion d = a;
  d.Soustraire(b);
  EXPECT_EQ(d.Segments(7), (TSegments{{0, 5}}));
  d.Soustraire(a);
  EXPECT_TRUE(d.Vide());
  // A frame 2 pixels wide inside a square of 10: 64 pixels.
  const TRegion cadre = a.Cadre(2, 2);
  EXPECT_EQ(cadre.NombrePixels(), 64);
  EXPECT_EQ(cadre.Segments(5), (TSegments{{0, 2}, {8, 10}}));
  EXPECT_EQ(cadre.Segments(1), (TSegments{{0, 10}}));
  TRegion decale = a;
  decale.Decaler(3, -2);
  EXPECT_EQ(decale, TRegion(TRect{3, -2, 13, 8}));
}

class Arrondi : public KitEssai::TEssaiFenetres {};

TEST_F(Arrondi, ValeursInitialesEtEcritures) {
  TCustomForm fiche(nullptr);
  TMKCustomArrondi arrondi(&fiche);
  EXPECT_EQ(arrondi.RayonCourbure(), 8);
  EXPECT_EQ(arrondi.CoinsArrondis(), cCoinsArrondisDefaut);
  EXPECT_TRUE(arrondi.ParentRayonCourbure());
  EXPECT_TRUE(arrondi.ParentCoinsArrondis());
  EXPECT_FALSE(arrondi.Bordure());
  EXPECT_EQ(arrondi.LargeurBordure(), 2);
  EXPECT_EQ(arrondi.CouleurBordure().CouleurActive(), 0xB3B3B3);
  EXPECT_EQ(arrondi.CouleurBordure().CouleurInactive(), 0xB3B3B3);
  EXPECT_TRUE(arrondi.MAJRegion());
  // Each write of the outline marks the region; the colour does not.
  arrondi.SetMAJRegion(false);
  arrondi.SetBordure(true);
  EXPECT_TRUE(arrondi.MAJRegion());
  arrondi.SetMAJRegion(false);
  arrondi.SetLargeurBordure(3);
  EXPECT_TRUE(arrondi.MAJRegion());
  arrondi.SetMAJRegion(false);
  TMKCouleurActive couleur(nullptr, 0x112233);
  couleur.SetCouleurInactive(0x445566);
  arrondi.SetCouleurBordure(couleur);
  EXPECT_FALSE(arrondi.MAJRegion());
  EXPECT_EQ(arrondi.CouleurBordure().Couleur(true), 0x112233);
  EXPECT_EQ(arrondi.CouleurBordure().Couleur(false), 0x445566);
  arrondi.SetRayonCourbure(5);
  EXPECT_TRUE(arrondi.MAJRegion());
  EXPECT_FALSE(arrondi.ParentRayonCourbure());
}

TEST_F(Arrondi, LesEnfantsQuiSuiventLeurParentPrennentSesValeurs) {
  TCustomForm fiche(nullptr);
  auto* parent = new TMKCustomPanelArrondi(&fiche);
  parent->SetParent(&fiche);
  auto* enfant = new TMKCustomPanelArrondi(&fiche);
  enfant->SetParent(parent);
  // Through a child that is not rounded.
  auto* intermediaire = new TWinControl(&fiche);
  intermediaire->SetParent(parent);
  auto* petitEnfant = new TMKCustomPanelArrondi(&fiche);
  petitEnfant->SetParent(intermediaire);
  auto* independant = new TMKCustomPanelArrondi(&fiche);
  independant->SetParent(parent);
  independant->SetRayonCourbure(3);
  EXPECT_FALSE(independant->GetParentRayonCourbure());

  parent->SetRayonCourbure(12);
  EXPECT_FALSE(parent->GetParentRayonCourbure());
  EXPECT_EQ(enfant->GetRayonCourbure(), 12);
  EXPECT_TRUE(enfant->GetParentRayonCourbure());
  EXPECT_EQ(petitEnfant->GetRayonCourbure(), 12);
  EXPECT_EQ(independant->GetRayonCourbure(), 3);

  const TCoinsArrondis tous{akHautGauche, akBasGauche, akHautDroit, akBasDroit};
  parent->SetCoinsArrondis(tous);
  EXPECT_EQ(enfant->GetCoinsArrondis(), tous);
  EXPECT_TRUE(enfant->GetParentCoinsArrondis());
  EXPECT_EQ(petitEnfant->GetCoinsArrondis(), tous);
  // Corners of its own: the child stops following; the same corners as the
  // parent's keep it following.
  enfant->SetCoinsArrondis({akHautDroit});
  EXPECT_FALSE(enfant->GetParentCoinsArrondis());
  petitEnfant->SetCoinsArrondis({akHautDroit});
  petitEnfant->SetCoinsArrondis(tous);
  EXPECT_FALSE(petitEnfant->GetParentCoinsArrondis());
  // Following again takes the parent's values at once.
  petitEnfant->SetParentCoinsArrondis(true);
  EXPECT_EQ(petitEnfant->GetCoinsArrondis(), tous);
  independant->SetMAJRegion(false);
  independant->SetParentRayonCourbure(true);
  EXPECT_EQ(independant->GetRayonCourbure(), 12);
  EXPECT_TRUE(independant->GetMAJRegion());
}

TEST_F(Arrondi, LePanneauEstDecoupeEtSonContourPeint) {
  TCustomForm fiche(nullptr);
  fiche.SetColor(0xFFFFFF);
  fiche.SetBounds(0, 0, 120, 80);
  auto* panneau = new TMKCustomPanelArrondi(&fiche);
  EXPECT_EQ(panneau->GetLargeurBordure(), 1);
  EXPECT_FALSE(panneau->GetBordure());
  EXPECT_EQ(panneau->Font().Name, u"Arial");
  EXPECT_EQ(panneau->Font().Size, 8);
  EXPECT_TRUE(panneau->ParentColor());
  panneau->SetParent(&fiche);
  EXPECT_EQ(panneau->Color(), 0xFFFFFF);
  panneau->SetColor(0x00FF00);
  panneau->SetBounds(10, 10, 60, 40);
  panneau->SetBordure(true);
  fiche.Show();
  S::TraiterEvenements();
  // The panel's top-left corner is square, its top-right one cut away.
  EXPECT_EQ(S::Pixel(fiche, 10, 10), 0xB3B3B3);
  EXPECT_EQ(S::Pixel(fiche, 69, 10), 0xFFFFFF);
  EXPECT_EQ(S::Pixel(fiche, 10, 30), 0xB3B3B3);
  EXPECT_EQ(S::Pixel(fiche, 11, 30), 0x00FF00);
  EXPECT_EQ(S::Pixel(fiche, 69, 30), 0xB3B3B3);
  // Disabled, the outline takes the inactive colour.
  TMKCouleurActive couleurs(nullptr, 0x0000FF);
  couleurs.SetCouleurInactive(0xFF0000);
  panneau->SetCouleurBordure(couleurs);
  EXPECT_EQ(S::Pixel(fiche, 10, 30), 0x0000FF);
  panneau->SetEnabled(false);
  EXPECT_EQ(S::Pixel(fiche, 10, 30), 0xFF0000);
  // A new size cuts the window again.
  panneau->SetBounds(10, 10, 30, 40);
  EXPECT_EQ(S::Pixel(fiche, 39, 10), 0xFFFFFF);
  EXPECT_EQ(S::Pixel(fiche, 39, 30), 0xFF0000);
}

}  // namespace ArrondiTest
