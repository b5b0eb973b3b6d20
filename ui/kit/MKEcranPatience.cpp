#include "ui/kit/MKEcranPatience.h"

#include <QtCore/QPointer>
#include <QtWidgets/QApplication>

#include <algorithm>
#include <chrono>
#include <vector>

#include "platform/ApplicationPlateforme.h"
#include "platform/BoucleMessages.h"
#include "platform/ErreursClasses.h"
#include "ui/kit/Fenetrage.h"
#include "ui/kit/MKbsSkinData.h"
#include "ui/kit/RessourcesKit.h"
#include "ui/kit/SkinButton.h"
#include "ui/kit/SkinGauge.h"
#include "ui/kit/SkinMemo.h"
#include "ui/kit/SkinPanel.h"
#include "ui/kit/SkinScrollBar.h"
#include "ui/kit/WidgetControle.h"

MK_DEFINIR_CLASSE(TFichePatience, TMKSkinFormArrondie, nullptr)

namespace {

// The screen's panels: plain panels in their parent's colour, their aligned
// children kept BorderWidth pixels inside.
class TPanelPatience : public TMKSkinPanel {
 public:
  TPanelPatience(TComponent* AOwner, TWinControl* AParent, TAlign AAlign, int32_t AHauteur, int32_t ABordure) :
      TMKSkinPanel(AOwner), FBordure(ABordure) {
    SetCouleurSkin(TCouleurSkin::tcsAucune);
    SetBevelOuter(TPanelBevel::bvNone);
    SetParent(AParent);
    SetParentColor(true);
    SetHeight(AHauteur);
    SetAlign(AAlign);
  }
  int32_t BorderWidth() const { return FBordure; }

 protected:
  TRect AlignRect() const override {
    const TRect r = ClientRect();
    return {r.Left + FBordure, r.Top + FBordure, std::max(r.Left + FBordure, r.Right - FBordure),
            std::max(r.Top + FBordure, r.Bottom - FBordure)};
  }

 private:
  int32_t FBordure;
};

// Sizes in pixels as the form gives them: 16 pixels is 12 points, 11 is 8.
TFont PoliceArial(int32_t ATaille, bool AGras) {
  TFont police;
  police.Name = u"Arial";
  police.Size = ATaille;
  if (AGras) police.Style.Inclure(fsBold);
  return police;
}

// The margins the button keeps in its panel, whatever the panel's size
// (it is anchored on all four sides): 4 left, 6 top, 10 right, 7 bottom.
void PlacerBouton(TWinControl& APanel, TControl& ABouton) {
  ABouton.SetBounds(4, 6, std::max(0, APanel.Width() - 14), std::max(0, APanel.Height() - 13));
}

Chaine SansRetoursChariot(const Chaine& ATexte) {
  Chaine texte;
  texte.reserve(ATexte.size());
  for (size_t i = 0; i < ATexte.size(); ++i)
    if (!(ATexte[i] == u'\r' && i + 1 < ATexte.size() && ATexte[i + 1] == u'\n')) texte += ATexte[i];
  return texte;
}

}  // namespace

// The application's windows the screen disabled when shown; a window freed
// meanwhile drops out of the list by itself.
struct TFichePatience::TFenetresDesactivees {
  std::vector<QPointer<QWidget>> Fenetres;
};

