#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/Bitmap.h"
#include "platform/Conversions.h"
#include "ui/kit/FenetreMenu.h"
#include "ui/kit/Fiche.h"
#include "ui/kit/ListeImages.h"
#include "ui/kit/MKMainMenu.h"
#include "ui/kit/MKMenuItem.h"
#include "ui/kit/MKPopupMenu.h"
#include "ui/kit/SimulationSaisie.h"
#include "ui/kit/tests/KitEssai.h"

namespace MKMainMenuTest {

namespace S = SimulationSaisie;

constexpr TColor cNoir = 0;
constexpr TColor cGris = 0x808080;
constexpr TColor cFond = 0xECECEC;
constexpr TColor cFinDegrade = 0xCBCBCB;
constexpr TColor cSelection = 0x818181;

// The settings of the main window and of the client screen.
void ReglagesFenetrePrincipale(TMKMainMenu& AMenu) {
  AMenu.MenuItemHeight = 17;
  AMenu.SeparatorHeight = 10;
  AMenu.BarWidth = 18;
  AMenu.BarColor = cFond;
  AMenu.Color = cFond;
  AMenu.EndGradientColor = cFinDegrade;
  AMenu.SeparatorColor = cSelection;
  AMenu.SelectedBorderColor = cSelection;
  AMenu.SelectedColor = cSelection;
  AMenu.SelectedFontColor = 0xFFFFFF;
  AMenu.FontColor = cNoir;
  AMenu.CheckedColor = cFond;
  AMenu.FlatMenu = true;
  AMenu.FontName = u"Arial";
  AMenu.FontSize = 9;
  AMenu.RayonCourbure = 8;
  AMenu.UseSystemFont = true;
  AMenu.FontMenuTitre = {u"Arial", 8, cNoir, TFontStyles{fsBold}};
  AMenu.MettreAJour();
}

class MKMainMenu : public KitEssai::TEssaiFenetres {
 protected:
  void SetUp() override {
    KitEssai::TEssaiFenetres::SetUp();
    Fiche = new TCustomForm(nullptr);
    Fiche->SetBounds(100, 100, 400, 300);
    Menu = new TMKMainMenu(Fiche);
    ReglagesFenetrePrincipale(*Menu);
    Fiche->Show();
  }
  void TearDown() override {
    delete Fiche;
    KitEssai::TEssaiFenetres::TearDown();
  }

  // An item of the form, added under AParent; a command unless told
  // otherwise.
  TMKMenuItem* Item(TMenuItem& AParent, const Chaine& ACaption, bool ACommande = true) {
    auto* item = new TMKMenuItem(Fiche);
    item->Caption = ACaption;
    if (ACommande) item->OnClick = [this, item] { Clics.push_back(VersUtf8(item->CaptionAffichee())); };
    AParent.Add(item);
    return item;
  }

  // The bar item's popup opened as a press on it does.
  TCustomForm& Ouvrir(TMenuItem& AItem) {
    const TRect r = Menu->ItemRect(AItem);
    S::Presser(*Menu->Barre(), mbLeft, r.Left + 2, r.Top + 2);
    TCustomForm* fenetre = Menu->Fenetre();
    EXPECT_NE(fenetre, nullptr);
    return *fenetre;
  }

  TPoint Milieu(const TMenuItem& AItem) const {
    const TRect r = Menu->ItemRect(AItem);
    return {r.Left + r.Width() / 2, r.Top + r.Height() / 2};
  }

  // The pixels of a rectangle of the window whose colour is that one.
  static std::vector<TPoint> PixelsDe(const TBitmap& AImage, const TRect& ARect, TColor ACouleur) {
    std::vector<TPoint> pixels;
    for (int32_t y = ARect.Top; y < ARect.Bottom; ++y)
      for (int32_t x = ARect.Left; x < ARect.Right; ++x)
        if (AImage.GetPixel(x, y) == KitEssai::Pixel(ACouleur)) pixels.push_back({x, y});
    return pixels;
  }

