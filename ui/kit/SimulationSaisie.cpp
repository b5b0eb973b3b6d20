#include "ui/kit/SimulationSaisie.h"

#include <QtGui/QContextMenuEvent>
#include <QtGui/QKeyEvent>
#include <QtGui/QWheelEvent>
#include <QtGui/QMouseEvent>
#include <QtCore/QPointer>
#include <QtGui/QPixmap>
#include <QtWidgets/QAbstractScrollArea>
#include <QtWidgets/QApplication>
#include <QtWidgets/QWidget>

#include "platform/Bitmap.h"
#include "ui/kit/ImageQt.h"
#include "ui/kit/QtKit.h"

namespace {

Qt::MouseButton BoutonQt(TMouseButton AButton) {
  switch (AButton) {
    case mbRight: return Qt::RightButton;
    case mbMiddle: return Qt::MiddleButton;
    default: return Qt::LeftButton;
  }
}

Qt::KeyboardModifiers ModificateursQt(TShiftState AShift) {
  Qt::KeyboardModifiers m;
  if (AShift.Contient(ssShift)) m |= Qt::ShiftModifier;
  if (AShift.Contient(ssAlt)) m |= Qt::AltModifier;
  if (AShift.Contient(ssCtrl)) m |= Qt::ControlModifier;
  return m;
}

Qt::MouseButtons BoutonsQt(TShiftState AShift) {
  Qt::MouseButtons b;
  if (AShift.Contient(ssLeft)) b |= Qt::LeftButton;
  if (AShift.Contient(ssRight)) b |= Qt::RightButton;
  if (AShift.Contient(ssMiddle)) b |= Qt::MiddleButton;
  return b;
}

void Souris(TControl& AControle, QEvent::Type AType, Qt::MouseButton ABouton, Qt::MouseButtons ABoutons, int32_t AX,
            int32_t AY, TShiftState AShift) {
  QWidget* w = AControle.Widget();
  const QPointF local(AX, AY);
  QMouseEvent e(AType, local, w->mapToGlobal(local), ABouton, ABoutons, ModificateursQt(AShift));
  QApplication::sendEvent(w, &e);
  SimulationSaisie::TraiterEvenements();
}

}  // namespace

