#include "ui/kit/BoiteDeDialogue.h"

#include <QtWidgets/QWidget>

#include <algorithm>

#include "ui/kit/Cadres.h"
#include "ui/kit/MKbsSkinData.h"
#include "ui/kit/PanelArrondi.h"
#include "ui/kit/SkinButton.h"

MK_DEFINIR_CLASSE(TMKCustomBoiteDeDialogue, TMKSkinFormArrondie, nullptr)
MK_DEFINIR_CLASSE(TMKBoiteDeDialogueGenerale, TMKCustomBoiteDeDialogue, nullptr)

namespace {

// The button row: its height, the room between the panel and it, between
// its buttons, and on its right; the form's room around it at its minimum
// width.
constexpr int32_t kHauteurRangeeBoutons = 30;
constexpr int32_t kEcartPanelRangee = 4;
constexpr int32_t kEcartBoutonsDialogue = 6;
constexpr int32_t kMargeDroiteRangee = 4;
constexpr int32_t kMargeLargeurMinimale = 16;
// The client size of a box without a content frame.
constexpr int32_t kLargeurSansCadre = 300;
constexpr int32_t kHauteurSansCadre = 100;

}  // namespace

TMKCustomFrame* ClasseMKFrame(TComponent* AOwner, TMKbsSkinData*) { return new TMKFrame(AOwner); }

TMKCustomBoiteDeDialogue::TMKCustomBoiteDeDialogue(TComponent* AOwner, TMKBDBoutons ABoutons,
                                                   TMKbsSkinData* ASkinData, const TGraphic* AImage,
                                                   TClasseCadre AClasseCadre, const Chaine& ACaption) :
    TMKCustomBoiteDeDialogue(AOwner, TSansInitialisation{}) {
  CreerBoite(ABoutons, ASkinData, AImage, AClasseCadre, ACaption);
}

TMKCustomBoiteDeDialogue::TMKCustomBoiteDeDialogue(TComponent* AOwner, TSansInitialisation) :
    TMKSkinFormArrondie(AOwner, TSansInitialisation{}) {}

TMKCustomBoiteDeDialogue::~TMKCustomBoiteDeDialogue() {
  // They go with the form's components; nothing of them is used after.
  FCadre = nullptr;
  FPanelClient = nullptr;
  FRangee = nullptr;
  for (TMKbsSkinButton*& b : FBoutonsRangee) b = nullptr;
}

void TMKCustomBoiteDeDialogue::CreerBoite(TMKBDBoutons ABoutons, TMKbsSkinData* ASkinData, const TGraphic* AImage,
                                          TClasseCadre AClasseCadre, const Chaine& ACaption) {
  // The rounded form: outline of radius 8 and width 2, 424 x 211, centred,
  // key preview, its band (close on, help and configuration off).
  InitialiserFiche();
  FPanelClient = new TMKCustomPanelArrondi(this);
  FPanelClient->Name = u"_PanelClient";
  FPanelClient->SetParent(this);
  FRangee = new TWinControl(this);
  FRangee->Name = u"_RangeeBoutons";
  FRangee->SetParentColor(true);
  FRangee->SetParent(this);
  SetBoutons(ABoutons);
  SetCaption(ACaption);
  SetImage(AImage);
  SetClassOfCadre(AClasseCadre);
  AjusterAuCadre();
  if (ASkinData != nullptr) SetMKSkinData(ASkinData);
}

int32_t TMKCustomBoiteDeDialogue::HauteurRangee() const {
  return FRangee != nullptr && FLargeurRangee > 0 ? kHauteurRangeeBoutons + kEcartPanelRangee : 0;
}

int32_t TMKCustomBoiteDeDialogue::BordurePanel() const {
  if (FPanelClient == nullptr || FPanelClient->GetCoinsArrondis().EstVide()) return 0;
  return FPanelClient->GetLargeurBordure();
}

int32_t TMKCustomBoiteDeDialogue::ClientWidth() const {
  return TMKSkinFormArrondie::ClientRect().Width() - 2 * BordurePanel();
}

