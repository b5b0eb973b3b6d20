#pragma once
// TCustomForm: a top-level window of the kit (a Qt widget underneath, which
// only the kit's units see). It exists only while windows are open
// (Fenetrage.h). Its owner frees it; freeing it closes its window. Main
// thread only.
#include <functional>
#include <memory>

#include "platform/Graphiques.h"
#include "ui/kit/Composants.h"

class QWidget;

// Modal results.
inline constexpr int32_t mrNone = 0;
inline constexpr int32_t mrOk = 1;
inline constexpr int32_t mrCancel = 2;

class TCustomForm : public TComponent {
  MK_CLASSE(TCustomForm);

 public:
  explicit TCustomForm(TComponent* AOwner);
  ~TCustomForm() override;

  Chaine Caption() const;
  void SetCaption(const Chaine& ACaption);
  TColor Color() const { return FColor; }
  void SetColor(TColor AColor);
  int32_t Width() const;
  int32_t Height() const;
  void SetBounds(int32_t ALeft, int32_t ATop, int32_t AWidth, int32_t AHeight);
  bool Visible() const;
  void Show();
  void Hide();
  // Closes the window (OnClose first); a modal loop then ends.
  void Close();
  // Shows the window modally and runs a loop until it is closed or given a
  // modal result; the loop keeps the main loop's work and idle passes going.
  int32_t ShowModal();
  int32_t ModalResult() const { return FModalResult; }
  void SetModalResult(int32_t AResultat);

  // A key pressed in the window (Qt's key code: Escape is 0x01000000).
  std::function<void(int32_t AKey)> OnKeyDown;
  std::function<void()> OnClose;

  QWidget* Widget() const;

 private:
  struct TPrive;
  std::unique_ptr<TPrive> F;
  TColor FColor = 0xF0F0F0;
  int32_t FModalResult = mrNone;
  friend struct TPrive;
};
