#pragma once
// TMKPopupMenu: the kit's popup menu, owner-drawn in the colours the skin
// manager gives it: a side bar, the item background (a gradient from Color
// to EndGradientColor when Degrade), the selection and the separators.
// Popup shows it at a point of the screen and returns at once; choosing an
// enabled item (mouse button released over it, or Enter) closes the menu,
// then calls the item's click handler; Escape or a click elsewhere closes it.
// TMKSkinPopupMenu takes those colours from a skin data. A checked item
// shows the popup menus' shared check mark (ImagesCoches). Main thread
// only.
#include <memory>

#include "platform/Graphiques.h"
#include "ui/kit/Composants.h"
#include "ui/kit/Controles.h"
#include "ui/kit/MenuUtilitaires.h"
#include "ui/kit/Skinnable.h"

class TCustomForm;
class TFenetreMenu;
class TImageList;

class TMKPopupMenu : public TComponent {
  MK_CLASSE(TMKPopupMenu);

 public:
  explicit TMKPopupMenu(TComponent* AOwner);
  ~TMKPopupMenu() override;

  TColor BarColor = 0xB3B3B3;
  int32_t BarWidth = 0;
  TColor Color = 0xF2F2F2;
  TColor EndGradientColor = 0xF2F2F2;
  TColor SeparatorColor = 0x737373;
  TColor SelectedBorderColor = 0xB3B3B3;
  TColor SelectedColor = 0x737373;
  bool Degrade = false;

  // The menu's items (the root is no item of its own).
  TMenuItem& Items() { return FItems; }
  // Shows the menu with its top-left corner at the screen point (moved
  // back inside the screen when it would overflow).
  void Popup(int32_t AX, int32_t AY);
  TPoint PopupPoint() const { return FPopupPoint; }
  // The menu's window while it is shown, nil otherwise.
  TCustomForm* Fenetre() const;
  // Closes the menu without choosing.
  void Fermer();
  // The item's rectangle in the menu's window (empty for a hidden item).
  TRect ItemRect(const TMenuItem& AItem) const;

  // The popup menus' shared check mark: one list of 13 x 13 images built
  // once, image 0 the mark (a round mark drawn from (2, 2) to (11, 11)),
  // white its transparent colour.
  static const TImageList& ImagesCoches();

 protected:
  // The drawing every item is given at each showing.
  virtual void MesurerItem(TMenuItem& AItem, QPainter& ACanvas, int32_t& AWidth, int32_t& AHeight);
  virtual void DessinerItem(TMenuItem& AItem, QPainter& ACanvas, const TRect& ARect, bool ASelected);

 private:
  class TLien;
  TMenuItem FItems;
  std::unique_ptr<TLien> FLien;
  TFenetreMenu* FFenetre = nullptr;
  TPoint FPopupPoint;
};

class TMKSkinPopupMenu : public TMKPopupMenu, public TSkinnableDelegue {
  MK_CLASSE(TMKSkinPopupMenu);

 public:
  explicit TMKSkinPopupMenu(TComponent* AOwner);
  ~TMKSkinPopupMenu() override;

  // The skin element it would be drawn from.
  Chaine SkinDataName = u"popupmenu";

 private:
  // The skin set's colours, as the skin manager gives them to a plain menu.
  void InitialiserSkin(TMKbsSkinData* ASkinData);
};
