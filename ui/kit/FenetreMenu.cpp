#include "ui/kit/FenetreMenu.h"

#include <QtGui/QGuiApplication>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtGui/QRegion>
#include <QtGui/QScreen>
#include <algorithm>

#include "ui/kit/QtKit.h"
#include "ui/kit/WidgetControle.h"

// The window of a popup: it closes by itself on a click outside it (no
// replay of that click: the bar item that opened it must not reopen it),
// and tells its form when it hides.
class TWidgetFenetreMenu : public TWidgetControle {
 public:
  TWidgetFenetreMenu() {
    setWindowFlags(Qt::Popup | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_NoMouseReplay);
  }

 protected:
  void hideEvent(QHideEvent* AEvenement) override {
    TWidgetControle::hideEvent(AEvenement);
    if (auto* fenetre = dynamic_cast<TFenetreMenu*>(Controle())) fenetre->Cachee();
  }
};

TFenetreMenu::TFenetreMenu(TComponent* AOwner, IProprietaireFenetreMenu& AProprietaire, TMenuItem& AItems,
                           TFenetreMenu* AParente)
    : TCustomForm(AOwner, new TWidgetFenetreMenu), FProprietaire(AProprietaire), FItems(&AItems), FParente(AParente) {
  Widget()->setFocusPolicy(Qt::StrongFocus);
}

TFenetreMenu::~TFenetreMenu() = default;

void TFenetreMenu::SetItems(TMenuItem& AItems) {
  if (&AItems == FItems) return;
  FermerSous();
  FItems = &AItems;
  FLignes.clear();
  FSelection = -1;
}

TFenetreMenu* TFenetreMenu::SousFenetre() const { return FSous != nullptr && FSous->Ouverte() ? FSous : nullptr; }

bool TFenetreMenu::Ouverte() const { return Widget()->isVisible(); }

void TFenetreMenu::SetBordure(bool ABordure) {
  if (ABordure == FBordure) return;
  FBordure = ABordure;
  if (!FLignes.empty()) Disposer();
}

void TFenetreMenu::Disposer() {
  FLignes.clear();
  FSelection = -1;
  QImage mesure(1, 1, QImage::Format_ARGB32);
  QPainter peintre(&mesure);
  peintre.setFont(QtKit::PoliceQt(FProprietaire.PoliceFenetreMenu()));
  const int32_t marge = FBordure ? 1 : 0;
  int32_t largeur = 0, y = marge;
  for (int32_t i = 0; i < FItems->Count(); ++i) {
    TMenuItem* item = FItems->Items(i);
    if (!item->Visible) continue;
    int32_t l = 0, h = 0;
    if (item->OnMeasureItem) item->OnMeasureItem(*item, peintre, l, h);
    FLignes.push_back({item, y, h});
    y += h;
    largeur = std::max(largeur, l);
  }
  FLargeur = largeur + 2 * marge;
  SetBounds(Left(), Top(), FLargeur, y + marge);
}

void TFenetreMenu::Montrer(int32_t AX, int32_t AY) {
  // The item whose sub-items open is clicked first, as a menu's parent
  // item is: its handler may set their state (a check mark) to what it is
  // now, before they are measured.
  FItems->Click();
  FBordure = true;
  SetRegion(TRegion());
  Disposer();
  int32_t x = AX, y = AY;
  if (const QScreen* ecran = QGuiApplication::screenAt(QPoint(AX, AY))) {
    const QRect zone = ecran->availableGeometry();
    x = std::max(zone.left(), std::min(x, zone.left() + zone.width() - Width()));
    y = std::max(zone.top(), std::min(y, zone.top() + zone.height() - Height()));
  }
  SetBounds(x, y, Width(), Height());
  Show();
  SetFocus();
  FProprietaire.FenetreMontree(*this);
}

void TFenetreMenu::Fermer() {
  FermerSous();
  if (Ouverte()) Close();
}

void TFenetreMenu::SetRegion(const TRegion& ARegion) {
  FRegion = ARegion;
  if (FRegion.Vide()) {
    Widget()->clearMask();
    return;
  }
  std::vector<QRect> rects;
  const TRect limites = FRegion.Limites();
  for (int32_t y = limites.Top; y < limites.Bottom; ++y)
    for (const auto& s : FRegion.Segments(y)) rects.emplace_back(s.Debut, y, s.Fin - s.Debut, 1);
  QRegion region;
  region.setRects(rects.data(), static_cast<int>(rects.size()));
  Widget()->setMask(region);
}

