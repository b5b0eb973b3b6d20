#include "ui/kit/FormArrondie.h"

#include <QtCore/QPointer>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtGui/QScreen>
#include <QtGui/QWindow>
#include <QtWidgets/QApplication>
#include <QtWidgets/QStyle>
#include <QtWidgets/QWidget>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "foundation/JeuxCouleurs.h"
#include "foundation/ObjRegistre.h"
#include "ui/kit/FlatBoutonImage.h"
#include "ui/kit/I_MonsieurFiche.h"
#include "ui/kit/MKbsSkinData.h"
#include "ui/kit/PanelTitre.h"
#include "ui/kit/PlacementFiche.h"

MK_DEFINIR_CLASSE(TMKCustomFormArrondie, TCustomForm, nullptr)
MK_DEFINIR_CLASSE(TMKSkinFormArrondie, TMKCustomFormArrondie, nullptr)

namespace {

const TJeuxCouleurs& JeuDefaut() { return JeuxCouleurs::JeuDeNumero(cJeuCouleursParDefaut); }

// The window system's edges of a resizing hit code.
Qt::Edges BordsDuCode(int32_t ACode) {
  switch (ACode) {
    case 10: return Qt::LeftEdge;
    case 11: return Qt::RightEdge;
    case 12: return Qt::TopEdge;
    case 13: return Qt::TopEdge | Qt::LeftEdge;
    case 14: return Qt::TopEdge | Qt::RightEdge;
    case 15: return Qt::BottomEdge;
    case 16: return Qt::BottomEdge | Qt::LeftEdge;
    case 17: return Qt::BottomEdge | Qt::RightEdge;
    default: return {};
  }
}

Qt::CursorShape CurseurDuCode(int32_t ACode) {
  switch (ACode) {
    case 10:
    case 11: return Qt::SizeHorCursor;
    case 12:
    case 15: return Qt::SizeVerCursor;
    case 13:
    case 17: return Qt::SizeFDiagCursor;
    case 14:
    case 16: return Qt::SizeBDiagCursor;
    default: return Qt::ArrowCursor;
  }
}

// Scales a control's bounds and font, then its children's.
void Echelonner(TControl& AControle, int32_t AM, int32_t AD) {
  AControle.SetBounds(AControle.Left() * AM / AD, AControle.Top() * AM / AD, AControle.Width() * AM / AD,
                      AControle.Height() * AM / AD);
  if (!AControle.ParentFont()) {
    TFont police = AControle.Font();
    police.Size = std::max(1, police.Size * AM / AD);
    AControle.SetFont(police);
  }
  if (auto* conteneur = dynamic_cast<TWinControl*>(&AControle))
    for (int32_t i = 0; i < conteneur->ControlCount(); ++i) Echelonner(*conteneur->Controls(i), AM, AD);
}

}  // namespace

// A move or a resize the form does by hand, the window system unable to:
// where the mouse and the window were when the button went down.
struct TMKCustomFormArrondie::TGlissement {
  Qt::Edges Bords;
  QPoint Souris;
  QRect Fenetre;
};

TMKCustomFormArrondie::TMKCustomFormArrondie(TComponent* AOwner) : TMKCustomFormArrondie(AOwner, TSansInitialisation{}) {
  InitialiserFiche();
}

TMKCustomFormArrondie::TMKCustomFormArrondie(TComponent* AOwner, TSansInitialisation) :
    TCustomForm(AOwner), FArrondi(std::make_unique<TMKCustomArrondi>(this)) {
  FClient = new QWidget(Widget());
  FClient->show();
}

TMKCustomFormArrondie::~TMKCustomFormArrondie() {
  // The band goes with the form's children; nothing of it is used after.
  FBarre = nullptr;
}

// Escape closes the form once its controls left it: an in-place edit, a
// grid's cell edit or a list takes it first to cancel itself.
void TMKCustomFormArrondie::ToucheLaissee(int32_t& AKey, TShiftState) {
  if (AKey != kToucheEchap) return;
  AKey = 0;
  Close();
}

