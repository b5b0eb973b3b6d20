#pragma once
// The message boxes the entry routines show: the boxes of Messages.h and
// the general skinned box, with the check-box frame (CadreNCheckBox.h) as
// their content, driven through INCheckBoxable; and the same four closing
// by themselves after a delay (IDelai). The check-box information and
// confirmation boxes are captioned with the application's name and year
// (the resource text alone without the application-information service);
// the check-box information box has no close button in its band.
//
// The windowed entry routines (AfficherMessageNCheckBoxParDefaut,
// AfficherMessageAvecDelaiParDefaut) are installed into the link layer's
// routine variables when the windows open; while windows are not open they
// hand over to the stand-in without windows. Main thread only.
#include <cstdint>
#include <memory>

#include "link/MessagesAvecDelai.h"
#include "ui/kit/CadreNCheckBox.h"
#include "ui/kit/Messages.h"
#include "ui/kit/SkinBoiteDeDialogue.h"

class QTimer;
class TCustomForm;

// What the check-box boxes share: their frame's driver.
class TAvecNCheckBox {
 public:
  INCheckBoxable& NCheckBox() { return FNCheckBox; }

 protected:
  explicit TAvecNCheckBox(TMKCustomBoiteDeDialogue* ABoite) : FNCheckBox(ABoite) {}
  ~TAvecNCheckBox() = default;

 private:
  TMKCustomNCheckBox FNCheckBox;
};

class TMKSkinBoiteDeDialogueNCheckBox : public TMKCustomSkinBoiteDeDialogue, public TAvecNCheckBox {
  MK_CLASSE(TMKSkinBoiteDeDialogueNCheckBox);

 public:
  TMKSkinBoiteDeDialogueNCheckBox(TComponent* AOwner, TMKbsSkinData* ASkinData, const Chaine& ACaption,
                                  TMKBDBoutons ABoutons);
};

class TMKConfirmationNCheckBox : public TMKcustomConfirmation, public TAvecNCheckBox {
  MK_CLASSE(TMKConfirmationNCheckBox);

 public:
  // MKBYes and MKBNo.
  explicit TMKConfirmationNCheckBox(TComponent* AOwner);
  TMKConfirmationNCheckBox(TComponent* AOwner, TMKbsSkinData* ASkinData, TMKBDBoutons ABoutons);

 protected:
  void AppliquerStyle() override;
};

class TMKInformationNCheckBox : public TMKCustomInformation, public TAvecNCheckBox {
  MK_CLASSE(TMKInformationNCheckBox);

 public:
  TMKInformationNCheckBox(TComponent* AOwner, TMKbsSkinData* ASkinData);

 protected:
  virtual void CreerMessageNCheckBox(TMKbsSkinData* ASkinData);
  void AppliquerStyle() override;
};

class TMKMrFicheNCheckBox : public TMKMrFiche, public TAvecNCheckBox {
  MK_CLASSE(TMKMrFicheNCheckBox);

 public:
  TMKMrFicheNCheckBox(TComponent* AOwner, TMKbsSkinData* ASkinData, const Chaine& ACaption);

 protected:
  virtual void CreerMessageNCheckBox(TMKbsSkinData* ASkinData, const Chaine& ACaption);
};

// The self-closing of a box.
class IDelai {
 public:
  static constexpr TGUID IID = "{DB79A92D-6C78-4E8C-AA51-07D518D650BC}"_guid;
  // Milliseconds; 0: no timer.
  virtual int32_t GetDelai() const = 0;
  virtual void SetDelai(int32_t ADelai) = 0;
  virtual void Expirer() = 0;

 protected:
  ~IDelai() = default;
};

class TMKCustomDelai final : public IDelai {
 public:
  // AParent: the box, not owned.
  explicit TMKCustomDelai(TCustomForm* AParent);
  ~TMKCustomDelai();

  // The timer's interval, 0 without a timer.
  int32_t GetDelai() const override;
  // 0 frees the timer; another value (re)starts it at once: the time runs
  // from here, before the box is displayed.
  void SetDelai(int32_t ADelai) override;
  // At every interval: the answer 1 and, while displayed, the box closed.
  void Expirer() override;
  // Expirer ran at least once.
  bool Expire() const { return FExpire; }

