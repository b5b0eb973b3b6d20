#pragma once
// The window of a popup of the kit's menus, for the kit's menu units only:
// the visible sub-items of an item one under the other, each measured and
// drawn by its own handlers (TMenuItem::OnMeasureItem, OnDrawItem), with the
// selection following the mouse and the keys, and a window of the same kind
// for a sub-item that has sub-items of its own. The menu that opens it
// hears what happens through IProprietaireFenetreMenu. Main thread only.
#include <cstdint>
#include <vector>

#include "ui/kit/Arrondi.h"
#include "ui/kit/Controles.h"
#include "ui/kit/Fiche.h"
#include "ui/kit/MenuUtilitaires.h"

class TFenetreMenu;

class IProprietaireFenetreMenu {
 public:
  // The font the items are measured and drawn in (the painter's).
  virtual TFont PoliceFenetreMenu() const = 0;
  // An enabled item without sub-items was chosen (mouse or Enter); every
  // window of the chain is closed first.
  virtual void ItemChoisi(TMenuItem& AItem) = 0;
  // The first window of the chain hid (a choice, Escape, a click outside).
  virtual void FenetreFermee() {}
  // The mouse moved to that point of the screen, outside every window of
  // the chain.
  virtual void SurvolHors(TPoint /*AEcran*/) {}
  // Left (-1) or Right (1) that no window of the chain took.
  virtual void ToucheVoisin(int32_t /*ASens*/) {}
  // A window of the chain was just shown (laid out, not yet painted).
  virtual void FenetreMontree(TFenetreMenu& /*AFenetre*/) {}

 protected:
  ~IProprietaireFenetreMenu() = default;
};

class TFenetreMenu : public TCustomForm {
 public:
  // Shows the sub-items of AItems; AParente: the window it opens from
  // (its owner), nullptr for the first of the chain.
  TFenetreMenu(TComponent* AOwner, IProprietaireFenetreMenu& AProprietaire, TMenuItem& AItems,
               TFenetreMenu* AParente = nullptr);
  ~TFenetreMenu() override;

  TMenuItem& Items() const { return *FItems; }
  void SetItems(TMenuItem& AItems);
  TFenetreMenu* Parente() const { return FParente; }
  // The window of the selected item's sub-items while it is shown.
  TFenetreMenu* SousFenetre() const;

  // A frame of one pixel of CouleurBordure round the items, as the window
  // system frames a popup; without it the items fill the window. Each
  // showing starts with the frame, and the whole window as its shape; a
  // menu may take both away once it is shown (its sub-windows likewise).
  bool Bordure() const { return FBordure; }
  void SetBordure(bool ABordure);
  TColor CouleurBordure = 0;

  // Measures the visible items, then sizes the window round them.
  void Disposer();
  // Clicks the item whose sub-items it shows (TMenuItem::Click), lays the
  // items out, shows the window with its top-left corner at the screen
  // point (moved back inside the screen) and gives it the focus.
  void Montrer(int32_t AX, int32_t AY);
  // Closes the windows it opened, then itself.
  void Fermer();
  bool Ouverte() const;

  // The item's rectangle in the window (empty for an item not shown).
  TRect Rectangle(const TMenuItem& AItem) const;
  TMenuItem* Selection() const;

  // The window's shape (a region in its own coordinates; empty: the whole
  // window).
  const TRegion& Region() const { return FRegion; }
  void SetRegion(const TRegion& ARegion);

 protected:
  void Paint(QPainter& APeintre) override;
  void MouseDown(TMouseButton AButton, TShiftState AShift, int32_t AX, int32_t AY) override;
  void MouseMove(TShiftState AShift, int32_t AX, int32_t AY) override;
  void MouseLeave() override;
  void MouseUp(TMouseButton AButton, TShiftState AShift, int32_t AX, int32_t AY) override;
  void KeyDown(int32_t& AKey, TShiftState AShift) override;

 private:
  struct TLigne {
    TMenuItem* Item;
    int32_t Haut;
    int32_t Hauteur;
  };
  friend class TWidgetFenetreMenu;

  int32_t Ligne(int32_t AX, int32_t AY) const;
  bool Contient(TPoint AEcran) const;
  void Selectionner(int32_t ALigne);
  void Avancer(int32_t ASens);
  void Choisir(int32_t ALigne);
  // The sub-items of the line's item in the sub-window (its first one
  // selected when AAuClavier); the sub-window closed for an item without.
  void OuvrirSous(int32_t ALigne, bool AAuClavier);
  void FermerSous();
  // The mouse at a point of the screen outside the window that had it.
  void Survol(TPoint AEcran);
  TFenetreMenu& Premiere();
  // The window hid.
  void Cachee();

  IProprietaireFenetreMenu& FProprietaire;
  TMenuItem* FItems;
  TFenetreMenu* FParente;
  TFenetreMenu* FSous = nullptr;
  std::vector<TLigne> FLignes;
  int32_t FLargeur = 0;
  int32_t FSelection = -1;
  bool FBordure = true;
  TRegion FRegion;
};
