#include "ui/kit/SurveillanceArretModale.h"

#include <QtCore/QTimer>

#include <chrono>

#include "platform/ApplicationPlateforme.h"

namespace {

// Often enough that a stop ends a box at once, seldom enough to cost
// nothing: the stop request itself reaches the flag through the window
// pump's own tick (BoucleMessages.h).
constexpr std::chrono::milliseconds kIntervalleSurveillance{20};

}  // namespace

TSurveillanceArretModale::TSurveillanceArretModale(std::function<void()> AFermer)
    : FTimer(std::make_unique<QTimer>()), FFermer(std::move(AFermer)) {
  QObject::connect(FTimer.get(), &QTimer::timeout, [this] {
    if (!ApplicationPlateforme::ArretDemande()) return;
    // Once: the closing may run the loop a little longer.
    FTimer->stop();
    FFermer();
  });
  FTimer->start(static_cast<int>(kIntervalleSurveillance.count()));
}

TSurveillanceArretModale::~TSurveillanceArretModale() = default;