void TMKCustomFormArrondie::InitialiserFiche() {
  QWidget* fenetre = Widget();
  fenetre->setAttribute(Qt::WA_NoSystemBackground, false);
  fenetre->setWindowFlag(Qt::FramelessWindowHint, true);
  fenetre->setWindowFlag(Qt::NoDropShadowWindowHint, true);
  FArrondi->SetParentRayonCourbure(false);
  FArrondi->SetParentCoinsArrondis(false);
  FArrondi->SetRayonCourbure(8);
  FArrondi->SetBordure(true);
  FArrondi->SetLargeurBordure(2);
  TMKCouleurActive couleur(nullptr, JeuDefaut().CouleurFoncee);
  couleur.SetCouleurInactive(JeuDefaut().CouleurMoyen1);
  FArrondi->SetCouleurBordure(couleur);
  FArrondi->SetMAJRegion(true);
  KeyPreview = true;
  Position = TPosition::poScreenCenter;
  FBarre = CreerBarreDeTitre();
  if (FBarre != nullptr) {
    FBarre->Name = u"_BarreDeTitre";
    FBarre->SetParent(this);
    // The band lies in the frame, above the client area: a child of the
    // window itself, which hands it the mouse.
    FBarre->Widget()->setParent(fenetre);
    FBarre->Widget()->setAttribute(Qt::WA_TransparentForMouseEvents);
    FBarre->SetBoutonAide(false);
    FBarre->OnBoutonAideClick = [this] { BoutonAideClick(); };
    FBarre->SetBoutonFermer(true);
    FBarre->OnBoutonFermerClick = [this] { BoutonFermerClick(); };
    FBarre->SetBoutonMaximiser(false);
    FBarre->OnBoutonMaximiserClick = [this] { BoutonMaximiserClick(); };
    FBarre->SetBoutonConfiguration(false);
    FBarre->OnBoutonConfigurationClick = [this] { BoutonConfigurationClick(); };
    FBarre->SetImage(nullptr);
    FBarre->SetVertAutoSize(true);
    FBarre->SetVerticalAlignment(TVerticalAlignment::taVerticalCenter);
    FBarre->BasculeCours = false;
    FBarre->OnChangementHauteur = [this](int32_t AAncienne, int32_t ANouvelle) {
      ChangementHauteurTitre(AAncienne, ANouvelle);
    };
    FBarre->SetParentRayonCourbure(false);
    FBarre->SetParentCoinsArrondis(false);
    FBarre->SetRayonCourbure(FArrondi->RayonCourbure());
    FBarre->SetCoinsArrondis(FArrondi->CoinsArrondis());
    FBarre->SetVisible(true);
  }
  FIdentifiantAide.clear();
  FAvecTitre = true;
  Resizeable = false;
  FTaillePoignee = QApplication::style()->pixelMetric(QStyle::PM_ScrollBarExtent);
  SetColor(JeuDefaut().CouleurLight);
  FBorderWidth = 4;
  SetBounds(Left(), Top(), 424, 211);
  Disposer();
}

TMKCustomPanelTitre* TMKCustomFormArrondie::CreerBarreDeTitre() {
  auto* barre = new TMKPanelTitre(this);
  TFont police;
  police.Size = 9;
  police.Style.Inclure(fsBold);
  police.Color = 0xFFFFFF;
  barre->SetFont(police);
  barre->SetColor(JeuDefaut().CouleurFoncee);
  return barre;
}

QWidget* TMKCustomFormArrondie::WidgetEnfants() const { return FClient; }

int32_t TMKCustomFormArrondie::HauteurTitreNC() const {
  return FBarre != nullptr && FAvecTitre ? FBarre->Height() + 4 : 0;
}

TRect TMKCustomFormArrondie::ClientRect() const {
  if (FClient == nullptr) return TCustomForm::ClientRect();
  return {0, 0, FClient->width(), FClient->height()};
}

void TMKCustomFormArrondie::SetClientWidth(int32_t AWidth) {
  SetBounds(Left(), Top(), AWidth + 2 * FBorderWidth, Height());
}

void TMKCustomFormArrondie::SetClientHeight(int32_t AHeight) {
  SetBounds(Left(), Top(), Width(), AHeight + 2 * FBorderWidth + HauteurTitreNC());
}

