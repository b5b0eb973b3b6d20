#include "ui/kit/Arrondi.h"

#include <QtGui/QPainter>
#include <QtGui/QRegion>
#include <QtWidgets/QApplication>
#include <QtWidgets/QWidget>

#include <algorithm>
#include <cmath>

#include "foundation/JeuxCouleurs.h"
#include "ui/kit/Controles.h"
#include "ui/kit/Fiche.h"
#include "ui/kit/QtKit.h"

// ---- TRegion

namespace {

using TSegments = std::vector<TRegion::TSegment>;

// The spans of a row after a boolean operation of two rows: the pixels for
// which AGarder(in A, in B) holds.
template <class TOperation>
TSegments CombinerRangees(const TSegments& A, const TSegments& B, TOperation AGarder) {
  std::vector<int32_t> bornes;
  for (const auto& s : A) bornes.insert(bornes.end(), {s.Debut, s.Fin});
  for (const auto& s : B) bornes.insert(bornes.end(), {s.Debut, s.Fin});
  std::sort(bornes.begin(), bornes.end());
  bornes.erase(std::unique(bornes.begin(), bornes.end()), bornes.end());
  auto dans = [](const TSegments& ASegments, int32_t AX) {
    for (const auto& s : ASegments)
      if (AX >= s.Debut && AX < s.Fin) return true;
    return false;
  };
  TSegments resultat;
  for (size_t i = 0; i + 1 < bornes.size(); ++i) {
    if (!AGarder(dans(A, bornes[i]), dans(B, bornes[i]))) continue;
    if (!resultat.empty() && resultat.back().Fin == bornes[i])
      resultat.back().Fin = bornes[i + 1];
    else
      resultat.push_back({bornes[i], bornes[i + 1]});
  }
  return resultat;
}

QRegion RegionQt(const TRegion& ARegion) {
  std::vector<QRect> rects;
  const TRect limites = ARegion.Limites();
  for (int32_t y = limites.Top; y < limites.Bottom; ++y)
    for (const auto& s : ARegion.Segments(y)) rects.emplace_back(s.Debut, y, s.Fin - s.Debut, 1);
  QRegion region;
  if (!rects.empty()) region.setRects(rects.data(), static_cast<int>(rects.size()));
  return region;
}

// Set while a rounding object hands its radius on to its children: theirs
// keep following.
int gTransmissionRayon = 0;

// A window is not enabled while another one is modal (the window system
// refuses it input): its outline shows it, as a disabled control's does.
bool EtatActif(const TControl& AControle) {
  if (!AControle.Enabled()) return false;
  const QWidget* w = AControle.Widget();
  if (w == nullptr || !w->isWindow()) return true;
  const QWidget* modale = QApplication::activeModalWidget();
  return modale == nullptr || modale == w || w->isAncestorOf(modale);
}

}  // namespace

TRegion::TRegion(const TRect& ARect) {
  if (ARect.Width() <= 0 || ARect.Height() <= 0) return;
  FHaut = ARect.Top;
  FRangees.assign(static_cast<size_t>(ARect.Height()), TSegments{{ARect.Left, ARect.Right}});
}

TRegion::TRegion(int32_t AHaut, std::vector<std::vector<TSegment>> ARangees) :
    FHaut(AHaut), FRangees(std::move(ARangees)) {
  Elaguer();
}

bool TRegion::Vide() const { return FRangees.empty(); }

TRect TRegion::Limites() const {
  if (Vide()) return {};
  TRect r{INT32_MAX, FHaut, INT32_MIN, FHaut + static_cast<int32_t>(FRangees.size())};
  for (const auto& rangee : FRangees) {
    if (rangee.empty()) continue;
    r.Left = std::min(r.Left, rangee.front().Debut);
    r.Right = std::max(r.Right, rangee.back().Fin);
  }
  return r;
}

bool TRegion::Contient(int32_t AX, int32_t AY) const {
  for (const auto& s : Segments(AY))
    if (AX >= s.Debut && AX < s.Fin) return true;
  return false;
}

std::vector<TRegion::TSegment> TRegion::Segments(int32_t AY) const {
  if (AY < FHaut || AY >= FHaut + static_cast<int32_t>(FRangees.size())) return {};
  return FRangees[static_cast<size_t>(AY - FHaut)];
}

