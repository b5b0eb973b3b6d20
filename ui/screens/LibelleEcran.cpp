#include "ui/screens/LibelleEcran.h"

#include <QtGui/QFont>
#include <QtGui/QPainter>

#include <algorithm>

MK_DEFINIR_CLASSE(TLibelleEcran, TControl, nullptr)

TLibelleEcran::TLibelleEcran(TComponent* AOwner) : TControl(AOwner) { SetTransparentFond(true); }

void TLibelleEcran::Paint(QPainter& APeintre) {
  PeindreCaption(APeintre, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine);
}

void TLibelleEcranMultiligne::Paint(QPainter& APeintre) {
  PeindreCaption(APeintre, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap);
}

void TLibelleEcran::PeindreCaption(QPainter& APeintre, int32_t AAlignement) {
  const TFont& police = Font();
  QFont qt(QString::fromStdU16String(police.Name));
  // The kit's sizes: points at 96 dots per inch.
  qt.setPixelSize(std::max(1, (police.Size * 96 + 36) / 72));
  qt.setBold(police.Style.Contient(fsBold));
  qt.setItalic(police.Style.Contient(fsItalic));
  APeintre.setFont(qt);
  const uint32_t c = static_cast<uint32_t>(police.Color);
  APeintre.setPen(QColor(static_cast<int>(c & 0xFF), static_cast<int>((c >> 8) & 0xFF), static_cast<int>((c >> 16) & 0xFF)));
  APeintre.drawText(QRect(0, 0, Width(), Height()), AAlignement, QString::fromStdU16String(Caption()));
}
