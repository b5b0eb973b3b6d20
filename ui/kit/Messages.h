#pragma once
// The program's message boxes: skinned rounded modal boxes on the dialog
// base, in one style (a bold black band without close button, a white
// client panel, a thick outline, the colours of the skin's colour set or of
// the kit's default one), each kind with its band colour, icon and caption.
//
// TMKCustomMessage: the common style, icon, default focus and the deferred
// display: while another box of the family is displayed, an information box
// (Differable) waits its turn and shows after it, so that notices raised
// during a modal exchange do not pile up. The boxes displayed are listed in
// MKMessages::ListeMessagesAffiches (MessageAffiche is true while it is not
// empty), the boxes waiting in MKMessages::FileMessagesDifferes.
//
// TMKInformation (light green band, close button), TMKConfirmation (light
// red band, the caller's buttons, Oui/Non by default) and TMKMrFiche (the
// assistant character's box, light yellow band, the caller's caption). Main
// thread only.
#include <cstdint>
#include <deque>
#include <vector>

#include "link/MessagesAvecDelai.h"
#include "ui/kit/BoiteDeDialogue.h"

struct TJeuxCouleurs;

class TMKCustomMessage : public TMKCustomBoiteDeDialogue {
  MK_CLASSE(TMKCustomMessage);

 public:
  // Waits its turn behind the displayed boxes (information boxes).
  bool Differable = false;

  // Not Differable: listed while displayed modally, then the waiting boxes
  // are displayed in order. Differable: queued; without AAttendre it frees
  // itself once closed and the call returns at once (a later call displays
  // it); with AAttendre the displayed boxes that already have an answer are
  // hidden while the call waits, then the queue is displayed. A box whose
  // display fails leaves the list all the same.
  void Afficher(bool AAttendre = true) override;

 protected:
  TMKCustomMessage(TComponent* AOwner, TSansInitialisation);
  // The dialog base's creation (no picture), OnShow bound, the style and the
  // icon applied, the size taken from the frame.
  void InitialiserMessage(TMKBDBoutons ABoutons, TMKbsSkinData* ASkinData, TClasseCadre AClasseCadre,
                          const Chaine& ACaption);
  virtual void AppliquerStyle();
  // The kind's picture, drawn in "Olive" as every picture of the program,
  // shown in the box's shades (JeuCouleurs).
  virtual void AppliquerIcone() {}
  virtual void SurAffichage();
  // Exactly MKBFermer: that button; else MKBYes when present.
  virtual void DonnerFocusBoutonParDefaut();

  // The colour set the box is drawn in: its skin data's, else the kit's
  // current default one.
  const TJeuxCouleurs& JeuCouleurs() const;
  // The band's colour, kept when skin data come later.
  void SetCouleurBande(TColor ACouleur);
  // The modal display itself (the dialog base's).
  virtual void MontrerModal() { AfficherModal(); }

 private:
  // Displays ABoite modally, listed meanwhile.
  static void AfficherListee(TMKCustomMessage* ABoite);
  void Recolorer(TMKbsSkinData* ASkinData);
  TColor FCouleurBande = 0;
  bool FLibererApresAffichage = false;
};

class TMKMessagesInformations : public TMKCustomMessage {
  MK_CLASSE(TMKMessagesInformations);

 public:
  // Always MKBFermer.
  void DonnerFocusBoutonParDefaut() override;

 protected:
  TMKMessagesInformations(TComponent* AOwner, TSansInitialisation);
  // A box with the single MKBFermer button.
  virtual void CreerMessage(const Chaine& ACaption, TMKbsSkinData* ASkinData, TClasseCadre AClasseCadre);
};

class TMKCustomInformation : public TMKMessagesInformations {
  MK_CLASSE(TMKCustomInformation);

 protected:
  TMKCustomInformation(TComponent* AOwner, TSansInitialisation);
  // Light green band, Differable, caption "Information - " and the
  // application's title, close button in the band.
  void AppliquerStyle() override;
  // PNG "MessageInformationIcone".
  void AppliquerIcone() override;
};

class TMKInformation : public TMKCustomInformation {
  MK_CLASSE(TMKInformation);

 public:
  explicit TMKInformation(TComponent* AOwner);
  TMKInformation(TComponent* AOwner, TMKbsSkinData* ASkinData, TClasseCadre AClasseCadre);

 protected:
  TMKInformation(TComponent* AOwner, TSansInitialisation);
};

class TMKcustomConfirmation : public TMKCustomMessage {
  MK_CLASSE(TMKcustomConfirmation);

 protected:
  TMKcustomConfirmation(TComponent* AOwner, TSansInitialisation);
  // Light red band, caption "Confirmation - " and the application's title.
  void AppliquerStyle() override;
  // PNG "MessageConfirmationIcone".
  void AppliquerIcone() override;
};

class TMKConfirmation : public TMKcustomConfirmation {
  MK_CLASSE(TMKConfirmation);

 public:
  // MKBYes and MKBNo.
  explicit TMKConfirmation(TComponent* AOwner);
  TMKConfirmation(TComponent* AOwner, TMKbsSkinData* ASkinData, TClasseCadre AClasseCadre, TMKBDBoutons ABoutons);

 protected:
  TMKConfirmation(TComponent* AOwner, TSansInitialisation);
};

class TMKCustomMrFiche : public TMKMessagesInformations {
  MK_CLASSE(TMKCustomMrFiche);

 protected:
  TMKCustomMrFiche(TComponent* AOwner, TSansInitialisation);
  // Light yellow band, close button in the band.
  void AppliquerStyle() override;
  // Picture 3 of "MonsieurFiche" cut into 18 x 18 pictures (none when the
  // picture is too small for it).
  void AppliquerIcone() override;
};

class TMKMrFiche : public TMKCustomMrFiche {
  MK_CLASSE(TMKMrFiche);

 public:
  explicit TMKMrFiche(TComponent* AOwner);
  TMKMrFiche(TComponent* AOwner, TMKbsSkinData* ASkinData, TClasseCadre AClasseCadre, const Chaine& ACaption);

 protected:
  TMKMrFiche(TComponent* AOwner, TSansInitialisation);
};

namespace MKMessages {

// The boxes displayed modally (not owned), the last one on top.
std::vector<TMKCustomMessage*>& ListeMessagesAffiches();
// The boxes waiting for their turn (not owned), first in first out.
std::deque<TMKCustomMessage*>& FileMessagesDifferes();
// MessageAffiche (link/MessagesAvecDelai.h) answers whether the list is not
// empty once the windows are open.
// The application-information service's title, else the program's file
// name without directory and extension.
Chaine TitreApplication();
// The application's name and year, empty without that service.
Chaine NomEtMillesimeApplication();

}  // namespace MKMessages