int32_t TRegion::NombrePixels() const {
  int32_t n = 0;
  for (const auto& rangee : FRangees)
    for (const auto& s : rangee) n += s.Fin - s.Debut;
  return n;
}

void TRegion::Elaguer() {
  while (!FRangees.empty() && FRangees.back().empty()) FRangees.pop_back();
  size_t debut = 0;
  while (debut < FRangees.size() && FRangees[debut].empty()) ++debut;
  FRangees.erase(FRangees.begin(), FRangees.begin() + static_cast<long>(debut));
  FHaut = FRangees.empty() ? 0 : FHaut + static_cast<int32_t>(debut);
}

template <class TOperation>
void TRegion::Combiner(const TRegion& AAutre, TOperation AOperation) {
  const int32_t haut = Vide() ? AAutre.FHaut : AAutre.Vide() ? FHaut : std::min(FHaut, AAutre.FHaut);
  const int32_t bas = std::max(FHaut + static_cast<int32_t>(FRangees.size()),
                               AAutre.FHaut + static_cast<int32_t>(AAutre.FRangees.size()));
  std::vector<TSegments> rangees;
  for (int32_t y = haut; y < bas; ++y) rangees.push_back(CombinerRangees(Segments(y), AAutre.Segments(y), AOperation));
  FHaut = haut;
  FRangees = std::move(rangees);
  Elaguer();
}

void TRegion::Unir(const TRegion& AAutre) {
  Combiner(AAutre, [](bool a, bool b) { return a || b; });
}

void TRegion::Intersecter(const TRegion& AAutre) {
  Combiner(AAutre, [](bool a, bool b) { return a && b; });
}

void TRegion::Soustraire(const TRegion& AAutre) {
  Combiner(AAutre, [](bool a, bool b) { return a && !b; });
}

void TRegion::Decaler(int32_t ADx, int32_t ADy) {
  if (Vide()) return;
  FHaut += ADy;
  for (auto& rangee : FRangees)
    for (auto& s : rangee) {
      s.Debut += ADx;
      s.Fin += ADx;
    }
}

TRegion TRegion::Cadre(int32_t ALargeur, int32_t AHauteur) const {
  // What stays inside once the region is moved by up to the width across
  // and the height up and down is the inside; the rest is the frame.
  TRegion interieur = *this;
  for (int32_t k = 1; k <= ALargeur; ++k)
    for (int32_t sens : {-k, k}) {
      TRegion decale = *this;
      decale.Decaler(sens, 0);
      interieur.Intersecter(decale);
    }
  for (int32_t k = 1; k <= AHauteur; ++k)
    for (int32_t sens : {-k, k}) {
      TRegion decale = *this;
      decale.Decaler(0, sens);
      interieur.Intersecter(decale);
    }
  TRegion cadre = *this;
  cadre.Soustraire(interieur);
  return cadre;
}

bool TRegion::operator==(const TRegion& AAutre) const {
  return FRangees == AAutre.FRangees && (Vide() || FHaut == AAutre.FHaut);
}

// ---- TMKCouleurActive

void TMKCouleurActive::SetCouleurActive(TColor ACouleur) {
  FActive = ACouleur;
  if (FControle != nullptr) FControle->Invalidate();
}

void TMKCouleurActive::SetCouleurInactive(TColor ACouleur) {
  FInactive = ACouleur;
  if (FControle != nullptr) FControle->Invalidate();
}

void TMKCouleurActive::Assign(const TMKCouleurActive& AAutre) {
  FActive = AAutre.FActive;
  FInactive = AAutre.FInactive;
  if (FControle != nullptr) FControle->Invalidate();
}

// ---- TMKCustomArrondi

TMKCustomArrondi::TMKCustomArrondi(TControl* AControle) :
    FControle(AControle), FCouleurBordure(AControle, JeuxCouleurs::JeuDeNumero(cJeuCouleursParDefaut).CouleurMoyen1) {}

