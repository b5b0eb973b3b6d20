#include "ui/kit/FicheImpApercu.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QObject>
#include <QtGui/QGuiApplication>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtGui/QScreen>
#include <QtGui/QWheelEvent>
#include <QtWidgets/QWidget>

#include <algorithm>
#include <cmath>

#include "foundation/ChaineUtil.h"
#include "link/MessagesAvecDelai.h"
#include "platform/Bitmap.h"
#include "platform/Conversions.h"
#include "platform/Exceptions.h"
#include "platform/Format.h"
#include "ui/kit/BoiteDeDialogue.h"
#include "ui/kit/FicheImpApercuConfiguration.h"
#include "ui/kit/FlatBoutonImage.h"
#include "ui/kit/JournalKit.h"
#include "ui/kit/MKbsSkinData.h"
#include "ui/kit/PanelArrondi.h"
#include "ui/kit/QtKit.h"
#include "ui/kit/RessourcesKit.h"
#include "ui/kit/SkinButton.h"
#include "ui/kit/SkinEdits.h"
#include "ui/kit/SkinListe.h"
#include "ui/kit/SkinPanel.h"
#include "ui/kit/SkinScrollBar.h"
#include "ui/kit/SkinScrollBox.h"

MK_DEFINIR_CLASSE(TFicheApercuImp, TMKSkinFormArrondie, nullptr)

// A page as the engine rendered it at a size; Refusee when it would not.
struct TPageRendue {
  int32_t Page = 0;
  int32_t Largeur = 0;
  int32_t Hauteur = 0;
  bool Refusee = false;
  QImage Image;
};

// The image of the page: it paints the drawing and hands the mouse to the
// preview (dragging the page).
class TImageApercu : public TControl {
 public:
  explicit TImageApercu(TComponent* AOwner) : TControl(AOwner) {}
  QImage Dessin;
  std::function<void(int32_t, int32_t)> Pression;
  std::function<void(int32_t, int32_t)> Deplacement;
  std::function<void()> Relachement;

 protected:
  void Paint(QPainter& APeintre) override {
    if (!Dessin.isNull()) APeintre.drawImage(0, 0, Dessin);
  }
  void MouseDown(TMouseButton AButton, TShiftState AShift, int32_t AX, int32_t AY) override {
    TControl::MouseDown(AButton, AShift, AX, AY);
    const TPoint p = ClientToScreen({AX, AY});
    if (AButton == mbLeft && Pression) Pression(p.X, p.Y);
  }
  void MouseMove(TShiftState AShift, int32_t AX, int32_t AY) override {
    TControl::MouseMove(AShift, AX, AY);
    const TPoint p = ClientToScreen({AX, AY});
    if (Deplacement) Deplacement(p.X, p.Y);
  }
  void MouseUp(TMouseButton AButton, TShiftState AShift, int32_t AX, int32_t AY) override {
    TControl::MouseUp(AButton, AShift, AX, AY);
    if (AButton == mbLeft && Relachement) Relachement();
  }
};

// The wheel over a part of the window, seen before the controls there (the
// scroll box and the list would scroll): always taken.
struct TFicheApercuImp::TFiltreMolette : public QObject {
  TFicheApercuImp* Fiche = nullptr;
  bool eventFilter(QObject* AObjet, QEvent* AEvenement) override {
    if (AEvenement->type() != QEvent::Wheel) return false;
    auto* widget = qobject_cast<QWidget*>(AObjet);
    if (widget == nullptr) return false;
    const int32_t delta = static_cast<QWheelEvent*>(AEvenement)->angleDelta().y();
    if (Fiche->PanelImagesMiniatures->Widget()->isAncestorOf(widget) ||
        widget == Fiche->PanelImagesMiniatures->Widget()) {
      Fiche->MoletteMiniatures(delta);
      return true;
    }
    if (Fiche->PanelScroll->Widget()->isAncestorOf(widget) || widget == Fiche->PanelScroll->Widget()) {
      Fiche->MolettePage(delta);
      return true;
    }
    return false;
  }
};

namespace {

// The active caption's colour of the window system (the current page's
// number in the thumbnails).
constexpr TColor kCouleurTitreActif = 0xD1B499;
constexpr TColor kCouleurFenetre = 0xFFFFFF;
constexpr TColor kCouleurArgent = 0xC0C0C0;
// A page drawn at its own size to be scaled down is drawn at most this wide.
constexpr int32_t kCoteRenduMax = 4000;

const TJeuxCouleurs& JeuApercu(const TMKSkinFormArrondie& AFiche) {
  if (const TMKbsSkinData* skin = AFiche.GetMKSkinData()) return skin->SkinJeuxCouleurs();
  return JeuxCouleurs::JeuCourant();
}

TMKSkinPanel* PanelApercu(TComponent* AOwner, TWinControl* AParent, const Chaine& ANom, TAlign AAlign) {
  auto* panel = new TMKSkinPanel(AOwner);
  panel->Name = ANom;
  panel->SetShowCaption(false);
  panel->SetParent(AParent);
  panel->SetAlign(AAlign);
  return panel;
}

TMKFlatBoutonImage* BoutonImageApercu(TComponent* AOwner, TWinControl* AParent, const Chaine& ANom, int32_t ALeft) {
  auto* bouton = new TMKFlatBoutonImage(AOwner);
  bouton->Name = ANom;
  bouton->SetParent(AParent);
  bouton->SetBounds(ALeft, 2, 24, 24);
  bouton->SetShowHint(true);
  return bouton;
}

// The plain box of a refused input: the text, one OK button.
void BoiteSaisieInvalide(const Chaine& ATexte, const Chaine& ATitre) {
  TMKCustomBoiteDeDialogue boite(nullptr, {MKBOK}, nullptr, nullptr, nullptr, ATitre);
  auto* texte = new TMKSkinPanel(&boite);
  texte->SetParent(boite.PanelClient());
  texte->SetAlign(TAlign::alClient);
  texte->SetCaption(ATexte);
  boite.AfficherModal();
}

}  // namespace

