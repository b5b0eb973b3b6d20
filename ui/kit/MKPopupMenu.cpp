#include "ui/kit/MKPopupMenu.h"

#include <QtGui/QFontMetrics>
#include <QtGui/QGuiApplication>
#include <QtGui/QLinearGradient>
#include <QtGui/QPainter>
#include <QtGui/QScreen>
#include <QtWidgets/QWidget>
#include <algorithm>
#include <vector>

#include "ui/kit/Fiche.h"
#include "ui/kit/MKbsSkinData.h"
#include "ui/kit/QtKit.h"
#include "ui/kit/WidgetControle.h"

MK_DEFINIR_CLASSE(TMKPopupMenu, TComponent, nullptr)
MK_DEFINIR_CLASSE(TMKSkinPopupMenu, TMKPopupMenu, nullptr)

namespace {

// The room of the check mark column before the caption, and after it.
constexpr int32_t cMargeTexte = 22;
constexpr int32_t cMargeDroite = 20;
constexpr int32_t cHauteurSeparateur = 7;
// The colour of a disabled item's caption, and of a selected one's.
constexpr TColor cTexteInactif = 0x808080;
constexpr TColor cTexteSelectionne = 0xFFFFFF;

TFont PoliceMenu() {
  TFont police;
  TMenuUtilitaires::Menu_GetSystemFont(police);
  return police;
}

// The window of a popup menu: it closes by itself on a click outside it.
class TWidgetMenu : public TWidgetControle {
 public:
  TWidgetMenu() { setWindowFlags(Qt::Popup | Qt::FramelessWindowHint); }
};

}  // namespace

// The menu's window lays the visible items out one under the other, each
// drawn by its own handler, and follows the mouse and the keys.
class TMKPopupMenu::TFenetreMenu : public TCustomForm {
 public:
  TFenetreMenu(TMKPopupMenu& AMenu) : TCustomForm(&AMenu, new TWidgetMenu), FMenu(AMenu) {
    Widget()->setFocusPolicy(Qt::StrongFocus);
  }

  // Measures the items, then sizes the window around them.
  void Disposer() {
    FLignes.clear();
    FSelection = -1;
    QImage mesure(1, 1, QImage::Format_ARGB32);
    QPainter peintre(&mesure);
    peintre.setFont(QtKit::PoliceQt(PoliceMenu()));
    int32_t largeur = 0, y = 1;
    TMenuItem& racine = FMenu.Items();
    for (int32_t i = 0; i < racine.Count(); ++i) {
      TMenuItem* item = racine.Items(i);
      if (!item->Visible) continue;
      int32_t l = 0, h = 0;
      if (item->OnMeasureItem) item->OnMeasureItem(*item, peintre, l, h);
      FLignes.push_back({item, y, h});
      y += h;
      largeur = std::max(largeur, l);
    }
    FLargeur = largeur + 2;
    SetBounds(Left(), Top(), FLargeur, y + 1);
  }

  TRect Rectangle(const TMenuItem& AItem) const {
    for (const TLigne& l : FLignes)
      if (l.Item == &AItem) return {1, l.Haut, FLargeur - 1, l.Haut + l.Hauteur};
    return {};
  }

 protected:
  void Paint(QPainter& APeintre) override {
    APeintre.setFont(QtKit::PoliceQt(PoliceMenu()));
    TMenuUtilitaires::Menu_DrawBorder(APeintre, ClientRect(), FMenu.SeparatorColor);
    for (size_t i = 0; i < FLignes.size(); ++i) {
      TMenuItem& item = *FLignes[i].Item;
      if (item.OnDrawItem) item.OnDrawItem(item, APeintre, Rectangle(item), static_cast<int32_t>(i) == FSelection);
    }
  }

  void MouseMove(TShiftState AShift, int32_t AX, int32_t AY) override {
    Selectionner(Ligne(AX, AY));
    TCustomForm::MouseMove(AShift, AX, AY);
  }

  void MouseLeave() override {
    Selectionner(-1);
    TCustomForm::MouseLeave();
  }

