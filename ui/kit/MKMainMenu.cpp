#include "ui/kit/MKMainMenu.h"

#include <QtGui/QFontMetrics>
#include <QtGui/QGuiApplication>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtGui/QPalette>
#include <QtWidgets/QApplication>
#include <QtWidgets/QWidget>
#include <algorithm>
#include <optional>
#include <vector>

#include "ui/kit/Arrondi.h"
#include "ui/kit/DessinerObjet.h"
#include "ui/kit/FenetreMenu.h"
#include "ui/kit/Fiche.h"
#include "ui/kit/ListeImages.h"
#include "ui/kit/MKPopupMenu.h"
#include "ui/kit/QtKit.h"
#include "ui/kit/WidgetControle.h"

MK_DEFINIR_CLASSE(TMKMainMenu, TComponent, nullptr)

namespace {

// A disabled item's caption.
constexpr TColor cGris = 0x808080;
constexpr TColor cNoir = 0;
constexpr TColor cMasqueCoche = 0xFFFFFF;
constexpr TColor cTransparentBitmap = 0xFF00FF;
// The window system's room round a bar item's measured width: the
// caption's indent of 4 pixels on either side.
constexpr int32_t cEspaceBarre = 8;
// The window system's colours when no application gives them.
constexpr TColor cFaceBouton = 0xF0F0F0;
constexpr TColor cSurbrillance = 0xD77800;

TColor CouleurSysteme(QPalette::ColorRole ARole, TColor ADefaut) {
  if (qobject_cast<QApplication*>(QCoreApplication::instance()) == nullptr) return ADefaut;
  return QtKit::DepuisCouleurQt(QApplication::palette().color(QPalette::Active, ARole));
}

Chaine SansEsperluettes(const Chaine& ATexte) {
  Chaine texte;
  for (char16_t c : ATexte)
    if (c != u'&') texte += c;
  return texte;
}

bool SousItemsVisibles(const TMenuItem& AItem) {
  for (int32_t i = 0; i < AItem.Count(); ++i)
    if (AItem.Items(i)->Visible) return true;
  return false;
}

}  // namespace

// The root of the bar's items: it follows the insertions of the tree.
class TMKMainMenu::TRacine : public TMenuItem {
 public:
  explicit TRacine(TMKMainMenu& AMenu) : TMenuItem(nullptr), FMenu(AMenu) {}

 protected:
  void ItemInsere(TMenuItem& AItem) override {
    TMenuUtilitaires::Menu_SetItemEvent(
        AItem, [m = &FMenu](TMenuItem& I, QPainter& C, int32_t& W, int32_t& H) { m->MesurerItem(I, C, W, H); },
        [m = &FMenu](TMenuItem& I, QPainter& C, const TRect& R, bool S) { m->DessinerItem(I, C, R, S); });
    FMenu.MettreAJour();
  }
  // An open popup may show it: closed first.
  void ItemRetire(TMenuItem&) override {
    if (FMenu.FBarre == nullptr) return;
    FMenu.Fermer();
    FMenu.MettreAJour();
  }

 private:
  TMKMainMenu& FMenu;
};

// The bar: its visible items left to right, each as wide as it measures
// plus the window system's room, all as high as the highest.
class TMKMainMenu::TBarre : public TWinControl {
 public:
  TBarre(TMKMainMenu& AMenu) : TWinControl(&AMenu), FMenu(AMenu) {}
  // Its form may end it before the menu (a parent ends its children).
  ~TBarre() override { FMenu.FBarre = nullptr; }

  struct TCase {
    TMenuItem* Item;
    TRect Rect;
  };

