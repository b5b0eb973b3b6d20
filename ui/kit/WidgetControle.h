#pragma once
// The Qt widget under a control of the kit's own drawing, for the kit's .cpp
// files only: it hands its events to its control (Controles.h). A unit that
// needs more of the window system (a form's closing, its frame) derives
// from it in its .cpp file.
#include <QtWidgets/QWidget>

class TControl;

class TWidgetControle : public QWidget {
 public:
  TWidgetControle() = default;
  // The control it serves, nullptr while none (before the control is made,
  // and from the start of the control's end).
  TControl* Controle() const { return FControle; }

 protected:
  bool event(QEvent* AEvenement) override;
  void paintEvent(QPaintEvent* AEvenement) override;

 private:
  TControl* FControle = nullptr;
  friend class TControl;
  friend class TWinControl;
};
