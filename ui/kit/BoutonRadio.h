#pragma once
// TMKCustomRadioButton: the kit's owner-drawn radio button: a circle of 11
// pixels with a dot of 5 when checked (an empty circle when grayed). The
// radio buttons of one parent with the same GroupeIndex form a group: a
// checked one unchecks the others and is the group's tab stop. A change to
// checked is reported by OnClick, from the mouse or from code, except while
// loading. TMKSkinRadioButton: the skinned one. Main thread only.
#include <cstdint>

#include "ui/kit/CaseACocher.h"

class TMKCustomRadioButton : public TMKCustomCBRB {
  MK_CLASSE(TMKCustomRadioButton);

 public:
  explicit TMKCustomRadioButton(TComponent* AOwner);
  ~TMKCustomRadioButton() override;

  int32_t GroupeIndex = 0;

 protected:
  void EtatChange() override;
  // Checks an unchecked one; a checked one stays so.
  void Clic() override;
  bool EspaceEtEntreeBasculent() const override { return false; }
  void DessinerCase(QPainter& APeintre, const TRect& ACase) override;

 private:
  struct TSuiviFocus;
  TSuiviFocus* FSuiviFocus = nullptr;
};

class TMKSkinRadioButton : public TMKCustomRadioButton, public TSkinnableDelegue {
  MK_CLASSE(TMKSkinRadioButton);

 public:
  explicit TMKSkinRadioButton(TComponent* AOwner);

 protected:
  // Colour CouleurLight unless the parent's, dot CouleurFoncee, the skin's
  // font 0 when the skin's font is used.
  virtual void AppliquerSkin(TMKbsSkinData* ASkinData);
  // A control shown before its window was skinned takes its parents' skin.
  void ShowingChanged() override;
};
