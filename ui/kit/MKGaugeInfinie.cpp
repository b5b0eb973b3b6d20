#include "ui/kit/MKGaugeInfinie.h"

#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtWidgets/QWidget>

#include <algorithm>
#include <chrono>

#include "foundation/JeuxCouleurs.h"
#include "platform/Bitmap.h"
#include "platform/Minuterie.h"
#include "ui/kit/BitmapChangeColor.h"
#include "ui/kit/ImageQt.h"
#include "ui/kit/Picture.h"
#include "ui/kit/QtKit.h"
#include "ui/kit/TraitementImage.h"
#include "ui/kit/UtilitairesCouleur.h"

MK_DEFINIR_CLASSE(TMKGaugeInfinie, TWinControl, nullptr)

namespace {

constexpr std::chrono::milliseconds cIntervalleEtape{10};

// A picture none of whose pixels shows (the placeholder of a picture that
// could not be read) is no picture.
bool SansPixelVisible(const TBitmap& ABitmap) {
  for (int32_t y = 0; y < ABitmap.Height(); ++y)
    for (int32_t x = 0; x < ABitmap.Width(); ++x)
      if ((ABitmap.GetPixel(x, y) >> 24) != 0) return false;
  return true;
}

uint32_t PixelOpaque(TColor ACouleur) { return 0xFF000000u | TUtilitairesCouleur::VersRGB(ACouleur); }

}  // namespace

// ------------------------------------------------------------ TAnimationThread

TAnimationThread::TAnimationThread(TMKGaugeInfinie* AGauge) :
    FGauge(AGauge), FMinuterie(std::make_unique<TMinuterie>(cIntervalleEtape, [this] { Etape(); })) {}

TAnimationThread::~TAnimationThread() = default;

bool TAnimationThread::Suspended() const { return !FMinuterie->Actif(); }

int32_t TAnimationThread::PositionDepart() const { return 2 - FGauge->NbImage() * (FLargeurCarre + 2); }

void TAnimationThread::Start() {
  if (FStarted) {
    Resume();
    return;
  }
  FStarted = true;
  FPosition = PositionDepart();
  FMinuterie->SetActif(true);
}

void TAnimationThread::Suspend() { FMinuterie->SetActif(false); }

void TAnimationThread::Resume() { FMinuterie->SetActif(true); }

void TAnimationThread::Etape() {
  ++FPosition;
  try {
    if (FWnd != nullptr) {
      const int32_t largeur = FGauge->Width() - 4;
      if (largeur > 0 && FHauteurCarre > 0) {
        QImage image(largeur, FHauteurCarre, QImage::Format_ARGB32);
        image.fill(QtKit::CouleurQt(FGauge->CouleurFond()));
        {
          QPainter peintre(&image);
          if (FGauge->FBande == nullptr || FGauge->FBande->Empty()) {
            peintre.setPen(Qt::NoPen);
            peintre.setBrush(QtKit::CouleurQt(FGauge->Couleur()));
            for (int32_t i = 0; i < FGauge->NbImage(); ++i) {
              const int32_t gauche = i * FLargeurCarre + 2 * i + FPosition;
              // Corner ellipses of 5 x 5.
              peintre.drawRoundedRect(QRectF(gauche, 0, FLargeurCarre, FHauteurCarre), 2.5, 2.5);
            }
          } else {
            // The strip without its transparent pixels.
            QImage bande = ImageQt::DepuisBitmap(*FGauge->FBande);
            const QRgb transparent = PixelOpaque(FGauge->CouleurTransparente());
            for (int y = 0; y < bande.height(); ++y) {
              auto* ligne = reinterpret_cast<QRgb*>(bande.scanLine(y));
              for (int x = 0; x < bande.width(); ++x)
                if ((ligne[x] | 0xFF000000u) == transparent) ligne[x] = 0;
            }
            peintre.drawImage(FPosition, 0, bande);
          }
        }
        ImageQt::VersBitmap(image, *FGauge->FEtape);
        // Copied to the window at (2, 2) by its painting, at once.
        FWnd->repaint(2, 2, largeur, FHauteurCarre);
      }
    }
  } catch (...) {
    // The next step draws again.
  }
  if (FPosition >= FGauge->Width() - 2) FPosition = PositionDepart();
}

// ------------------------------------------------------------ TMKGaugeInfinie

TMKGaugeInfinie::TMKGaugeInfinie(TComponent* AOwner) :
    TWinControl(AOwner),
    FArrondi(std::make_unique<TMKCustomArrondi>(this)),
    FPicture(std::make_unique<TPicture>()),
    FEtape(std::make_unique<TBitmap>()) {
  FThread = std::make_unique<TAnimationThread>(this);
  FArrondi->SetParentRayonCourbure(false);
  FArrondi->SetParentCoinsArrondis(false);
  FArrondi->SetRayonCourbure(2);
  FArrondi->SetCoinsArrondis({akHautGauche, akBasGauche, akHautDroit, akBasDroit});
  FArrondi->SetBordure(false);
  FArrondi->SetMAJRegion(true);
  SetBounds(0, 0, 100, 17);
  // Bound first: loading the picture already sizes the gauge and builds the
  // strip.
  FPicture->OnChange = [this] { PictureChange(); };
  std::unique_ptr<TGraphic> image = TTraitementImage::Charger(ClassesGraphiques::Bitmap(), u"ImageJaugeInfinie");
  if (image != nullptr && !image->Empty() && !SansPixelVisible(image->Image())) {
    // On a fuchsia background: every pixel that does not show becomes it.
    TBitmap& pixels = image->Image();
    for (int32_t y = 0; y < pixels.Height(); ++y)
      for (int32_t x = 0; x < pixels.Width(); ++x)
        if ((pixels.GetPixel(x, y) >> 24) == 0) pixels.SetPixel(x, y, PixelOpaque(FCouleurTransparente));
    TGraphicBitmap bitmap;
    bitmap.Image().Assign(pixels);
    FPicture->SetGraphic(&bitmap);
  }
}

