#include "ui/kit/PanelTitre.h"

#include <QtCore/QTimer>
#include <QtGui/QPainter>
#include <QtWidgets/QToolTip>
#include <QtWidgets/QWidget>

#include <algorithm>
#include <utility>

#include "foundation/JeuxCouleurs.h"
#include "ui/kit/DessinerObjet.h"
#include "ui/kit/FlatBoutonImage.h"
#include "ui/kit/QtKit.h"
#include "ui/kit/TraitementImage.h"

MK_DEFINIR_CLASSE(TMKCustomPanelTitre, TMKCustomPanelArrondi, nullptr)
MK_DEFINIR_CLASSE(TMKPanelTitre, TMKCustomPanelTitre, nullptr)

std::unique_ptr<TGraphic> ImageMonsieurFiche(const TGraphic& APlanche) {
  const int32_t x0 = kNumeroImageMonsieurFiche * kTailleImageMonsieurFiche;
  if (APlanche.Width() < x0 + kTailleImageMonsieurFiche || APlanche.Height() < kTailleImageMonsieurFiche)
    return nullptr;
  std::unique_ptr<TGraphic> image = TTraitementImage::Creer(ClassesGraphiques::Bitmap());
  image->SetSize(kTailleImageMonsieurFiche, kTailleImageMonsieurFiche);
  for (int32_t y = 0; y < kTailleImageMonsieurFiche; ++y)
    for (int32_t x = 0; x < kTailleImageMonsieurFiche; ++x)
      image->Image().SetPixel(x, y, APlanche.Image().GetPixel(x0 + x, y));
  return image;
}

namespace {

// Room around the band's contents.
constexpr int32_t kMargeTitre = 4;

}  // namespace

TMKCustomPanelTitre::TMKCustomPanelTitre(TComponent* AOwner) :
    TMKCustomPanelArrondi(AOwner), FMinuterieBulle(std::make_unique<QTimer>()) {
  FMinuterieBulle->setSingleShot(true);
  FMinuterieBulle->setInterval(500);
  QObject::connect(FMinuterieBulle.get(), &QTimer::timeout, [this] { MontrerBulle(); });
  FBoutonFermer = CreerBouton();
  FBoutonMaximiser = CreerBouton();
  FBoutonRestaurer = CreerBouton();
  FBoutonAide = CreerBouton();
  FBoutonConfiguration = CreerBouton();
  FBoutonFermer->OnClick = [this] {
    if (OnBoutonFermerClick) OnBoutonFermerClick();
  };
  for (TMKFlatBoutonImage* b : {FBoutonMaximiser, FBoutonRestaurer})
    b->OnClick = [this] {
      if (OnBoutonMaximiserClick) OnBoutonMaximiserClick();
    };
  FBoutonAide->OnClick = [this] {
    if (OnBoutonAideClick) OnBoutonAideClick();
  };
  FBoutonConfiguration->OnClick = [this] {
    if (OnBoutonConfigurationClick) OnBoutonConfigurationClick();
  };
  ChargerImageBoutonAide();
  ChargerImageBoutonFermer();
  ChargerImageBoutonConfiguration();
  ChargerImageBoutonMaximiser();
  SetBounds(0, 0, 185, 24);
  Disposer();
}

TMKCustomPanelTitre::~TMKCustomPanelTitre() = default;

TMKFlatBoutonImage* TMKCustomPanelTitre::CreerBouton() {
  auto* bouton = new TMKFlatBoutonImage(this);
  // The band hands its buttons the mouse.
  bouton->Widget()->setAttribute(Qt::WA_TransparentForMouseEvents);
  bouton->SetVisible(false);
  bouton->SetParent(this);
  return bouton;
}

// The band's pictures are white on fuchsia: they suit its dark colours.
void TMKCustomPanelTitre::ChargerImageBoutonAide() {
  FBoutonAide->ChargerImage(u"MonsieurFiche");
  // The assistant's picture of the strip; a picture of another shape shows
  // as it is.
  if (const TGraphic* planche = FBoutonAide->Picture())
    if (const std::unique_ptr<TGraphic> image = ImageMonsieurFiche(*planche)) FBoutonAide->SetPicture(image.get());
}
void TMKCustomPanelTitre::ChargerImageBoutonFermer() { FBoutonFermer->ChargerImage(u"CroixPourFermetureFenetre"); }
void TMKCustomPanelTitre::ChargerImageBoutonConfiguration() {
  FBoutonConfiguration->ChargerImage(u"OutilsPourBandeauTitre");
}
void TMKCustomPanelTitre::ChargerImageBoutonMaximiser() {
  FBoutonMaximiser->ChargerImage(u"MaximiserPourBandeauTitre");
  FBoutonRestaurer->ChargerImage(u"RestaurerPourBandeauTitre");
}

