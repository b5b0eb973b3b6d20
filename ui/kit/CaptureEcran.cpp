#include "ui/kit/CaptureEcran.h"

#include <QtCore/QEvent>
#include <QtCore/QObject>
#include <QtGui/QCursor>
#include <QtGui/QGuiApplication>
#include <QtGui/QImage>
#include <QtGui/QPixmap>
#include <QtGui/QScreen>
#include <QtGui/QWindow>
#include <QtWidgets/QApplication>
#include <QtWidgets/QWidget>

#include "platform/Bitmap.h"
#include "platform/BoucleMessages.h"
#include "ui/kit/Fiche.h"
#include "ui/kit/ImageQt.h"
#include "ui/kit/QtKit.h"

namespace CaptureEcran {

namespace {

// Counts the paintings of a window.
class TCompteurPeintures : public QObject {
 public:
  int Peintures = 0;

 protected:
  bool eventFilter(QObject*, QEvent* AEvenement) override {
    if (AEvenement->type() == QEvent::Paint) ++Peintures;
    return false;
  }
};

}  // namespace

void FigerAffichage() {
  if (const QScreen* ecran = QGuiApplication::primaryScreen()) QCursor::setPos(ecran->geometry().bottomRight());
  QApplication::setCursorFlashTime(0);
}

bool Capturer(TCustomForm& AFenetre, std::chrono::milliseconds ADelai, TBitmap& AImage) {
  QWidget* widget = AFenetre.Widget();
  TCompteurPeintures compteur;
  widget->installEventFilter(&compteur);
  const bool peinte = TraiterMessagesJusqua(
      [&] {
        const QWindow* fenetre = widget->windowHandle();
        return fenetre != nullptr && fenetre->isExposed() && compteur.Peintures > 0;
      },
      ADelai);
  widget->removeEventFilter(&compteur);
  if (!peinte) return false;
  // Painted and sent to the display at once: the display's reply to the
  // capture, on the same connection, comes after it has drawn all of it.
  widget->repaint();
  QScreen* ecran = widget->screen() != nullptr ? widget->screen() : QGuiApplication::primaryScreen();
  if (ecran == nullptr) return false;
  ImageQt::VersBitmap(ecran->grabWindow(widget->winId()).toImage(), AImage);
  return !AImage.Empty();
}

bool LirePng(const Chaine& AFichier, TBitmap& AImage) {
  const QImage image(QtKit::VersQt(AFichier));
  if (image.isNull()) return false;
  ImageQt::VersBitmap(image, AImage);
  return true;
}

bool EcrirePng(const TBitmap& AImage, const Chaine& AFichier) {
  return ImageQt::DepuisBitmap(AImage).convertToFormat(QImage::Format_RGB32).save(QtKit::VersQt(AFichier), "PNG", 9);
}

}  // namespace CaptureEcran