std::function<void(const Chaine&, const Chaine&)> TFicheApercuImp::AfficherSaisieInvalide = &BoiteSaisieInvalide;
std::function<void(TFicheApercuImpConfiguration&)> TFicheApercuImp::AvantSelectionPages;

TFicheApercuImp::TFicheApercuImp(TComponent* AOwner) : TMKSkinFormArrondie(AOwner) {
  Name = u"FicheApercuImp";
  Construire();
}

TFicheApercuImp::~TFicheApercuImp() {
  if (FFiltreMolette) qApp->removeEventFilter(FFiltreMolette.get());
}

void TFicheApercuImp::Construire() {
  DisableAlign();
  SetCaption(LoadResString(rsApercuAvantImpression));
  Resizeable = true;
  SetMaximiser(true);
  SetDblClickTitreMaximiser(true);
  SetFermer(true);
  KeyPreview = true;
  // Placed when shown: the placement kept, else the main form's centre.
  Position = TPosition::poMainFormCenter;
  SetClientWidth(1090);
  SetClientHeight(712);

  PaletteOutil = PanelApercu(this, this, u"PaletteOutil", TAlign::alTop);
  PaletteOutil->SetHeight(28);
  int32_t x = 4;
  auto suivant = [&x](int32_t ALargeur) {
    const int32_t gauche = x;
    x += ALargeur + 2;
    return gauche;
  };
  BoutonPremierePage = BoutonImageApercu(this, PaletteOutil, u"BoutonPremierePage", suivant(24));
  BoutonPagePrec = BoutonImageApercu(this, PaletteOutil, u"BoutonPagePrec", suivant(24));
  EditPage = new TMKbsSkinEdit(this);
  EditPage->Name = u"EditPage";
  EditPage->SetParent(PaletteOutil);
  EditPage->SetBounds(suivant(80), 4, 80, 20);
  BoutonPageSuiv = BoutonImageApercu(this, PaletteOutil, u"BoutonPageSuiv", suivant(24));
  BoutonDernierePage = BoutonImageApercu(this, PaletteOutil, u"BoutonDernierePage", suivant(24));
  Separateur1 = PanelApercu(this, PaletteOutil, u"Separateur1", TAlign::alNone);
  Separateur1->SetCouleurSkin(TCouleurSkin::tcsMoyen2);
  Separateur1->SetBounds(suivant(2) + 4, 3, 2, 22);
  x += 8;
  BoutonZoomAjuste = BoutonImageApercu(this, PaletteOutil, u"BoutonZoomAjuste", suivant(24));
  BoutonZoom100 = BoutonImageApercu(this, PaletteOutil, u"BoutonZoom100", suivant(24));
  BoutonZoomLargeur = BoutonImageApercu(this, PaletteOutil, u"BoutonZoomLargeur", suivant(24));
  for (TMKFlatBoutonImage* b : {BoutonZoomAjuste, BoutonZoom100, BoutonZoomLargeur}) b->SetGroupIndex(1);
  Separateur2 = PanelApercu(this, PaletteOutil, u"Separateur2", TAlign::alNone);
  Separateur2->SetCouleurSkin(TCouleurSkin::tcsMoyen2);
  Separateur2->SetBounds(suivant(2) + 4, 3, 2, 22);
  x += 8;
  BoutonZoomMoins = BoutonImageApercu(this, PaletteOutil, u"BoutonZoomMoins", suivant(24));
  EditZoom = new TMKbsSkinEdit(this);
  EditZoom->Name = u"EditZoom";
  EditZoom->SetParent(PaletteOutil);
  EditZoom->SetBounds(suivant(50), 4, 50, 20);
  BoutonZoomPlus = BoutonImageApercu(this, PaletteOutil, u"BoutonZoomPlus", suivant(24));

  PaletteBouton = PanelApercu(this, this, u"PaletteBouton", TAlign::alBottom);
  PaletteBouton->SetHeight(40);
  BoutonFermer = new TMKbsSkinButton(this);
  BoutonFermer->Name = u"BoutonFermer";
  BoutonFermer->SetParent(PaletteBouton);
  BoutonFermer->SetBounds(12, 8, 90, 25);
  PanelImprimer = PanelApercu(this, PaletteBouton, u"PanelImprimer", TAlign::alRight);
  BoutonImprimer = new TMKbsSkinButton(this);
  BoutonImprimer->Name = u"BoutonImprimer";
  BoutonImprimer->SetParent(PanelImprimer);
  BoutonImprimer->SetBounds(0, 8, 110, 25);
  BoutonOutilImpression = BoutonImageApercu(this, PanelImprimer, u"BoutonOutilImpression", 0);
  BoutonOutilImpression->SetTop(8);

  PanelImagesMiniatures = PanelApercu(this, this, u"PanelImagesMiniatures", TAlign::alLeft);
  PanelImagesMiniatures->SetWidth(185);
  PanelStatuts = PanelApercu(this, PanelImagesMiniatures, u"PanelStatuts", TAlign::alBottom);
  PanelStatuts->SetHeight(38);
  PanelPage = PanelApercu(this, PanelStatuts, u"PanelPage", TAlign::alBottom);
  PanelPage->SetHeight(19);
  PanelPage->SetShowCaption(true);
  PanelPage->SetCaption(u"Page 0 sur 0");
  PanelZoom = PanelApercu(this, PanelStatuts, u"PanelZoom", TAlign::alBottom);
  PanelZoom->SetHeight(19);
  PanelZoom->SetShowCaption(true);
  PanelZoom->SetCaption(u"Zoom %");
  ListeMiniatures = new TMKSkinListe(this);
  ListeMiniatures->Name = u"ListeMiniatures";
  ListeMiniatures->SetParent(PanelImagesMiniatures);
  ListeMiniatures->SetAlign(TAlign::alClient);
  ListeMiniatures->SetFixedRows(0);
  ListeMiniatures->SetScrollBars(TScrollStyle::ssVertical);
  ListeMiniatures->DeclarerColonne(u"Page", 167, Chaine(), nullptr, [](int32_t, int32_t) { return Chaine(); });
  ListeMiniatures->SetDefaultRowHeight(160);
  ListeMiniatures->SetRowCount(0);

  PanelScroll = PanelApercu(this, this, u"PanelScroll", TAlign::alClient);
  ScrollBarHor = new TMKbsSkinScrollBar(this);
  ScrollBarHor->Name = u"ScrollBarHor";
  ScrollBarHor->SetParent(PanelScroll);
  ScrollBarHor->SetHeight(16);
  ScrollBarHor->SetAlign(TAlign::alBottom);
  ScrollBarVert = new TMKbsSkinScrollBar(this);
  ScrollBarVert->Name = u"ScrollBarVert";
  ScrollBarVert->SetParent(PanelScroll);
  ScrollBarVert->SetKind(TScrollBarKind::sbVertical);
  ScrollBarVert->SetWidth(16);
  ScrollBarVert->SetAlign(TAlign::alRight);
  ScrollBox1 = new TMKbsSkinScrollBox(this);
  ScrollBox1->Name = u"ScrollBox1";
  ScrollBox1->SetParent(PanelScroll);
  ScrollBox1->SetAlign(TAlign::alClient);
  ScrollBox1->SetTabStop(true);
  ScrollBox1->SetHScrollBar(ScrollBarHor);
  ScrollBox1->SetVScrollBar(ScrollBarVert);
  FImage = new TImageApercu(this);
  FImage->Name = u"Image1";
  FImage->SetParent(ScrollBox1);
  FImage->SetBounds(0, 0, 0, 0);
  Image1 = FImage;
  EnableAlign();

  // The handlers.
  BoutonPremierePage->OnClick = [this] { BoutonPremierePageClick(); };
  BoutonPagePrec->OnClick = [this] { BoutonPagePrecClick(); };
  BoutonPageSuiv->OnClick = [this] { BoutonPageSuivClick(); };
  BoutonDernierePage->OnClick = [this] { BoutonDernierePageClick(); };
  BoutonZoomAjuste->OnClick = [this] { BoutonZoomAjusteClick(); };
  BoutonZoom100->OnClick = [this] { BoutonZoom100Click(); };
  BoutonZoomLargeur->OnClick = [this] { BoutonZoomLargeurClick(); };
  BoutonZoomMoins->OnClick = [this] { BoutonZoomMoinsClick(); };
  BoutonZoomPlus->OnClick = [this] { BoutonZoomPlusClick(); };
  BoutonOutilImpression->OnClick = [this] { BoutonOutilImpressionClick(); };
  BoutonFermer->OnClick = [this] { SetModalResult(mrCancel); };
  // An exception the engine did not handle ends its way here, shown as
  // the window system shows what nothing caught.
  BoutonImprimer->OnClick = [this] {
    try {
      BoutonImprimerClick();
    } catch (const std::exception& e) {
      MKMessagesAvecDelai::AfficherMessageNCheckBox(true, MessageException(e), Chaine(), GBM_Alerte, BM_Fermer);
    }
  };
  // Leaving an edit as the window closes is no input.
  EditZoom->OnExit = [this] {
    if (!FFermeture) ValiderEditZoom();
  };
  EditPage->OnExit = [this] {
    if (!FFermeture) ValiderEditPage();
  };
  for (TMKbsSkinEdit* edit : {EditZoom, EditPage})
    edit->OnKeyDown = [this, edit](int32_t& AKey, TShiftState) {
      if (AKey != kToucheEntree && AKey != kToucheEntreePave) return;
      AKey = 0;
      if (edit == EditZoom)
        ValiderEditZoom();
      else
        ValiderEditPage();
    };
  ListeMiniatures->SurDessinerCellule = [this](QPainter& APeintre, int32_t, int32_t ARow, const TRect& ARect, bool) {
    DessinerMiniature(APeintre, ARow, ARect);
    return true;
  };
  ListeMiniatures->SurSelection = [this] {
    if (FReconstructionMiniatures || FRapport == nullptr) return;
    const int32_t page = ListeMiniatures->ElementSelectionne();
    if (page >= 1 && page != FPageCourante) AllerA(page, false);
  };
  // The grid selects the row under the press (SurSelection above); the
  // release hands the focus to the page.
  ListeMiniatures->OnMouseUp = [this](TMouseButton, TShiftState, int32_t, int32_t) {
    if (FRapport != nullptr && ScrollBox1->CanFocus()) ScrollBox1->SetFocus();
  };
  FImage->Pression = [this](int32_t AX, int32_t AY) {
    FGlisse = true;
    FDernierePosition = {AX, AY};
  };
  FImage->Deplacement = [this](int32_t AX, int32_t AY) {
    if (FGlisse) DeplacerImage(AX, AY);
  };
  FImage->Relachement = [this] { FGlisse = false; };
  FFiltreMolette = std::make_unique<TFiltreMolette>();
  FFiltreMolette->Fiche = this;
  qApp->installEventFilter(FFiltreMolette.get());
}

