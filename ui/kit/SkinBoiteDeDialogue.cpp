#include "ui/kit/SkinBoiteDeDialogue.h"

#include <QtCore/QEvent>

#include "foundation/JeuxCouleurs.h"
#include "ui/kit/MKbsSkinData.h"
#include "ui/kit/SkinPanelTitre.h"

MK_DEFINIR_CLASSE(TMKCustomSkinBoiteDeDialogue, TMKBoiteDeDialogueGenerale, nullptr)
MK_DEFINIR_CLASSE(TMKSkinBoiteDeDialogue, TMKCustomSkinBoiteDeDialogue, nullptr)

TMKCustomSkinBoiteDeDialogue::TMKCustomSkinBoiteDeDialogue(TComponent* AOwner, TMKbsSkinData* ASkinData,
                                                           TClasseCadre AClasseCadre, const Chaine& ACaption,
                                                           TMKBDBoutons ABoutons) :
    TMKCustomSkinBoiteDeDialogue(AOwner, TSansInitialisation{}) {
  CreerBoite(ABoutons, ASkinData, nullptr, AClasseCadre, ACaption);
  InitialiserSkinBoite();
}

TMKCustomSkinBoiteDeDialogue::TMKCustomSkinBoiteDeDialogue(TComponent* AOwner, TSansInitialisation) :
    TMKBoiteDeDialogueGenerale(AOwner, TSansInitialisation{}) {}

TMKCustomSkinBoiteDeDialogue::~TMKCustomSkinBoiteDeDialogue() { MKSkinInformations().OnInitialiseSkinData = nullptr; }

void TMKCustomSkinBoiteDeDialogue::InitialiserSkinBoite() {
  MKSkinInformations().OnInitialiseSkinData = [this](TMKbsSkinData* ASkinData) { AppliquerSkinBoite(ASkinData); };
  if (GetMKSkinData() != nullptr) AppliquerSkinBoite(GetMKSkinData());
}

TMKCustomPanelTitre* TMKCustomSkinBoiteDeDialogue::CreerBarreDeTitre() {
  auto* barre = new TMKSkinPanelTitreDlg(this);
  // Until a skin comes: the kit's default set, as the plain band.
  TFont police;
  police.Size = 9;
  police.Style.Inclure(fsBold);
  police.Color = 0xFFFFFF;
  barre->SetFont(police);
  barre->SetColor(JeuxCouleurs::JeuDeNumero(cJeuCouleursParDefaut).CouleurFoncee);
  barre->SetDegrade(false);
  barre->BasculeCours = false;
  return barre;
}

TMKSkinPanelTitreDlg* TMKCustomSkinBoiteDeDialogue::BarreDeTitreDlg() const {
  return dynamic_cast<TMKSkinPanelTitreDlg*>(BarreDeTitre());
}

void TMKCustomSkinBoiteDeDialogue::AppliquerSkinBoite(TMKbsSkinData* ASkinData) {
  if (ASkinData == nullptr) return;
  const TJeuxCouleurs& jeu = ASkinData->SkinJeuxCouleurs();
  SetColor(jeu.CouleurLight);
  Arrondi().CouleurBordure().SetCouleurActive(jeu.CouleurFoncee);
  DisposerBoutons();
}

bool TMKCustomSkinBoiteDeDialogue::EvenementFenetre(QEvent* AEvenement) {
  const bool pris = TMKBoiteDeDialogueGenerale::EvenementFenetre(AEvenement);
  // The window system's activation of the window: another window taking it,
  // of this program or another (the program then loses it), deactivates it.
  if (AEvenement->type() == QEvent::WindowActivate)
    ActiverBarre(true);
  else if (AEvenement->type() == QEvent::WindowDeactivate)
    ActiverBarre(false);
  return pris;
}

void TMKCustomSkinBoiteDeDialogue::ActiverBarre(bool AActive) {
  TMKSkinPanelTitreDlg* barre = BarreDeTitreDlg();
  if (barre == nullptr || barre->Active() == AActive) return;
  // The band applies its skin again, then the box repaints.
  barre->SetActive(AActive);
  RepeindreTitre();
  Invalidate();
}

// ---- TMKSkinBoiteDeDialogue

TMKSkinBoiteDeDialogue::TMKSkinBoiteDeDialogue(TComponent* AOwner, TMKbsSkinData* ASkinData,
                                               TClasseCadre AClasseCadre, const Chaine& ACaption,
                                               TMKBDBoutons ABoutons) :
    TMKSkinBoiteDeDialogue(AOwner, TSansInitialisation{}) {
  CreerBoite(ABoutons, ASkinData, nullptr, AClasseCadre, ACaption);
  InitialiserSkinBoite();
}

TMKSkinBoiteDeDialogue::TMKSkinBoiteDeDialogue(TComponent* AOwner, TSansInitialisation) :
    TMKCustomSkinBoiteDeDialogue(AOwner, TSansInitialisation{}) {}