int32_t TMKCustomBoiteDeDialogue::ClientHeight() const {
  return TMKSkinFormArrondie::ClientRect().Height() - HauteurRangee() - 2 * BordurePanel();
}

void TMKCustomBoiteDeDialogue::SetClientWidth(int32_t AWidth) {
  TMKSkinFormArrondie::SetClientWidth(AWidth + 2 * BordurePanel());
}

void TMKCustomBoiteDeDialogue::SetClientHeight(int32_t AHeight) {
  TMKSkinFormArrondie::SetClientHeight(AHeight + HauteurRangee() + 2 * BordurePanel());
}

void TMKCustomBoiteDeDialogue::AjusterAuCadre() {
  const int32_t largeur = FCadre != nullptr ? FCadre->Width() : kLargeurSansCadre;
  const int32_t hauteur = FCadre != nullptr ? FCadre->Height() : kHauteurSansCadre;
  SetClientWidth(largeur);
  SetClientHeight(hauteur);
  DisposerBoite();
}

void TMKCustomBoiteDeDialogue::SetBoutons(TMKBDBoutons ABoutons) {
  FBoutons = ABoutons;
  ConstruireRangee();
}

void TMKCustomBoiteDeDialogue::ConstruireRangee() {
  if (FRangee == nullptr) return;
  for (TMKbsSkinButton*& b : FBoutonsRangee) {
    delete b;
    b = nullptr;
  }
  // From the right, the last kind first: the row reads in the kinds' order.
  for (int32_t k = MKBExporter; k > MKBAucun; --k) {
    const auto genre = static_cast<TMKBDBouton>(k);
    if (!FBoutons.Contient(genre)) continue;
    auto* bouton = new TMKbsSkinButton(FRangee);
    bouton->SetCaption(LibelleBoutonDialogue(genre));
    bouton->SetParent(FRangee);
    // The box may be freed once closed: nothing of the button after it.
    bouton->OnClick = [this, genre] {
      FBoutonPresse = genre;
      Close();
    };
    FBoutonsRangee[k] = bouton;
  }
  // Tabbing follows the kinds' order.
  QWidget* precedent = nullptr;
  for (int32_t k = MKBYes; k <= MKBExporter; ++k) {
    if (FBoutonsRangee[k] == nullptr) continue;
    if (precedent != nullptr) QWidget::setTabOrder(precedent, FBoutonsRangee[k]->Widget());
    precedent = FBoutonsRangee[k]->Widget();
  }
  // A skin data already there: the new buttons wear it.
  if (GetMKSkinData() != nullptr)
    for (TMKbsSkinButton* b : FBoutonsRangee)
      if (b != nullptr) b->SetMKSkinData(GetMKSkinData());
  DisposerBoutons();
}

void TMKCustomBoiteDeDialogue::DisposerBoutons() {
  if (FRangee == nullptr) return;
  int32_t largeur = 0;
  for (const TMKbsSkinButton* b : FBoutonsRangee)
    if (b != nullptr) largeur += (largeur > 0 ? kEcartBoutonsDialogue : 0) + b->Width();
  FLargeurRangee = largeur;
  int32_t droite = largeur;
  for (int32_t k = MKBExporter; k > MKBAucun; --k) {
    TMKbsSkinButton* b = FBoutonsRangee[k];
    if (b == nullptr) continue;
    b->SetBounds(droite - b->Width(), (kHauteurRangeeBoutons - b->Height()) / 2, b->Width(), b->Height());
    droite -= b->Width() + kEcartBoutonsDialogue;
  }
  FRangee->SetVisible(largeur > 0);
  Widget()->setMinimumWidth(largeur + kMargeLargeurMinimale);
  DisposerBoite();
}

TMKbsSkinButton* TMKCustomBoiteDeDialogue::Bouton(TMKBDBouton ABouton) const {
  return ABouton <= MKBExporter ? FBoutonsRangee[ABouton] : nullptr;
}