void TFicheApercuImp::SetRapport(IRapportImprimable* ARapport) {
  FRapport = nullptr;
  FPageAffichee.reset();
  FMiniatures.clear();
  if (ARapport == nullptr) return;
  ARapport->PreparerPages();
  // A report without pages is not taken: nothing would be shown of it.
  if (ARapport->NombrePages() < 1) return;
  FRapport = ARapport;
  FPageCourante = 1;
  FPremierePage = 1;
  FDernierePage = FRapport->NombrePages();
}

int32_t TFicheApercuImp::NombrePages() const { return FRapport != nullptr ? FRapport->NombrePages() : 0; }

int32_t TFicheApercuImp::LargeurImage() const { return FImage->Width(); }
int32_t TFicheApercuImp::HauteurImage() const { return FImage->Height(); }

Chaine TFicheApercuImp::SuffixeRegistre() const {
  const bool paysage = FRapport == nullptr || FRapport->OptionsRapport().FOrientation == poLandscape;
  return paysage ? u"poLandscape" : u"poPortrait";
}

void TFicheApercuImp::DoShow() {
  FFermeture = false;
  if (!FPreparee) {
    FPreparee = true;
    Preparer();
  }
  TMKSkinFormArrondie::DoShow();
}

void TFicheApercuImp::Preparer() {
  // 1. The caption after the target's kind.
  switch (GenreCible) {
    case impCibleImprimante:
    case impCibleMail: SetCaption(LoadResString(rsApercuAvantImpression)); break;
    case impCiblePDF:
    case impCiblePublication: SetCaption(LoadResString(rsApercuAvantGeneration)); break;
    default: break;
  }
  // 2. The size after the main form's, then the placement kept.
  {
    TRect principale;
    if (TCustomForm* fiche = TCustomForm::FichePrincipale(); fiche != nullptr && fiche != this) {
      principale = fiche->BoundsRect();
    } else if (const QScreen* ecran = QGuiApplication::primaryScreen()) {
      principale = QtKit::DepuisRectQt(ecran->availableGeometry());
    } else {
      principale = {0, 0, 1024, 768};
    }
    const bool paysage = SuffixeRegistre() == u"poLandscape";
    const double part = paysage ? 0.85 : 0.95;
    const int32_t hauteur = std::min(paysage ? 739 : 889, static_cast<int32_t>(std::floor(part * principale.Height())));
    const int32_t largeur = std::min(paysage ? 1098 : 839, static_cast<int32_t>(std::floor(part * principale.Width())));
    SetBounds(Left(), Top(), largeur, hauteur);
    // Put back where it was closed in this orientation as it shows, else
    // on the main form's centre.
    GarderPlacement(u"Print", SuffixeRegistre());
  }
  // 3. Pictures and hints.
  const struct {
    TMKFlatBoutonImage* Bouton;
    const char16_t* Image;
    const TResourceString* Bulle;
  } boutons[] = {
      {BoutonZoomPlus, u"ImpZoom+", &rsApercuZoomPlus},
      {BoutonZoomMoins, u"ImpZoom-", &rsApercuZoomMoins},
      {BoutonZoomAjuste, u"ImpAjuster", &rsApercuAjuster},
      {BoutonZoomLargeur, u"ImpZoomLargeur", &rsApercuAjusterLargeur},
      {BoutonZoom100, u"Imp100%", &rsApercuTailleReelle},
      {BoutonPremierePage, u"ImpPagePremiere", &rsApercuPremierePage},
      {BoutonPagePrec, u"ImpPagePrecedente", &rsApercuPagePrecedente},
      {BoutonPageSuiv, u"ImpPageSuivante", &rsApercuPageSuivante},
      {BoutonDernierePage, u"ImpPageDerniere", &rsApercuDernierePage},
      {BoutonOutilImpression, u"ImpParametres", &rsApercuConfigurer},
  };
  for (const auto& b : boutons) {
    const int32_t gauche = b.Bouton->Left();
    const int32_t haut = b.Bouton->Top();
    b.Bouton->ChargerImage(b.Image);
    b.Bouton->SetBounds(gauche, haut, std::max(24, b.Bouton->Width()), std::max(24, b.Bouton->Height()));
    b.Bouton->SetHint(LoadResString(*b.Bulle));
  }
  BoutonFermer->SetCaption(LoadResString(rsApercuFermer));
  // 4. The action after the target's kind.
  switch (GenreCible) {
    case impCibleImprimante:
      BoutonImprimer->SetCaption(LoadResString(rsApercuImprimer));
      BoutonImprimer->SetHint(LoadResString(rsApercuImprimer));
      break;
    case impCibleMail: BoutonImprimer->SetCaption(LoadResString(rsApercuImprimerMailer)); break;
    case impCiblePDF:
    case impCiblePublication: BoutonImprimer->SetCaption(LoadResString(rsApercuGenerer)); break;
    default: BoutonImprimer->SetCaption(LoadResString(rsApercuImprimer)); break;
  }
  const bool outil = GenreCible == impCibleImprimante && FRapport != nullptr &&
                     !FRapport->CibleRapport().FOptions.FUnDocumentParRessource;
  BoutonOutilImpression->SetVisible(outil);
  BoutonImprimer->SetLeft(0);
  int32_t largeur = BoutonImprimer->Width() + 12;
  if (outil) {
    BoutonOutilImpression->SetLeft(BoutonImprimer->Width() + 12);
    largeur += BoutonOutilImpression->Width() + 12;
  }
  PanelImprimer->SetWidth(largeur);
  // Without a report there is nothing to run nor to move through.
  BoutonImprimer->SetEnabled(FRapport != nullptr);
  BoutonOutilImpression->SetEnabled(FRapport != nullptr);
  EditPage->SetEnabled(FRapport != nullptr);
  // 5. Colours, focus, zoom.
  const TJeuxCouleurs& jeu = JeuApercu(*this);
  Separateur1->SetColor(jeu.CouleurMoyen2);
  Separateur2->SetColor(jeu.CouleurMoyen2);
  ListeMiniatures->CouleurGrille = jeu.CouleurLight;
  if (BoutonFermer->CanFocus()) BoutonFermer->SetFocus();
  BoutonZoomAjuste->SetDown(true);
  RecalculerZoomMode();
  DessinerPage(true, 1);
}