void TMKCustomFormArrondie::SetBounds(int32_t ALeft, int32_t ATop, int32_t AWidth, int32_t AHeight) {
  const bool taille = AWidth != Width() || AHeight != Height();
  TCustomForm::SetBounds(ALeft, ATop, AWidth, AHeight);
  // A hidden window is told of its size only when shown.
  if (taille) Disposer();
}

void TMKCustomFormArrondie::SetBorderWidth(int32_t ABorderWidth) {
  const auto minimum =
      static_cast<int32_t>(std::lround(FArrondi->LargeurBordure() + FArrondi->RayonCourbure() * 0.3));
  FBorderWidth = std::max(ABorderWidth, minimum);
  Disposer();
}

void TMKCustomFormArrondie::SetAvecTitre(bool AAvecTitre) {
  if (AAvecTitre == FAvecTitre) return;
  const int32_t hauteurClient = ClientHeight();
  FAvecTitre = AAvecTitre;
  if (FBarre != nullptr) FBarre->SetVisible(FAvecTitre);
  SetClientHeight(hauteurClient);
  Disposer();
  Invalidate();
}

void TMKCustomFormArrondie::SetIdentifiantAide(const Chaine& AIdentifiant) {
  FIdentifiantAide = AIdentifiant;
  if (FBarre == nullptr) return;
  // The hint is the help box's title, which this program's assistant
  // service finds nowhere (it carries no descriptions): empty.
  Chaine titre;
  if (!AIdentifiant.empty())
    if (const IPtr<IMonsieurFiche> assistant = I_MonsieurFiche::MonsieurFiche())
      assistant->GetTitreAide(AIdentifiant, titre);
  FBarre->SetHintBoutonAide(titre);
}

TRect TMKCustomFormArrondie::RectContour() const {
  return {0, 0, ClientWidth() + 2 * FBorderWidth, ClientHeight() + 2 * FBorderWidth + HauteurTitreNC()};
}

void TMKCustomFormArrondie::Disposer() {
  if (FDisposition) return;
  // The band first: a change of its height changes the window's.
  if (FBarre != nullptr && FAvecTitre) FBarre->Disposer();
  FDisposition = true;
  FArrondi->SetMAJRegion(true);
  const int32_t haut = FBorderWidth + HauteurTitreNC();
  FClient->setGeometry(FBorderWidth, haut, std::max(0, Width() - 2 * FBorderWidth),
                       std::max(0, Height() - haut - FBorderWidth));
  const int32_t cw = ClientWidth();
  const int32_t ch = ClientHeight();
  // The grip: the bottom-right corner of the client area widened by the
  // border on both sides.
  FRectPoignee = {cw + 2 * FBorderWidth - FTaillePoignee, ch + 2 * FBorderWidth - FTaillePoignee,
                  cw + 2 * FBorderWidth, ch + 2 * FBorderWidth};
  if (FBarre != nullptr) {
    if (FAvecTitre) {
      FBarre->SetBounds(4, 4, Width() - 8, FBarre->Height());
      FBarre->Disposer();
    } else {
      FBarre->SetBounds(0, 0, 0, FBarre->Height());
    }
  }
  FArrondi->AppliquerArrondis(true, nullptr, false, RectContour(), nullptr);
  RepeindreTitre();
  FArrondi->InvalidateNC();
  Realign();
  FDisposition = false;
}

void TMKCustomFormArrondie::Resize() {
  Disposer();
  TCustomForm::Resize();
}

void TMKCustomFormArrondie::ChangementHauteurTitre(int32_t AAncienne, int32_t ANouvelle) {
  FHauteurChangee = true;
  FArrondi->SetMAJRegion(true);
  if (FAvecTitre) SetBounds(Left(), Top(), Width(), Height() + ANouvelle - AAncienne);
  Disposer();
}

void TMKCustomFormArrondie::RepeindreTitre() {
  if (FBarre == nullptr || !FAvecTitre) return;
  const int32_t l = FBarre->Width();
  const int32_t h = FBarre->Height();
  TMKCustomArrondi::CalculerRegion(FRegionTitre, {4, 4, l + 4, h + 4}, FArrondi->RayonCourbure(),
                                   FArrondi->CoinsArrondis());
  FRectTitre = {4 - FBorderWidth, -h - FBorderWidth, l - FBorderWidth + 4, -FBorderWidth};
  FBarre->SetRayonCourbure(FArrondi->RayonCourbure());
  FBarre->SetCoinsArrondis(FArrondi->CoinsArrondis());
  FBarre->SetBounds(4, 4, l, h);
  FBarre->AffichageMaximise(Widget()->windowState().testAnyFlags(Qt::WindowMaximized | Qt::WindowFullScreen |
                                                                  Qt::WindowMinimized));
  FBarre->Invalidate();
}

