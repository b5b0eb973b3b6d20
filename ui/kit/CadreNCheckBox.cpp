#include "ui/kit/CadreNCheckBox.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>

#include "ui/kit/BoiteDeDialogue.h"
#include "ui/kit/BoutonRadio.h"
#include "ui/kit/CaseACocher.h"
#include "ui/kit/QtKit.h"
#include "ui/kit/SkinButton.h"
#include "ui/kit/SkinScrollBar.h"

MK_DEFINIR_CLASSE(TFrameNCheckBox, TMKFrame, nullptr)

namespace {

constexpr int32_t kMargeTextes = 30;
constexpr int32_t kEcartLabels = 15;
constexpr int32_t kLargeurScrollBar = 19;

TFont PoliceCadre(bool AGras) {
  TFont police;
  police.Name = u"Arial";
  police.Size = 9;
  police.Color = 0x000000;
  if (AGras) police.Style.Inclure(fsBold);
  return police;
}

TMKCustomCBRB* CaseOuRadio(TControl* AControle) { return dynamic_cast<TMKCustomCBRB*>(AControle); }

}  // namespace

// A label of the frame: fixed width, as high as its text wrapped in it.
class TFrameNCheckBox::TLabelMessage : public TControl {
 public:
  explicit TLabelMessage(TComponent* AOwner) : TControl(AOwner) { SetTransparentFond(true); }

  void SetTexte(const Chaine& ATexte) {
    SetCaption(ATexte);
    Ajuster();
  }
  void SetLargeur(int32_t ALargeur) {
    SetBounds(Left(), Top(), std::max(0, ALargeur), Height());
    Ajuster();
  }

 protected:
  void FontChanged() override { Ajuster(); }
  void Paint(QPainter& APeintre) override {
    APeintre.setFont(QtKit::PoliceQt(Font()));
    APeintre.setPen(QtKit::CouleurQt(Font().Color));
    APeintre.drawText(QRect(0, 0, Width(), Height()), Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop,
                      QtKit::VersQt(Caption()));
  }

 private:
  void Ajuster() {
    if (FAjustement) return;
    FAjustement = true;
    int32_t hauteur = 0;
    if (!Caption().empty()) {
      const QFontMetrics mesures(QtKit::PoliceQt(Font()));
      const QRect r = mesures.boundingRect(QRect(0, 0, std::max(1, Width()), 1 << 24),
                                           Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, QtKit::VersQt(Caption()));
      hauteur = r.height();
    }
    SetBounds(Left(), Top(), Width(), hauteur);
    FAjustement = false;
    Invalidate();
  }
  bool FAjustement = false;
};