bool TMKCustomArrondi::CalculerRegion(TRegion& ARegion, const TRect& ARect, int32_t ARayon, TCoinsArrondis ACoins) {
  ARegion = TRegion();
  const int32_t largeur = ARect.Width();
  const int32_t hauteur = ARect.Height();
  if (largeur <= 0 || hauteur <= 0) return false;
  int32_t rayon = std::max(0, ARayon);
  if (largeur < 2 * rayon || hauteur < 2 * rayon) rayon = std::min(largeur, hauteur);
  // The rounded rectangle of the four corners: an ellipse of 2R + 1 pixels
  // across (never more than the rectangle) quartered into its corners.
  const double rx = std::min(2 * rayon + 1, largeur) / 2.0;
  const double ry = std::min(2 * rayon + 1, hauteur) / 2.0;
  std::vector<TSegments> rangees(static_cast<size_t>(hauteur));
  for (int32_t y = 0; y < hauteur; ++y) {
    // How far the row's centre lies inside the corner ellipses' band.
    const double haut = ry - (y + 0.5);
    const double bas = ry - (hauteur - y - 0.5);
    const double t = std::max(haut, bas);
    int32_t retrait = 0;
    if (t > 0 && rayon > 0) {
      const double dx = rx * std::sqrt(std::max(0.0, 1.0 - (t / ry) * (t / ry)));
      retrait = std::clamp(static_cast<int32_t>(std::ceil(rx - dx - 0.5)), 0, largeur / 2);
    }
    if (ARect.Left + retrait < ARect.Right - retrait)
      rangees[static_cast<size_t>(y)].push_back({ARect.Left + retrait, ARect.Right - retrait});
  }
  ARegion = TRegion(ARect.Top, std::move(rangees));
  // The corners left out stay square.
  const int32_t cote = std::min({rayon, largeur, hauteur});
  const TRect carres[] = {
      {ARect.Left, ARect.Top, ARect.Left + cote, ARect.Top + cote},          // akHautGauche
      {ARect.Left, ARect.Bottom - cote, ARect.Left + cote, ARect.Bottom},    // akBasGauche
      {ARect.Right - cote, ARect.Top, ARect.Right, ARect.Top + cote},        // akHautDroit
      {ARect.Right - cote, ARect.Bottom - cote, ARect.Right, ARect.Bottom},  // akBasDroit
  };
  for (TCoinsArrondisKind coin : {akHautGauche, akBasGauche, akHautDroit, akBasDroit})
    if (!ACoins.Contient(coin)) ARegion.Unir(TRegion(carres[coin]));
  return true;
}

IArrondissable* TMKCustomArrondi::ParentArrondissable() const {
  if (FControle == nullptr) return nullptr;
  for (TControl* p = FControle->Parent(); p != nullptr; p = p->Parent())
    if (auto* a = dynamic_cast<IArrondissable*>(p)) return a;
  return nullptr;
}

void TMKCustomArrondi::Changer() {
  FMAJRegion = true;
  if (FControle != nullptr) FControle->Invalidate();
}

namespace {

// Hands the radius or the corners on to the children of AControle that
// follow their parent, through the children that are not rounded.
void TransmettreArrondiAuxEnfants(TControl* AControle, bool ARayon, int32_t AValeurRayon, TCoinsArrondis ACoins) {
  auto* conteneur = dynamic_cast<TWinControl*>(AControle);
  if (conteneur == nullptr) return;
  for (int32_t i = 0; i < conteneur->ControlCount(); ++i) {
    TControl* enfant = conteneur->Controls(i);
    auto* a = dynamic_cast<IArrondissable*>(enfant);
    if (a == nullptr) {
      TransmettreArrondiAuxEnfants(enfant, ARayon, AValeurRayon, ACoins);
    } else if (ARayon && a->GetParentRayonCourbure()) {
      ++gTransmissionRayon;
      a->SetRayonCourbure(AValeurRayon);
      --gTransmissionRayon;
    } else if (!ARayon && a->GetParentCoinsArrondis()) {
      a->SetCoinsArrondis(ACoins);
    }
  }
}

}  // namespace

void TMKCustomArrondi::Transmettre(bool ARayon) { TransmettreArrondiAuxEnfants(FControle, ARayon, FRayon, FCoins); }

void TMKCustomArrondi::SetRayonCourbure(int32_t ARayon) {
  if (ARayon == FRayon) return;
  if (gTransmissionRayon == 0) FParentRayon = false;
  FRayon = ARayon;
  Transmettre(true);
  Changer();
}