void TMKCustomFormArrondie::PosterRepeindreTitre() {
  QMetaObject::invokeMethod(
      Widget(), [this] { RepeindreTitre(); }, Qt::QueuedConnection);
}

void TMKCustomFormArrondie::Paint(QPainter& APeintre) {
  // The form's colour is under the whole window already (the band's strip
  // too); the outline goes over it.
  FArrondi->AppliquerArrondis(true, &APeintre, true, RectContour(), nullptr);
}

void TMKCustomFormArrondie::EnabledChanged() {
  TCustomForm::EnabledChanged();
  Invalidate();
}

void TMKCustomFormArrondie::ShowingChanged() {
  TCustomForm::ShowingChanged();
  if (!Widget()->isVisible()) return;
  QScreen* ecran = Widget()->screen() != nullptr ? Widget()->screen() : QGuiApplication::primaryScreen();
  if (ecran == nullptr) return;
  const QRect zone = ecran->availableGeometry();
  if (!FMontree) {
    // Centred on the work area as the form is when nothing is kept.
    bool replacee = false;
    if (FPlacementGarde) {
      TPlacementFiche placement(*this);
      const TPosition defaut = Position == TPosition::poScreenCenter ? TPosition::poDesigned : Position;
      replacee = ObjRegistre::RestaurerPositionFenetre(placement, defaut, FSousClesPlacement, FSuffixePlacement);
    }
    if (!replacee && Position == TPosition::poScreenCenter)
      SetBounds(zone.x() + (zone.width() - Width()) / 2, zone.y() + (zone.height() - Height()) / 2, Width(), Height());
  }
  FMontree = true;
  AjusterALaZoneDeTravail({zone.x(), zone.y(), zone.x() + zone.width(), zone.y() + zone.height()});
}

void TMKCustomFormArrondie::GarderPlacement(const Chaine& ASousCles, const Chaine& ASuffixe) {
  FPlacementGarde = true;
  FSousClesPlacement = ASousCles;
  FSuffixePlacement = ASuffixe;
}

void TMKCustomFormArrondie::DoClose() {
  if (FPlacementGarde) {
    TPlacementFiche placement(*this);
    ObjRegistre::SauverPositionFenetre(placement, FSousClesPlacement, FSuffixePlacement);
  }
  TCustomForm::DoClose();
}

void TMKCustomFormArrondie::AjusterALaZoneDeTravail(const TRect& AZone) {
  if (Width() <= 0 || Height() <= 0) return;
  const int32_t p = std::min(AZone.Width() * 100 / Width(), AZone.Height() * 100 / Height());
  if (p >= 100) return;
  FScaled = true;
  ScaleBy(p, 100);
}

void TMKCustomFormArrondie::ScaleBy(int32_t AM, int32_t AD) {
  if (AD == 0) return;
  FEchelle = FEchelle * AM / AD;
  const int32_t cw = ClientWidth() * AM / AD;
  const int32_t ch = ClientHeight() * AM / AD;
  DisableAlign();
  TFont police = Font();
  police.Size = std::max(1, police.Size * AM / AD);
  SetFont(police);
  for (int32_t i = 0; i < ControlCount(); ++i)
    if (Controls(i) != FBarre) Echelonner(*Controls(i), AM, AD);
  SetBounds(Left(), Top(), cw + 2 * FBorderWidth, ch + 2 * FBorderWidth + HauteurTitreNC());
  EnableAlign();
}