TFrameNCheckBox::TFrameNCheckBox(TComponent* AOwner) : TMKFrame(AOwner) {
  SetParentColor(true);
  TFont arial = Font();
  arial.Name = u"Arial";
  SetFont(arial);

  FScrollBar = new TMKbsSkinScrollBar(this);
  FScrollBar->Name = u"FScrollBar";
  FScrollBar->SetKind(TScrollBarKind::sbVertical);
  FScrollBar->SkinDataName = u"vscrollbar";
  FScrollBar->SetBounds(0, 0, kLargeurScrollBar, 100);
  FScrollBar->SetParams(0, 0, 100);
  FScrollBar->SetSmallChange(1);
  FScrollBar->SetLargeChange(10);
  FScrollBar->SetVisible(false);
  FScrollBar->SetParent(this);
  FScrollBar->OnChange = [this] { FPanelMessages->SetTop(-FScrollBar->Position()); };

  FPanelMessages = new TWinControl(this);
  FPanelMessages->Name = u"FPanelMessages";
  FPanelMessages->SetParentColor(true);
  FPanelMessages->SetFont(PoliceCadre(false));
  FPanelMessages->SetBounds(0, 0, FLargeur, 0);
  FPanelMessages->SetParent(this);
  FScrollBar->BringToFront();

  static const char16_t* const noms[4] = {u"FLabelTitreMessage", u"FLabelMessage", u"FLabelTitreQuestion",
                                          u"FLabelMessageQuestion"};
  for (int32_t i = 0; i < 4; ++i) {
    FLabels[i] = new TLabelMessage(this);
    FLabels[i]->Name = noms[i];
    FLabels[i]->SetFont(PoliceCadre(i % 2 == 0));
    FLabels[i]->SetBounds(15, 0, 0, 0);
    FLabels[i]->SetVisible(false);
    FLabels[i]->SetParent(FPanelMessages);
  }

  FPanelCheckBox = new TWinControl(this);
  FPanelCheckBox->Name = u"FPanelCheckBox";
  FPanelCheckBox->SetParentColor(true);
  FPanelCheckBox->SetBounds(30, 0, 0, 0);
  FPanelCheckBox->SetVisible(false);
  FPanelCheckBox->SetParent(FPanelMessages);

  FCheckBoxBas = new TMKSkinCheckBox(this);
  FCheckBoxBas->Name = u"FCheckBoxBas";
  FCheckBoxBas->SetChecked(false);
  FCheckBoxBas->SetWordWrap(true);
  FCheckBoxBas->SetAutoSize(true);
  FCheckBoxBas->SetLeft(7);
  FCheckBoxBas->SetVisible(false);
  FCheckBoxBas->SetParent(FPanelMessages);

  AppliquerLargeurs();
  AppliquerTextes();
  Empiler();
  Disposer();
}

TFrameNCheckBox::~TFrameNCheckBox() {
  if (FListe) {
    for (const TEntree& e : *FListe) delete e.Controle;
    FListe.reset();
  }
}

TMKCustomFrame* TFrameNCheckBox::Classe(TComponent* AOwner, TMKbsSkinData*) { return new TFrameNCheckBox(AOwner); }

TControl* TFrameNCheckBox::LabelTitreMessage() const { return FLabels[0]; }
TControl* TFrameNCheckBox::LabelMessage() const { return FLabels[1]; }
TControl* TFrameNCheckBox::LabelTitreQuestion() const { return FLabels[2]; }
TControl* TFrameNCheckBox::LabelMessageQuestion() const { return FLabels[3]; }

void TFrameNCheckBox::AppliquerLargeurs() {
  const int32_t s = FScrollBar->Visible() ? FScrollBar->Width() + 2 : 0;
  const int32_t w = FLargeur - kMargeTextes - s;
  SetBounds(Left(), Top(), FLargeur, std::clamp(Height(), FHauteurMin, std::max(FHauteurMin, FHauteurMax)));
  FPanelMessages->SetWidth(FLargeur - s);
  for (TLabelMessage* label : FLabels) label->SetLargeur(w);
  FCheckBoxBas->SetWidth(w);
  FPanelCheckBox->SetWidth(std::max(0, w - 15));
  if (FListe) {
    for (const TEntree& e : *FListe) {
      TMKCustomCBRB* c = CaseOuRadio(e.Controle);
      if (c == nullptr) continue;
      const Chaine libelle = c->Caption();
      c->SetCaption(Chaine());
      c->SetAutoSize(false);
      c->SetWidth(FPanelCheckBox->Width() - c->Left());
      c->SetAutoSize(true);
      c->SetCaption(libelle);
    }
  }
  Empiler();
}

void TFrameNCheckBox::AppliquerTextes() {
  const Chaine* textes[4] = {&FTitreMessage, &FTexteMessage, &FTitreQuestion, &FTexteQuestion};
  for (int32_t i = 0; i < 4; ++i) {
    FLabels[i]->SetVisible(!textes[i]->empty());
    FLabels[i]->SetTexte(*textes[i]);
  }
  FCheckBoxBas->SetVisible(!FTexteCheckBoxBas.empty());
  FCheckBoxBas->SetCaption(FTexteCheckBoxBas);
}

void TFrameNCheckBox::Empiler() {
  int32_t hauteur = 0;
  if (FListe) {
    for (const TEntree& e : *FListe) {
      e.Controle->SetTop(hauteur);
      hauteur += e.Controle->Height() + 4;
    }
  }
  FPanelCheckBox->SetHeight(FListe && !FListe->empty() ? hauteur - 2 : 0);
}

