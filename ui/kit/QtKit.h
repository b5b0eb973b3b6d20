#pragma once
// Between the kit's types and Qt's, for the kit's own .cpp files only (the
// layers above never include it): texts, colours, fonts and rectangles.
#include <QtCore/QRect>
#include <QtCore/QString>
#include <QtGui/QColor>
#include <QtGui/QFont>

#include "platform/Fenetres.h"
#include "platform/Graphiques.h"
#include "platform/Texte.h"

struct TFont;
struct TJeuxCouleurs;

namespace QtKit {

inline QString VersQt(const Chaine& ATexte) {
  return QString::fromUtf16(ATexte.data(), static_cast<qsizetype>(ATexte.size()));
}
inline Chaine DepuisQt(const QString& ATexte) {
  return Chaine(reinterpret_cast<const char16_t*>(ATexte.utf16()), static_cast<size_t>(ATexte.size()));
}
// A TColor (0x00BBGGRR), opaque.
inline QColor CouleurQt(TColor ACouleur) {
  const uint32_t c = static_cast<uint32_t>(ACouleur);
  return QColor(static_cast<int>(c & 0xFF), static_cast<int>((c >> 8) & 0xFF), static_cast<int>((c >> 16) & 0xFF));
}
inline TColor DepuisCouleurQt(const QColor& ACouleur) {
  return static_cast<TColor>(static_cast<uint32_t>(ACouleur.red()) | static_cast<uint32_t>(ACouleur.green()) << 8 |
                             static_cast<uint32_t>(ACouleur.blue()) << 16);
}
// Qt's rectangle of the same pixels (Right and Bottom excluded).
inline QRect RectQt(const TRect& ARect) { return QRect(ARect.Left, ARect.Top, ARect.Width(), ARect.Height()); }
inline TRect DepuisRectQt(const QRect& ARect) {
  return {ARect.left(), ARect.top(), ARect.left() + ARect.width(), ARect.top() + ARect.height()};
}
QFont PoliceQt(const TFont& APolice);

// The style sheet of the kit's input fields of Qt's class AClasse
// ("QLineEdit", "QComboBox"): white with black text, framed in the set's
// CouleurMoyen1; greyed while disabled (the set's lightest shade behind
// grey text). Without a set, the kit's default one.
QString StyleChampSaisie(const char* AClasse, const TJeuxCouleurs* AJeu);

}  // namespace QtKit