  void Disposer() {
    FCases.clear();
    QImage mesure(1, 1, QImage::Format_ARGB32);
    QPainter peintre(&mesure);
    peintre.setFont(QtKit::PoliceQt(FMenu.PoliceItems()));
    std::vector<std::pair<TMenuItem*, int32_t>> largeurs;
    int32_t hauteur = 0;
    TMenuItem& racine = FMenu.Items();
    for (int32_t i = 0; i < racine.Count(); ++i) {
      TMenuItem* item = racine.Items(i);
      if (!item->Visible) continue;
      int32_t l = 0, h = 0;
      if (item->OnMeasureItem) item->OnMeasureItem(*item, peintre, l, h);
      largeurs.push_back({item, l + cEspaceBarre});
      hauteur = std::max(hauteur, h);
    }
    if (largeurs.empty()) hauteur = FMenu.MenuItemHeight;
    int32_t x = 0;
    for (const auto& [item, l] : largeurs) {
      FCases.push_back({item, {x, 0, x + l, hauteur}});
      x += l;
    }
    if (Height() != hauteur) SetHeight(hauteur);
    Invalidate();
  }

  TMenuItem* ItemEn(int32_t AX, int32_t AY) const {
    for (const TCase& c : FCases)
      if (AX >= c.Rect.Left && AX < c.Rect.Right && AY >= c.Rect.Top && AY < c.Rect.Bottom) return c.Item;
    return nullptr;
  }

  TRect Rectangle(const TMenuItem& AItem) const {
    for (const TCase& c : FCases)
      if (c.Item == &AItem) return c.Rect;
    return {};
  }

  const std::vector<TCase>& Cases() const { return FCases; }

  // The item drawn selected: the one whose popup is open, or the command
  // pressed.
  TMenuItem* Selection = nullptr;
  TMenuItem* Presse = nullptr;

 protected:
  void Paint(QPainter& APeintre) override {
    APeintre.setFont(QtKit::PoliceQt(FMenu.PoliceItems()));
    for (const TCase& c : FCases) {
      if (!c.Item->OnDrawItem) continue;
      APeintre.save();
      c.Item->OnDrawItem(*c.Item, APeintre, c.Rect, c.Item == Selection);
      APeintre.restore();
    }
  }

  void MouseDown(TMouseButton AButton, TShiftState AShift, int32_t AX, int32_t AY) override {
    TWinControl::MouseDown(AButton, AShift, AX, AY);
    if (AButton != mbLeft) return;
    TMenuItem* item = ItemEn(AX, AY);
    if (item == nullptr || !item->Enabled) return;
    if (item == Selection && FMenu.Fenetre() != nullptr) {
      FMenu.Fermer();
      return;
    }
    if (SousItemsVisibles(*item)) {
      FMenu.Ouvrir(*item);
      return;
    }
    // A command of the bar itself: chosen on the release over it.
    FMenu.EntrerBoucle(true);
    Presse = Selection = item;
    Invalidate();
  }

  void MouseUp(TMouseButton AButton, TShiftState AShift, int32_t AX, int32_t AY) override {
    TWinControl::MouseUp(AButton, AShift, AX, AY);
    if (AButton != mbLeft || Presse == nullptr) return;
    TMenuItem* presse = Presse;
    Presse = Selection = nullptr;
    Invalidate();
    FMenu.EntrerBoucle(false);
    if (ItemEn(AX, AY) == presse) presse->Click();
  }

 private:
  TMKMainMenu& FMenu;
  std::vector<TCase> FCases;
};

// What the popups' windows ask of the menu.
class TMKMainMenu::TLien final : public IProprietaireFenetreMenu {
 public:
  explicit TLien(TMKMainMenu& AMenu) : FMenu(AMenu) {}

  TFont PoliceFenetreMenu() const override { return FMenu.PoliceItems(); }
  void ItemChoisi(TMenuItem& AItem) override { AItem.Click(); }

  void FenetreFermee() override {
    if (Bascule || FMenu.FBarre == nullptr) return;
    FMenu.FBarre->Selection = nullptr;
    FMenu.FBarre->Invalidate();
    FMenu.EntrerBoucle(false);
  }