void TFrameNCheckBox::Disposer() {
  ++FNombreDispositions;
  int32_t y = 0;
  // Showing or hiding the scroll bar changes the widths, hence the heights:
  // the layout runs again once (the new widths cannot call for the other
  // choice again).
  for (int32_t passe = 0; passe < 3; ++passe) {
    y = 0;
    FPanelMessages->SetTop(0);
    for (TLabelMessage* label : FLabels) {
      if (!label->Visible()) continue;
      label->SetTop(y);
      y += label->Height() + kEcartLabels;
    }
    if (FPanelCheckBox->Visible()) {
      if (y != 0) y -= 7;
      FPanelCheckBox->SetTop(y);
      if (FPanelCheckBox->Height() != 0) y += FPanelCheckBox->Height() + 5;
    }
    if (FCheckBoxBas->Visible()) {
      const int32_t haut = std::max(y, FHauteurMin - FCheckBoxBas->Height() - 4);
      FCheckBoxBas->SetTop(haut);
      y = haut + FCheckBoxBas->Height();
    }
    const bool montree = FScrollBar->Visible();
    if (montree == (y > FHauteurMax) || passe == 2) break;
    FScrollBar->SetVisible(!montree);
    for (TLabelMessage* label : FLabels) label->SetTexte(Chaine());
    FCheckBoxBas->SetCaption(Chaine());
    AppliquerLargeurs();
    AppliquerTextes();
  }
  FPanelMessages->SetHeight(y);
  SetBounds(Left(), Top(), FLargeur, std::min(std::max(y, FHauteurMin), FHauteurMax));
  if (FScrollBar->Visible()) {
    FScrollBar->SetBounds(FLargeur - 18, 0, FScrollBar->Width(), FHauteurMax);
    FScrollBar->SetParams(0, 0, y - FHauteurMax);
    FPanelMessages->SetTop(0);
  }
}

void TFrameNCheckBox::EcrireTexte(Chaine& AChamp, const Chaine& ATexte) {
  if (AChamp == ATexte) return;
  AChamp = ATexte;
  AppliquerTextes();
  Disposer();
}

void TFrameNCheckBox::SetTitreMessage(const Chaine& ATexte) { EcrireTexte(FTitreMessage, ATexte); }
void TFrameNCheckBox::SetTexteMessage(const Chaine& ATexte) { EcrireTexte(FTexteMessage, ATexte); }
void TFrameNCheckBox::SetTitreQuestion(const Chaine& ATexte) { EcrireTexte(FTitreQuestion, ATexte); }
void TFrameNCheckBox::SetTexteQuestion(const Chaine& ATexte) { EcrireTexte(FTexteQuestion, ATexte); }

void TFrameNCheckBox::SetTexteCheckBoxBas(const Chaine& ATexte) {
  if (FTexteCheckBoxBas == ATexte) return;
  TFont police = FCheckBoxBas->Font();
  police.Size = 9;
  FCheckBoxBas->SetFont(police);
  EcrireTexte(FTexteCheckBoxBas, ATexte);
}

void TFrameNCheckBox::SetLargeur(int32_t ALargeur) {
  if (ALargeur == FLargeur) return;
  FLargeur = ALargeur;
  AppliquerLargeurs();
  AppliquerTextes();
  Disposer();
}

void TFrameNCheckBox::SetHauteurMin(int32_t AHauteur) {
  if (AHauteur == FHauteurMin) return;
  FHauteurMin = AHauteur;
  AppliquerLargeurs();
  AppliquerTextes();
  Disposer();
}

void TFrameNCheckBox::SetHauteurMax(int32_t AHauteur) {
  if (AHauteur == FHauteurMax) return;
  FHauteurMax = AHauteur;
  AppliquerLargeurs();
  AppliquerTextes();
  Disposer();
}