  void MouseUp(TMouseButton AButton, TShiftState AShift, int32_t AX, int32_t AY) override {
    TCustomForm::MouseUp(AButton, AShift, AX, AY);
    // Only over the item the mouse selected: the release of the button
    // that opened the menu chooses nothing.
    const int32_t ligne = Ligne(AX, AY);
    if ((AButton == mbLeft || AButton == mbRight) && ligne == FSelection) Choisir(ligne);
  }

  void KeyDown(int32_t& AKey, TShiftState AShift) override {
    TCustomForm::KeyDown(AKey, AShift);
    switch (AKey) {
      case kToucheHaut: Avancer(-1); break;
      case kToucheBas: Avancer(1); break;
      case kToucheEntree:
      case kToucheEntreePave: Choisir(FSelection); break;
      case kToucheEchap: Close(); break;
      default: return;
    }
    AKey = 0;
  }

 private:
  struct TLigne {
    TMenuItem* Item;
    int32_t Haut;
    int32_t Hauteur;
  };

  int32_t Ligne(int32_t AX, int32_t AY) const {
    if (AX < 0 || AX >= FLargeur) return -1;
    for (size_t i = 0; i < FLignes.size(); ++i)
      if (AY >= FLignes[i].Haut && AY < FLignes[i].Haut + FLignes[i].Hauteur) return static_cast<int32_t>(i);
    return -1;
  }

  void Selectionner(int32_t ALigne) {
    // A separator is never selected.
    if (ALigne >= 0 && FLignes[static_cast<size_t>(ALigne)].Item->IsLine()) ALigne = -1;
    if (ALigne == FSelection) return;
    FSelection = ALigne;
    Invalidate();
  }

  // To the next item that is not a separator, round the list.
  void Avancer(int32_t ASens) {
    const int32_t n = static_cast<int32_t>(FLignes.size());
    int32_t i = FSelection;
    for (int32_t pas = 0; pas < n; ++pas) {
      i = i < 0 ? (ASens > 0 ? 0 : n - 1) : (i + ASens + n) % n;
      if (!FLignes[static_cast<size_t>(i)].Item->IsLine()) {
        Selectionner(i);
        return;
      }
    }
  }

  // A disabled item or a separator keeps the menu open.
  void Choisir(int32_t ALigne) {
    if (ALigne < 0 || ALigne >= static_cast<int32_t>(FLignes.size())) return;
    TMenuItem* item = FLignes[static_cast<size_t>(ALigne)].Item;
    if (item->IsLine() || !item->Enabled) return;
    Close();
    item->Click();
  }

  TMKPopupMenu& FMenu;
  std::vector<TLigne> FLignes;
  int32_t FLargeur = 0;
  int32_t FSelection = -1;
};

TMKPopupMenu::TMKPopupMenu(TComponent* AOwner) : TComponent(AOwner), FItems(nullptr) {}

TMKPopupMenu::~TMKPopupMenu() {
  delete FFenetre;
  FFenetre = nullptr;
}

void TMKPopupMenu::Popup(int32_t AX, int32_t AY) {
  FPopupPoint = {AX, AY};
  TMenuUtilitaires::Menu_SetItemEvent(
      FItems,
      [this](TMenuItem& AItem, QPainter& ACanvas, int32_t& AWidth, int32_t& AHeight) {
        MesurerItem(AItem, ACanvas, AWidth, AHeight);
      },
      [this](TMenuItem& AItem, QPainter& ACanvas, const TRect& ARect, bool ASelected) {
        DessinerItem(AItem, ACanvas, ARect, ASelected);
      });
  if (FFenetre == nullptr) FFenetre = new TFenetreMenu(*this);
  FFenetre->SetColor(Color);
  FFenetre->Disposer();
  int32_t x = AX, y = AY;
  if (const QScreen* ecran = QGuiApplication::screenAt(QPoint(AX, AY))) {
    const QRect zone = ecran->availableGeometry();
    x = std::max(zone.left(), std::min(x, zone.left() + zone.width() - FFenetre->Width()));
    y = std::max(zone.top(), std::min(y, zone.top() + zone.height() - FFenetre->Height()));
  }
  FFenetre->SetBounds(x, y, FFenetre->Width(), FFenetre->Height());
  FFenetre->Show();
  FFenetre->SetFocus();
}