int32_t TMKCustomFormArrondie::CodeZone(int32_t AX, int32_t AY) const {
  // The window system's answer: the window's own area is its client.
  const int32_t xf = AX + FBorderWidth;
  const int32_t yf = AY + FBorderWidth + HauteurTitreNC();
  int32_t code = xf >= 0 && yf >= 0 && xf < Width() && yf < Height() ? cCodeClient : cCodeHorsFenetre;
  const bool titre = FBarre != nullptr && FAvecTitre && FBarre->Visible();
  if (titre && AX >= FRectTitre.Left && AX < FRectTitre.Right && AY >= FRectTitre.Top && AY < FRectTitre.Bottom) {
    TMKFlatBoutonImage* bouton = FBarre->BoutonEn(AX - FRectTitre.Left, AY - FRectTitre.Top);
    code = bouton != nullptr && bouton->Visible() ? cCodeBoutonTitre : cCodeTitre;
  }
  if (Resizeable) {
    const int32_t h = titre ? FBarre->Height() + 4 : 0;
    const int32_t h2 = titre ? FBarre->Height() + 8 : 0;
    if (AX >= FRectPoignee.Left && AX < FRectPoignee.Right && AY >= FRectPoignee.Top && AY < FRectPoignee.Bottom)
      return cCodeCoinBasDroit;
    if (std::abs(AY + h - Height()) <= 7) return cCodeBordBas;
    if (std::abs(AX - Width()) <= 7) code = cCodeBordDroit;
    else if (std::abs(AY + h2) <= 7) code = cCodeBordHaut;
    else if (std::abs(AX) <= 7) code = cCodeBordGauche;
  }
  return code;
}

bool TMKCustomFormArrondie::EvenementFenetre(QEvent* AEvenement) {
  switch (AEvenement->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove: return SourisNC(AEvenement);
    case QEvent::Leave:
      if (FBarre != nullptr && FBarre->FinSurvol()) RepeindreTitre();
      return false;
    case QEvent::WindowStateChange: PosterRepeindreTitre(); return false;
    // Another window became modal or stopped being: the outline's colour.
    case QEvent::WindowBlocked:
    case QEvent::WindowUnblocked: Invalidate(); return false;
    default: return false;
  }
}

bool TMKCustomFormArrondie::SourisNC(QEvent* AEvenement) {
  auto* e = static_cast<QMouseEvent*>(AEvenement);
  QWidget* fenetre = Widget();
  const QPoint p = e->position().toPoint();
  const QPoint global = e->globalPosition().toPoint();
  // A move or resize by hand follows the mouse until the button is up.
  if (FGlissement) {
    if (AEvenement->type() == QEvent::MouseMove) {
      const QPoint d = global - FGlissement->Souris;
      QRect g = FGlissement->Fenetre;
      const Qt::Edges b = FGlissement->Bords;
      if (b == Qt::Edges()) {
        g.translate(d);
      } else {
        const QSize minimum = fenetre->minimumSize();
        // Qt's right and bottom are the last pixel's.
        const int mw = std::max(1, minimum.width());
        const int mh = std::max(1, minimum.height());
        if (b & Qt::LeftEdge) g.setLeft(std::min(g.left() + d.x(), g.right() - mw + 1));
        if (b & Qt::RightEdge) g.setRight(std::max(g.right() + d.x(), g.left() + mw - 1));
        if (b & Qt::TopEdge) g.setTop(std::min(g.top() + d.y(), g.bottom() - mh + 1));
        if (b & Qt::BottomEdge) g.setBottom(std::max(g.bottom() + d.y(), g.top() + mh - 1));
      }
      SetBounds(g.x(), g.y(), g.width(), g.height());
      return true;
    }
    if (AEvenement->type() == QEvent::MouseButtonRelease && e->button() == Qt::LeftButton) {
      FGlissement.reset();
      return true;
    }
  }
  const bool titre = FBarre != nullptr && FAvecTitre;
  const int32_t x = p.x() - FBorderWidth;
  const int32_t y = p.y() - FBorderWidth - HauteurTitreNC();
  const int32_t code = CodeZone(x, y);
  const int32_t rx = x - FRectTitre.Left;
  const int32_t ry = y - FRectTitre.Top;
  const bool redimension = Resizeable && code >= 10 && code <= 17;
  switch (AEvenement->type()) {
    case QEvent::MouseButtonPress:
      if (e->button() != Qt::LeftButton) return false;
      if (titre && code == cCodeBoutonTitre) {
        FBarre->Presser(rx, ry);
        PosterRepeindreTitre();
        return true;
      }
      if ((titre && code == cCodeTitre) || redimension) {
        // Dragging the band moves the window, its edges resize it.
        if (QWidget* capture = QWidget::mouseGrabber()) capture->releaseMouse();
        QWindow* w = fenetre->windowHandle();
        const bool systeme =
            w != nullptr && (code == cCodeTitre ? w->startSystemMove() : w->startSystemResize(BordsDuCode(code)));
        if (!systeme)
          FGlissement.reset(new TGlissement{code == cCodeTitre ? Qt::Edges() : BordsDuCode(code), global,
                                            fenetre->geometry()});
        return true;
      }
      return false;
    case QEvent::MouseButtonRelease:
      if (e->button() != Qt::LeftButton) return false;
      if (!titre || code == cCodeClient) return false;
      // Over a band button it is the button's; elsewhere in the frame it
      // only ends a press on a button (no click).
      if (code == cCodeBoutonTitre || FBarre->BoutonPresse()) {
        QPointer<QWidget> garde = fenetre;
        FBarre->Relacher(rx, ry);
        // The band's button may have closed or freed the form.
        if (garde) PosterRepeindreTitre();
      }
      return true;
    case QEvent::MouseButtonDblClick:
      if (titre && code == cCodeTitre) {
        QPointer<QWidget> garde = fenetre;
        FBarre->DoubleCliquer(rx, ry);
        if (garde) PosterRepeindreTitre();
        return true;
      }
      return false;
    case QEvent::MouseMove:
      if (Resizeable) fenetre->setCursor(CurseurDuCode(code));
      // A change of the button under the mouse repaints the band at once.
      if (titre && (code == cCodeBoutonTitre || code == cCodeTitre)) {
        if (FBarre->SuivreSurvol(rx, ry)) {
          RepeindreTitre();
          FBarre->Repaint();
        }
        return true;
      }
      if (titre && FBarre->FinSurvol()) {
        RepeindreTitre();
        FBarre->Repaint();
      }
      return false;
    default: return false;
  }
}

