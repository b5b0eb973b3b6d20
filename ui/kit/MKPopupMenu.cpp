#include "ui/kit/MKPopupMenu.h"

#include <QtGui/QFontMetrics>
#include <QtGui/QLinearGradient>
#include <QtGui/QPainter>

#include "ui/kit/FenetreMenu.h"
#include "ui/kit/Fiche.h"
#include "ui/kit/ListeImages.h"
#include "ui/kit/MKbsSkinData.h"
#include "ui/kit/QtKit.h"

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

constexpr TColor cBlanc = 0xFFFFFF;

// The check mark on white (its transparent colour): a black round mark
// filling (2, 2) to (11, 11), right and bottom excluded, as the window
// system fills an ellipse: the pixels whose centre lies inside it.
void DessinerCoche(TBitmap& ABitmap, int32_t ACote) {
  ABitmap.SetSize(ACote, ACote);
  constexpr double centre = (2 + 11) / 2.0, rayon = (11 - 2) / 2.0;
  for (int32_t y = 0; y < ACote; ++y)
    for (int32_t x = 0; x < ACote; ++x) {
      const double dx = x + 0.5 - centre, dy = y + 0.5 - centre;
      ABitmap.SetPixel(x, y, dx * dx + dy * dy <= rayon * rayon ? 0xFF000000u : 0xFFFFFFFFu);
    }
}

TFont PoliceMenu() {
  TFont police;
  TMenuUtilitaires::Menu_GetSystemFont(police);
  return police;
}

}  // namespace

// What the menu's window asks of the menu.
class TMKPopupMenu::TLien final : public IProprietaireFenetreMenu {
 public:
  TFont PoliceFenetreMenu() const override { return PoliceMenu(); }
  void ItemChoisi(TMenuItem& AItem) override { AItem.Click(); }
};

TMKPopupMenu::TMKPopupMenu(TComponent* AOwner)
    : TComponent(AOwner), FItems(nullptr), FLien(std::make_unique<TLien>()) {}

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
  if (FFenetre == nullptr) FFenetre = new TFenetreMenu(this, *FLien, FItems);
  FFenetre->SetColor(Color);
  FFenetre->CouleurBordure = SeparatorColor;
  FFenetre->Montrer(AX, AY);
}

TCustomForm* TMKPopupMenu::Fenetre() const { return FFenetre != nullptr && FFenetre->Ouverte() ? FFenetre : nullptr; }

void TMKPopupMenu::Fermer() {
  if (Fenetre() != nullptr) FFenetre->Close();
}

TRect TMKPopupMenu::ItemRect(const TMenuItem& AItem) const {
  return FFenetre != nullptr ? FFenetre->Rectangle(AItem) : TRect{};
}

const TImageList& TMKPopupMenu::ImagesCoches() {
  static const TImageList* images = [] {
    auto* liste = new TImageList(nullptr, 13, 13);
    TBitmap coche;
    DessinerCoche(coche, 13);
    liste->AddMasked(coche, cBlanc);
    return liste;
  }();
  return *images;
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
  // The mark in the room before the caption, in the middle of the line.
  if (AItem.Checked)
    ImagesCoches().Draw(ACanvas, ARect.Left + BarWidth + (cMargeTexte - 13) / 2,
                        (ARect.Top + ARect.Bottom) / 2 - 13 / 2, 0, AItem.Enabled);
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