TCustomForm* TMKPopupMenu::Fenetre() const { return FFenetre != nullptr && FFenetre->Visible() ? FFenetre : nullptr; }

void TMKPopupMenu::Fermer() {
  if (Fenetre() != nullptr) FFenetre->Close();
}

TRect TMKPopupMenu::ItemRect(const TMenuItem& AItem) const {
  return FFenetre != nullptr ? FFenetre->Rectangle(AItem) : TRect{};
}

void TMKPopupMenu::MesurerItem(TMenuItem& AItem, QPainter& ACanvas, int32_t& AWidth, int32_t& AHeight) {
  const QFontMetrics mesures(ACanvas.font());
  if (AItem.IsLine()) {
    AWidth = BarWidth + cMargeTexte;
    AHeight = cHauteurSeparateur;
    return;
  }
  AWidth = BarWidth + cMargeTexte + mesures.horizontalAdvance(QtKit::VersQt(AItem.CaptionAffichee())) + cMargeDroite;
  AHeight = mesures.height() + 8;
}

void TMKPopupMenu::DessinerItem(TMenuItem& AItem, QPainter& ACanvas, const TRect& ARect, bool ASelected) {
  if (Degrade) {
    QLinearGradient degrade(ARect.Left, 0, ARect.Right, 0);
    degrade.setColorAt(0, QtKit::CouleurQt(Color));
    degrade.setColorAt(1, QtKit::CouleurQt(EndGradientColor));
    ACanvas.fillRect(QtKit::RectQt(ARect), degrade);
  } else {
    TMenuUtilitaires::Menu_DrawBackGround(ACanvas, ARect, Color);
  }
  if (BarWidth > 0)
    TMenuUtilitaires::Menu_DrawBackGround(ACanvas, {ARect.Left, ARect.Top, ARect.Left + BarWidth, ARect.Bottom},
                                          BarColor);
  if (AItem.IsLine()) {
    TMenuUtilitaires::Menu_DrawLineItem(ACanvas, ARect, true, BarWidth, SeparatorColor);
    return;
  }
  TColor texte = PoliceMenu().Color;
  if (!AItem.Enabled) {
    texte = cTexteInactif;
  } else if (ASelected) {
    const TRect selection{ARect.Left + BarWidth + 1, ARect.Top, ARect.Right - 1, ARect.Bottom};
    TMenuUtilitaires::Menu_DrawBackGround(ACanvas, selection, SelectedColor);
    TMenuUtilitaires::Menu_DrawBorder(ACanvas, selection, SelectedBorderColor);
    texte = cTexteSelectionne;
  }
  ACanvas.setPen(QtKit::CouleurQt(texte));
  const TRect zone{ARect.Left + BarWidth + cMargeTexte, ARect.Top, ARect.Right, ARect.Bottom};
  ACanvas.drawText(QtKit::RectQt(zone), Qt::AlignVCenter | Qt::AlignLeft | Qt::TextSingleLine,
                   QtKit::VersQt(AItem.CaptionAffichee()));
}

// A menu is no control: its follower has none.
TMKSkinPopupMenu::TMKSkinPopupMenu(TComponent* AOwner) : TMKPopupMenu(AOwner), TSkinnableDelegue(nullptr) {
  MKSkinInformations().OnInitialiseSkinData = [this](TMKbsSkinData* ASkinData) { InitialiserSkin(ASkinData); };
}

TMKSkinPopupMenu::~TMKSkinPopupMenu() { MKSkinInformations().OnInitialiseSkinData = nullptr; }

void TMKSkinPopupMenu::InitialiserSkin(TMKbsSkinData* ASkinData) {
  if (ASkinData == nullptr) return;
  const TJeuxCouleurs& jeu = ASkinData->SkinJeuxCouleurs();
  Degrade = false;
  BarColor = jeu.CouleurMoyen1;
  Color = jeu.CouleurMoyen1;
  SelectedColor = jeu.CouleurFoncee;
  SelectedBorderColor = jeu.CouleurMoyen1;
  SeparatorColor = jeu.CouleurFoncee;
}