void TFicheApercuImp::DoClose() {
  FFermeture = true;
  TMKSkinFormArrondie::DoClose();
}

void TFicheApercuImp::Resize() {
  TMKSkinFormArrondie::Resize();
  if (FPreparee && Visible()) {
    const int32_t avant = FZoom;
    RecalculerZoomMode();
    if (FZoom != avant) DessinerPage(false, 1);
  }
}

void TFicheApercuImp::KeyDown(int32_t& AKey, TShiftState AShift) {
  if (AKey == kTouchePageHaut || AKey == kToucheGauche || AKey == kToucheHaut) {
    AKey = 0;
    BoutonPagePrecClick();
    return;
  }
  if (AKey == kTouchePageBas || AKey == kToucheDroite || AKey == kToucheBas) {
    AKey = 0;
    BoutonPageSuivClick();
    return;
  }
  TMKSkinFormArrondie::KeyDown(AKey, AShift);
}

int32_t TFicheApercuImp::MargeEcran(int32_t ANumero) const {
  if (FRapport == nullptr) return 0;
  const TOptionsCibleRapport& options = FRapport->CibleRapport().FOptions;
  TConvertisseurUnitesImp convertisseur;
  convertisseur.PixelsParPouceImprimanteX = std::max(1, options.PixelsParPouceX);
  convertisseur.PixelsParPouceImprimanteY = std::max(1, options.PixelsParPouceY);
  const int32_t marge = options.MargeNonImprimable(ANumero);
  return ANumero % 2 == 0 ? convertisseur.PixelsEnPixelsEcranX(marge) : convertisseur.PixelsEnPixelsEcranY(marge);
}

