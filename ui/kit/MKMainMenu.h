#pragma once
// TMKMainMenu: the kit's owner-drawn menu bar: a flat coloured bar and
// popups, an icon band on the side of every popup, a gradient behind the
// popup items, centred titles, popups with rounded corners. It measures
// (MesurerItem) and draws (DessinerItem) every item of its tree itself: the
// handlers are given to each item added to the tree (InstallerEvenements).
//
// The bar is a control of the kit (Barre) placed at the top of the form
// that owns the menu (the window system draws no menu of its own here);
// a press on a bar item opens the popup of its sub-items, laid out from
// the items' measures (TFenetreMenu); moving over another bar item while a
// popup is open opens that one; Left and Right go from one to the next.
// Entering that loop and leaving it calls NotifyEnterLoop (by default
// BasculerAnimationMenus, which keeps the window system's menu animations
// off meanwhile).
//
// The settings are plain fields: after changing them (or an item's
// caption), MettreAJour lays the bar out again, as the window system
// rebuilds a menu. Main thread only, while windows are open.
#include <cstdint>
#include <functional>
#include <memory>

#include "platform/Fenetres.h"
#include "platform/Graphiques.h"
#include "ui/kit/Composants.h"
#include "ui/kit/Controles.h"
#include "ui/kit/MKMenuItem.h"

class QPainter;
class TCustomForm;
class TImageList;
class TWinControl;

// The character set of a font, kept with it (the window system's numbers;
// Qt chooses glyphs by itself).
using TFontCharset = uint8_t;
inline constexpr TFontCharset DEFAULT_CHARSET = 1;

// Called on entering (true) and leaving (false) the menu loop.
using TMKEnterLoopEvent = std::function<void(TObject* ASender, bool AEntrer)>;

class TMKMainMenu : public TComponent {
  MK_CLASSE(TMKMainMenu);

 public:
  // Owned by a form, the bar goes at the top of that form.
  explicit TMKMainMenu(TComponent* AOwner);
  ~TMKMainMenu() override;

  // The bar's items (the root is no item of its own): each item added
  // below it, at any depth, gets the menu's handlers.
  TMenuItem& Items();
  // The bar (a control of the owning form, or of none).
  TWinControl* Barre() const;

  // The item images; nil while the menu's own list (the check mark) is in
  // use; writing nil puts that list back. Not owned.
  TImageList* Images() const { return FImages; }
  void SetImages(TImageList* AImages) { FImages = AImages; }

  int32_t MenuItemHeight = 21;
  int32_t SeparatorHeight = 10;
  // The icon band on the side of the popups.
  int32_t BarWidth = 26;
  TColor BarColor;  // the window system's face colour
  // The bar's and popups' background; the gradient's start colour.
  TColor Color = 0xFFFFFF;
  TColor EndGradientColor = 0;
  TColor SeparatorColor = 0x808080;
  TColor SelectedBorderColor;  // the window system's highlight colour
  TColor SelectedColor;        // idem
  TColor SelectedFontColor = 0xFFFFFF;
  TColor FontColor = 0xFFFFFF;
  // Kept only.
  TColor BorderColor = 0;
  // Behind the image of a checked item.
  TColor CheckedColor = 0;
  // Popups without frame, their corners but the top-left one rounded with
  // RayonCourbure.
  bool FlatMenu = false;
  // The items' font when UseSystemFont is off.
  Chaine FontName = u"Arial";
  int32_t FontSize = 9;
  TFontCharset FontCharset = DEFAULT_CHARSET;
  bool UseSystemFont = true;
  int32_t RayonCourbure = 8;
  // A gradient from Color to EndGradientColor behind the popup items.
  bool Degrade = true;
  // The menu is read right to left (mirrored where the window system reads
  // right to left too).
  bool DroiteAGauche = false;
  TMKEnterLoopEvent NotifyEnterLoop;
  // The font of the title items.
  TFont FontMenuTitre{u"Arial", 8, 0, TFontStyles{fsBold}};

  // Gives every item of the tree the menu's handlers.
  void InstallerEvenements();
  // The bar measured, laid out and repainted again; the popups' colours.
  void MettreAJour();

  // The handlers (the window system's measuring and drawing of an item).
  void MesurerItem(TMenuItem& AItem, QPainter& ACanvas, int32_t& AWidth, int32_t& AHeight);
  void DessinerItem(TMenuItem& AItem, QPainter& ACanvas, const TRect& ARect, bool ASelected);
  // A popup window of the menu, once: without frame, then, with a radius,
  // shaped as its rounded rectangle whose top-left corner stays square.
  void ArrondirFenetreMenu(TCustomForm* AFenetre);
  // Entering: the window system's menu animations (slide and fade) are
  // remembered and, when on, switched off; leaving: back on when they
  // were.
  void BasculerAnimationMenus(bool AEntrer);

  // The open popup of the bar (nullptr when none), or at that depth below
  // it (1: the window of its selected item's sub-items...); an item's
  // rectangle in the bar or in its open popup; the opening of a bar item's
  // popup as a press on it does.
  TCustomForm* Fenetre(int32_t ANiveau = 0) const;
  TRect ItemRect(const TMenuItem& AItem) const;
  void Ouvrir(TMenuItem& AItem);
  void Fermer();

  // The window system's menu animation switch: Qt's menu effects (sliding
  // menus, UI_AnimateMenu; fading, UI_FadeMenu, goes with it).
  static bool AnimationMenus();
  static void SetAnimationMenus(bool AAnimation);

 private:
  class TRacine;
  class TBarre;
  class TLien;
  friend class TRacine;
  friend class TBarre;
  friend class TLien;

  TImageList& ListeImages() const;
  TFont PoliceItems() const;
  bool EstItemBarre(const TMenuItem& AItem) const;
  void EntrerBoucle(bool AEntrer);

  std::unique_ptr<TRacine> FRacine;
  std::unique_ptr<TLien> FLien;
  TBarre* FBarre = nullptr;
  TImageList* FImages = nullptr;
  TImageList* FImagesInternes = nullptr;
  bool FAnimationMemorisee = false;
  bool FFonduMemorise = false;
  bool FDansBoucle = false;
};
