#pragma once
// TMenuItem: an item of the kit's menus (a caption, "-" for a separator, a
// click handler, sub-items), and TMenuUtilitaires: the helpers with which
// the kit's owner-drawn menus measure and draw their items. Drawing goes to
// the painter of the menu's window. Main thread only.
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/Bitmap.h"
#include "platform/Fenetres.h"
#include "platform/Graphiques.h"
#include "ui/kit/Composants.h"

class QPainter;
class TMenuItem;
struct TFont;

// The item starts a new column (mbBreak), with a bar before it (mbBarBreak).
enum class TMenuBreak : uint8_t { mbNone, mbBreak, mbBarBreak };

// The size an owner-drawn item asks for, and its drawing in its rectangle.
using TMenuMeasureItemEvent =
    std::function<void(TMenuItem& AItem, QPainter& ACanvas, int32_t& AWidth, int32_t& AHeight)>;
using TMenuDrawItemEvent = std::function<void(TMenuItem& AItem, QPainter& ACanvas, const TRect& ARect, bool ASelected)>;

class TMenuItem : public TComponent {
  MK_CLASSE(TMenuItem);

 public:
  explicit TMenuItem(TComponent* AOwner);
  // Frees its sub-items and leaves its parent item.
  ~TMenuItem() override;

  // "-" makes the item a separator; "&" marks the next letter ("&&" is one
  // "&").
  Chaine Caption;
  bool Enabled = true;
  bool Visible = true;
  TMenuBreak Break = TMenuBreak::mbNone;
  std::function<void()> OnClick;
  TMenuMeasureItemEvent OnMeasureItem;
  TMenuDrawItemEvent OnDrawItem;
  // Shown with a mark (or its image framed) before the caption.
  bool Checked = false;
  // The menu's default command: its caption in bold.
  bool Default = false;
  // The image of the menu's image list, -1 for none; or a picture of the
  // item's own (empty for none).
  int32_t ImageIndex = -1;
  TBitmap Bitmap;
  // The text of the item's key combination ("Ctrl+S"), written on its
  // right; the keys themselves are the owning form's.
  Chaine ShortCut;

  bool IsLine() const { return Caption == u"-"; }
  // The caption as shown: without its "&" marks.
  Chaine CaptionAffichee() const;

  // The sub-items, which the item frees with itself.
  int32_t Count() const { return static_cast<int32_t>(FItems.size()); }
  TMenuItem* Items(int32_t AIndex) const { return FItems.at(static_cast<size_t>(AIndex)); }
  // Takes AItem from its former parent item.
  void Add(TMenuItem* AItem);
  void Remove(TMenuItem* AItem);
  void Clear();
  TMenuItem* Parent() const { return FParent; }
  // The position among its parent's sub-items, -1 without parent.
  int32_t MenuIndex() const;

  // Calls OnClick, when the item is enabled.
  virtual void Click();

 protected:
  // AItem was just added below this item (at any depth), or is leaving it
  // (a sub-item taken away or being freed): handed up to the root item,
  // which a menu derives to follow the changes of its tree.
  virtual void ItemInsere(TMenuItem& AItem);
  virtual void ItemRetire(TMenuItem& AItem);

 private:
  TMenuItem* FParent = nullptr;
  std::vector<TMenuItem*> FItems;
};

class TMenuUtilitaires {
 public:
  // Both handlers on AItem and, all the way down, on its sub-items.
  static void Menu_SetItemEvent(TMenuItem& AItem, const TMenuMeasureItemEvent& AMesure,
                                const TMenuDrawItemEvent& ADessin);
  // Fills / frames ARect with the colour.
  static void Menu_DrawBackGround(QPainter& ACanvas, const TRect& ARect, TColor ACouleur);
  static void Menu_DrawBorder(QPainter& ACanvas, const TRect& ARect, TColor ACouleur);
  // A separator: a line of the colour at the middle of ARect, from
  // left + ALargeurBande + 4 to right - 2 left to right, from left + 2 to
  // right - ALargeurBande - 4 right to left.
  static void Menu_DrawLineItem(QPainter& ACanvas, const TRect& ARect, bool AGaucheADroite, int32_t ALargeurBande,
                                TColor ACouleur);
  // The system's menu font with the menu text's colour; AFont unchanged
  // while windows are not open.
  static void Menu_GetSystemFont(TFont& AFont);
  // The position of AItem's first visible sub-item, 0 when none.
  static int32_t GetFirstVisibleMenuIndex(const TMenuItem& AItem);
  // False for a hidden item; true when no visible item follows it in its
  // parent before a column or bar break.
  static bool IsLastMenuVisible(const TMenuItem& AItem);
};