TControl* TFrameNCheckBox::Ajouter(TControl* AControle, int32_t ANiveau) {
  if (!FListe) FListe = std::make_unique<std::vector<TEntree>>();
  AControle->SetParent(FPanelCheckBox);
  AControle->SetLeft(8 * ANiveau);
  if (TMKCustomCBRB* c = CaseOuRadio(AControle)) {
    c->SetAutoSize(false);
    c->SetWidth(FPanelCheckBox->Width() - c->Left());
    c->SetAutoSize(true);
  }
  return AControle;
}

TControl* TFrameNCheckBox::AjouterCaseOuRadio(TMKCustomCBRB* AControle, TMKCustomSkinnable& ASuiveur,
                                              const Chaine& ATexte, int32_t ANiveau, const Chaine& ANom,
                                              int32_t APosition, bool AChecked, TEvenementClic AOnClick) {
  AControle->SetWordWrap(true);
  ASuiveur.UseSkinFont = false;
  Ajouter(AControle, ANiveau);
  AControle->SetParentFont(true);
  AControle->SetChecked(AChecked);
  if (AOnClick) AControle->OnClick = std::move(AOnClick);
  AControle->SetCaption(ATexte);
  return Inserer(AControle, ANom.empty() ? ATexte : ANom, APosition);
}

TControl* TFrameNCheckBox::Inserer(TControl* AControle, const Chaine& ANom, int32_t APosition) {
  const auto n = static_cast<int32_t>(FListe->size());
  FListe->insert(APosition < 0 || APosition > n ? FListe->end() : FListe->begin() + APosition,
                 TEntree{ANom, AControle});
  Empiler();
  FPanelCheckBox->SetVisible(!FListe->empty());
  Disposer();
  return AControle;
}

TControl* TFrameNCheckBox::AjouterUneCheckBox(const Chaine& ATexte, int32_t ANiveau, const Chaine& ANom,
                                              int32_t APosition, bool AChecked, TEvenementClic AOnClick) {
  auto* c = new TMKSkinCheckBox(this);
  return AjouterCaseOuRadio(c, c->MKSkinInformations(), ATexte, ANiveau, ANom, APosition, AChecked,
                            std::move(AOnClick));
}

TControl* TFrameNCheckBox::AjouterUnRadioButton(const Chaine& ATexte, int32_t ANiveau, const Chaine& ANom,
                                                int32_t APosition, bool AChecked, TEvenementClic AOnClick) {
  auto* c = new TMKSkinRadioButton(this);
  return AjouterCaseOuRadio(c, c->MKSkinInformations(), ATexte, ANiveau, ANom, APosition, AChecked,
                            std::move(AOnClick));
}

TControl* TFrameNCheckBox::AjouterUnBouton(const Chaine& ATitre, const Chaine& ANom, int32_t APosition,
                                           TEvenementClic AOnClick) {
  auto* b = new TMKbsSkinButton(this);
  b->GroupeAlignement = 0;
  Ajouter(b, 0);
  b->SetCaption(ATitre);
  if (AOnClick) b->OnClick = std::move(AOnClick);
  return Inserer(b, ANom.empty() ? ATitre : ANom, APosition);
}

const TFrameNCheckBox::TEntree* TFrameNCheckBox::Entree(const Chaine& ANom) const {
  if (!FListe) return nullptr;
  for (const TEntree& e : *FListe)
    if (e.Nom == ANom) return &e;
  return nullptr;
}

TControl* TFrameNCheckBox::Controle(const Chaine& ANom) const {
  const TEntree* e = Entree(ANom);
  return e != nullptr ? e->Controle : nullptr;
}

void TFrameNCheckBox::Supprimer(const Chaine& ANom) {
  if (!FListe) return;
  const auto it = std::find_if(FListe->begin(), FListe->end(), [&](const TEntree& e) { return e.Nom == ANom; });
  if (it == FListe->end()) return;
  delete it->Controle;
  FListe->erase(it);
  if (FListe->empty()) FListe.reset();
  FPanelCheckBox->SetVisible(FListe != nullptr);
}