int32_t TFicheApercuImp::ZoomAjuste(bool ALargeurSeule) const {
  int32_t largeurPage = 0, hauteurPage = 0;
  if (FRapport == nullptr || !FRapport->TaillePage(FPageCourante, largeurPage, hauteurPage) || largeurPage <= 0 ||
      hauteurPage <= 0)
    return FZoom;
  const TConvertisseurUnitesImp convertisseur;
  const double largeurMm = convertisseur.PixelsEcranXEnMillimetres(ScrollBox1->Width() - 2 * MargeEcran(0) - 1);
  const double hauteurMm = convertisseur.PixelsEcranYEnMillimetres(ScrollBox1->Height() - 2 * MargeEcran(1) - 1);
  const double rapportLargeur = largeurMm * 100 / largeurPage;
  const double rapport = ALargeurSeule ? rapportLargeur : std::min(hauteurMm * 100 / hauteurPage, rapportLargeur);
  const int32_t zoom = static_cast<int32_t>(std::floor(rapport * 100)) - 1;
  return std::clamp(zoom, cZoomMin, cZoomMax);
}

void TFicheApercuImp::RecalculerZoomMode() {
  if (BoutonZoomAjuste->Down())
    FZoom = ZoomAjuste(false);
  else if (BoutonZoomLargeur->Down())
    FZoom = ZoomAjuste(true);
  else if (BoutonZoom100->Down())
    FZoom = 100;
}

const TPageRendue& TFicheApercuImp::PageRendue(std::unique_ptr<TPageRendue>& AEntree, int32_t APage,
                                                int32_t ALargeur, int32_t AHauteur) {
  if (AEntree && AEntree->Page == APage && AEntree->Largeur == ALargeur && AEntree->Hauteur == AHauteur)
    return *AEntree;
  AEntree = std::make_unique<TPageRendue>();
  AEntree->Page = APage;
  AEntree->Largeur = ALargeur;
  AEntree->Hauteur = AHauteur;
  Chaine raison;
  try {
    const std::vector<uint8_t> png = FRapport->RendrePage(APage, ALargeur, AHauteur);
    if (!AEntree->Image.loadFromData(png.data(), static_cast<int>(png.size()), "PNG")) raison = u"PNG illisible";
  } catch (const std::exception& e) {
    raison = MessageException(e);
  }
  if (!raison.empty() || AEntree->Image.isNull()) {
    AEntree->Refusee = true;
    AEntree->Image = QImage();
    JournaliserAvertissementKit(Format(LoadResString(rsApercuPageIllisible), {APage, raison}));
  }
  return *AEntree;
}

