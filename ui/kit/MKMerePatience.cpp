#include "ui/kit/MKMerePatience.h"

#include <QtGui/QPainter>
#include <QtGui/QWindow>
#include <QtWidgets/QApplication>
#include <QtWidgets/QWidget>

#include <algorithm>
#include <chrono>

#include "platform/Bitmap.h"
#include "platform/Ressources.h"
#include "ui/kit/DessinerObjet.h"
#include "ui/kit/ImageQt.h"
#include "ui/kit/MKGaugeInfinie.h"
#include "ui/kit/QtKit.h"
#include "ui/kit/RessourcesKit.h"
#include "ui/kit/SkinGauge.h"
#include "ui/kit/TraitementImage.h"
#include "ui/kit/WidgetControle.h"

MK_DEFINIR_CLASSE(TMKMerePatience, TMKCustomFormArrondie, nullptr)

namespace {

// A text sized to itself, in its parent's font, on its parent's colour;
// one line per line break.
class TEtiquettePatience : public TControl {
 public:
  explicit TEtiquettePatience(TComponent* AOwner) : TControl(AOwner) {
    SetParentColor(true);
    SetParentFont(true);
  }
  void Ajuster() {
    int32_t largeur = 0;
    int32_t lignes = 0;
    const Chaine texte = Caption();
    size_t debut = 0;
    while (true) {
      const size_t fin = texte.find(u'\n', debut);
      Chaine ligne = texte.substr(debut, fin == Chaine::npos ? Chaine::npos : fin - debut);
      if (!ligne.empty() && ligne.back() == u'\r') ligne.pop_back();
      largeur = std::max(largeur, LargeurTexte(Font(), ligne));
      ++lignes;
      if (fin == Chaine::npos) break;
      debut = fin + 1;
    }
    SetBounds(Left(), Top(), largeur, lignes * HauteurTexte(Font(), u"W"));
  }

 protected:
  void CaptionChanged() override { Ajuster(); }
  void FontChanged() override { Ajuster(); }
  void Paint(QPainter& APeintre) override {
    APeintre.setFont(QtKit::PoliceQt(Font()));
    APeintre.setPen(QtKit::CouleurQt(Font().Color));
    QString texte = QtKit::VersQt(Caption());
    texte.remove(u'\r');
    APeintre.drawText(QRect(0, 0, Width(), Height()), Qt::AlignLeft | Qt::AlignTop, texte);
  }
};

// A picture stretched over the control.
class TImagePatience : public TControl {
 public:
  explicit TImagePatience(TComponent* AOwner) : TControl(AOwner) {
    SetParentColor(true);
    SetTransparentFond(true);
  }
  TBitmap Image;

 protected:
  void Paint(QPainter& APeintre) override {
    // The logo's fuchsia lets the window show through.
    TMKDessinerObjet::DessinerImage(APeintre, Image, ClientRect());
  }
};

int64_t MaintenantMs() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

}  // namespace

TMKMerePatience::TMKMerePatience(TComponent* AOwner, TSansInitialisation) :
    TMKCustomFormArrondie(AOwner, TSansInitialisation{}), Horloge(MaintenantMs) {}

TMKMerePatience::~TMKMerePatience() {
  ReactiverFenetres();
  // The logo and the gauge's picture emptied, then the controls go with
  // the form.
  if (auto* logo = dynamic_cast<TImagePatience*>(FLogo)) logo->Image.SetSize(0, 0);
}

void TMKMerePatience::CreerAvecTexte(const Chaine& ATexte, TypeOptionsProgression AOptions) {
  InitialiserFiche();
  Construire(ATexte, AOptions);
}

HRESULT TMKMerePatience::QueryInterface(const TGUID& AIID, void** AObj) {
  if (AIID == IProgression::IID || AIID == IInterface::IID) {
    *AObj = static_cast<void*>(static_cast<IProgression*>(this));
    _AddRef();
    return S_OK;
  }
  *AObj = nullptr;
  return E_NOINTERFACE;
}

int32_t TMKMerePatience::_AddRef() { return ++FReferences; }

int32_t TMKMerePatience::_Release() noexcept {
  const int32_t reste = --FReferences;
  if (reste == 0 && !FLiberation) {
    FLiberation = true;
    delete this;
  }
  return reste;
}