  // Over another bar item, its popup replaces the open one.
  void SurvolHors(TPoint AEcran) override {
    if (FMenu.FBarre == nullptr) return;
    const TPoint p = FMenu.FBarre->ScreenToClient(AEcran);
    TMenuItem* item = FMenu.FBarre->ItemEn(p.X, p.Y);
    if (item != nullptr && item != FMenu.FBarre->Selection && item->Enabled && SousItemsVisibles(*item))
      FMenu.Ouvrir(*item);
  }

  void ToucheVoisin(int32_t ASens) override {
    if (FMenu.FBarre == nullptr) return;
    std::vector<TMenuItem*> menus;
    for (const auto& c : FMenu.FBarre->Cases())
      if (c.Item->Enabled && SousItemsVisibles(*c.Item)) menus.push_back(c.Item);
    const auto ici = std::find(menus.begin(), menus.end(), FMenu.FBarre->Selection);
    if (menus.size() < 2 || ici == menus.end()) return;
    const auto n = static_cast<int32_t>(menus.size());
    const int32_t i = static_cast<int32_t>(ici - menus.begin());
    FMenu.Ouvrir(*menus[static_cast<size_t>((i + ASens + n) % n)]);
  }

  // The window system reshapes a flat popup as soon as it is drawn: done
  // before its first painting.
  void FenetreMontree(TFenetreMenu& AFenetre) override {
    if (FMenu.FlatMenu) FMenu.ArrondirFenetreMenu(&AFenetre);
  }

  // Set while one popup gives way to another: the loop goes on.
  bool Bascule = false;
  TFenetreMenu* Fenetre = nullptr;

 private:
  TMKMainMenu& FMenu;
};

TMKMainMenu::TMKMainMenu(TComponent* AOwner)
    : TComponent(AOwner),
      BarColor(CouleurSysteme(QPalette::Button, cFaceBouton)),
      SelectedBorderColor(CouleurSysteme(QPalette::Highlight, cSurbrillance)),
      SelectedColor(SelectedBorderColor),
      FRacine(std::make_unique<TRacine>(*this)),
      FLien(std::make_unique<TLien>(*this)) {
  // The menu's own list: its image 0 is the popup menus' check mark.
  FImagesInternes = new TImageList(this, 16, 16);
  FImagesInternes->AddMasked(TMKPopupMenu::ImagesCoches().Image(0), cMasqueCoche);
  FBarre = new TBarre(*this);
  // A form here has no menu of the window system's to clear: the bar takes
  // its place, at the top of the form.
  if (auto* fiche = dynamic_cast<TCustomForm*>(AOwner)) {
    FBarre->SetParent(fiche);
    FBarre->SetAlign(TAlign::alTop);
  }
  MettreAJour();
}

TMKMainMenu::~TMKMainMenu() {
  FLien->Bascule = true;
  delete FLien->Fenetre;
  FLien->Fenetre = nullptr;
  if (FDansBoucle) EntrerBoucle(false);
  delete FBarre;
  FBarre = nullptr;
  // Its items are freed with the root, as a menu frees its items.
}

TWinControl* TMKMainMenu::Barre() const { return FBarre; }

TMenuItem& TMKMainMenu::Items() { return *FRacine; }

TImageList& TMKMainMenu::ListeImages() const { return FImages != nullptr ? *FImages : *FImagesInternes; }

TFont TMKMainMenu::PoliceItems() const {
  TFont police;
  police.Name = FontName;
  police.Size = FontSize;
  if (UseSystemFont) TMenuUtilitaires::Menu_GetSystemFont(police);
  return police;
}

bool TMKMainMenu::EstItemBarre(const TMenuItem& AItem) const { return AItem.Parent() == FRacine.get(); }

void TMKMainMenu::InstallerEvenements() {
  for (int32_t i = 0; i < FRacine->Count(); ++i)
    TMenuUtilitaires::Menu_SetItemEvent(
        *FRacine->Items(i), [this](TMenuItem& I, QPainter& C, int32_t& W, int32_t& H) { MesurerItem(I, C, W, H); },
        [this](TMenuItem& I, QPainter& C, const TRect& R, bool S) { DessinerItem(I, C, R, S); });
}