void TFicheApercuImp::DessinerPage(bool AReconstruireMiniatures, int32_t AProfondeur) {
  const TJeuxCouleurs& jeu = JeuApercu(*this);
  const TConvertisseurUnitesImp convertisseur;
  int32_t largeurPage = 0, hauteurPage = 0;
  const bool avecPage = FRapport != nullptr && FRapport->TaillePage(FPageCourante, largeurPage, hauteurPage);
  QImage dessin;
  TRect papier;
  if (avecPage) {
    const int32_t w = convertisseur.MillimetresEnPixelsEcranX(largeurPage / 10000.0 * FZoom);
    const int32_t h = convertisseur.MillimetresEnPixelsEcranY(hauteurPage / 10000.0 * FZoom);
    const int32_t mx = MargeEcran(0);
    const int32_t my = MargeEcran(1);
    FRectPage = {10 + mx, 10 + my, w + mx, h + my};
    papier = {FRectPage.Left - mx, FRectPage.Top - my, FRectPage.Right + mx, FRectPage.Bottom + my};
    // A drawing larger than a bitmap may be is refused as the system
    // refuses one it has no room for.
    const int64_t pixels = int64_t(papier.Right + 10) * (papier.Bottom + 10);
    if (pixels > 0 && pixels <= TBitmap::cPixelsMax) dessin = QImage(papier.Right + 10, papier.Bottom + 10, QImage::Format_RGB32);
    if (dessin.isNull() && FZoom > cZoomMin) {
      // Too large for the resources left: a smaller zoom.
      FZoom = std::max(cZoomMin, FZoom - 20);
      DessinerPage(AReconstruireMiniatures, 3);
      return;
    }
  }
  if (dessin.isNull()) {
    // Nothing to show: an empty area.
    FRectPage = {};
    FImage->Dessin = QImage();
    FImage->SetBounds(0, 0, 0, 0);
  } else {
    dessin.fill(QtKit::CouleurQt(jeu.CouleurLight));
    {
      QPainter peintre(&dessin);
      if (FRapport->OptionsRapport().FDebugTrace) {
        peintre.setPen(QtKit::CouleurQt(kCouleurArgent));
        peintre.drawRect(0, 0, dessin.width() - 1, dessin.height() - 1);
      }
      peintre.fillRect(QtKit::RectQt(papier), QtKit::CouleurQt(kCouleurFenetre));
      if (FRectPage.Width() > 0 && FRectPage.Height() > 0) {
        // Below the page's own size the page is drawn at that size and
        // scaled down, as a printout would be (the engine keeps its texts
        // readable on smaller images).
        const double propre = convertisseur.MillimetresEnPixelsEcranX(largeurPage / 100.0);
        const double echelle =
            std::clamp(propre / FRectPage.Width(), 1.0, std::max(1.0, double(kCoteRenduMax) / FRectPage.Width()));
        const TPageRendue& page =
            PageRendue(FPageAffichee, FPageCourante, static_cast<int32_t>(std::lround(FRectPage.Width() * echelle)),
                       static_cast<int32_t>(std::lround(FRectPage.Height() * echelle)));
        peintre.setRenderHint(QPainter::SmoothPixmapTransform);
        if (!page.Refusee)
          peintre.drawImage(QtKit::RectQt(FRectPage), page.Image);
      }
      if (FRapport->OptionsRapport().FDebugTrace) {
        peintre.setPen(Qt::black);
        peintre.drawRect(FRectPage.Left, FRectPage.Top, FRectPage.Width() - 1, FRectPage.Height() - 1);
      }
    }
    FImage->Dessin = dessin;
    // Centred where smaller than the box, else at the content's origin (the
    // box keeps its scrolling).
    const int32_t gauche = dessin.width() < ScrollBox1->Width() ? (ScrollBox1->Width() - dessin.width()) / 2 : 0;
    const int32_t haut = dessin.height() < ScrollBox1->Height() ? (ScrollBox1->Height() - dessin.height()) / 2 : 0;
    FImage->SetBounds(gauche, haut, dessin.width(), dessin.height());
  }
  ScrollBox1->SuivreBarres();
  FImage->Invalidate();

  if (AReconstruireMiniatures) {
    FReconstructionMiniatures = true;
    ListeMiniatures->SetRowCount(0);
    ListeMiniatures->SetRowCount(NombrePages());
    ListeMiniatures->SetDefaultRowHeight(ListeMiniatures->ColWidths(0));
    if (FRapport != nullptr) ListeMiniatures->SelectionnerElement(FPageCourante);
    FReconstructionMiniatures = false;
  } else if (FRapport != nullptr) {
    FReconstructionMiniatures = true;
    ListeMiniatures->SelectionnerElement(FPageCourante);
    FReconstructionMiniatures = false;
  }
  ListeMiniatures->Redessiner();

  const bool barres = ScrollBarHor->Visible() || ScrollBarVert->Visible();
  FImage->SetCursor(barres ? TCursor::crHandPoint : TCursor::crDefault);
  const int32_t nombre = NombrePages();
  BoutonPageSuiv->SetEnabled(FRapport != nullptr && FPageCourante < nombre);
  BoutonDernierePage->SetEnabled(FRapport != nullptr && FPageCourante < nombre);
  BoutonPagePrec->SetEnabled(FRapport != nullptr && FPageCourante > 1);
  BoutonPremierePage->SetEnabled(FRapport != nullptr && FPageCourante > 1);

  const int32_t page = FRapport != nullptr ? FPageCourante : 0;
  EditZoom->SetText(IntToStr(FZoom) + u"%");
  EditPage->SetText(LoadResString(rsApercuPage) + u" " + IntToStr(page));
  PanelZoom->SetCaption(u" " + IntToStr(FZoom) + u"%");
  PanelPage->SetCaption(u" " + LoadResString(rsApercuPage) + u" " + IntToStr(page) + u" " +
                        LoadResString(rsApercuSur) + u" " + IntToStr(nombre));
  BoutonZoomPlus->SetEnabled(FRapport != nullptr && FZoom <= 220);
  BoutonZoomMoins->SetEnabled(FRapport != nullptr && FZoom >= 40);

  if (AProfondeur < 3) DessinerPage(AReconstruireMiniatures, AProfondeur + 1);
}