 private:
  TCustomForm* FParent;
  std::unique_ptr<QTimer> FTimer;
  bool FExpire = false;
};

// What the self-closing boxes share: their delay, and the answer 1 once it
// closed them.
class TAvecDelai {
 public:
  IDelai& Delai() { return FDelai; }

 protected:
  explicit TAvecDelai(TCustomForm* ABoite) : FDelai(ABoite) {}
  ~TAvecDelai() = default;
  void ApresAffichage(TCustomForm* ABoite);

 private:
  TMKCustomDelai FDelai;
};

class TMKSkinBoiteDeDialogueNCheckBoxAvecDelai : public TMKSkinBoiteDeDialogueNCheckBox, public TAvecDelai {
  MK_CLASSE(TMKSkinBoiteDeDialogueNCheckBoxAvecDelai);

 public:
  TMKSkinBoiteDeDialogueNCheckBoxAvecDelai(TComponent* AOwner, TMKbsSkinData* ASkinData, const Chaine& ACaption,
                                           TMKBDBoutons ABoutons);
  void Afficher(bool AAttendre = true) override;
};

class TMKConfirmationNCheckBoxAvecDelai : public TMKConfirmationNCheckBox, public TAvecDelai {
  MK_CLASSE(TMKConfirmationNCheckBoxAvecDelai);

 public:
  explicit TMKConfirmationNCheckBoxAvecDelai(TComponent* AOwner);
  TMKConfirmationNCheckBoxAvecDelai(TComponent* AOwner, TMKbsSkinData* ASkinData, TMKBDBoutons ABoutons);
  void Afficher(bool AAttendre = true) override;
};

class TMKInformationNCheckBoxAvecDelai : public TMKInformationNCheckBox, public TAvecDelai {
  MK_CLASSE(TMKInformationNCheckBoxAvecDelai);

 public:
  TMKInformationNCheckBoxAvecDelai(TComponent* AOwner, TMKbsSkinData* ASkinData);
  void Afficher(bool AAttendre = true) override;
};

class TMKMrFicheNCheckBoxAvecDelai : public TMKMrFicheNCheckBox, public TAvecDelai {
  MK_CLASSE(TMKMrFicheNCheckBoxAvecDelai);

 public:
  TMKMrFicheNCheckBoxAvecDelai(TComponent* AOwner, TMKbsSkinData* ASkinData, const Chaine& ACaption);
  void Afficher(bool AAttendre = true) override;
};

namespace MKMessagesAvecDelai {

// The dialog buttons of a button byte (byte 12 alone maps BM_Fermer to
// MKBOK, "&Valider").
TMKBDBoutons BoutonsDialogue(TypeBoutonsBoiteMessage ABoutons);
// The frame width that fits AMessage's lines and the bold ATitre in
// "Arial" 9: the greater of 300, each line + 30 and the title + 30.
int32_t LargeurMesuree(const Chaine& AMessage, const Chaine& ATitre);

int32_t AfficherMessageNCheckBoxParDefaut(bool AAfficher, const Chaine& AMessage, const Chaine& ATitre,
                                          TypeGenreBoiteMessage AGenre, TypeBoutonsBoiteMessage ABoutons,
                                          TControl* AControle, int32_t AEntier1, int32_t AEntier2, int32_t AEntier3,
                                          bool AMesurerTexte, bool ALiberer);
void AfficherMessageAvecDelaiParDefaut(const Chaine& AMessage, const Chaine& ATitre, int32_t ADelai,
                                       TypeGenreBoiteMessage AGenre, TypeBoutonsBoiteMessage ABoutons,
                                       int32_t AEntier, bool ALiberer);

// With AOuvertes, the windowed routines (and the list of displayed boxes
// behind MKMessages::MessageAffiche, and the application's errors and
// notices as boxes) go into the routine variables; without, the variables
// are emptied (the stand-ins are taken again).
void InstallerRoutinesFenetres(bool AOuvertes);

// For the tests: a step run on each box the routines made, before it is
// shown (nil: none).
extern void (*ApresCreationBoite)(TMKCustomBoiteDeDialogue* ABoite);

}  // namespace MKMessagesAvecDelai
