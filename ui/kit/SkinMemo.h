#pragma once
// TMKSkinMemo: the kit's multi-line text box: no border or scroll bar of
// its own, a thin rounded outline, a separate skinned scroll bar
// (VScrollBar, not owned) that it shows only when its lines do not all fit,
// and a context menu in French ("Annuler", "Couper", "Copier", "Coller",
// "Supprimer", "Sélectionner tout"), built again at each request. The wheel
// scrolls one line per notch. Its outline: radius 2 on all four corners,
// its own (not its parent's), 1 pixel of B3B3B3 enabled or not.
// Main thread only.
#include <cstdint>
#include <functional>
#include <memory>

#include "ui/kit/Arrondi.h"
#include "ui/kit/Controles.h"
#include "ui/kit/Skinnable.h"

class TMKbsSkinScrollBar;
class TMKPopupMenu;
class TMKSkinPopupMenu;

class TMKSkinMemo : public TWinControl, public TSkinnableDelegue, public IArrondissable {
  MK_CLASSE(TMKSkinMemo);

 public:
  explicit TMKSkinMemo(TComponent* AOwner);
  ~TMKSkinMemo() override;

  TMKCustomArrondi& Arrondi() { return *FArrondi; }
  // The rounding object stays the memo's own: writing it changes nothing.
  void SetArrondi(const TMKCustomArrondi&) {}
  MK_ARRONDISSABLE_PAR(*FArrondi)

  // The text, its lines separated by "\n".
  Chaine Text() const;
  void SetText(const Chaine& ATexte);
  void Clear();
  // Adds a line at the end.
  void AjouterLigne(const Chaine& ALigne);
  // The lines as the box shows them (a long line wrapped counts for each
  // of its rows); 1 for an empty box.
  int32_t LineCount() const;
  int32_t FirstVisibleLine() const;
  // How many lines of "Wq" the client area holds (at least 1 when the
  // font has no height).
  int32_t LignesVisibles() const;

  bool ReadOnly() const;
  void SetReadOnly(bool AReadOnly);
  // The selection, in characters from the start of the text.
  int32_t SelStart() const;
  int32_t SelLength() const;
  void SetSelStart(int32_t ADebut);
  void SetSelLength(int32_t ALongueur);
  Chaine SelText() const;
  void SelectAll();
  bool CanUndo() const;
  void Undo();
  void CutToClipboard();
  void CopyToClipboard();
  void PasteFromClipboard();
  // Deletes the selected text.
  void ClearSelection();

  // The scroll bar standing for the box's own; nil for none. The box sets
  // its range and its OnChange.
  TMKbsSkinScrollBar* VScrollBar() const;
  void SetVScrollBar(TMKbsSkinScrollBar* ABarre);

  // A menu of its own replaces the context menu (shown at the request's
  // point, at the box's top-left corner for a keyboard request).
  TMKPopupMenu* PopupMenu = nullptr;
  // Called with the context menu once it is built, before it shows.
  std::function<void(TObject* ASender)> OnPopup;
  // The context menu last built, nil before the first request.
  TMKSkinPopupMenu* MenuContextuel() const { return FMenu; }

  // A context-menu request at a screen point; a negative coordinate (a
  // request from the keyboard) puts the menu at the box's centre.
  void DemanderMenuContextuel(TPoint AEcran);
  // Sets the scroll bar after the lines or the size changed: hidden when the
  // box is, or when every line fits; else range 0 to the line count, page
  // the visible lines + 1, at the first visible line.
  void SuivreBarre();

 protected:
  void ColorChanged() override;
  void FontChanged() override;
  void ShowingChanged() override;

 private:
  class TEditeur;
  struct TPrive;
  friend class TEditeur;
  void ConstruireMenu();
  void SurBarre();

  std::unique_ptr<TMKCustomArrondi> FArrondi;
  TMKSkinPopupMenu* FMenu = nullptr;
  std::unique_ptr<TPrive> FPrive;
};