void TMKCustomPanelTitre::SetImage(const TGraphic* AImage) {
  if (AImage == nullptr) {
    FImage.reset();
  } else {
    FImage = TTraitementImage::Creer(ClassesGraphiques::Bitmap());
    FImage->Assign(*AImage);
  }
  Disposer();
}

void TMKCustomPanelTitre::SetBoutonAide(bool AVisible) {
  FAide = AVisible;
  Disposer();
}
void TMKCustomPanelTitre::SetBoutonFermer(bool AVisible) {
  FFermer = AVisible;
  Disposer();
}
void TMKCustomPanelTitre::SetBoutonMaximiser(bool AVisible) {
  FMaximiser = AVisible;
  Disposer();
}
void TMKCustomPanelTitre::SetBoutonConfiguration(bool AVisible) {
  FConfiguration = AVisible;
  Disposer();
}

void TMKCustomPanelTitre::SetHintBoutonAide(const Chaine& AHint) {
  FHintAide = AHint;
  FBoutonAide->SetHint(AHint);
}

void TMKCustomPanelTitre::AffichageMaximise(bool AMaximise) {
  FAffichageMaximise = AMaximise;
  Disposer();
}

TMKFlatBoutonImage* TMKCustomPanelTitre::AjouterBouton(int32_t APosition, const Chaine& ANom) {
  auto* bouton = new TMKFlatBoutonImage(this);
  bouton->Widget()->setAttribute(Qt::WA_TransparentForMouseEvents);
  bouton->SetParent(this);
  const auto position = APosition < 0 || APosition > static_cast<int32_t>(FBoutons.size())
                            ? FBoutons.end()
                            : FBoutons.begin() + APosition;
  FBoutons.insert(position, {ANom, bouton});
  Disposer();
  return bouton;
}

void TMKCustomPanelTitre::SupprimerBouton(const Chaine& ANom) {
  const auto trouve =
      std::find_if(FBoutons.begin(), FBoutons.end(), [&](const TBoutonNomme& AB) { return AB.Nom == ANom; });
  if (trouve == FBoutons.end()) return;
  TMKFlatBoutonImage* bouton = trouve->Bouton;
  FBoutons.erase(trouve);
  if (FSurvole == bouton) FSurvole = nullptr;
  if (FPresse == bouton) FPresse = nullptr;
  delete bouton;
  if (FBoutons.empty()) FBoutons.shrink_to_fit();
  Disposer();
}

TMKFlatBoutonImage* TMKCustomPanelTitre::Bouton(const Chaine& ANom) const {
  for (const auto& b : FBoutons)
    if (b.Nom == ANom) return b.Bouton;
  return nullptr;
}

void TMKCustomPanelTitre::SetVertAutoSize(bool AAuto) {
  FVertAutoSize = AAuto;
  Disposer();
}

void TMKCustomPanelTitre::SetVerticalAlignment(TVerticalAlignment AAlignement) {
  FAlignementVertical = AAlignement;
  Invalidate();
}

void TMKCustomPanelTitre::SetDegrade(bool ADegrade) {
  FDegrade = ADegrade;
  Invalidate();
}

int32_t TMKCustomPanelTitre::HauteurCalculee() const {
  int32_t h = HauteurTexte(Font(), u"W") + 6;
  // The buttons the band shows (a hidden one takes no room, as the
  // platform's automatic sizes leave hidden controls out).
  const std::pair<const TControl*, bool> boutons[] = {{FBoutonFermer, FFermer},
                                                      {FBoutonAide, FAide},
                                                      {FBoutonMaximiser, FMaximiser && !FAffichageMaximise},
                                                      {FBoutonRestaurer, FMaximiser && FAffichageMaximise},
                                                      {FBoutonConfiguration, FConfiguration}};
  for (const auto& [bouton, montre] : boutons)
    if (montre) h = std::max(h, bouton->Height() + 4);
  for (const auto& b : FBoutons) h = std::max(h, b.Bouton->Height() + 4);
  if (FImage) h = std::max(h, FImage->Height() + 4);
  return h;
}

