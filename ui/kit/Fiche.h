#pragma once
// TCustomForm: a top-level window of the kit, a windowed control without
// parent (Controles.h). It exists only while windows are open
// (Fenetrage.h). Its owner frees it; freeing it closes its window and ends
// the controls placed on it. Main thread only.
#include <cstdint>
#include <functional>
#include <vector>

#include "ui/kit/Controles.h"

// Modal results.
inline constexpr int32_t mrNone = 0;
inline constexpr int32_t mrOk = 1;
inline constexpr int32_t mrCancel = 2;

class TCustomForm : public TWinControl {
  MK_CLASSE(TCustomForm);

 public:
  explicit TCustomForm(TComponent* AOwner);
  ~TCustomForm() override;

  // Closes the window (OnClose first); a modal loop then ends.
  void Close();
  // Shows the window modally and runs a loop until it is closed or given a
  // modal result; the loop keeps the main loop's work and idle passes going.
  // A stop of the program asked for closes it with mrCancel (no loop at all
  // when it was asked for before).
  int32_t ShowModal();
  int32_t ModalResult() const { return FModalResult; }
  void SetModalResult(int32_t AResultat);
  bool EstModale() const;

  // The form sees the keys of its controls before them (OnKeyDown).
  bool KeyPreview = false;
  std::function<void()> OnClose;
  std::function<void()> OnShow;

  // The application's main form (nil: none), which the forms that take
  // their size or place after it read; forgotten when it is freed.
  static TCustomForm* FichePrincipale();
  static void SetFichePrincipale(TCustomForm* AFiche);
  // The screen's forms, in the order they were made; a form leaves the
  // list when it is freed.
  static const std::vector<TCustomForm*>& Fiches();
  // The global form finder, through which a form reaches another by its
  // name: the first form of the screen's list whose Name equals ANom,
  // letter case aside; a form laid inside another window (inline, not a
  // window of its own) is passed over. Nil when none, and for an empty
  // name.
  static TCustomForm* TrouverFiche(const Chaine& ANom);
  // A key that the focused control (and the controls it sits in) left
  // alone reaches the form's own key rules here, after them: an edit
  // cancelled by Escape keeps its window open. Nothing by default.
  virtual void ToucheLaissee(int32_t& AKey, TShiftState AShift);

 protected:
  // For a form whose window is of a kind of its own (WidgetControle.h).
  TCustomForm(TComponent* AOwner, QWidget* AFenetre);
  // The window is closing (after OnClose); a modal loop ends after it.
  virtual void DoClose();
  virtual void DoShow();
  void ShowingChanged() override;
  // Every event of the form's window, before the kit hands it to the form
  // (a borderless form's own frame: hit testing, moving, resizing); true
  // when taken there.
  virtual bool EvenementFenetre(QEvent*) { return false; }

 private:
  int32_t FModalResult = mrNone;
  void* FBoucle = nullptr;
  friend class TFenetreFiche;
  void Initialiser();
};