void TMKMainMenu::MettreAJour() {
  if (FBarre == nullptr) return;
  // The bar's background is Color; the popups', behind their items, the
  // gradient's end colour with Degrade.
  FBarre->SetColor(Color);
  FBarre->Disposer();
  if (FLien->Fenetre != nullptr) FLien->Fenetre->SetColor(Degrade ? EndGradientColor : Color);
}

void TMKMainMenu::MesurerItem(TMenuItem& AItem, QPainter& ACanvas, int32_t& AWidth, int32_t& AHeight) {
  if (!AItem.IsLine()) {
    AHeight = MenuItemHeight;
    if (AItem.MenuIndex() == 0) AHeight += 4;
  } else {
    AHeight = SeparatorHeight;
  }
  const QFontMetrics mesures(ACanvas.font());
  const int32_t legende = mesures.horizontalAdvance(QtKit::VersQt(AItem.Caption));
  if (EstItemBarre(AItem))
    AWidth = legende;
  else
    AWidth = legende + mesures.horizontalAdvance(QtKit::VersQt(AItem.ShortCut)) + BarWidth + 40;
  for (int32_t i = 0; i < AItem.Count(); ++i) {
    TMenuItem& enfant = *AItem.Items(i);
    if (!enfant.OnDrawItem)
      TMenuUtilitaires::Menu_SetItemEvent(
          enfant, [this](TMenuItem& I, QPainter& C, int32_t& W, int32_t& H) { MesurerItem(I, C, W, H); },
          [this](TMenuItem& I, QPainter& C, const TRect& R, bool S) { DessinerItem(I, C, R, S); });
  }
}

namespace {

// The popup window a canvas paints (its device a widget of that window),
// nullptr when it paints something else or the form's own window.
TCustomForm* FenetreDuCanevas(QPainter& ACanvas, const TWinControl* ABarre) {
  auto* widget = dynamic_cast<QWidget*>(ACanvas.device());
  if (widget == nullptr) return nullptr;
  auto* propre = dynamic_cast<TWidgetControle*>(widget->window());
  if (propre == nullptr) return nullptr;
  auto* fiche = dynamic_cast<TCustomForm*>(propre->Controle());
  if (fiche == nullptr || (ABarre != nullptr && ABarre->Widget()->window() == widget->window())) return nullptr;
  return fiche;
}

// The item's own picture: fuchsia is transparent, as in the kit's other
// pictures.
void DessinerBitmap(QPainter& ACanvas, const TBitmap& ABitmap, int32_t AX, int32_t AY, bool AEnabled) {
  TImageList image(nullptr, ABitmap.Width(), ABitmap.Height());
  image.AddMasked(ABitmap, cTransparentBitmap);
  image.Draw(ACanvas, AX, AY, 0, AEnabled);
}

}  // namespace