TRect TFenetreMenu::Rectangle(const TMenuItem& AItem) const {
  const int32_t marge = FBordure ? 1 : 0;
  for (const TLigne& l : FLignes)
    if (l.Item == &AItem) return {marge, l.Haut, FLargeur - marge, l.Haut + l.Hauteur};
  return {};
}

TMenuItem* TFenetreMenu::Selection() const {
  return FSelection >= 0 ? FLignes[static_cast<size_t>(FSelection)].Item : nullptr;
}

void TFenetreMenu::Paint(QPainter& APeintre) {
  APeintre.setFont(QtKit::PoliceQt(FProprietaire.PoliceFenetreMenu()));
  if (FBordure) TMenuUtilitaires::Menu_DrawBorder(APeintre, ClientRect(), CouleurBordure);
  for (size_t i = 0; i < FLignes.size(); ++i) {
    TMenuItem& item = *FLignes[i].Item;
    if (!item.OnDrawItem) continue;
    // Each item on a painter of its own state: a handler's font or pen
    // stays its own.
    APeintre.save();
    const TRect r = Rectangle(item);
    item.OnDrawItem(item, APeintre, r, static_cast<int32_t>(i) == FSelection);
    APeintre.restore();
    // The window system's arrow of an item with sub-items, over its own
    // drawing: 4 pixels wide, 7 high, 6 from the right edge.
    bool sousItems = false;
    for (int32_t k = 0; k < item.Count() && !sousItems; ++k) sousItems = item.Items(k)->Visible;
    if (!sousItems) continue;
    const int32_t milieu = (r.Top + r.Bottom) / 2;
    const QColor couleur = QtKit::CouleurQt(item.Enabled ? 0 : 0x808080);
    for (int32_t k = 0; k < 4; ++k) APeintre.fillRect(QRect(r.Right - 10 + k, milieu - 3 + k, 1, 7 - 2 * k), couleur);
  }
}

bool TFenetreMenu::Contient(TPoint AEcran) const {
  const TPoint p = ScreenToClient(AEcran);
  return Ouverte() && p.X >= 0 && p.Y >= 0 && p.X < Width() && p.Y < Height();
}

TFenetreMenu& TFenetreMenu::Premiere() { return FParente != nullptr ? FParente->Premiere() : *this; }

void TFenetreMenu::MouseDown(TMouseButton AButton, TShiftState AShift, int32_t AX, int32_t AY) {
  TCustomForm::MouseDown(AButton, AShift, AX, AY);
  if (Ligne(AX, AY) >= 0 || (AX >= 0 && AY >= 0 && AX < Width() && AY < Height())) return;
  // A press outside: the windows above the one under it close; outside
  // them all, the whole chain does.
  const TPoint ecran = ClientToScreen({AX, AY});
  for (TFenetreMenu* f = FParente; f != nullptr; f = f->FParente)
    if (f->Contient(ecran)) {
      f->FermerSous();
      return;
    }
  Premiere().Fermer();
}

void TFenetreMenu::MouseMove(TShiftState AShift, int32_t AX, int32_t AY) {
  TCustomForm::MouseMove(AShift, AX, AY);
  if (AX >= 0 && AY >= 0 && AX < Width() && AY < Height()) {
    const int32_t ligne = Ligne(AX, AY);
    // Over the item whose sub-window is shown, it stays as it is.
    if (ligne >= 0 && ligne == FSelection && SousFenetre() != nullptr) return;
    Selectionner(ligne);
    OuvrirSous(ligne, false);
    return;
  }
  // The window has the mouse while it is shown: the point may be over the
  // window it opened from, or over the menu's bar.
  if (SousFenetre() != nullptr) return;
  Survol(ClientToScreen({AX, AY}));
}

void TFenetreMenu::Survol(TPoint AEcran) {
  for (TFenetreMenu* f = FParente; f != nullptr; f = f->FParente)
    if (f->Contient(AEcran)) {
      const TPoint p = f->ScreenToClient(AEcran);
      const int32_t ligne = f->Ligne(p.X, p.Y);
      if (ligne >= 0 && ligne == f->FSelection) return;
      f->Selectionner(ligne);
      f->OuvrirSous(ligne, false);
      return;
    }
  FProprietaire.SurvolHors(AEcran);
}

void TFenetreMenu::MouseLeave() {
  // Toward its sub-window, the item keeps its selection.
  if (SousFenetre() == nullptr) Selectionner(-1);
  TCustomForm::MouseLeave();
}