TFichePatience::TFichePatience(TComponent* AOwner) :
    TMKSkinFormArrondie(AOwner), FDesactivees(std::make_unique<TFenetresDesactivees>()) {
  Widget()->setWindowFlag(Qt::WindowStaysOnTopHint, true);
  // The band and the smallest client area (51 pixels) are less than the
  // rounded form's usual minimum.
  Widget()->setMinimumSize(0, 0);
  DisableAlign();
  SetClientWidth(587);
  SetClientHeight(450);
  Resizeable = true;
  // No main form to centre on: the screen's centre, where a form centred
  // on a missing main form goes.
  Position = TPosition::poScreenCenter;
  KeyPreview = true;
  SetFont(PoliceArial(12, true));
  SetCaption(LoadResString(rsPatienceTitre));
  SetFermer(true);
  SetAide(false);
  SetConfiguration(false);

  PanelPere = new TPanelPatience(this, this, TAlign::alClient, 0, 10);
  PanelPere->Name = u"PanelPere";
  PanelTexte = new TPanelPatience(this, PanelPere, TAlign::alTop, 41, 0);
  PanelTexte->Name = u"PanelTexte";
  PanelTexte->SetCaption(LoadResString(rsPatienceTexte));
  PanelTexte->SetFont(PoliceArial(8, true));
  PanelBouton = new TPanelPatience(this, PanelPere, TAlign::alBottom, 45, 0);
  PanelBouton->Name = u"PanelBouton";
  BtnInterrompre = new TMKbsSkinButton(this);
  BtnInterrompre->Name = u"BtnInterrompre";
  BtnInterrompre->SetParent(PanelBouton);
  BtnInterrompre->SkinDataName = u"button";
  BtnInterrompre->SetCaption(LoadResString(rsPatienceBouton));
  BtnInterrompre->SetNumGlyphs(2);
  BtnInterrompre->SetDefault(true);
  BtnInterrompre->OnClick = [this] { InterrompreClick(); };
  PanelBouton->OnResize = [this] { PlacerBouton(*PanelBouton, *BtnInterrompre); };
  PlacerBouton(*PanelBouton, *BtnInterrompre);
  PanelGauge = new TPanelPatience(this, PanelPere, TAlign::alBottom, 44, 4);
  PanelGauge->Name = u"PanelGauge";
  PanelPourcent = new TPanelPatience(this, PanelGauge, TAlign::alTop, 26, 0);
  PanelPourcent->Name = u"PanelPourcent";
  PanelPourcent->SetCaption(LoadResString(rsPatiencePourcent));
  ProgressBar = new TMKbsSkinGauge(this);
  ProgressBar->Name = u"ProgressBar";
  ProgressBar->SetParent(PanelGauge);
  ProgressBar->SetHeight(16);
  ProgressBar->SetAlign(TAlign::alTop);
  ProgressBar->SkinDataName = u"gauge";
  ProgressBar->SetMinValue(0);
  ProgressBar->SetMaxValue(100);
  ProgressBar->SetValue(50);
  ProgressBar->SetMKCouleur(0x33FF33);
  PanelTrace = new TPanelPatience(this, PanelPere, TAlign::alClient, 0, 4);
  PanelTrace->Name = u"PanelTrace";
  MKbsSkinScrollBar1 = new TMKbsSkinScrollBar(this);
  MKbsSkinScrollBar1->Name = u"MKbsSkinScrollBar1";
  MKbsSkinScrollBar1->SetKind(TScrollBarKind::sbVertical);
  MKbsSkinScrollBar1->SkinDataName = u"vscrollbar";
  MKbsSkinScrollBar1->SetParent(PanelTrace);
  MKbsSkinScrollBar1->SetWidth(19);
  MKbsSkinScrollBar1->SetAlign(TAlign::alRight);
  MKbsSkinScrollBar1->SetVisible(false);
  Memo1 = new TMKSkinMemo(this);
  Memo1->Name = u"Memo1";
  Memo1->SetParent(PanelTrace);
  Memo1->SetAlign(TAlign::alClient);
  Memo1->SetParentFont(false);
  Memo1->SetFont(PoliceArial(8, false));
  Memo1->SetVScrollBar(MKbsSkinScrollBar1);
  EnableAlign();
  FormCreate();
}

TFichePatience::~TFichePatience() {
  // Freed while shown: the windows it disabled come back all the same.
  if (FAffichee) FormHide();
}

void TFichePatience::FormCreate() {
  Interrompu = false;
  Termine = false;
  AjouterEnTete = false;
  Minimum = 0;
  Maximum = 100;
  ProgressBar->SetValue(0);
  BtnInterrompre->SetCaption(LoadResString(rsBoutonInterrompre));
}

void TFichePatience::DoShow() {
  FAffichee = true;
  FormShow();
  TMKSkinFormArrondie::DoShow();
}