namespace SimulationSaisie {

void Presser(TControl& AControle, TMouseButton AButton, int32_t AX, int32_t AY, TShiftState AShift) {
  Souris(AControle, QEvent::MouseButtonPress, BoutonQt(AButton), BoutonsQt(AShift) | BoutonQt(AButton), AX, AY, AShift);
}

void Relacher(TControl& AControle, TMouseButton AButton, int32_t AX, int32_t AY, TShiftState AShift) {
  Souris(AControle, QEvent::MouseButtonRelease, BoutonQt(AButton), BoutonsQt(AShift), AX, AY, AShift);
}

void Cliquer(TControl& AControle, int32_t AX, int32_t AY, TMouseButton AButton) {
  QPointer<QWidget> w = AControle.Widget();
  Presser(AControle, AButton, AX, AY);
  // The press may have freed the control.
  if (w) Relacher(AControle, AButton, AX, AY);
}

void DoubleCliquer(TControl& AControle, int32_t AX, int32_t AY) {
  QPointer<QWidget> w = AControle.Widget();
  Cliquer(AControle, AX, AY);
  if (w) Souris(AControle, QEvent::MouseButtonDblClick, Qt::LeftButton, Qt::LeftButton, AX, AY, {});
  if (w) Relacher(AControle, mbLeft, AX, AY);
}

void Deplacer(TControl& AControle, int32_t AX, int32_t AY, TShiftState AShift) {
  Souris(AControle, QEvent::MouseMove, Qt::NoButton, BoutonsQt(AShift), AX, AY, AShift);
}

void Entrer(TControl& AControle) {
  QWidget* w = AControle.Widget();
  const QPointF centre(w->width() / 2.0, w->height() / 2.0);
  QEnterEvent e(centre, centre, w->mapToGlobal(centre));
  QApplication::sendEvent(w, &e);
  TraiterEvenements();
}

void Sortir(TControl& AControle) {
  QEvent e(QEvent::Leave);
  QApplication::sendEvent(AControle.Widget(), &e);
  TraiterEvenements();
}

// The key down then up on AWidget (up only while it still exists).
static void EnvoyerTouche(QWidget* AWidget, int32_t AKey, TShiftState AShift, const Chaine& ATexte) {
  QPointer<QWidget> w = AWidget;
  QKeyEvent bas(QEvent::KeyPress, AKey, ModificateursQt(AShift), QtKit::VersQt(ATexte));
  QApplication::sendEvent(w, &bas);
  if (w) {
    QKeyEvent haut(QEvent::KeyRelease, AKey, ModificateursQt(AShift), QtKit::VersQt(ATexte));
    QApplication::sendEvent(w, &haut);
  }
  TraiterEvenements();
}

void Touche(TControl& AControle, int32_t AKey, TShiftState AShift, const Chaine& ATexte) {
  EnvoyerTouche(AControle.Widget(), AKey, AShift, ATexte);
}

void ToucheClavier(TControl& AFenetre, int32_t AKey, TShiftState AShift, const Chaine& ATexte) {
  QWidget* cible = QApplication::activePopupWidget();
  if (cible == nullptr) cible = AFenetre.Widget()->window();
  if (QWidget* focus = cible->focusWidget()) cible = focus;
  EnvoyerTouche(cible, AKey, AShift, ATexte);
}

bool FenetreSurgissante() { return QApplication::activePopupWidget() != nullptr; }

// A scrolling widget (an edit, a memo) takes the mouse in its viewport.
static QWidget* CibleSouris(TControl& AControle) {
  QWidget* w = AControle.Widget();
  if (auto* zone = qobject_cast<QAbstractScrollArea*>(w)) return zone->viewport();
  return w;
}

void Molette(TControl& AControle, int32_t ADelta) {
  QWidget* w = CibleSouris(AControle);
  const QPointF centre(w->width() / 2.0, w->height() / 2.0);
  QWheelEvent e(centre, w->mapToGlobal(centre), QPoint(), QPoint(0, ADelta), Qt::NoButton, Qt::NoModifier,
                Qt::NoScrollPhase, false);
  QApplication::sendEvent(w, &e);
  TraiterEvenements();
}

void MenuContextuel(TControl& AControle, int32_t AX, int32_t AY) {
  QWidget* w = CibleSouris(AControle);
  QContextMenuEvent e(QContextMenuEvent::Mouse, QPoint(AX, AY), w->mapToGlobal(QPoint(AX, AY)));
  QApplication::sendEvent(w, &e);
  TraiterEvenements();
}

// The innermost widget at the point, and the point in its coordinates.
static QWidget* WidgetAuPoint(TControl& AControle, int32_t AX, int32_t AY, QPointF& ALocal) {
  QWidget* w = AControle.Widget();
  QWidget* cible = w->childAt(QPoint(AX, AY));
  if (cible == nullptr) cible = w;
  ALocal = QPointF(cible->mapFrom(w, QPoint(AX, AY)));
  return cible;
}

void CliquerAuPoint(TControl& AControle, int32_t AX, int32_t AY) {
  QPointF local;
  QPointer<QWidget> cible = WidgetAuPoint(AControle, AX, AY, local);
  QMouseEvent presse(QEvent::MouseButtonPress, local, cible->mapToGlobal(local), Qt::LeftButton, Qt::LeftButton,
                     Qt::NoModifier);
  QApplication::sendEvent(cible, &presse);
  TraiterEvenements();
  if (!cible) return;
  QMouseEvent relache(QEvent::MouseButtonRelease, local, cible->mapToGlobal(local), Qt::LeftButton, Qt::NoButton,
                      Qt::NoModifier);
  QApplication::sendEvent(cible, &relache);
  TraiterEvenements();
}

void MoletteAuPoint(TControl& AControle, int32_t AX, int32_t AY, int32_t ADelta) {
  QPointF local;
  QWidget* cible = WidgetAuPoint(AControle, AX, AY, local);
  QWheelEvent e(local, cible->mapToGlobal(local), QPoint(), QPoint(0, ADelta), Qt::NoButton, Qt::NoModifier,
                Qt::NoScrollPhase, false);
  QApplication::sendEvent(cible, &e);
  TraiterEvenements();
}

void TraiterEvenements() { QApplication::processEvents(); }

void Capturer(TControl& AControle, TBitmap& ABitmap) {
  TraiterEvenements();
  ImageQt::VersBitmap(AControle.Widget()->grab().toImage(), ABitmap);
}

TColor Pixel(TControl& AControle, int32_t AX, int32_t AY) {
  TBitmap image;
  Capturer(AControle, image);
  const uint32_t p = image.GetPixel(AX, AY);
  return static_cast<TColor>(((p >> 16) & 0xFF) | (p & 0xFF00) | ((p & 0xFF) << 16));
}

void Activer(TControl* AControle) {
  // What the window system has to say of it first, then the application's
  // own active window (none: the program is no longer the active one).
  QWidget* fenetre = AControle != nullptr ? AControle->Widget()->window() : nullptr;
  if (fenetre != nullptr) fenetre->activateWindow();
  TraiterEvenements();
  QApplication::setActiveWindow(fenetre);
  TraiterEvenements();
}

}  // namespace SimulationSaisie