int32_t TFrameNCheckBox::NbCheckBox() const {
  if (!FListe) return 0;
  return static_cast<int32_t>(
      std::count_if(FListe->begin(), FListe->end(), [](const TEntree& e) { return e.Controle->Visible(); }));
}

Chaine TFrameNCheckBox::NomCheckBox(int32_t ANumero) const {
  if (!FListe) return Chaine();
  int32_t compte = 0;
  for (const TEntree& e : *FListe)
    if (e.Controle->Visible() && ++compte == ANumero) return e.Nom;
  return Chaine();
}

// ---- TMKCustomNCheckBox

TFrameNCheckBox* TMKCustomNCheckBox::Cadre() const {
  return FParent != nullptr ? dynamic_cast<TFrameNCheckBox*>(FParent->Cadre()) : nullptr;
}

void TMKCustomNCheckBox::AjusterBoite() const {
  TFrameNCheckBox* cadre = Cadre();
  if (cadre == nullptr) return;
  // Both read first: the box lays its frame out again on each change.
  const int32_t largeur = cadre->Width();
  const int32_t hauteur = cadre->Height();
  FParent->SetClientWidth(largeur);
  FParent->SetClientHeight(hauteur);
}

#define MK_TEXTE_NCHECKBOX(NOM)                                                          \
  Chaine TMKCustomNCheckBox::Get##NOM() const {                                          \
    const TFrameNCheckBox* cadre = Cadre();                                              \
    return cadre != nullptr ? cadre->NOM() : Chaine();                                   \
  }                                                                                      \
  void TMKCustomNCheckBox::Set##NOM(const Chaine& ATexte) {                              \
    if (TFrameNCheckBox* cadre = Cadre()) {                                              \
      cadre->Set##NOM(ATexte);                                                           \
      AjusterBoite();                                                                    \
    }                                                                                    \
  }
MK_TEXTE_NCHECKBOX(TexteMessage)
MK_TEXTE_NCHECKBOX(TexteQuestion)
MK_TEXTE_NCHECKBOX(TexteCheckBoxBas)
MK_TEXTE_NCHECKBOX(TitreMessage)
MK_TEXTE_NCHECKBOX(TitreQuestion)
#undef MK_TEXTE_NCHECKBOX

#define MK_MESURE_NCHECKBOX(NOM)                                                         \
  int32_t TMKCustomNCheckBox::Get##NOM() const {                                         \
    const TFrameNCheckBox* cadre = Cadre();                                              \
    return cadre != nullptr ? cadre->NOM() : 0;                                          \
  }                                                                                      \
  void TMKCustomNCheckBox::Set##NOM(int32_t AValeur) {                                   \
    if (TFrameNCheckBox* cadre = Cadre()) {                                              \
      cadre->Set##NOM(AValeur);                                                          \
      AjusterBoite();                                                                    \
    }                                                                                    \
  }
MK_MESURE_NCHECKBOX(HauteurMin)
MK_MESURE_NCHECKBOX(HauteurMax)
MK_MESURE_NCHECKBOX(Largeur)
#undef MK_MESURE_NCHECKBOX

bool TMKCustomNCheckBox::GetCheckBoxBasChecked() const {
  const TFrameNCheckBox* cadre = Cadre();
  return cadre != nullptr && cadre->CheckBoxBas()->Checked();
}

void TMKCustomNCheckBox::SetCheckBoxBasChecked(bool AChecked) {
  if (TFrameNCheckBox* cadre = Cadre()) cadre->CheckBoxBas()->SetChecked(AChecked);
}

namespace {

TMKCustomCBRB* CaseNommee(const TFrameNCheckBox* ACadre, const Chaine& ANom) {
  return ACadre != nullptr ? CaseOuRadio(ACadre->Controle(ANom)) : nullptr;
}

}  // namespace

bool TMKCustomNCheckBox::GetCheckBoxChecked(const Chaine& ANom) const {
  const TMKCustomCBRB* c = CaseNommee(Cadre(), ANom);
  return c != nullptr && c->Checked();
}