void TFichePatience::ShowingChanged() {
  TMKSkinFormArrondie::ShowingChanged();
  if (FAffichee && !Widget()->isVisible()) {
    FAffichee = false;
    FormHide();
  }
}

void TFichePatience::FormShow() {
  FDesactivees->Fenetres.clear();
  for (QWidget* fenetre : QApplication::topLevelWidgets()) {
    if (fenetre == Widget()) continue;
    auto* widget = dynamic_cast<TWidgetControle*>(fenetre);
    auto* fiche = widget != nullptr ? dynamic_cast<TCustomForm*>(widget->Controle()) : nullptr;
    if (fiche == nullptr || !fiche->Visible() || !fiche->Enabled()) continue;
    fiche->SetEnabled(false);
    FDesactivees->Fenetres.emplace_back(fenetre);
  }
  Dimensionner();
}

void TFichePatience::FormHide() {
  for (const QPointer<QWidget>& fenetre : FDesactivees->Fenetres) {
    auto* widget = dynamic_cast<TWidgetControle*>(fenetre.data());
    if (auto* fiche = widget != nullptr ? dynamic_cast<TCustomForm*>(widget->Controle()) : nullptr)
      fiche->SetEnabled(true);
  }
  FDesactivees->Fenetres.clear();
  Interrompu = true;
}

void TFichePatience::InterrompreClick() { Interrompu = true; }

void TFichePatience::Dimensionner() {
  const int32_t hauteur = (BtnInterrompre->Enabled() ? 45 : 0) + (PanelGauge->Visible() ? 44 : 0) +
                          (PanelTrace->Visible() ? 300 : 0) + 51;
  const int32_t bordure = static_cast<TPanelPatience*>(PanelPere)->BorderWidth();
  const int32_t largeur = std::max(LargeurTexte(PanelTexte->Font(), PanelTexte->Caption()) + 2 * bordure + 10,
                                   PanelTrace->Visible() ? 590 : 250);
  SetClientHeight(hauteur);
  SetClientWidth(largeur);
}

void TFichePatience::AjouterTrace(const Chaine& ATexte) {
  const Chaine texte = SansRetoursChariot(ATexte);
  Memo1->SetText(AjouterEnTete ? texte + Memo1->Text() : Memo1->Text() + texte);
  Memo1->Repaint();
}

void TFichePatience::TerminerTraitement() {
  Termine = true;
  Interrompu = false;
  BtnInterrompre->SetEnabled(true);
  BtnInterrompre->SetCaption(LoadResString(rsBoutonFermer));
  AjouterTrace(LoadResString(rsPatienceFinTraitement) + u"\r\n");
  // Nobody can press a button of a screen that is not up, and a closing
  // application waits for nobody.
  const auto fini = [this] {
    return Interrompu || !Showing() || ApplicationPlateforme::ArretDemande();
  };
  while (!fini()) TraiterMessagesJusqua(fini, std::chrono::hours(1));
}

TFichePatience* CreerFichePatience(TObject* ASkinData, const Chaine& ACaption, const Chaine& ATexte,
                                   bool AAjouterEnTete, bool AAvecTrace, bool AInterruptible, bool AAvecProgression) {
  TMKbsSkinData* skin = TranstyperObjet<TMKbsSkinData>(ASkinData);
  auto* fiche = new TFichePatience(&Fenetrage::FichesApplication());
  fiche->SetMKSkinData(skin);
  fiche->SetCaption(ACaption);
  fiche->PanelTexte->SetCaption(ATexte);
  fiche->PanelGauge->SetVisible(AAvecProgression);
  fiche->BtnInterrompre->SetEnabled(AInterruptible);
  fiche->PanelBouton->SetVisible(AAvecTrace || AInterruptible);
  fiche->Termine = !AInterruptible;
  fiche->PanelTrace->SetVisible(AAvecTrace);
  fiche->AjouterEnTete = AAjouterEnTete;
  if (fiche->Termine) fiche->BtnInterrompre->SetCaption(LoadResString(rsBoutonFermer));
  return fiche;
}