void TMKMerePatience::Construire(const Chaine& ATexte, TypeOptionsProgression AOptions) {
  // 1. The outline.
  CreerDecor();
  // 2. The window.
  TFont police;
  police.Name = u"ARIAL";
  police.Size = 9;
  police.Color = 0;
  SetFont(police);
  FInterrompu = false;
  KeyPreview = true;
  Position = TPosition::poScreenCenter;
  // Escape closes, that is hides, the window (the rounded form's own key
  // handling); it does not interrupt.
  // 3. The values.
  FValeurMin = 0;
  FValeurMax = 100;
  FValeur = 0;
  FDernierRafraichissement = 0;
  FOptions = AOptions;
  // 4. The controls.
  DisableAlign();
  auto creerEtiquette = [this](const Chaine& ATexte) {
    auto* etiquette = new TEtiquettePatience(this);
    etiquette->SetParent(this);
    etiquette->SetCaption(ATexte);
    etiquette->Ajuster();
    etiquette->OnMouseDown = [this](TMouseButton AButton, TShiftState, int32_t, int32_t) {
      if (AButton == mbLeft) Glisser();
    };
    return etiquette;
  };
  FLabelTexte = creerEtiquette(ATexte);
  FLabelInfo = creerEtiquette(Chaine());
  FLabelPatienter = creerEtiquette(LoadResString(rsPatienceVeuillezPatienter));
  FBarre = CreerBarreProgression();
  FJauge = CreerJaugeInfinie();
  auto* logo = new TImagePatience(this);
  logo->SetParent(this);
  // A logo that cannot be read leaves the place empty: the window opens.
  const std::unique_ptr<TGraphic> image =
      TTraitementImage::Charger(ClassesGraphiques::Bitmap(), u"LogoMorvaneFairePatienter");
  if (image != nullptr) logo->Image.Assign(image->Image());
  logo->OnMouseDown = [this](TMouseButton AButton, TShiftState, int32_t, int32_t) {
    if (AButton == mbLeft) Glisser();
  };
  FLogo = logo;
  FBouton = CreerBoutonInterrompre();
  EnableAlign();
  // 5.
  AppliquerOptions();
  AfficherProgression();
  Dimensionner();
}

void TMKMerePatience::AppliquerOptions() {
  const bool jauge = (FOptions & cOptionProgressionJaugeInfinie) != 0;
  if (FJauge != nullptr) {
    FJauge->SetVisible(jauge);
    FJauge->SetStartAuto(jauge);
  }
  if (FBarre != nullptr) FBarre->SetVisible(!jauge);
  if (FLabelInfo != nullptr) FLabelInfo->SetVisible((FOptions & cOptionProgressionLigneInformation) != 0);
  if (FBouton != nullptr) FBouton->SetVisible((FOptions & cOptionProgressionBoutonInterrompre) != 0);
}

void TMKMerePatience::AfficherProgression() {
  FDernierRafraichissement = Horloge ? Horloge() : MaintenantMs();
  if (auto* barre = dynamic_cast<TMKbsSkinGauge*>(FBarre)) {
    barre->SetMinValue(static_cast<int32_t>(FValeurMin));
    barre->SetMaxValue(static_cast<int32_t>(FValeurMax));
    barre->SetValue(static_cast<int32_t>(FValeur));
  }
}

void TMKMerePatience::Rafraichir() {
  if ((FOptions & cOptionProgressionRafraichissementLimite) != 0) {
    const int64_t maintenant = Horloge ? Horloge() : MaintenantMs();
    if (maintenant - FDernierRafraichissement < 500) return;
  }
  AfficherProgression();
}

Chaine TMKMerePatience::Caption() const { return FLabelTexte != nullptr ? FLabelTexte->Caption() : Chaine(); }

Chaine TMKMerePatience::TexteInfoProgression() const {
  return FLabelInfo != nullptr ? FLabelInfo->Caption() : Chaine();
}

Chaine TMKMerePatience::Color() const { return LoadResString(rsPatienceInutilise); }

void TMKMerePatience::SetTexte(const Chaine& ATexte) {
  if (FLabelTexte != nullptr) FLabelTexte->SetCaption(ATexte);
  Dimensionner();
  Repaint();
}

void TMKMerePatience::SetTexteInfoProgression(const Chaine& ATexte) {
  if (FLabelInfo != nullptr) FLabelInfo->SetCaption(ATexte);
  Dimensionner();
  Repaint();
}

void TMKMerePatience::SetValeur(uint32_t AValeur) {
  if (AValeur == FValeur) return;
  FValeur = AValeur;
  Rafraichir();
}

void TMKMerePatience::SetValeurMin(uint32_t AValeur) {
  FValeurMin = AValeur;
  if ((FOptions & cOptionProgressionDecompte) == 0) FValeur = FValeurMin;
  AfficherProgression();
}