void TFicheApercuImp::DessinerMiniature(QPainter& APeintre, int32_t ARow, const TRect& ARect) {
  const TJeuxCouleurs& jeu = JeuApercu(*this);
  const QRect cellule = QtKit::RectQt(ARect);
  APeintre.fillRect(cellule, QtKit::CouleurQt(jeu.CouleurLight));
  const int32_t page = ARow + 1;
  int32_t largeurPage = 0, hauteurPage = 0;
  if (FRapport == nullptr || !FRapport->TaillePage(page, largeurPage, hauteurPage)) return;
  QFont police(QStringLiteral("Arial"));
  police.setPixelSize(11);
  APeintre.setFont(police);
  const int32_t ligne = APeintre.fontMetrics().height();
  if (largeurPage > 0 && hauteurPage > 0) {
    // The page fitted below one line of text, 5 pixels from the sides.
    const double dispoL = ARect.Width() - 10;
    const double dispoH = ARect.Height() - ligne - 10;
    const double echelle = std::min(dispoL / largeurPage, dispoH / hauteurPage);
    const int32_t l = std::max(1, static_cast<int32_t>(largeurPage * echelle));
    const int32_t h = std::max(1, static_cast<int32_t>(hauteurPage * echelle));
    const int32_t x = ARect.Left + (ARect.Width() - l) / 2;
    const int32_t y = ARect.Top + ligne + 5 + (static_cast<int32_t>(dispoH) - h) / 2;
    APeintre.fillRect(QRect(x, y, l, h), Qt::white);
    // Inside the paper less the margins, scaled to the cell.
    const TConvertisseurUnitesImp convertisseur;
    const double pixelsPapier = convertisseur.MillimetresEnPixelsEcranX(largeurPage / 100.0);
    const double facteur = pixelsPapier > 0 ? l / pixelsPapier : 0;
    const int32_t mx = static_cast<int32_t>(MargeEcran(0) * facteur);
    const int32_t my = static_cast<int32_t>(MargeEcran(1) * facteur);
    const int32_t lp = l - 2 * mx;
    const int32_t hp = h - 2 * my;
    if (lp > 0 && hp > 0) {
      if (FMiniatures.size() < static_cast<size_t>(page)) FMiniatures.resize(static_cast<size_t>(page));
      // The page at its own size, scaled down into the cell.
      const double reduction = std::min(1.0, kCoteRenduMax / std::max(1.0, pixelsPapier));
      const int32_t propreL = static_cast<int32_t>((pixelsPapier - 2 * MargeEcran(0)) * reduction);
      const int32_t propreH = static_cast<int32_t>(
          (convertisseur.MillimetresEnPixelsEcranY(hauteurPage / 100.0) - 2 * MargeEcran(1)) * reduction);
      const TPageRendue& rendue = PageRendue(FMiniatures[static_cast<size_t>(page - 1)], page,
                                             std::max(lp, propreL), std::max(hp, propreH));
      APeintre.save();
      APeintre.setRenderHint(QPainter::SmoothPixmapTransform);
      if (!rendue.Refusee) APeintre.drawImage(QRect(x + mx, y + my, lp, hp), rendue.Image);
      APeintre.restore();
    }
  }
  // The page's number, on the active caption's colour for the current page.
  const QString numero = QString::number(page);
  const QRect fond(ARect.Left + 2, ARect.Top + 2, APeintre.fontMetrics().horizontalAdvance(numero) + 4, ligne);
  APeintre.fillRect(fond, QtKit::CouleurQt(page == FPageCourante ? kCouleurTitreActif : jeu.CouleurLight));
  APeintre.setPen(Qt::black);
  APeintre.drawText(fond, Qt::AlignCenter, numero);
}

void TFicheApercuImp::AllerA(int32_t APage, bool AReconstruireMiniatures) {
  if (FRapport == nullptr) return;
  FPageCourante = std::clamp(APage, 1, NombrePages());
  DessinerPage(AReconstruireMiniatures, 1);
}

void TFicheApercuImp::BoutonPremierePageClick() { AllerA(1, true); }
void TFicheApercuImp::BoutonDernierePageClick() { AllerA(NombrePages(), true); }
void TFicheApercuImp::BoutonPagePrecClick() {
  if (FPageCourante > 1) AllerA(FPageCourante - 1, true);
}
void TFicheApercuImp::BoutonPageSuivClick() {
  if (FPageCourante < NombrePages()) AllerA(FPageCourante + 1, true);
}

void TFicheApercuImp::ChangerZoom(int32_t AZoom) {
  FZoom = std::clamp(AZoom, cZoomMin, cZoomMax);
  DessinerPage(false, 1);
}

void TFicheApercuImp::BoutonZoomAjusteClick() {
  BoutonZoomAjuste->SetDown(true);
  ChangerZoom(ZoomAjuste(false));
}
void TFicheApercuImp::BoutonZoomLargeurClick() {
  BoutonZoomLargeur->SetDown(true);
  ChangerZoom(ZoomAjuste(true));
}
void TFicheApercuImp::BoutonZoom100Click() {
  BoutonZoom100->SetDown(true);
  ChangerZoom(100);
}

