#pragma once
// TMKCustomBoiteDeDialogue: the base of the kit's dialogs: the skinnable
// rounded form with its title band (FormArrondie.h; close button on, help
// and configuration off, dragging the band moves the box), and in its client
// area a rounded client panel holding the content frame, with the row of the
// box's buttons under it (30 pixels high, 4 pixels under the panel, at the
// right). The buttons are skinned push buttons placed from the right in the
// reverse order of their kinds, so that they read, and are tabbed through,
// in the order of the kinds; pressing one records it and closes the box.
// Escape, the band's close button or any other closing without a button
// counts as the first of MKBCancel, MKBNoToAll and MKBNo the box has, else
// as MKBFermer.
//
// The box's client size is its content's: ClientWidth and ClientHeight,
// read or written through the box, leave out the button row (its height + 4
// when there are buttons) and the client panel's border on both sides (when
// the panel has rounded corners), as the form leaves out its band. At
// creation the box takes its content frame's size, 300 x 100 without one.
//
// TMKBoiteDeDialogueGenerale: the general dialog box, whose Caption is its
// band's. Main thread only.
#include <cstdint>

#include "ui/kit/BoutonsDialogue.h"
#include "ui/kit/FormArrondie.h"

class TGraphic;
class TMKbsSkinButton;
class TMKbsSkinData;
class TMKCustomFrame;
class TMKCustomPanelArrondi;

// The class of a content frame: makes a frame of that class with its owner
// and the box's skin data (nil: none). A skinned frame's class makes it
// through TMKSkinFrame::Creer.
using TClasseCadre = TMKCustomFrame* (*)(TComponent* AOwner, TMKbsSkinData* ASkinData);
// The class of the kit's plain frame, TMKFrame.
TMKCustomFrame* ClasseMKFrame(TComponent* AOwner, TMKbsSkinData* ASkinData);

class TMKCustomBoiteDeDialogue : public TMKSkinFormArrondie {
  MK_CLASSE(TMKCustomBoiteDeDialogue);

 public:
  // ASkinData, AImage (the band's picture, copied), AClasseCadre: nil for
  // none.
  TMKCustomBoiteDeDialogue(TComponent* AOwner, TMKBDBoutons ABoutons, TMKbsSkinData* ASkinData,
                           const TGraphic* AImage, TClasseCadre AClasseCadre, const Chaine& ACaption);
  ~TMKCustomBoiteDeDialogue() override;

  // The band leaves out its own height (the form's), the button row and
  // the panel's border the box's (these hide the form's, which count the
  // whole area under the band).
  int32_t ClientWidth() const;
  int32_t ClientHeight() const;
  void SetClientWidth(int32_t AWidth);
  void SetClientHeight(int32_t AHeight);
  // The box takes its content frame's size (300 x 100 without one) and is
  // laid out again.
  void AjusterAuCadre();

  TMKBDBoutons Boutons() const { return FBoutons; }
  // Another set: the row is built again, and the form's minimum width is
  // the row's plus 16.
  void SetBoutons(TMKBDBoutons ABoutons);
  // The button of that kind, nil when the box has none.
  TMKbsSkinButton* Bouton(TMKBDBouton ABouton) const;
  // The button that closed the box (MKBAucun while none did).
  TMKBDBouton BoutonPresse() const { return FBoutonPresse; }
  // The focus to the box's button of that kind, else to the button row.
  void FocusBouton(TMKBDBouton ABouton);

  TClasseCadre ClassOfCadre() const { return FClasseCadre; }
  // Frees the content frame and makes one of that class (nil: none) in the
  // client panel.
  void SetClassOfCadre(TClasseCadre AClasseCadre);
  TMKCustomFrame* Cadre() const { return FCadre; }
  TMKCustomPanelArrondi* PanelClient() const { return FPanelClient; }
  TWinControl* RangeeBoutons() const { return FRangee; }
  // The form's minimum width.
  int32_t LargeurMinimale() const;

  // Shows the box: modally here (AAttendre is for the boxes that may wait
  // their turn).
  virtual void Afficher(bool AAttendre = true);
  // Shows the box modally and answers the pressed button's modal answer
  // (ReponseBoutonDialogue).
  int32_t AfficherModal();

  void SetBounds(int32_t ALeft, int32_t ATop, int32_t AWidth, int32_t AHeight) override;

 protected:
  // For a descendant whose band or steps are its own: the box is left bare,
  // the descendant's constructor runs CreerBoite (so that its overrides are
  // the ones called).
  TMKCustomBoiteDeDialogue(TComponent* AOwner, TSansInitialisation);
  // Builds the box: the form, the client panel, the button row, the band's
  // caption and picture, the content frame and the size; then gives it the
  // skin data when there are some.
  virtual void CreerBoite(TMKBDBoutons ABoutons, TMKbsSkinData* ASkinData, const TGraphic* AImage,
                          TClasseCadre AClasseCadre, const Chaine& ACaption);
  // Places the client panel, the frame and the button row in the client
  // area; on every change of size.
  void DisposerBoite();
  // Places the buttons in their row again (after the skin changed).
  void DisposerBoutons();

  void Resize() override;
  void DoClose() override;

 private:
  int32_t HauteurRangee() const;
  int32_t BordurePanel() const;
  void ConstruireRangee();

  TMKBDBoutons FBoutons;
  TMKBDBouton FBoutonPresse = MKBAucun;
  TClasseCadre FClasseCadre = nullptr;
  TMKCustomFrame* FCadre = nullptr;
  TMKCustomPanelArrondi* FPanelClient = nullptr;
  TWinControl* FRangee = nullptr;
  // By kind (MKBAucun never has one).
  TMKbsSkinButton* FBoutonsRangee[MKBExporter + 1] = {};
  int32_t FLargeurRangee = 0;
  bool FDisposition = false;
};

class TMKBoiteDeDialogueGenerale : public TMKCustomBoiteDeDialogue {
  MK_CLASSE(TMKBoiteDeDialogueGenerale);

 public:
  TMKBoiteDeDialogueGenerale(TComponent* AOwner, TMKBDBoutons ABoutons, TMKbsSkinData* ASkinData,
                             const TGraphic* AImage, TClasseCadre AClasseCadre, const Chaine& ACaption);

  // Caption and SetCaption (the form's): the band's caption.

 protected:
  TMKBoiteDeDialogueGenerale(TComponent* AOwner, TSansInitialisation);
};