void TFenetreMenu::MouseUp(TMouseButton AButton, TShiftState AShift, int32_t AX, int32_t AY) {
  TCustomForm::MouseUp(AButton, AShift, AX, AY);
  // Only over the item the mouse selected: the release of the button that
  // opened the menu chooses nothing.
  const int32_t ligne = Ligne(AX, AY);
  if ((AButton == mbLeft || AButton == mbRight) && ligne >= 0 && ligne == FSelection) Choisir(ligne);
}

void TFenetreMenu::KeyDown(int32_t& AKey, TShiftState AShift) {
  TCustomForm::KeyDown(AKey, AShift);
  switch (AKey) {
    case kToucheHaut: Avancer(-1); break;
    case kToucheBas: Avancer(1); break;
    case kToucheDroite:
      if (Selection() != nullptr && Selection()->Enabled && Selection()->Count() > 0)
        OuvrirSous(FSelection, true);
      else
        FProprietaire.ToucheVoisin(1);
      break;
    case kToucheGauche:
      if (FParente != nullptr)
        Fermer();
      else
        FProprietaire.ToucheVoisin(-1);
      break;
    case kToucheEntree:
    case kToucheEntreePave: Choisir(FSelection); break;
    case kToucheEchap: Fermer(); break;
    default: return;
  }
  AKey = 0;
}

int32_t TFenetreMenu::Ligne(int32_t AX, int32_t AY) const {
  if (AX < 0 || AX >= FLargeur) return -1;
  for (size_t i = 0; i < FLignes.size(); ++i)
    if (AY >= FLignes[i].Haut && AY < FLignes[i].Haut + FLignes[i].Hauteur) return static_cast<int32_t>(i);
  return -1;
}

void TFenetreMenu::Selectionner(int32_t ALigne) {
  // A separator is never selected.
  if (ALigne >= 0 && FLignes[static_cast<size_t>(ALigne)].Item->IsLine()) ALigne = -1;
  if (ALigne == FSelection) return;
  FSelection = ALigne;
  Invalidate();
}

// To the next item that is not a separator, round the list.
void TFenetreMenu::Avancer(int32_t ASens) {
  const int32_t n = static_cast<int32_t>(FLignes.size());
  int32_t i = FSelection;
  for (int32_t pas = 0; pas < n; ++pas) {
    i = i < 0 ? (ASens > 0 ? 0 : n - 1) : (i + ASens + n) % n;
    if (!FLignes[static_cast<size_t>(i)].Item->IsLine()) {
      Selectionner(i);
      FermerSous();
      return;
    }
  }
}

// A disabled item or a separator keeps the menu open; an item with
// sub-items opens them.
void TFenetreMenu::Choisir(int32_t ALigne) {
  if (ALigne < 0 || ALigne >= static_cast<int32_t>(FLignes.size())) return;
  TMenuItem* item = FLignes[static_cast<size_t>(ALigne)].Item;
  if (item->IsLine() || !item->Enabled) return;
  if (item->Count() > 0) {
    OuvrirSous(ALigne, true);
    return;
  }
  Premiere().Fermer();
  FProprietaire.ItemChoisi(*item);
}

void TFenetreMenu::OuvrirSous(int32_t ALigne, bool AAuClavier) {
  TMenuItem* item = ALigne >= 0 ? FLignes[static_cast<size_t>(ALigne)].Item : nullptr;
  bool visibles = false;
  if (item != nullptr && item->Enabled)
    for (int32_t i = 0; i < item->Count() && !visibles; ++i) visibles = item->Items(i)->Visible;
  if (!visibles) {
    FermerSous();
    return;
  }
  if (FSous == nullptr) {
    FSous = new TFenetreMenu(this, FProprietaire, *item, this);
  } else if (SousFenetre() != nullptr && &FSous->Items() == item) {
    if (AAuClavier) FSous->Avancer(1);
    return;
  }
  FermerSous();
  // The colours of the window it opens from, as they are now.
  FSous->CouleurBordure = CouleurBordure;
  FSous->SetColor(Color());
  FSous->SetItems(*item);
  const TRect r = Rectangle(*item);
  const TPoint coin = ClientToScreen({Width(), r.Top});
  FSous->Montrer(coin.X, coin.Y);
  if (AAuClavier) FSous->Avancer(1);
}

void TFenetreMenu::FermerSous() {
  if (FSous != nullptr && FSous->Ouverte()) FSous->Fermer();
}

void TFenetreMenu::Cachee() {
  FermerSous();
  if (FParente == nullptr)
    FProprietaire.FenetreFermee();
  else if (FParente->Ouverte())
    FParente->Invalidate();
}