void TMKMainMenu::DessinerItem(TMenuItem& AItem, QPainter& ACanvas, const TRect& ARect, bool ASelected) {
  const bool barre = EstItemBarre(AItem);
  const bool titre = !barre && !AItem.OnClick && !AItem.IsLine() && AItem.Count() == 0;
  const TImageList& liste = ListeImages();
  const bool imageValide = AItem.ImageIndex >= 0 && AItem.ImageIndex < liste.Count();
  const int32_t largeurImage = imageValide ? liste.Width() : 0;
  const bool gaucheADroite = !(DroiteAGauche && QGuiApplication::isRightToLeft());
  const bool dernier = TMenuUtilitaires::IsLastMenuVisible(AItem);
  const bool degrade = Degrade && !barre;
  TCustomForm* fenetre = FenetreDuCanevas(ACanvas, FBarre);

  // 1. The band of a popup item: wide enough for its image.
  const int32_t bande = barre ? 0 : std::max(BarWidth, largeurImage + 2);

  // 2. The gradient of the whole popup window.
  QImage fond;
  if (degrade) {
    int32_t l = fenetre != nullptr ? fenetre->Width() : ARect.Right;
    int32_t h = fenetre != nullptr ? fenetre->Height() : ARect.Bottom;
    if (fenetre == nullptr && ACanvas.device() != nullptr) {
      l = std::max(l, ACanvas.device()->width());
      h = std::max(h, ACanvas.device()->height());
    }
    fond = QImage(std::max(l, 1), std::max(h, 1), QImage::Format_ARGB32);
    QPainter peintre(&fond);
    TMKDessinerObjet::DrawGradient(peintre, {0, 0, fond.width(), fond.height()}, 1, {Color, EndGradientColor}, true);
  }

  // 3. The last item, unselected, paints down to the window's bottom.
  int32_t hauteur = ARect.Height();
  if (dernier && !ASelected) hauteur += fenetre != nullptr ? fenetre->Height() - ARect.Bottom + 1 : 10;

  // 4. With the gradient, the item is drawn off screen at (0, 0).
  QImage tampon;
  std::optional<QPainter> peintreTampon;
  QPainter* c = &ACanvas;
  TRect r{ARect.Left, ARect.Top, ARect.Right, ARect.Top + hauteur};
  if (degrade) {
    tampon = QImage(std::max(ARect.Width(), 1), std::max(hauteur, 1), QImage::Format_ARGB32);
    tampon.fill(Qt::transparent);
    peintreTampon.emplace(&tampon);
    peintreTampon->setFont(ACanvas.font());
    c = &*peintreTampon;
    r = {0, 0, ARect.Width(), hauteur};
  }
  const int32_t dx = ARect.Left - r.Left;
  const int32_t dy = ARect.Top - r.Top;
  auto copierFond = [&](const TRect& AZone) {
    if (fond.isNull() || AZone.Width() <= 0 || AZone.Height() <= 0) return;
    c->drawImage(QtKit::RectQt(AZone), fond, QRect(AZone.Left + dx, AZone.Top + dy, AZone.Width(), AZone.Height()));
  };
  // The item's own rectangle in r (its captions and images are centred
  // there, not in what the last item paints below it).
  int32_t basItem = r.Top + ARect.Height();

  // 5. The first visible item: its top edge 4 pixels lower (its measure
  // has them only when it is the first of all).
  if (const TMenuItem* parent = AItem.Parent();
      parent != nullptr && TMenuUtilitaires::GetFirstVisibleMenuIndex(*parent) == AItem.MenuIndex()) {
    if (degrade) copierFond(r);
    r.Top += 4;
    basItem = std::max(basItem, r.Top);
  }

  const TRect rBande =
      gaucheADroite ? TRect{r.Left, r.Top, r.Left + bande, r.Bottom} : TRect{r.Right - bande, r.Top, r.Right, r.Bottom};
  const TRect rReste =
      gaucheADroite ? TRect{r.Left + bande, r.Top, r.Right, r.Bottom} : TRect{r.Left, r.Top, r.Right - bande, r.Bottom};
  if (AItem.IsLine()) {
    // 6. A separator.
    TMenuUtilitaires::Menu_DrawBackGround(*c, rBande, BarColor);
    if (Degrade)
      copierFond(rReste);
    else
      TMenuUtilitaires::Menu_DrawBackGround(*c, rReste, Color);
    TMenuUtilitaires::Menu_DrawLineItem(*c, {r.Left, r.Top, r.Right, basItem}, gaucheADroite, bande, SeparatorColor);
  } else {
    // 7. The background.
    if (ASelected && AItem.Enabled && !titre) {
      TMenuUtilitaires::Menu_DrawBackGround(*c, r, SelectedColor);
      TMenuUtilitaires::Menu_DrawBorder(*c, r, SelectedBorderColor);
    } else {
      if (bande > 0) TMenuUtilitaires::Menu_DrawBackGround(*c, rBande, BarColor);
      if (degrade)
        copierFond(bande > 0 ? rReste : r);
      else
        TMenuUtilitaires::Menu_DrawBackGround(*c, bande > 0 ? rReste : r, Color);
    }
    // 8. The font.
    TFont police = titre ? FontMenuTitre : PoliceItems();
    if (!titre && AItem.Default) police.Style.Inclure(fsBold);
    c->setFont(QtKit::PoliceQt(police));
    c->setBackgroundMode(Qt::TransparentMode);
    const TRect rItem{r.Left, r.Top, r.Right, basItem};
    // 9. The caption; 10. the key combination.
    if (titre) {
      c->setPen(QtKit::CouleurQt(police.Color));
      c->drawText(QtKit::RectQt(rItem), Qt::AlignHCenter | Qt::AlignVCenter | Qt::TextSingleLine,
                  QtKit::VersQt(SansEsperluettes(AItem.Caption)));
    } else {
      const TColor couleur = !AItem.Enabled ? cGris : ASelected ? SelectedFontColor : FontColor;
      c->setPen(QtKit::CouleurQt(couleur));
      const int alignement = (gaucheADroite ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter | Qt::TextSingleLine;
      const TRect rTexte = gaucheADroite ? TRect{r.Left + bande + 4, r.Top, r.Right, basItem}
                                         : TRect{r.Left, r.Top + 4, r.Right - bande, basItem};
      c->drawText(QtKit::RectQt(rTexte), alignement | Qt::TextShowMnemonic, QtKit::VersQt(AItem.Caption));
      if (!AItem.ShortCut.empty()) {
        const QString raccourci = QtKit::VersQt(AItem.ShortCut);
        const int32_t l = QFontMetrics(c->font()).horizontalAdvance(raccourci);
        const int32_t x = gaucheADroite ? r.Right - l - 16 : r.Left + 16;
        c->drawText(QRect(x, r.Top, l, basItem - r.Top), alignement, raccourci);
      }
    }
    // 11. The check and the image.
    const int32_t x = gaucheADroite ? r.Left + 4 : r.Right - 20;
    const bool bitmap = !AItem.Bitmap.Empty();
    if (AItem.Checked) {
      if (bitmap) {
        TMenuUtilitaires::Menu_DrawBackGround(*c, {x - 2, r.Top + 1, x + AItem.Bitmap.Width() + 2, basItem - 1},
                                              CheckedColor);
      } else if (imageValide) {
        TMenuUtilitaires::Menu_DrawBorder(*c, {x - 2, r.Top + 1, x + 17, r.Top + 20}, cNoir);
        TMenuUtilitaires::Menu_DrawBackGround(*c, {x - 1, r.Top + 2, x + 16, r.Top + 19}, CheckedColor);
      } else {
        FImagesInternes->Draw(*c, x, r.Top + 3, 0, AItem.Enabled);
      }
    }
    if (imageValide)
      liste.Draw(*c, x, (r.Top + basItem) / 2 - liste.Height() / 2, AItem.ImageIndex, AItem.Enabled);
    else if (bitmap)
      DessinerBitmap(*c, AItem.Bitmap, x, (r.Top + basItem) / 2 - AItem.Bitmap.Height() / 2, AItem.Enabled);
  }

  // 12. The off-screen item to the canvas.
  if (peintreTampon) {
    peintreTampon->end();
    ACanvas.drawImage(ARect.Left, ARect.Top, tampon);
  }
  // 13. Every system version here draws rounded menus (above version 4).
  if (FlatMenu && fenetre != nullptr) ArrondirFenetreMenu(fenetre);
}

void TMKMainMenu::ArrondirFenetreMenu(TCustomForm* AFenetre) {
  auto* fenetre = dynamic_cast<TFenetreMenu*>(AFenetre);
  // Only a window that still has its frame: reshaped once.
  if (fenetre == nullptr || !fenetre->Bordure()) return;
  fenetre->SetBordure(false);
  if (RayonCourbure <= 0) return;
  TRegion region;
  TMKCustomArrondi::CalculerRegion(region, {0, 0, fenetre->Width(), fenetre->Height()}, RayonCourbure,
                                   {akBasGauche, akHautDroit, akBasDroit});
  fenetre->SetRegion(region);
}

bool TMKMainMenu::AnimationMenus() { return QApplication::isEffectEnabled(Qt::UI_AnimateMenu); }

// Qt animates menus only with its effects on as a whole: switching the
// menus' animation on switches those on too.
void TMKMainMenu::SetAnimationMenus(bool AAnimation) {
  if (AAnimation) QApplication::setEffectEnabled(Qt::UI_General, true);
  QApplication::setEffectEnabled(Qt::UI_AnimateMenu, AAnimation);
}

void TMKMainMenu::BasculerAnimationMenus(bool AEntrer) {
  if (AEntrer) {
    FAnimationMemorisee = AnimationMenus();
    FFonduMemorise = QApplication::isEffectEnabled(Qt::UI_FadeMenu);
    if (FAnimationMemorisee) {
      QApplication::setEffectEnabled(Qt::UI_FadeMenu, false);
      SetAnimationMenus(false);
    }
  } else if (FAnimationMemorisee) {
    SetAnimationMenus(true);
    if (FFonduMemorise) QApplication::setEffectEnabled(Qt::UI_FadeMenu, true);
  }
}

void TMKMainMenu::EntrerBoucle(bool AEntrer) {
  if (AEntrer == FDansBoucle) return;
  FDansBoucle = AEntrer;
  if (!NotifyEnterLoop) NotifyEnterLoop = [this](TObject*, bool AEntre) { BasculerAnimationMenus(AEntre); };
  NotifyEnterLoop(this, AEntrer);
}

TCustomForm* TMKMainMenu::Fenetre(int32_t ANiveau) const {
  TFenetreMenu* f = FLien->Fenetre != nullptr && FLien->Fenetre->Ouverte() ? FLien->Fenetre : nullptr;
  for (int32_t i = 0; i < ANiveau && f != nullptr; ++i) f = f->SousFenetre();
  return f;
}

TRect TMKMainMenu::ItemRect(const TMenuItem& AItem) const {
  if (EstItemBarre(AItem)) return FBarre != nullptr ? FBarre->Rectangle(AItem) : TRect{};
  for (TFenetreMenu* f = FLien->Fenetre; f != nullptr && f->Ouverte(); f = f->SousFenetre())
    if (&f->Items() == AItem.Parent()) return f->Rectangle(AItem);
  return {};
}

void TMKMainMenu::Ouvrir(TMenuItem& AItem) {
  if (FBarre == nullptr || !EstItemBarre(AItem) || !AItem.Enabled || !SousItemsVisibles(AItem)) return;
  EntrerBoucle(true);
  TFenetreMenu*& fenetre = FLien->Fenetre;
  if (fenetre != nullptr && fenetre->Ouverte()) {
    FLien->Bascule = true;
    fenetre->Fermer();
    FLien->Bascule = false;
  }
  FBarre->Selection = &AItem;
  FBarre->Invalidate();
  if (fenetre == nullptr)
    fenetre = new TFenetreMenu(this, *FLien, AItem);
  else
    fenetre->SetItems(AItem);
  fenetre->SetColor(Degrade ? EndGradientColor : Color);
  fenetre->CouleurBordure = SeparatorColor;
  const TRect r = FBarre->Rectangle(AItem);
  const TPoint coin = FBarre->ClientToScreen({r.Left, r.Bottom});
  fenetre->Montrer(coin.X, coin.Y);
}

void TMKMainMenu::Fermer() {
  if (Fenetre() != nullptr) FLien->Fenetre->Fermer();
}
