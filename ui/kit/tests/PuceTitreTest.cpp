#include <gtest/gtest.h>

#include <vector>

#include "foundation/JeuxCouleurs.h"
#include "platform/Bitmap.h"
#include "ui/kit/ExceptionsKit.h"
#include "ui/kit/Fiche.h"
#include "ui/kit/MKbsSkinData.h"
#include "ui/kit/PuceTitre.h"
#include "ui/kit/SimulationSaisie.h"
#include "ui/kit/SkinPanelArrondi.h"
#include "ui/kit/SkinPuceTitre.h"
#include "ui/kit/SkinSplitter.h"
#include "ui/kit/tests/KitEssai.h"

namespace PuceTitreTest {

namespace S = SimulationSaisie;
using TDisposition = TMKCustomPuceTitre::TDisposition;

class PuceTitre : public KitEssai::TEssaiFenetres {};

// A skinned form whose follower knows not its children: they take its skin
// data themselves, when they first show or paint.
class TFicheSkin : public TCustomForm, public TSkinnableDelegue {
 public:
  TFicheSkin() : TCustomForm(nullptr), TSkinnableDelegue(nullptr) {}
};

const TJeuxCouleurs& Fraise() { return JeuxCouleurs::JeuDeNumero(cJeuCouleursFraise); }
constexpr TColor cGrisSouris = 0xB3B3B3;

// An 8 x 8 picture of one colour.
TPicture& PuceCarree(TPicture& APicture, uint32_t APixel) {
  std::unique_ptr<TGraphic> graphique = TTraitementImage::Creer(ClassesGraphiques::Bitmap());
  graphique->SetSize(8, 8);
  for (int32_t y = 0; y < 8; ++y)
    for (int32_t x = 0; x < 8; ++x) graphique->Image().SetPixel(x, y, APixel);
  APicture.SetGraphic(graphique.get());
  return APicture;
}

TEST(MKCustomPuceTitre, DispositionDeLaPuceDuTexteEtDuTrait) {
  struct TCas {
    const char* Nom;
    int32_t Largeur, Hauteur, HauteurTexte, LargeurTexte, LargeurPuce, HauteurPuce, LargeurTrait;
    bool DroiteAGauche;
    TDisposition Attendu;
  };
  const std::vector<TCas> cas = {
      {"gauche a droite", 200, 17, 14, 50, 8, 8, 1, false, {{0, 6, 14, 14}, {14, 3, 64, 17}, {66, 13, 200, 14}}},
      {"trait de 2", 200, 17, 14, 50, 8, 8, 2, false, {{0, 6, 14, 14}, {14, 3, 64, 17}, {66, 12, 200, 14}}},
      // The line starts beyond the right edge: an inverted rectangle.
      {"texte trop large", 100, 17, 14, 120, 8, 8, 1, false, {{0, 6, 14, 14}, {14, 3, 134, 17}, {136, 13, 100, 14}}},
      {"sans puce", 200, 17, 14, 50, 0, 0, 1, false, {{0, 10, 6, 10}, {6, 3, 56, 17}, {58, 13, 200, 14}}},
      {"droite a gauche", 200, 17, 14, 50, 8, 8, 1, true, {{186, 6, 199, 14}, {136, 3, 186, 17}, {0, 13, 131, 14}}},
      {"droite a gauche trop large",
       100,
       17,
       14,
       120,
       8,
       8,
       1,
       true,
       {{86, 6, 99, 14}, {0, 3, 86, 17}, {0, 13, -5, 14}}},
  };
  for (const TCas& c : cas) {
    const TDisposition d = TMKCustomPuceTitre::Disposer(c.Largeur, c.Hauteur, c.HauteurTexte, c.LargeurTexte,
                                                        c.LargeurPuce, c.HauteurPuce, c.LargeurTrait, c.DroiteAGauche);
    EXPECT_EQ(d.Puce, c.Attendu.Puce) << c.Nom;
    EXPECT_EQ(d.Texte, c.Attendu.Texte) << c.Nom;
    EXPECT_EQ(d.Trait, c.Attendu.Trait) << c.Nom;
  }
}

TEST_F(PuceTitre, HauteurDuWPlusTroisEtTraitTroisPixelsAuDessusDuBas) {
  TCustomForm fiche(nullptr);
  fiche.SetBounds(0, 0, 300, 100);
  fiche.SetColor(0xFFFFFF);
  auto* titre = new TMKPuceTitre(&fiche);
  titre->SetParent(&fiche);
  titre->SetBounds(0, 0, 250, 40);
  TPicture puce;
  titre->SetPicture(PuceCarree(puce, 0xFF0000FF));
  titre->SetCaption(u"Section");
  fiche.Show();
  // "Arial" 8 of its own, the parent's colour.
  EXPECT_EQ(titre->Font(), TFont{});
  EXPECT_FALSE(titre->ParentFont());
  EXPECT_EQ(titre->Color(), 0xFFFFFF);
  EXPECT_EQ(titre->CouleurTrait(), cGrisSouris);
  const int32_t h = HauteurTexte(TFont{}, u"W") + 3;
  EXPECT_EQ(titre->Height(), h);
  EXPECT_EQ(titre->LargeurPuce(), 8);
  // The line: from beyond the caption to the right edge, one pixel, 3 above
  // the bottom.
  EXPECT_EQ(S::Pixel(*titre, 249, h - 4), cGrisSouris);
  EXPECT_EQ(S::Pixel(*titre, 249, h - 3), 0xFFFFFF);
  EXPECT_EQ(S::Pixel(*titre, 249, h - 5), 0xFFFFFF);
  const TDisposition d = titre->Disposition();
  EXPECT_EQ(S::Pixel(*titre, d.Trait.Left, h - 4), cGrisSouris);
  EXPECT_EQ(S::Pixel(*titre, d.Trait.Left - 1, h - 4), 0xFFFFFF);
  // The bullet at the bullet rectangle's corner.
  EXPECT_EQ(S::Pixel(*titre, d.Puce.Left + 3, d.Puce.Top + 3), 0xFF0000);
  titre->SetLargeurTrait(2);
  EXPECT_EQ(S::Pixel(*titre, 249, h - 5), cGrisSouris);
  EXPECT_EQ(S::Pixel(*titre, 249, h - 4), cGrisSouris);
  EXPECT_EQ(S::Pixel(*titre, 249, h - 3), 0xFFFFFF);
  // A caption wider than the control: no line anywhere on its row.
  titre->SetCaption(u"Un titre bien plus large que le controle qui le porte, vraiment bien plus large");
  TBitmap image;
  S::Capturer(*titre, image);
  for (int32_t x = 0; x < image.Width(); ++x) EXPECT_NE(image.GetPixel(x, h - 4), KitEssai::Pixel(cGrisSouris)) << x;
  // A colour of its own, or the parent through it when transparent.
  titre->SetColor(0x00FF00);
  EXPECT_EQ(S::Pixel(*titre, 249, 1), 0x00FF00);
  EXPECT_EQ(S::Pixel(fiche, titre->Left() + 249, titre->Top() + 1), 0x00FF00);
  titre->SetTransparent(true);
  EXPECT_EQ(S::Pixel(fiche, titre->Left() + 249, titre->Top() + 1), 0xFFFFFF);
  // Without VertAutoSize the height stays.
  titre->SetHeight(40);
  EXPECT_EQ(titre->Height(), h);
  titre->SetVertAutoSize(false);
  titre->SetHeight(40);
  EXPECT_EQ(titre->Height(), 40);
  titre->SetVertAutoSize(true);
  EXPECT_EQ(titre->Height(), h);
}

TEST_F(PuceTitre, PuceParDefautRondeGriseSurFuchsiaTransparent) {
  TFicheSkin fiche;
  fiche.SetBounds(0, 0, 300, 100);
  auto* titre = new TMKSkinPuceTitre(&fiche);
  titre->SetParent(&fiche);
  titre->SetWidth(200);
  EXPECT_EQ(titre->LargeurPuce(), 8);
  EXPECT_EQ(titre->HauteurPuce(), 8);
  EXPECT_EQ(titre->Height(), HauteurTexte(TFont{}, u"W") + 3);
  auto verifierPuce = [&] {
    TGraphic* puce = titre->GraphiquePuce();
    ASSERT_NE(puce, nullptr);
    ASSERT_EQ(puce->Width(), 8);
    ASSERT_EQ(puce->Height(), 8);
    EXPECT_EQ(puce->Image().GetPixel(0, 0), 0x00FF00FFu);
    EXPECT_EQ(puce->Image().GetPixel(7, 7), 0x00FF00FFu);
    EXPECT_EQ(puce->Image().GetPixel(4, 4), KitEssai::Pixel(cGrisSouris));
    EXPECT_EQ(puce->Image().GetPixel(2, 2), KitEssai::Pixel(cGrisSouris));
    EXPECT_EQ(titre->Picture().Graphic(), puce);
  };
  verifierPuce();
  // A skin data without a "puce" element: the same bullet, the skin's
  // colours and font 2.
  TMKbsSkinData skin;
  skin.SetSkinJeuxCouleurs(Fraise());
  fiche.SetMKSkinData(&skin);
  fiche.Show();
  // The first painting takes the form's skin.
  TBitmap image;
  S::Capturer(*titre, image);
  EXPECT_EQ(titre->GetMKSkinData(), &skin);
  EXPECT_EQ(titre->Color(), Fraise().CouleurLight);
  EXPECT_EQ(titre->CouleurTrait(), Fraise().CouleurMoyen1);
  EXPECT_EQ(titre->Font(), skin.Police(2));
  verifierPuce();
  // Drawn at the bullet's place, fuchsia shows the background.
  const TDisposition d = titre->Disposition();
  EXPECT_EQ(S::Pixel(*titre, d.Puce.Left + 4, d.Puce.Top + 4), cGrisSouris);
  EXPECT_EQ(S::Pixel(*titre, d.Puce.Left, d.Puce.Top), Fraise().CouleurLight);
}

TEST_F(PuceTitre, SansUseSkinFontLaPoliceReste) {
  TMKbsSkinData skin;
  skin.SetSkinJeuxCouleurs(Fraise());
  TMKSkinPuceTitre titre(nullptr);
  TFont police;
  police.Size = 12;
  titre.SetFont(police);
  titre.MKSkinInformations().UseSkinFont = false;
  titre.SetMKSkinData(&skin);
  EXPECT_EQ(titre.Font(), police);
  EXPECT_EQ(titre.Color(), Fraise().CouleurLight);
  EXPECT_EQ(titre.Height(), HauteurTexte(police, u"W") + 3);
}

TEST(MKbsSkinData, PolicesParNumero) {
  TMKbsSkinData skin;
  TFont gras;
  gras.Style.Inclure(fsBold);
  TFont grasBlanc = gras;
  grasBlanc.Color = 0xFFFFFF;
  const std::vector<TFont> attendues = {TFont{}, TFont{}, TFont{}, grasBlanc, TFont{}, gras, gras, TFont{}};
  for (size_t i = 0; i < attendues.size(); ++i) EXPECT_EQ(skin.Police(static_cast<int32_t>(i)), attendues[i]) << i;
  EXPECT_THROW(skin.Police(-1), EArgumentOutOfRangeException);
}

TEST_F(PuceTitre, LeSeparateurRedimensionneSonVoisinPendantLeGlisser) {
  TCustomForm fiche(nullptr);
  fiche.SetBounds(0, 0, 400, 200);
  auto* gauche = new TWinControl(&fiche);
  gauche->SetWidth(100);
  gauche->SetAlign(TAlign::alLeft);
  gauche->SetParent(&fiche);
  auto* separateur = new TSplitter(&fiche);
  separateur->SetParent(&fiche);
  auto* reste = new TWinControl(&fiche);
  reste->SetAlign(TAlign::alClient);
  reste->SetParent(&fiche);
  fiche.Show();
  EXPECT_EQ(separateur->BoundsRect(), (TRect{100, 0, 103, 200}));
  EXPECT_EQ(separateur->ControleVoisin(), gauche);
  int32_t deplacements = 0;
  separateur->OnMoved = [&] { ++deplacements; };
  const TShiftState gaucheEnfonce = TShiftState{ssLeft};
  S::Presser(*separateur, mbLeft, 1, 50);
  // Live: the neighbour and the splitter follow each move.
  S::Deplacer(*separateur, 41, 50, gaucheEnfonce);
  EXPECT_EQ(gauche->Width(), 140);
  EXPECT_EQ(separateur->Left(), 140);
  // Never less than MinSize, never leaving less than MinSize to the rest.
  S::Deplacer(*separateur, -200, 50, gaucheEnfonce);
  EXPECT_EQ(gauche->Width(), 30);
  S::Deplacer(*separateur, 500, 50, gaucheEnfonce);
  EXPECT_EQ(gauche->Width(), 400 - 3 - 30);
  S::Relacher(*separateur, mbLeft, 500, 50);
  EXPECT_EQ(deplacements, 1);
  EXPECT_EQ(reste->Width(), 30);
}

TEST_F(PuceTitre, SeparateurNoirAuSurvolJusquAuSkin) {
  TFicheSkin fiche;
  fiche.SetBounds(0, 0, 300, 100);
  fiche.SetColor(0x123456);
  auto* separateur = new TMKSkinSplitter(&fiche);
  separateur->SetParent(&fiche);
  fiche.Show();
  EXPECT_EQ(separateur->Color(), 0x123456);
  S::Entrer(*separateur);
  EXPECT_EQ(separateur->Color(), 0);
  S::Sortir(*separateur);
  EXPECT_EQ(separateur->Color(), 0x123456);
  EXPECT_TRUE(separateur->ParentColor());
  TMKbsSkinData skin;
  skin.SetSkinJeuxCouleurs(Fraise());
  separateur->SetMKSkinData(&skin);
  EXPECT_EQ(separateur->CouleurSurvol(), Fraise().CouleurClaire);
  S::Entrer(*separateur);
  EXPECT_EQ(separateur->Color(), Fraise().CouleurClaire);
  EXPECT_EQ(S::Pixel(*separateur, 1, 50), Fraise().CouleurClaire);
  S::Sortir(*separateur);
  EXPECT_EQ(separateur->Color(), 0x123456);
}

TEST_F(PuceTitre, PanneauArrondiAuxCouleursDuSkin) {
  TFicheSkin fiche;
  fiche.SetBounds(0, 0, 300, 200);
  fiche.SetColor(0x123456);
  auto* panneau = new TMKSkinPanelArrondi(&fiche);
  panneau->SetParent(&fiche);
  panneau->SetBounds(10, 10, 200, 100);
  panneau->Arrondi().SetBordure(true);
  // Without skin: the parent's colour, the outline B3B3B3.
  fiche.Show();
  EXPECT_EQ(panneau->Color(), 0x123456);
  EXPECT_EQ(panneau->GetCouleurBordure().CouleurActive(), cGrisSouris);
  EXPECT_EQ(S::Pixel(*panneau, 100, 0), cGrisSouris);
  // The form's skin, taken at the next painting.
  TMKbsSkinData skin;
  skin.SetSkinJeuxCouleurs(Fraise());
  fiche.SetMKSkinData(&skin);
  panneau->Hide();
  panneau->Show();
  EXPECT_EQ(panneau->GetMKSkinData(), &skin);
  EXPECT_EQ(panneau->Color(), Fraise().CouleurLight);
  EXPECT_EQ(panneau->GetCouleurBordure().CouleurActive(), Fraise().CouleurFoncee);
  EXPECT_EQ(panneau->GetCouleurBordure().CouleurInactive(), Fraise().CouleurFoncee);
  EXPECT_EQ(S::Pixel(*panneau, 100, 0), Fraise().CouleurFoncee);
  EXPECT_EQ(S::Pixel(*panneau, 100, 50), Fraise().CouleurLight);
  panneau->SetEnabled(false);
  EXPECT_EQ(S::Pixel(*panneau, 100, 0), Fraise().CouleurFoncee);
}

}  // namespace PuceTitreTest