TMKGaugeInfinie::~TMKGaugeInfinie() {
  // The motion ends first: no step after this.
  FThread.reset();
  FPicture->OnChange = nullptr;
}

const TBitmap& TMKGaugeInfinie::Bande() const {
  static const TBitmap vide;
  return FBande != nullptr ? *FBande : vide;
}

const TBitmap& TMKGaugeInfinie::DerniereEtape() const { return *FEtape; }

void TMKGaugeInfinie::PictureChange() {
  if (FPicture->Graphic() == nullptr || FPicture->Graphic()->Empty()) {
    FBande.reset();
    return;
  }
  SetHeight(FPicture->Height() + 4);
  if (FBande == nullptr) FBande = std::make_unique<TBitmap>();
  ReconstruireBande();
}

void TMKGaugeInfinie::ReconstruireBande() {
  if (FBande == nullptr || FPicture->Graphic() == nullptr) return;
  const TBitmap& image = FPicture->Graphic()->Image();
  const int32_t l = image.Width();
  const int32_t h = image.Height();
  FBande->SetSize(std::max(0, FNbImage * (l + 2) - 2), h);
  const uint32_t fond = PixelOpaque(FCouleurTransparente);
  for (int32_t y = 0; y < h; ++y)
    for (int32_t x = 0; x < FBande->Width(); ++x) FBande->SetPixel(x, y, fond);
  for (int32_t i = 0; i < FNbImage; ++i)
    for (int32_t y = 0; y < h; ++y)
      for (int32_t x = 0; x < l; ++x) FBande->SetPixel(i * (l + 2) + x, y, image.GetPixel(x, y));
}

void TMKGaugeInfinie::SetNbImage(int32_t ANbImage) {
  FNbImage = ANbImage;
  if (FBande != nullptr) ReconstruireBande();
}

void TMKGaugeInfinie::SetCouleur(TColor ACouleur) {
  if (ACouleur == FCouleur) return;
  FCouleur = ACouleur;
  if (FChangeCouleurPicture) RecolorerPicture();
}

void TMKGaugeInfinie::SetChangeCouleurPicture(bool AChange) {
  if (AChange == FChangeCouleurPicture) return;
  FChangeCouleurPicture = AChange;
  RecolorerPicture();
}

void TMKGaugeInfinie::RecolorerPicture() {
  TGraphic* graphique = FPicture->Graphic();
  if (graphique == nullptr || graphique->Empty()) return;
  // From the colour the picture has now: successive changes chain.
  const TColor dominante = TUtilitairesCouleur::CouleurDominante(graphique->Image());
  if (dominante == FCouleur) return;
  TBitmapChangeColor changement;
  changement.CouleurTransparente = FCouleurTransparente;
  changement.AjouterCouleursEnCorrespondance(dominante, FCouleur);
  changement.ChangeImage(graphique->Image());
  ReconstruireBande();
}

void TMKGaugeInfinie::SetStartAuto(bool AStartAuto) {
  FStartAuto = AStartAuto;
  if (FStartAuto)
    Demarrer();
  else
    Arreter();
}

void TMKGaugeInfinie::Demarrer() {
  // Nothing before the gauge's window shows.
  if (!Showing()) return;
  FThread->FWnd = Widget();
  FThread->FHauteurCarre = Height() - 4;
  FThread->FLargeurCarre = Height() - 4;
  FThread->Start();
}

void TMKGaugeInfinie::Arreter() {
  FThread->Suspend();
  FThread->FPosition = 2;
  // The strip shows empty until the next step.
  FEtape->SetSize(0, 0);
  Invalidate();
}

void TMKGaugeInfinie::ShowingChanged() {
  TWinControl::ShowingChanged();
  if (Showing() && FStartAuto && FThread->Suspended()) Demarrer();
}

void TMKGaugeInfinie::Resize() {
  FArrondi->SetMAJRegion(true);
  TWinControl::Resize();
}

void TMKGaugeInfinie::Paint(QPainter& APeintre) {
  try {
    FArrondi->AppliquerArrondis(true, &APeintre, true, ClientRect(), nullptr);
    const int32_t l = Width();
    const int32_t h = Height();
    const QColor trait = QtKit::CouleurQt(JeuxCouleurs::JeuDeNumero(cJeuCouleursParDefaut).CouleurMoyen2);
    APeintre.setPen(trait);
    APeintre.setBrush(QtKit::CouleurQt(FCouleurFond));
    APeintre.drawRect(0, 0, l - 1, h - 1);
    // The frame's corners softened by one pixel inside each.
    APeintre.drawPoint(1, 1);
    APeintre.drawPoint(1, h - 2);
    APeintre.drawPoint(l - 2, 1);
    APeintre.drawPoint(l - 2, h - 2);
    if (!FEtape->Empty()) APeintre.drawImage(2, 2, ImageQt::DepuisBitmap(*FEtape));
  } catch (...) {
    // Painted again with the next step.
  }
}
