#pragma once
// TMKCustomSkinBoiteDeDialogue: the skinned general dialog box: the dialog
// base with a dialog title band (TMKSkinPanelTitreDlg) whose colours follow
// the activation of the box's window: dark (CouleurFoncee) while the box is
// the active window, in the middle colour (CouleurMoyen1) once another
// window, of this program or another, has taken it. Its skin data colour it
// (CouleurLight, its outline CouleurFoncee) and lay its buttons out again.
// TMKSkinBoiteDeDialogue: the same, with its content frame's class
// (ClassOfCadre) open to its users. Main thread only.
#include "ui/kit/BoiteDeDialogue.h"

class TMKSkinPanelTitreDlg;

class TMKCustomSkinBoiteDeDialogue : public TMKBoiteDeDialogueGenerale {
  MK_CLASSE(TMKCustomSkinBoiteDeDialogue);

 public:
  // No picture in the band; ASkinData and AClasseCadre: nil for none.
  TMKCustomSkinBoiteDeDialogue(TComponent* AOwner, TMKbsSkinData* ASkinData, TClasseCadre AClasseCadre,
                               const Chaine& ACaption, TMKBDBoutons ABoutons);
  ~TMKCustomSkinBoiteDeDialogue() override;

  // The band (nil when the form has none).
  TMKSkinPanelTitreDlg* BarreDeTitreDlg() const;

 protected:
  TMKCustomSkinBoiteDeDialogue(TComponent* AOwner, TSansInitialisation);
  // Binds the skin follower to the recolouring, and recolours at once when
  // the box has skin data; after CreerBoite.
  void InitialiserSkinBoite();
  // The form's and its outline's colours from the skin, then the buttons
  // laid out again.
  virtual void AppliquerSkinBoite(TMKbsSkinData* ASkinData);
  // A TMKSkinPanelTitreDlg: own colour, font size 9, no gradient.
  TMKCustomPanelTitre* CreerBarreDeTitre() override;
  bool EvenementFenetre(QEvent* AEvenement) override;

 private:
  void ActiverBarre(bool AActive);
};

class TMKSkinBoiteDeDialogue : public TMKCustomSkinBoiteDeDialogue {
  MK_CLASSE(TMKSkinBoiteDeDialogue);

 public:
  TMKSkinBoiteDeDialogue(TComponent* AOwner, TMKbsSkinData* ASkinData, TClasseCadre AClasseCadre,
                         const Chaine& ACaption, TMKBDBoutons ABoutons);

  // ClassOfCadre and SetClassOfCadre (the dialog base's).

 protected:
  TMKSkinBoiteDeDialogue(TComponent* AOwner, TSansInitialisation);
};
