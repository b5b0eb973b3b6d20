#include "ui/kit/BipSonore.h"

#include <QtWidgets/QApplication>

namespace {

std::function<void()>& BipEnPlace() {
  static std::function<void()> bip;
  return bip;
}

}  // namespace

void Bip() {
  if (BipEnPlace()) {
    BipEnPlace()();
    return;
  }
  if (qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr) QApplication::beep();
}

void FixerBip(std::function<void()> ABip) { BipEnPlace() = std::move(ABip); }