void TMKCustomPanelTitre::AjusterHauteur() {
  if (!FVertAutoSize) return;
  const int32_t ancienne = Height();
  const int32_t nouvelle = HauteurCalculee();
  if (nouvelle == ancienne) return;
  SetHeight(nouvelle);
  if (OnChangementHauteur) OnChangementHauteur(ancienne, nouvelle);
}

void TMKCustomPanelTitre::Disposer() {
  if (FDisposition) return;
  FDisposition = true;
  AjusterHauteur();
  // From the right edge leftwards.
  int32_t droite = Width() - kMargeTitre;
  auto placer = [&](TMKFlatBoutonImage* ABouton, bool AVisible) {
    ABouton->SetVisible(AVisible);
    if (!AVisible) return;
    droite -= ABouton->Width();
    ABouton->SetBounds(droite, (Height() - ABouton->Height()) / 2, ABouton->Width(), ABouton->Height());
    droite -= 2;
  };
  placer(FBoutonFermer, FFermer);
  placer(FBoutonMaximiser, FMaximiser && !FAffichageMaximise);
  placer(FBoutonRestaurer, FMaximiser && FAffichageMaximise);
  placer(FBoutonAide, FAide);
  placer(FBoutonConfiguration, FConfiguration);
  for (const auto& b : FBoutons) placer(b.Bouton, true);
  FLargeurTexte = std::max(0, droite - kMargeTitre - (FImage ? FImage->Width() + kMargeTitre : 0));
  FDisposition = false;
  Invalidate();
}

void TMKCustomPanelTitre::Resize() {
  TMKCustomPanelArrondi::Resize();
  Disposer();
}

void TMKCustomPanelTitre::CaptionChanged() { Disposer(); }

void TMKCustomPanelTitre::FontChanged() {
  TMKCustomPanelArrondi::FontChanged();
  Disposer();
}

void TMKCustomPanelTitre::Paint(QPainter& APeintre) {
  if (FDegrade)
    TMKDessinerObjet::DrawGradient(APeintre, ClientRect(), 1, {CouleurDebut(), CouleurFin()}, true);
  int32_t x = kMargeTitre;
  if (FImage) {
    TMKDessinerObjet::DessinerImage(APeintre, *FImage, x, (Height() - FImage->Height()) / 2);
    x += FImage->Width() + kMargeTitre;
  }
  if (!Caption().empty() && FLargeurTexte > 0) {
    Qt::Alignment alignement = Qt::AlignLeft;
    switch (FAlignementVertical) {
      case TVerticalAlignment::taAlignTop: alignement |= Qt::AlignTop; break;
      case TVerticalAlignment::taAlignBottom: alignement |= Qt::AlignBottom; break;
      case TVerticalAlignment::taVerticalCenter: alignement |= Qt::AlignVCenter; break;
    }
    APeintre.setPen(QtKit::CouleurQt(Font().Color));
    APeintre.drawText(QRect(x, 0, FLargeurTexte, Height()), static_cast<int>(alignement),
                      QtKit::VersQt(Caption()));
  }
  TMKCustomPanelArrondi::Paint(APeintre);
}

TMKFlatBoutonImage* TMKCustomPanelTitre::BoutonEn(int32_t AX, int32_t AY) const {
  for (int32_t i = ControlCount(); i-- > 0;) {
    auto* b = dynamic_cast<TMKFlatBoutonImage*>(Controls(i));
    if (b == nullptr || !b->Visible()) continue;
    const TRect r = b->BoundsRect();
    if (AX >= r.Left && AX < r.Right && AY >= r.Top && AY < r.Bottom) return b;
  }
  return nullptr;
}

void TMKCustomPanelTitre::AfficherBulle(TMKFlatBoutonImage* ABouton) {
  // The help button's hint shows only when it is set; a hint shows once the
  // mouse rests on its button a moment, and goes when the mouse leaves it.
  FMinuterieBulle->stop();
  QToolTip::hideText();
  const Chaine bulle = ABouton == nullptr ? Chaine() : ABouton->Hint();
  if (bulle.empty() || (ABouton == FBoutonAide && FHintAide.empty())) return;
  FMinuterieBulle->start();
}