bool TMKCustomNCheckBox::GetCheckBoxEnabled(const Chaine& ANom) const {
  const TMKCustomCBRB* c = CaseNommee(Cadre(), ANom);
  return c != nullptr && c->Enabled();
}

int32_t TMKCustomNCheckBox::GetRadioButtonGroupe(const Chaine& ANom) const {
  const auto* r = dynamic_cast<const TMKCustomRadioButton*>(CaseNommee(Cadre(), ANom));
  return r != nullptr ? r->GroupeIndex : 0;
}

TEvenementClic TMKCustomNCheckBox::GetCheckBoxOnClick(const Chaine& ANom) const {
  const TMKCustomCBRB* c = CaseNommee(Cadre(), ANom);
  return c != nullptr ? c->OnClick : TEvenementClic();
}

void TMKCustomNCheckBox::SetCheckBoxChecked(const Chaine& ANom, bool AChecked) {
  if (TMKCustomCBRB* c = CaseNommee(Cadre(), ANom)) c->SetChecked(AChecked);
}

void TMKCustomNCheckBox::SetCheckBoxEnabled(const Chaine& ANom, bool AEnabled) {
  if (TMKCustomCBRB* c = CaseNommee(Cadre(), ANom)) c->SetEnabled(AEnabled);
}

void TMKCustomNCheckBox::SetRadioButtonGroupe(const Chaine& ANom, int32_t AGroupe) {
  if (auto* r = dynamic_cast<TMKCustomRadioButton*>(CaseNommee(Cadre(), ANom))) r->GroupeIndex = AGroupe;
}

void TMKCustomNCheckBox::SetCheckBoxOnClick(const Chaine& ANom, TEvenementClic AOnClick) {
  if (TMKCustomCBRB* c = CaseNommee(Cadre(), ANom)) c->OnClick = std::move(AOnClick);
}

int32_t TMKCustomNCheckBox::GetNbCheckBox() const {
  const TFrameNCheckBox* cadre = Cadre();
  return cadre != nullptr ? cadre->NbCheckBox() : 0;
}

Chaine TMKCustomNCheckBox::GetNomCheckBox(int32_t ANumero) const {
  const TFrameNCheckBox* cadre = Cadre();
  return cadre != nullptr ? cadre->NomCheckBox(ANumero) : Chaine();
}

void TMKCustomNCheckBox::AjouterUneCheckBox(const Chaine& ATexte, int32_t ANiveau, const Chaine& ANom,
                                            int32_t APosition, bool AChecked, TEvenementClic AOnClick) {
  if (TFrameNCheckBox* cadre = Cadre()) {
    cadre->AjouterUneCheckBox(ATexte, ANiveau, ANom, APosition, AChecked, std::move(AOnClick));
    AjusterBoite();
  }
}

void TMKCustomNCheckBox::AjouterUnRadioButton(const Chaine& ATexte, int32_t ANiveau, const Chaine& ANom,
                                              int32_t APosition, bool AChecked, TEvenementClic AOnClick) {
  if (TFrameNCheckBox* cadre = Cadre()) {
    cadre->AjouterUnRadioButton(ATexte, ANiveau, ANom, APosition, AChecked, std::move(AOnClick));
    AjusterBoite();
  }
}

void TMKCustomNCheckBox::AjouterUnBouton(const Chaine& ATitre, const Chaine& ANom, int32_t APosition,
                                         TEvenementClic AOnClick) {
  if (TFrameNCheckBox* cadre = Cadre()) {
    cadre->AjouterUnBouton(ATitre, ANom, APosition, std::move(AOnClick));
    AjusterBoite();
  }
}

void TMKCustomNCheckBox::SupprimerUneCkeckBox(const Chaine& ANom) {
  if (TFrameNCheckBox* cadre = Cadre()) {
    cadre->Supprimer(ANom);
    AjusterBoite();
  }
}

void TMKCustomNCheckBox::SupprimerUnRadioButton(const Chaine& ANom) { SupprimerUneCkeckBox(ANom); }