void TMKCustomBoiteDeDialogue::FocusBouton(TMKBDBouton ABouton) {
  TMKbsSkinButton* bouton = Bouton(ABouton);
  if (bouton != nullptr && bouton->CanFocus())
    bouton->SetFocus();
  else if (FRangee != nullptr)
    FRangee->SetFocus();
}

void TMKCustomBoiteDeDialogue::SetClassOfCadre(TClasseCadre AClasseCadre) {
  delete FCadre;
  FCadre = nullptr;
  FClasseCadre = AClasseCadre;
  if (FClasseCadre == nullptr || FPanelClient == nullptr) return;
  FCadre = FClasseCadre(this, GetMKSkinData());
  // The frame keeps its own size until the box is sized to it or laid out.
  const int32_t bordure = BordurePanel();
  FCadre->SetBounds(bordure, bordure, FCadre->Width(), FCadre->Height());
  FCadre->SetParent(FPanelClient);
}

int32_t TMKCustomBoiteDeDialogue::LargeurMinimale() const { return Widget()->minimumWidth(); }

void TMKCustomBoiteDeDialogue::DisposerBoite() {
  if (FDisposition || FPanelClient == nullptr) return;
  FDisposition = true;
  const TRect client = TMKSkinFormArrondie::ClientRect();
  const int32_t cw = client.Width();
  const int32_t ch = client.Height();
  const int32_t rangee = HauteurRangee();
  if (rangee > 0)
    FRangee->SetBounds(std::max(0, cw - FLargeurRangee - kMargeDroiteRangee), ch - kHauteurRangeeBoutons,
                       FLargeurRangee, kHauteurRangeeBoutons);
  const int32_t hauteurPanel = std::max(0, ch - rangee);
  FPanelClient->SetBounds(0, 0, cw, hauteurPanel);
  if (FCadre != nullptr) {
    const int32_t b = BordurePanel();
    FCadre->SetBounds(b, b, std::max(0, cw - 2 * b), std::max(0, hauteurPanel - 2 * b));
  }
  FDisposition = false;
}

void TMKCustomBoiteDeDialogue::SetBounds(int32_t ALeft, int32_t ATop, int32_t AWidth, int32_t AHeight) {
  TMKSkinFormArrondie::SetBounds(ALeft, ATop, AWidth, AHeight);
  DisposerBoite();
}

void TMKCustomBoiteDeDialogue::Resize() {
  TMKSkinFormArrondie::Resize();
  DisposerBoite();
}

void TMKCustomBoiteDeDialogue::DoClose() {
  // Closed without a button (Escape, the band's close button, the window
  // system): the box's way of declining, else a plain closing.
  if (FBoutonPresse == MKBAucun) {
    FBoutonPresse = MKBFermer;
    for (TMKBDBouton refus : {MKBCancel, MKBNoToAll, MKBNo})
      if (FBoutons.Contient(refus)) {
        FBoutonPresse = refus;
        break;
      }
  }
  TMKSkinFormArrondie::DoClose();
}

void TMKCustomBoiteDeDialogue::Afficher(bool) { AfficherModal(); }

int32_t TMKCustomBoiteDeDialogue::AfficherModal() {
  FBoutonPresse = MKBAucun;
  ShowModal();
  const int32_t reponse = ReponseBoutonDialogue(FBoutonPresse);
  SetModalResult(reponse);
  return reponse;
}

// ---- TMKBoiteDeDialogueGenerale

TMKBoiteDeDialogueGenerale::TMKBoiteDeDialogueGenerale(TComponent* AOwner, TMKBDBoutons ABoutons,
                                                       TMKbsSkinData* ASkinData, const TGraphic* AImage,
                                                       TClasseCadre AClasseCadre, const Chaine& ACaption) :
    TMKBoiteDeDialogueGenerale(AOwner, TSansInitialisation{}) {
  CreerBoite(ABoutons, ASkinData, AImage, AClasseCadre, ACaption);
}

TMKBoiteDeDialogueGenerale::TMKBoiteDeDialogueGenerale(TComponent* AOwner, TSansInitialisation) :
    TMKCustomBoiteDeDialogue(AOwner, TSansInitialisation{}) {}