void TMKCustomPanelTitre::MontrerBulle() {
  auto* bouton = dynamic_cast<TMKFlatBoutonImage*>(FSurvole);
  if (bouton == nullptr || bouton->Hint().empty() || !bouton->Widget()->isVisible()) return;
  const QPoint bas = bouton->Widget()->mapToGlobal(QPoint(0, bouton->Height() + 2));
  QToolTip::showText(bas, QtKit::VersQt(bouton->Hint()), Widget());
}

bool TMKCustomPanelTitre::SuivreSurvol(int32_t AX, int32_t AY) {
  TControl* sous = BoutonEn(AX, AY);
  if (sous == FSurvole) return false;
  auto* ancien = dynamic_cast<TMKFlatBoutonImage*>(FSurvole);
  auto* nouveau = dynamic_cast<TMKFlatBoutonImage*>(sous);
  FSurvole = sous;
  if (ancien != nullptr) ancien->SortieSouris();
  if (nouveau != nullptr) nouveau->EntreeSouris();
  AfficherBulle(nouveau);
  return ancien != nullptr || nouveau != nullptr;
}

bool TMKCustomPanelTitre::FinSurvol() {
  auto* ancien = dynamic_cast<TMKFlatBoutonImage*>(FSurvole);
  FSurvole = nullptr;
  if (ancien == nullptr) return false;
  ancien->SortieSouris();
  AfficherBulle(nullptr);
  return true;
}

void TMKCustomPanelTitre::Presser(int32_t AX, int32_t AY) {
  FPresse = BoutonEn(AX, AY);
  if (FPresse != nullptr) {
    FPresse->PressionSouris();
    return;
  }
  TMKCustomPanelArrondi::MouseDown(mbLeft, {ssLeft}, AX, AY);
}

void TMKCustomPanelTitre::Relacher(int32_t AX, int32_t AY) {
  TMKFlatBoutonImage* presse = FPresse;
  FPresse = nullptr;
  if (presse != nullptr) {
    // The click may free the band's form: nothing of the band after it.
    presse->RelachementSouris(AX - presse->Left(), AY - presse->Top());
    return;
  }
  TMKCustomPanelArrondi::MouseUp(mbLeft, {}, AX, AY);
}

void TMKCustomPanelTitre::DoubleCliquer(int32_t AX, int32_t AY) {
  if (BoutonEn(AX, AY) != nullptr) return;
  TMKCustomPanelArrondi::DblClick();
}

void TMKCustomPanelTitre::MouseDown(TMouseButton AButton, TShiftState AShift, int32_t AX, int32_t AY) {
  if (AButton == mbLeft && !AShift.Contient(ssDouble)) {
    Presser(AX, AY);
    return;
  }
  FPointDouble = {AX, AY};
  TMKCustomPanelArrondi::MouseDown(AButton, AShift, AX, AY);
}

void TMKCustomPanelTitre::MouseUp(TMouseButton AButton, TShiftState AShift, int32_t AX, int32_t AY) {
  if (AButton == mbLeft) {
    Relacher(AX, AY);
    return;
  }
  TMKCustomPanelArrondi::MouseUp(AButton, AShift, AX, AY);
}

void TMKCustomPanelTitre::MouseMove(TShiftState AShift, int32_t AX, int32_t AY) {
  SuivreSurvol(AX, AY);
  TMKCustomPanelArrondi::MouseMove(AShift, AX, AY);
}

void TMKCustomPanelTitre::MouseLeave() {
  FinSurvol();
  TMKCustomPanelArrondi::MouseLeave();
}

void TMKCustomPanelTitre::DblClick() {
  DoubleCliquer(FPointDouble.X, FPointDouble.Y);
}

// ---- TMKPanelTitre

TMKPanelTitre::TMKPanelTitre(TComponent* AOwner) :
    TMKCustomPanelTitre(AOwner),
    FDebut(JeuxCouleurs::JeuDeNumero(cJeuCouleursParDefaut).CouleurFoncee),
    FFin(JeuxCouleurs::JeuDeNumero(cJeuCouleursParDefaut).CouleurMoyen1) {}

void TMKPanelTitre::SetCouleurDebutDegrade(TColor ACouleur) {
  FDebut = ACouleur;
  Invalidate();
}

void TMKPanelTitre::SetCouleurFinDegrade(TColor ACouleur) {
  FFin = ACouleur;
  Invalidate();
}