void TMKCustomFormArrondie::AjouterBoutonTitre(int32_t APosition, const Chaine& ANom) {
  if (FBarre == nullptr) return;
  FBarre->AjouterBouton(APosition, ANom);
  PosterRepeindreTitre();
}

void TMKCustomFormArrondie::SupprimerBoutonTitre(const Chaine& ANom) {
  if (FBarre == nullptr) return;
  FBarre->SupprimerBouton(ANom);
  PosterRepeindreTitre();
}

void TMKCustomFormArrondie::BoutonAideClick() {
  const IPtr<IMonsieurFiche> assistant = I_MonsieurFiche::MonsieurFiche();
  if (FBarre != nullptr && FBarre->BoutonAide() && !FIdentifiantAide.empty() && assistant)
    assistant->AfficherAide(FIdentifiantAide);
  else if (OnBoutonAideTitreClick)
    OnBoutonAideTitreClick();
  PosterRepeindreTitre();
}

void TMKCustomFormArrondie::BoutonFermerClick() {
  if (OnBoutonFermerTitreClick) OnBoutonFermerTitreClick();
  Close();
}

void TMKCustomFormArrondie::BoutonMaximiserClick() {
  if (OnBoutonMaximiserTitreClick) OnBoutonMaximiserTitreClick();
  QWidget* fenetre = Widget();
  const Qt::WindowStates etat = fenetre->windowState();
  if (etat & Qt::WindowMinimized) {
    fenetre->showNormal();
    if (FBarre != nullptr) FBarre->AffichageMaximise(true);
  } else if (etat & Qt::WindowMaximized) {
    fenetre->showNormal();
    if (FBarre != nullptr) FBarre->AffichageMaximise(false);
  } else {
    fenetre->showMaximized();
    if (FBarre != nullptr) FBarre->AffichageMaximise(true);
  }
}

void TMKCustomFormArrondie::BoutonConfigurationClick() {
  if (OnBoutonConfigutationTitreClick) OnBoutonConfigutationTitreClick();
  PosterRepeindreTitre();
}

// ---- TMKSkinFormArrondie

TMKSkinFormArrondie::TMKSkinFormArrondie(TComponent* AOwner) : TMKSkinFormArrondie(AOwner, TSansInitialisation{}) {
  InitialiserFiche();
}

