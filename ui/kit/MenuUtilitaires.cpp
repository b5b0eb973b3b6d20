#include "ui/kit/MenuUtilitaires.h"

#include <QtGui/QPainter>
#include <QtGui/QPalette>
#include <QtWidgets/QApplication>
#include <algorithm>

#include "ui/kit/Controles.h"
#include "ui/kit/QtKit.h"

MK_DEFINIR_CLASSE(TMenuItem, TComponent, nullptr)

TMenuItem::TMenuItem(TComponent* AOwner) : TComponent(AOwner) {}

TMenuItem::~TMenuItem() {
  Clear();
  if (FParent != nullptr) FParent->Remove(this);
}

Chaine TMenuItem::CaptionAffichee() const {
  Chaine texte;
  for (size_t i = 0; i < Caption.size(); ++i) {
    if (Caption[i] == u'&') {
      if (i + 1 >= Caption.size() || Caption[i + 1] != u'&') continue;
      ++i;
    }
    texte += Caption[i];
  }
  return texte;
}

void TMenuItem::Add(TMenuItem* AItem) {
  if (AItem == nullptr || AItem == this) return;
  if (AItem->FParent != nullptr) AItem->FParent->Remove(AItem);
  AItem->FParent = this;
  FItems.push_back(AItem);
  ItemInsere(*AItem);
}

void TMenuItem::ItemInsere(TMenuItem& AItem) {
  if (FParent != nullptr) FParent->ItemInsere(AItem);
}

void TMenuItem::Remove(TMenuItem* AItem) {
  const auto trouve = std::find(FItems.begin(), FItems.end(), AItem);
  if (trouve == FItems.end()) return;
  FItems.erase(trouve);
  AItem->FParent = nullptr;
  ItemRetire(*AItem);
}

void TMenuItem::ItemRetire(TMenuItem& AItem) {
  if (FParent != nullptr) FParent->ItemRetire(AItem);
}

void TMenuItem::Clear() {
  while (!FItems.empty()) delete FItems.back();
}

int32_t TMenuItem::MenuIndex() const {
  if (FParent == nullptr) return -1;
  const auto& freres = FParent->FItems;
  return static_cast<int32_t>(std::find(freres.begin(), freres.end(), this) - freres.begin());
}

void TMenuItem::Click() {
  if (Enabled && OnClick) OnClick();
}

void TMenuUtilitaires::Menu_SetItemEvent(TMenuItem& AItem, const TMenuMeasureItemEvent& AMesure,
                                         const TMenuDrawItemEvent& ADessin) {
  AItem.OnMeasureItem = AMesure;
  AItem.OnDrawItem = ADessin;
  for (int32_t i = 0; i < AItem.Count(); ++i) Menu_SetItemEvent(*AItem.Items(i), AMesure, ADessin);
}

void TMenuUtilitaires::Menu_DrawBackGround(QPainter& ACanvas, const TRect& ARect, TColor ACouleur) {
  ACanvas.fillRect(QtKit::RectQt(ARect), QtKit::CouleurQt(ACouleur));
}

void TMenuUtilitaires::Menu_DrawBorder(QPainter& ACanvas, const TRect& ARect, TColor ACouleur) {
  if (ARect.Width() <= 0 || ARect.Height() <= 0) return;
  const QColor couleur = QtKit::CouleurQt(ACouleur);
  // A one-pixel frame inside the rectangle, as a frame brush draws it.
  ACanvas.fillRect(QRect(ARect.Left, ARect.Top, ARect.Width(), 1), couleur);
  ACanvas.fillRect(QRect(ARect.Left, ARect.Bottom - 1, ARect.Width(), 1), couleur);
  ACanvas.fillRect(QRect(ARect.Left, ARect.Top, 1, ARect.Height()), couleur);
  ACanvas.fillRect(QRect(ARect.Right - 1, ARect.Top, 1, ARect.Height()), couleur);
}

void TMenuUtilitaires::Menu_DrawLineItem(QPainter& ACanvas, const TRect& ARect, bool AGaucheADroite,
                                         int32_t ALargeurBande, TColor ACouleur) {
  const int32_t milieu = ARect.Top + ARect.Height() / 2;
  const int32_t debut = AGaucheADroite ? ARect.Left + ALargeurBande + 4 : ARect.Left + 2;
  const int32_t fin = AGaucheADroite ? ARect.Right - 2 : ARect.Right - ALargeurBande - 4;
  // From the start up to, not including, the end, as a line is drawn.
  if (fin > debut) ACanvas.fillRect(QRect(debut, milieu, fin - debut, 1), QtKit::CouleurQt(ACouleur));
}

void TMenuUtilitaires::Menu_GetSystemFont(TFont& AFont) {
  if (qobject_cast<QApplication*>(QCoreApplication::instance()) == nullptr) return;
  const QFont systeme = QApplication::font("QMenu");
  AFont.Name = QtKit::DepuisQt(systeme.family());
  if (systeme.pointSize() > 0)
    AFont.Size = systeme.pointSize();
  else if (systeme.pixelSize() > 0)
    AFont.Size = (systeme.pixelSize() * 72 + 48) / 96;
  AFont.Style = {};
  if (systeme.bold()) AFont.Style.Inclure(fsBold);
  if (systeme.italic()) AFont.Style.Inclure(fsItalic);
  if (systeme.underline()) AFont.Style.Inclure(fsUnderline);
  if (systeme.strikeOut()) AFont.Style.Inclure(fsStrikeOut);
  AFont.Color = QtKit::DepuisCouleurQt(QApplication::palette("QMenu").color(QPalette::Active, QPalette::WindowText));
}

int32_t TMenuUtilitaires::GetFirstVisibleMenuIndex(const TMenuItem& AItem) {
  for (int32_t i = 0; i < AItem.Count(); ++i)
    if (AItem.Items(i)->Visible) return i;
  return 0;
}

bool TMenuUtilitaires::IsLastMenuVisible(const TMenuItem& AItem) {
  if (!AItem.Visible) return false;
  const TMenuItem* parent = AItem.Parent();
  if (parent == nullptr) return true;
  for (int32_t i = AItem.MenuIndex() + 1; i < parent->Count(); ++i) {
    const TMenuItem* suivant = parent->Items(i);
    if (suivant->Break != TMenuBreak::mbNone) return true;
    if (suivant->Visible) return false;
  }
  return true;
}