void TMKCustomArrondi::SetCoinsArrondis(TCoinsArrondis ACoins) {
  if (ACoins == FCoins) return;
  IArrondissable* parent = ParentArrondissable();
  if (parent == nullptr || !(parent->GetCoinsArrondis() == ACoins)) FParentCoins = false;
  FCoins = ACoins;
  Transmettre(false);
  Changer();
}

void TMKCustomArrondi::SetParentRayonCourbure(bool AParent) {
  FParentRayon = AParent;
  if (!AParent) return;
  if (IArrondissable* parent = ParentArrondissable()) FRayon = parent->GetRayonCourbure();
  Changer();
}

void TMKCustomArrondi::SetParentCoinsArrondis(bool AParent) {
  FParentCoins = AParent;
  if (!AParent) return;
  if (IArrondissable* parent = ParentArrondissable()) FCoins = parent->GetCoinsArrondis();
  Changer();
}

void TMKCustomArrondi::SetBordure(bool ABordure) {
  FBordure = ABordure;
  Changer();
}

void TMKCustomArrondi::SetLargeurBordure(int32_t ALargeur) {
  FLargeurBordure = ALargeur;
  Changer();
}

void TMKCustomArrondi::SetCouleurBordure(const TMKCouleurActive& ACouleur) { FCouleurBordure.Assign(ACouleur); }

void TMKCustomArrondi::PeindreCadre(QPainter& ACanvas, const TRegion& ARegion, int32_t ALargeur, TColor ACouleur) {
  PeindreRegion(ACanvas, ARegion.Cadre(ALargeur, ALargeur), ACouleur);
}

void TMKCustomArrondi::PeindreRegion(QPainter& ACanvas, const TRegion& ARegion, TColor ACouleur) {
  const TRegion& cadre = ARegion;
  const TRect limites = cadre.Limites();
  const QColor couleur = QtKit::CouleurQt(ACouleur);
  ACanvas.save();
  for (int32_t y = limites.Top; y < limites.Bottom; ++y)
    for (const auto& s : cadre.Segments(y)) ACanvas.fillRect(QRect(s.Debut, y, s.Fin - s.Debut, 1), couleur);
  ACanvas.restore();
}

void TMKCustomArrondi::AppliquerArrondis(bool APourContour, QPainter* ACanvas, bool ADessin, const TRect& ARect,
                                         TRegion* ARegion) {
  if (FEnApplication || FControle == nullptr || FControle->Widget() == nullptr) return;
  const TColor couleur = FCouleurBordure.Couleur(EtatActif(*FControle));
  const bool cadre = FBordure && FLargeurBordure > 0;
  if (APourContour) {
    if (FMAJRegion) {
      FEnApplication = true;
      CalculerRegion(FRegionContour, ARect, FRayon, FCoins);
      FCadreContour = TRegion();
      if (FRegionContour.Vide())
        FControle->Widget()->clearMask();
      else
        FControle->Widget()->setMask(RegionQt(FRegionContour));
      FEnApplication = false;
      FMAJRegion = false;
      FControle->Invalidate();
    }
    if (cadre) {
      if (ACanvas != nullptr && ADessin) {
        if (FLargeurCadre != FLargeurBordure || FCadreContour.Vide()) {
          FCadreContour = FRegionContour.Cadre(FLargeurBordure, FLargeurBordure);
          FLargeurCadre = FLargeurBordure;
        }
        PeindreRegion(*ACanvas, FCadreContour, couleur);
      }
      else
        FControle->Invalidate();
    }
    return;
  }
  if (!cadre || ARegion == nullptr) return;
  if (FMAJRegion) CalculerRegion(*ARegion, ARect, FRayon, FCoins);
  if (ACanvas != nullptr) PeindreCadre(*ACanvas, *ARegion, FLargeurBordure, couleur);
}

void TMKCustomArrondi::InvalidateNC() {
  auto* fenetre = dynamic_cast<TWinControl*>(FControle);
  if (fenetre == nullptr || fenetre->Widget() == nullptr) return;
  if (fenetre->Parent() != nullptr || fenetre->FicheParente() == static_cast<TControl*>(fenetre)) fenetre->Invalidate();
}