// The zoom buttons leave the zoom modes.
void TFicheApercuImp::BoutonZoomMoinsClick() {
  for (TMKFlatBoutonImage* b : {BoutonZoomAjuste, BoutonZoom100, BoutonZoomLargeur}) b->SetDown(false);
  ChangerZoom(FZoom < 40 ? 20 : FZoom - 20);
}
void TFicheApercuImp::BoutonZoomPlusClick() {
  for (TMKFlatBoutonImage* b : {BoutonZoomAjuste, BoutonZoom100, BoutonZoomLargeur}) b->SetDown(false);
  ChangerZoom(FZoom > 220 ? 240 : FZoom + 20);
}

void TFicheApercuImp::MoletteMiniatures(int32_t ADelta) {
  if (ADelta > 0)
    BoutonPagePrecClick();
  else if (ADelta < 0)
    BoutonPageSuivClick();
}

void TFicheApercuImp::MolettePage(int32_t ADelta) {
  if (FRapport == nullptr) return;
  if (ADelta > 0)
    BoutonZoomMoinsClick();
  else if (ADelta < 0)
    BoutonZoomPlusClick();
}

bool TFicheApercuImp::SaisieEntiere(TMKbsSkinEdit& AEdit, const Chaine& ATexte, int32_t& AValeur) {
  int64_t valeur = 0;
  if (!ATexte.empty() && TryStrToInt64(ATexte, valeur)) {
    AValeur = static_cast<int32_t>(std::clamp<int64_t>(valeur, INT32_MIN, INT32_MAX));
    return true;
  }
  // The box takes the focus from the edit: that exit is not the user's.
  FSaisieRefusee = true;
  if (AfficherSaisieInvalide)
    AfficherSaisieInvalide(AEdit.Text() + u" : " + LoadResString(rsApercuNombreEntierAttendu),
                           LoadResString(rsApercuSaisieInvalide));
  if (AEdit.CanFocus()) AEdit.SetFocus();
  FSaisieRefusee = false;
  return false;
}

void TFicheApercuImp::ValiderEditZoom() {
  if (FSaisieRefusee) return;
  Chaine texte = EditZoom->Text();
  if (const size_t pourcent = texte.find(u'%'); pourcent != Chaine::npos) texte = texte.substr(0, pourcent);
  ChaineUtil::SupprimerCaracteres(texte, u" ");
  int32_t zoom = 0;
  if (!SaisieEntiere(*EditZoom, texte, zoom)) return;
  for (TMKFlatBoutonImage* b : {BoutonZoomAjuste, BoutonZoom100, BoutonZoomLargeur}) b->SetDown(false);
  ChangerZoom(zoom);
}

void TFicheApercuImp::ValiderEditPage() {
  if (FRapport == nullptr || FSaisieRefusee) return;
  Chaine texte = EditPage->Text();
  const Chaine prefixe = LoadResString(rsApercuPage);
  if (texte.compare(0, prefixe.size(), prefixe) == 0) texte = texte.substr(prefixe.size());
  ChaineUtil::SupprimerCaracteres(texte, u" ");
  int32_t page = 0;
  if (!SaisieEntiere(*EditPage, texte, page)) {
    EditPage->SetText(prefixe + u" " + IntToStr(FPageCourante));
    return;
  }
  AllerA(page, true);
}

void TFicheApercuImp::DeplacerImage(int32_t AXEcran, int32_t AYEcran) {
  const int32_t dx = AXEcran - FDernierePosition.X;
  const int32_t dy = AYEcran - FDernierePosition.Y;
  FDernierePosition = {AXEcran, AYEcran};
  ScrollBox1->DefilerVers(ScrollBox1->PositionH() - dx, ScrollBox1->PositionV() - dy);
}

void TFicheApercuImp::BoutonImprimerClick() {
  if (FRapport == nullptr) return;
  try {
    FRapport->CibleRapport().ConfigurerCible();
    FRapport->AfficherProgression();
    struct TMasquer {
      IRapportImprimable* Rapport;
      ~TMasquer() { Rapport->MasquerProgression(); }
    } masquer{FRapport};
    if (GenreCible == impCibleMail || GenreCible == impCiblePublication)
      FRapport->LibererApercu();
    else
      FRapport->SetRangePage(FPremierePage, FDernierePage);
    if (!FRapport->Lancer()) {
      SetModalResult(mrNone);
      return;
    }
    SetModalResult(mrOk);
    if (!EstModale()) Close();
  } catch (const std::exception& e) {
    SetModalResult(mrCancel);
    if (!FRapport->TraiterExceptionImpression(e)) throw;
  }
}

void TFicheApercuImp::BoutonOutilImpressionClick() {
  if (FRapport == nullptr) return;
  TFicheApercuImpConfiguration selection(nullptr);
  selection.SetMKSkinData(GetMKSkinData());
  TOptionsCibleImprimante* options = FRapport->CibleRapport().OptionsImprimante();
  TDocumentImprime& document = selection.Document();
  document.NombrePage = NombrePages();
  document.PageCourante = FPageCourante;
  document.NombreCopie = options != nullptr ? options->FNbCopies : 1;
  const int32_t copies = document.NombreCopie;
  if (AvantSelectionPages) AvantSelectionPages(selection);
  selection.ShowModal();
  FPremierePage = document.PremierePage;
  FDernierePage = document.DernierePage;
  if (options != nullptr && document.NombreCopie != copies) {
    options->FNbCopies = document.NombreCopie;
    FRapport->CibleRapport().ConfigurerCible();
  }
}