  TCustomForm* Fiche = nullptr;
  TMKMainMenu* Menu = nullptr;
  std::vector<std::string> Clics;
};

TEST_F(MKMainMenu, ReglagesALaCreation) {
  TMKMainMenu menu(nullptr);
  EXPECT_EQ(menu.MenuItemHeight, 21);
  EXPECT_EQ(menu.SeparatorHeight, 10);
  EXPECT_EQ(menu.BarWidth, 26);
  EXPECT_EQ(menu.Color, 0xFFFFFF);
  EXPECT_EQ(menu.EndGradientColor, 0);
  EXPECT_EQ(menu.SeparatorColor, cGris);
  EXPECT_EQ(menu.SelectedFontColor, 0xFFFFFF);
  EXPECT_EQ(menu.FontColor, 0xFFFFFF);
  EXPECT_EQ(menu.CheckedColor, 0);
  EXPECT_FALSE(menu.FlatMenu);
  EXPECT_EQ(menu.FontName, u"Arial");
  EXPECT_EQ(menu.FontSize, 9);
  EXPECT_EQ(menu.FontCharset, DEFAULT_CHARSET);
  EXPECT_TRUE(menu.UseSystemFont);
  EXPECT_EQ(menu.RayonCourbure, 8);
  EXPECT_TRUE(menu.Degrade);
  EXPECT_FALSE(menu.NotifyEnterLoop);
  EXPECT_EQ(menu.FontMenuTitre, (TFont{u"Arial", 8, 0, TFontStyles{fsBold}}));
  EXPECT_EQ(menu.Images(), nullptr);
  // Owned by a form, the bar is at its top.
  EXPECT_EQ(menu.Barre()->Parent(), nullptr);
  EXPECT_EQ(Menu->Barre()->Parent(), Fiche);
  EXPECT_EQ(Menu->Barre()->Align(), TAlign::alTop);
  TMKMenuItem item(nullptr);
  EXPECT_FALSE(item.MenuContextuel);
}

TEST_F(MKMainMenu, MesureLesItemsEtLesSeparateurs) {
  auto* fichier = Item(Menu->Items(), u"&Fichier", false);
  auto* outils = Item(Menu->Items(), u"Outils", false);
  auto* enregistrer = Item(*fichier, u"Enregistrer le service");
  enregistrer->ShortCut = u"Ctrl+E";
  auto* trait = Item(*fichier, u"-");
  auto* quitter = Item(*fichier, u"Quitter");
  Item(*outils, u"Options");
  // Every item added to the tree got the handlers.
  for (TMenuItem* item : {static_cast<TMenuItem*>(fichier), static_cast<TMenuItem*>(quitter)}) {
    EXPECT_TRUE(item->OnMeasureItem);
    EXPECT_TRUE(item->OnDrawItem);
  }
  TFont police{u"Arial", 9, 0, {}};
  TMenuUtilitaires::Menu_GetSystemFont(police);
  // The bar: each item its caption's width (with the window system's
  // room), as high as the highest: the first one has 4 pixels more.
  const TRect rFichier = Menu->ItemRect(*fichier);
  const TRect rOutils = Menu->ItemRect(*outils);
  EXPECT_EQ(rFichier.Width(), LargeurTexte(police, u"&Fichier") + 8);
  EXPECT_EQ(rOutils.Left, rFichier.Right);
  EXPECT_EQ(Menu->Barre()->Height(), 21);
  TCustomForm& fenetre = Ouvrir(*fichier);
  struct TCas {
    TMenuItem* Item;
    int32_t Hauteur;
  };
  int32_t haut = 0;
  for (const TCas& c : {TCas{enregistrer, 21}, TCas{trait, 10}, TCas{quitter, 17}}) {
    const TRect r = Menu->ItemRect(*c.Item);
    EXPECT_EQ(r.Top, haut) << VersUtf8(c.Item->Caption);
    EXPECT_EQ(r.Height(), c.Hauteur) << VersUtf8(c.Item->Caption);
    haut = r.Bottom;
  }
  // Flat: no frame; as wide as the widest item: caption, key combination,
  // band and 40.
  EXPECT_EQ(fenetre.Height(), haut);
  EXPECT_EQ(fenetre.Width(),
            LargeurTexte(police, u"Enregistrer le service") + LargeurTexte(police, u"Ctrl+E") + 18 + 40);
  // Below its bar item.
  EXPECT_EQ((TPoint{fenetre.Left(), fenetre.Top()}), Menu->Barre()->ClientToScreen({rFichier.Left, rFichier.Bottom}));
}

TEST_F(MKMainMenu, LePremierItemVisibleEstDessineQuatrePixelsPlusBasSansEtreMesurePlusHaut) {
  auto* menu = Item(Menu->Items(), u"Menu", false);
  Item(*menu, u"Cache 1")->Visible = false;
  Item(*menu, u"Cache 2")->Visible = false;
  auto* premier = Item(*menu, u"Premier");
  auto* suivant = Item(*menu, u"Suivant");
  TCustomForm& fenetre = Ouvrir(*menu);
  const TRect r = Menu->ItemRect(*premier);
  EXPECT_EQ(r.Top, 0);
  EXPECT_EQ(r.Height(), 17);
  EXPECT_EQ(Menu->ItemRect(*suivant).Top, 17);
  // Selected: its selection starts 4 pixels below its top.
  S::Deplacer(fenetre, Milieu(*premier).X, Milieu(*premier).Y);
  TBitmap image;
  S::Capturer(fenetre, image);
  const int32_t x = r.Right - 4;
  for (int32_t y = 0; y < 4; ++y) EXPECT_NE(image.GetPixel(x, y), KitEssai::Pixel(cSelection)) << y;
  for (int32_t y = 4; y < r.Bottom; ++y) EXPECT_EQ(image.GetPixel(x, y), KitEssai::Pixel(cSelection)) << y;
  // Without the hidden ones, index 0 is measured 4 pixels higher.
  fenetre.Close();
  delete menu->Items(0);
  delete menu->Items(0);
  Ouvrir(*menu);
  EXPECT_EQ(Menu->ItemRect(*premier).Height(), 21);
}

TEST_F(MKMainMenu, UnItemInactifResteGrisEtSansSelection) {
  auto* menu = Item(Menu->Items(), u"Menu", false);
  Item(*menu, u"Actif");
  auto* inactif = Item(*menu, u"Inactif");
  inactif->Enabled = false;
  Item(*menu, u"Dernier");
  TCustomForm& fenetre = Ouvrir(*menu);
  const TRect r = Menu->ItemRect(*inactif);
  TBitmap avant, selectionne;
  S::Capturer(fenetre, avant);
  S::Deplacer(fenetre, Milieu(*inactif).X, Milieu(*inactif).Y);
  S::Capturer(fenetre, selectionne);
  // Drawn as when not selected: the band, the gradient, the grey caption.
  for (int32_t y = r.Top; y < r.Bottom; ++y)
    for (int32_t x = r.Left; x < r.Right; ++x)
      ASSERT_EQ(selectionne.GetPixel(x, y), avant.GetPixel(x, y)) << x << "," << y;
  EXPECT_FALSE(PixelsDe(selectionne, r, cGris).empty());
  EXPECT_TRUE(PixelsDe(selectionne, r, cNoir).empty());
  // The chosen disabled item keeps the menu open.
  S::Cliquer(fenetre, Milieu(*inactif).X, Milieu(*inactif).Y);
  EXPECT_NE(Menu->Fenetre(), nullptr);
  EXPECT_TRUE(Clics.empty());
}

TEST_F(MKMainMenu, UnTitreEstCentreDansSaPoliceSansEsperluette) {
  auto* menu = Item(Menu->Items(), u"Menu", false);
  Item(*menu, u"Une commande assez longue");
  // No click handler, no sub-item: a title.
  auto* titre = Item(*menu, u"&Titre", false);
  TCustomForm& fenetre = Ouvrir(*menu);
  const TRect r = Menu->ItemRect(*titre);
  S::Deplacer(fenetre, Milieu(*titre).X, Milieu(*titre).Y);
  TBitmap image;
  S::Capturer(fenetre, image);
  // Its ink, in the title font's black, never the selection's colours.
  EXPECT_TRUE(PixelsDe(image, r, cSelection).empty());
  int32_t gauche = r.Right, droite = r.Left;
  for (int32_t y = r.Top; y < r.Bottom; ++y)
    for (int32_t x = r.Left + 18; x < r.Right; ++x) {
      const uint32_t p = image.GetPixel(x, y);
      if ((p & 0xFF) < 0x80) {
        gauche = std::min(gauche, x);
        droite = std::max(droite, x + 1);
      }
    }
  const int32_t largeur = LargeurTexte(Menu->FontMenuTitre, u"Titre");
  ASSERT_GT(droite, gauche);
  EXPECT_NEAR(droite - gauche, largeur, 3);
  EXPECT_LT(droite - gauche, LargeurTexte(Menu->FontMenuTitre, u"&Titre") - 4);
  EXPECT_NEAR((gauche + droite) / 2.0, (r.Left + r.Right) / 2.0, 1.5);
  // A title is no command: choosing it does nothing.
  S::Cliquer(fenetre, Milieu(*titre).X, Milieu(*titre).Y);
  EXPECT_TRUE(Clics.empty());
}

TEST_F(MKMainMenu, UnItemCocheSansImageMontreLaCocheInterne) {
  auto* menu = Item(Menu->Items(), u"Menu", false);
  Item(*menu, u"Premier");
  auto* coche = Item(*menu, u"Vérificateur");
  coche->Checked = true;
  auto* autre = Item(*menu, u"Autre");
  TImageList images(nullptr);
  struct TCas {
    const char* Nom;
    TImageList* Images;
  };
  for (const TCas& c : {TCas{"liste interne", nullptr}, TCas{"liste du programme", &images}}) {
    Menu->SetImages(c.Images);
    TCustomForm& fenetre = Ouvrir(*menu);
    const TRect r = Menu->ItemRect(*coche);
    TBitmap image;
    S::Capturer(fenetre, image);
    // The round mark from (2, 2) to (11, 11) of the image at
    // (left + 4, top + 3), black on the band.
    const std::vector<TPoint> marque = PixelsDe(image, r, cNoir);
    ASSERT_FALSE(marque.empty()) << c.Nom;
    int32_t x0 = r.Right, x1 = 0, y0 = r.Bottom, y1 = 0;
    for (const TPoint& p : marque)
      if (p.X < r.Left + 18) {
        x0 = std::min(x0, p.X);
        x1 = std::max(x1, p.X);
        y0 = std::min(y0, p.Y);
        y1 = std::max(y1, p.Y);
      }
    EXPECT_EQ((std::vector<int32_t>{x0, y0, x1, y1}),
              (std::vector<int32_t>{r.Left + 4 + 2, r.Top + 3 + 2, r.Left + 4 + 10, r.Top + 3 + 10}))
        << c.Nom;
    EXPECT_EQ(image.GetPixel(r.Left + 4, r.Top + 3), KitEssai::Pixel(cFond)) << c.Nom;
    // Unchecked: nothing in the band.
    const TRect a = Menu->ItemRect(*autre);
    EXPECT_TRUE(PixelsDe(image, {a.Left, a.Top, a.Left + 18, a.Bottom}, cNoir).empty()) << c.Nom;
    fenetre.Close();
  }
  // With an image: framed in black on CheckedColor (list image) or on
  // CheckedColor alone (own picture), the image centred on the line.
  Menu->CheckedColor = 0x00FFFF;
  TBitmap rouge;
  rouge.SetSize(16, 16);
  for (int32_t y = 0; y < 16; ++y)
    for (int32_t x = 0; x < 16; ++x) rouge.SetPixel(x, y, KitEssai::Pixel(0x0000FF));
  images.AddMasked(rouge, 0xFFFFFF);
  TBitmap bleu;
  bleu.SetSize(10, 6);
  for (int32_t y = 0; y < 6; ++y)
    for (int32_t x = 0; x < 10; ++x) bleu.SetPixel(x, y, KitEssai::Pixel(0xFF0000));
  struct TCasImage {
    const char* Nom;
    int32_t ImageIndex;
    const TBitmap* Bitmap;
  };
  Menu->SetImages(&images);
  for (const TCasImage& c : {TCasImage{"image de la liste", 0, nullptr}, TCasImage{"image propre", -1, &bleu}}) {
    coche->ImageIndex = c.ImageIndex;
    coche->Bitmap = c.Bitmap != nullptr ? *c.Bitmap : TBitmap();
    TCustomForm& fenetre = Ouvrir(*menu);
    const TRect r = Menu->ItemRect(*coche);
    const int32_t x = r.Left + 4, milieu = (r.Top + r.Bottom) / 2;
    TBitmap image;
    S::Capturer(fenetre, image);
    if (c.Bitmap == nullptr) {
      EXPECT_EQ(image.GetPixel(x - 2, r.Top + 1), KitEssai::Pixel(cNoir)) << c.Nom;
      EXPECT_EQ(image.GetPixel(x - 1, r.Top + 2), KitEssai::Pixel(0x00FFFF)) << c.Nom;
      EXPECT_EQ(image.GetPixel(x, milieu - 8), KitEssai::Pixel(0x0000FF)) << c.Nom;
      EXPECT_EQ(image.GetPixel(x + 15, milieu + 7), KitEssai::Pixel(0x0000FF)) << c.Nom;
      EXPECT_NE(image.GetPixel(x, milieu - 9), KitEssai::Pixel(0x0000FF)) << c.Nom;
    } else {
      EXPECT_EQ(image.GetPixel(x - 2, r.Top + 1), KitEssai::Pixel(0x00FFFF)) << c.Nom;
      EXPECT_EQ(image.GetPixel(x + 11, r.Bottom - 2), KitEssai::Pixel(0x00FFFF)) << c.Nom;
      EXPECT_EQ(image.GetPixel(x, milieu - 3), KitEssai::Pixel(0xFF0000)) << c.Nom;
      EXPECT_EQ(image.GetPixel(x + 9, milieu + 2), KitEssai::Pixel(0xFF0000)) << c.Nom;
    }
    fenetre.Close();
  }
  // Nil written, nil read: the internal list is in use again.
  Menu->SetImages(&images);
  EXPECT_EQ(Menu->Images(), &images);
  Menu->SetImages(nullptr);
  EXPECT_EQ(Menu->Images(), nullptr);
}

TEST_F(MKMainMenu, UnePopupPlateGardeSonCoinHautGaucheCarre) {
  auto* menu = Item(Menu->Items(), u"Menu", false);
  for (const char16_t* texte : {u"Un", u"Deux", u"Trois"}) Item(*menu, texte);
  TCustomForm& fenetre = Ouvrir(*menu);
  const int32_t l = fenetre.Width(), h = fenetre.Height();
  // The window's shape (the window system's mask).
  auto* popup = dynamic_cast<TFenetreMenu*>(&fenetre);
  ASSERT_NE(popup, nullptr);
  const TRegion& region = popup->Region();
  EXPECT_EQ(region.Limites(), (TRect{0, 0, l, h}));
  struct TCas {
    TPoint Point;
    bool Dedans;
  };
  for (const TCas& c : {TCas{{0, 0}, true}, TCas{{7, 7}, true}, TCas{{l - 1, 0}, false}, TCas{{0, h - 1}, false},
                        TCas{{l - 1, h - 1}, false}, TCas{{l - 1, 1}, false}, TCas{{l - 2, 0}, false},
                        TCas{{l / 2, 0}, true}, TCas{{0, h / 2}, true}, TCas{{l - 1, h / 2}, true},
                        TCas{{l / 2, h - 1}, true}, TCas{{l - 1, 8}, true}, TCas{{8, h - 1}, true}})
    EXPECT_EQ(region.Contient(c.Point.X, c.Point.Y), c.Dedans) << c.Point.X << "," << c.Point.Y;
  // A rounded corner of radius 8: what it leaves out of the 8 x 8 square.
  TRegion coin = region;
  coin.Intersecter(TRegion(TRect{l - 8, 0, l, 8}));
  EXPECT_GT(coin.NombrePixels(), 32);
  EXPECT_LT(coin.NombrePixels(), 64);
  // Reshaped once: drawing it again changes nothing.
  S::Deplacer(fenetre, l / 2, h / 2);
  S::TraiterEvenements();
  EXPECT_EQ(popup->Region(), region);
  EXPECT_EQ(fenetre.Width(), l);
  fenetre.Close();
  // Not flat: the frame of the separator colour, the window whole.
  Menu->FlatMenu = false;
  TCustomForm& encadree = Ouvrir(*menu);
  EXPECT_TRUE(dynamic_cast<TFenetreMenu&>(encadree).Region().Vide());
  EXPECT_EQ(encadree.Width(), l + 2);
  EXPECT_EQ(S::Pixel(encadree, l + 1, h + 1), cSelection);
  EXPECT_EQ(S::Pixel(encadree, 0, 0), cSelection);
}

TEST_F(MKMainMenu, DegradeBandeEtSeparateur) {
  auto* menu = Item(Menu->Items(), u"Menu", false);
  Item(*menu, u"Premier");
  auto* trait = Item(*menu, u"-");
  Item(*menu, u"Dernier");
  TCustomForm& fenetre = Ouvrir(*menu);
  const TRect r = Menu->ItemRect(*trait);
  const int32_t milieu = r.Top + r.Height() / 2;
  TBitmap image;
  S::Capturer(fenetre, image);
  // The band of BarColor; the line from band + 4 to 2 before the right.
  EXPECT_EQ(image.GetPixel(5, milieu), KitEssai::Pixel(cFond));
  EXPECT_NE(image.GetPixel(18 + 3, milieu), KitEssai::Pixel(cSelection));
  EXPECT_EQ(image.GetPixel(18 + 4, milieu), KitEssai::Pixel(cSelection));
  EXPECT_EQ(image.GetPixel(r.Right - 3, milieu), KitEssai::Pixel(cSelection));
  EXPECT_NE(image.GetPixel(r.Right - 2, milieu), KitEssai::Pixel(cSelection));
  // The gradient across the whole window: Color on its left, the end
  // colour on its last column.
  EXPECT_EQ(image.GetPixel(r.Right - 1, milieu - 3), KitEssai::Pixel(cFinDegrade));
  const uint32_t gauche = image.GetPixel(19, milieu - 3) & 0xFF;
  EXPECT_GT(gauche, 0xCBu);
  EXPECT_LE(gauche, 0xECu);
  // Without the gradient: the plain colour.
  fenetre.Close();
  Menu->Degrade = false;
  Menu->Color = 0xF5F5F5;
  TCustomForm& plate = Ouvrir(*menu);
  EXPECT_EQ(S::Pixel(plate, r.Right - 1, milieu - 3), 0xF5F5F5);
}

TEST_F(MKMainMenu, LaBoucleDuMenuSousMenusEtChoix) {
  auto* fichier = Item(Menu->Items(), u"Fichier", false);
  auto* outils = Item(Menu->Items(), u"Outils", false);
  Item(*fichier, u"Quitter");
  auto* tests = Item(*outils, u"Tests hebergements", false);
  auto* boucle = Item(*tests, u"Boucle infinie");
  Item(*outils, u"Vérificateur");
  std::vector<bool> boucles;
  // The default switch of the animations is installed when none is given.
  TMKMainMenu sansNotification(Fiche);
  Item(sansNotification.Items(), u"Seul", false);
  Item(*sansNotification.Items().Items(0), u"Commande");
  S::Presser(*sansNotification.Barre(), mbLeft, 3, 3);
  EXPECT_TRUE(sansNotification.NotifyEnterLoop);
  sansNotification.Fermer();

  Menu->NotifyEnterLoop = [&](TObject* ASender, bool AEntrer) {
    EXPECT_EQ(ASender, Menu);
    boucles.push_back(AEntrer);
  };
  TCustomForm& fenetre = Ouvrir(*fichier);
  EXPECT_EQ(boucles, (std::vector<bool>{true}));
  // Over the other bar item, its popup replaces this one: the loop goes on.
  const TPoint ecran = Menu->Barre()->ClientToScreen(Milieu(*outils));
  const TPoint sur = fenetre.ScreenToClient(ecran);
  S::Deplacer(fenetre, sur.X, sur.Y);
  ASSERT_NE(Menu->Fenetre(), nullptr);
  EXPECT_EQ(Menu->ItemRect(*tests).Top, 0);
  EXPECT_EQ(boucles, (std::vector<bool>{true}));
  // Over an item with sub-items: their window beside it.
  TCustomForm& popup = *Menu->Fenetre();
  S::Deplacer(popup, Milieu(*tests).X, Milieu(*tests).Y);
  TCustomForm* sous = Menu->Fenetre(1);
  ASSERT_NE(sous, nullptr);
  EXPECT_EQ(sous->Left(), popup.Left() + popup.Width());
  EXPECT_EQ(sous->Top(), popup.Top() + Menu->ItemRect(*tests).Top);
  // Choosing there closes everything, then runs the command.
  S::Deplacer(*sous, Milieu(*boucle).X, Milieu(*boucle).Y);
  S::Cliquer(*sous, Milieu(*boucle).X, Milieu(*boucle).Y);
  EXPECT_EQ(Menu->Fenetre(), nullptr);
  EXPECT_EQ(Clics, (std::vector<std::string>{"Boucle infinie"}));
  EXPECT_EQ(boucles, (std::vector<bool>{true, false}));
  // The keys: Right opens the sub-items, Left closes them, Escape the rest.
  TCustomForm& clavier = Ouvrir(*outils);
  S::Touche(clavier, kToucheBas);
  S::Touche(clavier, kToucheDroite);
  ASSERT_NE(Menu->Fenetre(1), nullptr);
  S::Touche(*Menu->Fenetre(1), kToucheGauche);
  EXPECT_EQ(Menu->Fenetre(1), nullptr);
  ASSERT_NE(Menu->Fenetre(), nullptr);
  S::Touche(clavier, kToucheEchap);
  EXPECT_EQ(Menu->Fenetre(), nullptr);
  EXPECT_EQ(boucles, (std::vector<bool>{true, false, true, false}));
  // A press on the open bar item closes its popup.
  Ouvrir(*fichier);
  S::Presser(*Menu->Barre(), mbLeft, Milieu(*fichier).X, Milieu(*fichier).Y);
  EXPECT_EQ(Menu->Fenetre(), nullptr);
}

// An item with sub-items is clicked as they open, before they are
// measured: its handler gives them the state they show (a check mark).
TEST_F(MKMainMenu, LeParentEstCliqueAvantQueSesItemsSOuvrent) {
  auto* outils = Item(Menu->Items(), u"Outils", false);
  auto* tests = Item(*outils, u"Tests", false);
  auto* verificateur = Item(*outils, u"Vérificateur");
  Item(*tests, u"Boucle");
  bool actif = true;
  std::vector<bool> vus;
  verificateur->OnMeasureItem = [&](TMenuItem& AItem, QPainter&, int32_t& AWidth, int32_t& AHeight) {
    vus.push_back(AItem.Checked);
    AWidth = 100;
    AHeight = 17;
  };
  outils->OnClick = [&] {
    Clics.push_back("Outils");
    verificateur->Checked = actif;
  };
  tests->OnClick = [&] { Clics.push_back("Tests"); };
  TCustomForm& popup = Ouvrir(*outils);
  ASSERT_FALSE(vus.empty());
  EXPECT_EQ(vus, std::vector<bool>(vus.size(), true));
  S::Deplacer(popup, Milieu(*tests).X, Milieu(*tests).Y);
  ASSERT_NE(Menu->Fenetre(1), nullptr);
  EXPECT_EQ(Clics, (std::vector<std::string>{"Outils", "Tests"}));
  Menu->Fermer();
  actif = false;
  vus.clear();
  Ouvrir(*outils);
  ASSERT_FALSE(vus.empty());
  EXPECT_EQ(vus, std::vector<bool>(vus.size(), false));
  Menu->Fermer();
  // A disabled parent opens nothing and is not clicked.
  outils->Enabled = false;
  const TRect r = Menu->ItemRect(*outils);
  S::Presser(*Menu->Barre(), mbLeft, r.Left + 2, r.Top + 2);
  EXPECT_EQ(Menu->Fenetre(), nullptr);
  EXPECT_EQ(Clics.size(), 3u);
}

TEST_F(MKMainMenu, LesAnimationsDesMenusCoupeesPendantLaBoucle) {
  auto* menu = Item(Menu->Items(), u"Menu", false);
  Item(*menu, u"Commande");
  for (bool animation : {true, false}) {
    TMKMainMenu::SetAnimationMenus(animation);
    const bool systeme = TMKMainMenu::AnimationMenus();
    ASSERT_EQ(systeme, animation);
    TCustomForm& fenetre = Ouvrir(*menu);
    EXPECT_FALSE(TMKMainMenu::AnimationMenus()) << animation;
    fenetre.Close();
    EXPECT_EQ(TMKMainMenu::AnimationMenus(), systeme) << animation;
  }
}

TEST_F(MKMainMenu, UnItemRetireFermeLaPopupEtLaBarreSuit) {
  auto* fichier = Item(Menu->Items(), u"Fichier", false);
  auto* outils = Item(Menu->Items(), u"Outils", false);
  auto* quitter = Item(*fichier, u"Quitter");
  Item(*outils, u"Options");
  Ouvrir(*fichier);
  delete quitter;
  EXPECT_EQ(Menu->Fenetre(), nullptr);
  delete fichier;
  EXPECT_EQ(Menu->ItemRect(*outils).Left, 0);
}

TEST_F(MKMainMenu, LeMenuContextuelCocheSesItems) {
  TMKPopupMenu menu(nullptr);
  for (const char16_t* texte : {u"Coché", u"Libre"}) {
    auto* item = new TMenuItem(&menu);
    item->Caption = texte;
    item->Checked = Chaine(texte) == u"Coché";
    menu.Items().Add(item);
  }
  menu.Popup(100, 80);
  ASSERT_NE(menu.Fenetre(), nullptr);
  TBitmap image;
  S::Capturer(*menu.Fenetre(), image);
  // The shared mark in the room before the caption, in the line's middle.
  for (int32_t i : {0, 1}) {
    const TRect r = menu.ItemRect(*menu.Items().Items(i));
    // The mark's top at the middle less 6, its centre 6 below.
    const int32_t y = (r.Top + r.Bottom) / 2 - 6 + 6;
    EXPECT_EQ(image.GetPixel(r.Left + menu.BarWidth + 4 + 6, y) == KitEssai::Pixel(cNoir), i == 0) << i;
  }
}

TEST(MKPopupMenuCoche, UneImageDeTreizePixelsAuRondNoir) {
  const TImageList& coches = TMKPopupMenu::ImagesCoches();
  EXPECT_EQ(coches.Width(), 13);
  EXPECT_EQ(coches.Height(), 13);
  ASSERT_EQ(coches.Count(), 1);
  const TBitmap& coche = coches.Image(0);
  EXPECT_EQ(coche.GetPixel(6, 6), 0xFF000000u);
  for (const TPoint& p : {TPoint{2, 6}, TPoint{10, 6}, TPoint{6, 2}, TPoint{6, 10}})
    EXPECT_EQ(coche.GetPixel(p.X, p.Y), 0xFF000000u) << p.X << "," << p.Y;
  // White is transparent: outside the round mark, nothing.
  for (const TPoint& p : {TPoint{0, 0}, TPoint{1, 6}, TPoint{11, 6}, TPoint{6, 11}, TPoint{12, 12}})
    EXPECT_EQ(coche.GetPixel(p.X, p.Y) >> 24, 0u) << p.X << "," << p.Y;
}

}  // namespace MKMainMenuTest