void TMKMerePatience::SetValeurMax(uint32_t AValeur) {
  if (AValeur == FValeurMax) return;
  FValeurMax = AValeur;
  if ((FOptions & cOptionProgressionDecompte) != 0) FValeur = FValeurMax;
  AfficherProgression();
}

void TMKMerePatience::Avancer(uint32_t APas) {
  int64_t valeur = FValeur;
  if ((FOptions & cOptionProgressionDecompte) != 0)
    valeur = std::max<int64_t>(0, valeur - APas);
  else
    valeur += APas;
  // Kept within the bounds (a minimum above the maximum gives the minimum).
  valeur = std::max<int64_t>(std::min<int64_t>(valeur, FValeurMax), FValeurMin);
  FValeur = static_cast<uint32_t>(valeur);
  Rafraichir();
}

void TMKMerePatience::SetOptions(TypeOptionsProgression AOptions) {
  FOptions = AOptions;
  AppliquerOptions();
  Dimensionner();
  if (Visible()) Repaint();
}

void TMKMerePatience::Afficher() {
  Show();
  Repaint();
  Widget()->repaint();
}

void TMKMerePatience::Masquer() { Hide(); }

void TMKMerePatience::Dimensionner() {
  if (FLabelTexte == nullptr || FLabelPatienter == nullptr) return;
  auto visible = [](TControl* AControle) { return AControle != nullptr && AControle->Visible(); };
  int32_t h = FLabelTexte->Height();
  for (TControl* c : {static_cast<TControl*>(FLabelInfo), static_cast<TControl*>(FJauge), static_cast<TControl*>(FBarre)})
    if (visible(c)) h += c->Height() + 4;
  int32_t b = FLabelPatienter->Height();
  if (visible(FBouton)) b = std::max(b, FBouton->Height());
  int32_t w = std::max(FLabelTexte->Width(), FLabelInfo != nullptr ? FLabelInfo->Width() : 0);
  w = std::max(w, FLabelPatienter->Width() + (visible(FBouton) ? FBouton->Width() + 4 : 0));
  const int32_t hauteur = std::max(h + b + 4, 80);
  const int32_t largeur = std::max(w + hauteur + 4, 400);
  FDisposition = true;
  SetClientHeight(hauteur);
  SetClientWidth(largeur);
  FDisposition = false;
  Disposer();
}

void TMKMerePatience::Resize() {
  TMKCustomFormArrondie::Resize();
  if (!FDisposition && FLabelTexte != nullptr) Disposer();
}

void TMKMerePatience::ShowingChanged() {
  TMKCustomFormArrondie::ShowingChanged();
  if (Widget()->isVisible()) {
    // The program's other windows wait while this one shows.
    ReactiverFenetres();
    for (QWidget* fenetre : QApplication::topLevelWidgets()) {
      auto* propre = dynamic_cast<TWidgetControle*>(fenetre);
      if (fenetre == Widget() || propre == nullptr || propre->Controle() == nullptr || !fenetre->isVisible()) continue;
      TControl* autre = propre->Controle();
      if (!autre->Enabled()) continue;
      autre->SetEnabled(false);
      FDesactivees.push_back(autre);
    }
  } else {
    ReactiverFenetres();
  }
}

void TMKMerePatience::ReactiverFenetres() {
  if (QApplication::instance() == nullptr) {
    FDesactivees.clear();
    return;
  }
  // Only the windows still there.
  std::vector<TControl*> desactivees;
  desactivees.swap(FDesactivees);
  for (QWidget* fenetre : QApplication::topLevelWidgets())
    if (auto* propre = dynamic_cast<TWidgetControle*>(fenetre); propre != nullptr && propre->Controle() != nullptr)
      if (std::find(desactivees.begin(), desactivees.end(), propre->Controle()) != desactivees.end())
        propre->Controle()->SetEnabled(true);
}

void TMKMerePatience::MouseDown(TMouseButton AButton, TShiftState AShift, int32_t AX, int32_t AY) {
  TMKCustomFormArrondie::MouseDown(AButton, AShift, AX, AY);
  if (AButton == mbLeft) Glisser();
}

void TMKMerePatience::Glisser() {
  if (QWidget* capture = QWidget::mouseGrabber()) capture->releaseMouse();
  // The window system moves the window with the mouse, when it can.
  if (QWindow* fenetre = Widget()->windowHandle()) fenetre->startSystemMove();
}