TMKSkinFormArrondie::TMKSkinFormArrondie(TComponent* AOwner, TSansInitialisation) :
    TMKCustomFormArrondie(AOwner, TSansInitialisation{}), TSkinnableDelegue(this) {}

TMKSkinFormArrondie::~TMKSkinFormArrondie() { MKSkinInformations().OnInitialiseSkinData = nullptr; }

void TMKSkinFormArrondie::InitialiserFiche() {
  TMKCustomFormArrondie::InitialiserFiche();
  MKSkinInformations().OnInitialiseSkinData = [this](TMKbsSkinData* ASkinData) { InitialiserSkin(ASkinData); };
  Widget()->setMinimumSize(100, 100);
}

TMKCustomPanelTitre* TMKSkinFormArrondie::CreerBarreDeTitre() {
  OnPostInitSkinData = nullptr;
  return TMKCustomFormArrondie::CreerBarreDeTitre();
}

void TMKSkinFormArrondie::InitialiserSkin(TMKbsSkinData* ASkinData) {
  if (ASkinData == nullptr) return;
  const TJeuxCouleurs& jeu = ASkinData->SkinJeuxCouleurs();
  SetColor(jeu.CouleurLight);
  Arrondi().CouleurBordure().SetCouleurActive(jeu.CouleurFoncee);
  // The band wears the skin's dark colour, as the skinned dialog band does.
  if (BarreDeTitre() != nullptr) BarreDeTitre()->SetColor(jeu.CouleurFoncee);
  if (OnPostInitSkinData) OnPostInitSkinData(ASkinData);
}

void TMKSkinFormArrondie::CaptionChanged() {
  TMKCustomFormArrondie::CaptionChanged();
  if (BarreDeTitre() != nullptr) BarreDeTitre()->SetCaption(Caption());
  PosterRepeindreTitre();
}

bool TMKSkinFormArrondie::Aide() const { return BarreDeTitre() != nullptr && BarreDeTitre()->BoutonAide(); }
void TMKSkinFormArrondie::SetAide(bool AAide) {
  if (BarreDeTitre() != nullptr) BarreDeTitre()->SetBoutonAide(AAide);
  PosterRepeindreTitre();
}
bool TMKSkinFormArrondie::Fermer() const { return BarreDeTitre() != nullptr && BarreDeTitre()->BoutonFermer(); }
void TMKSkinFormArrondie::SetFermer(bool AFermer) {
  if (BarreDeTitre() != nullptr) BarreDeTitre()->SetBoutonFermer(AFermer);
  PosterRepeindreTitre();
}
bool TMKSkinFormArrondie::Maximiser() const { return BarreDeTitre() != nullptr && BarreDeTitre()->BoutonMaximiser(); }
void TMKSkinFormArrondie::SetMaximiser(bool AMaximiser) {
  if (BarreDeTitre() != nullptr) BarreDeTitre()->SetBoutonMaximiser(AMaximiser);
  PosterRepeindreTitre();
}
bool TMKSkinFormArrondie::Configuration() const {
  return BarreDeTitre() != nullptr && BarreDeTitre()->BoutonConfiguration();
}
void TMKSkinFormArrondie::SetConfiguration(bool AConfiguration) {
  if (BarreDeTitre() != nullptr) BarreDeTitre()->SetBoutonConfiguration(AConfiguration);
  PosterRepeindreTitre();
}
const TGraphic* TMKSkinFormArrondie::Image() const {
  return BarreDeTitre() != nullptr ? BarreDeTitre()->Image() : nullptr;
}
void TMKSkinFormArrondie::SetImage(const TGraphic* AImage) {
  if (BarreDeTitre() != nullptr) BarreDeTitre()->SetImage(AImage);
  PosterRepeindreTitre();
}

bool TMKSkinFormArrondie::DblClickTitreMaximiser() const {
  return BarreDeTitre() != nullptr && static_cast<bool>(BarreDeTitre()->OnDblClick);
}

void TMKSkinFormArrondie::SetDblClickTitreMaximiser(bool AMaximiser) {
  if (BarreDeTitre() == nullptr) return;
  if (AMaximiser)
    BarreDeTitre()->OnDblClick = [this] { BoutonMaximiserClick(); };
  else
    BarreDeTitre()->OnDblClick = nullptr;
}
