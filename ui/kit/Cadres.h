#pragma once
// The kit's frames: TMKCustomFrame / TMKFrame, the plain content frame
// (320 x 240 at creation, a tab stop; the frame's own scroll bars are never
// shown, as every window of the program hides them), and TMKSkinFrame, the
// skinned frame, made by its class function Creer: the frame is built with
// an empty name, given the skin data when there is one (its skin applied
// through its follower), then told it is made (MKSkinFrameCreate). Its end
// is its destructor's (a derived frame's destructor runs first, as the
// frame's destruction step); a change of showing calls
// MKSkinFrameShowingChanged. Main thread only.
#include "ui/kit/Controles.h"
#include "ui/kit/Skinnable.h"

class TMKCustomFrame : public TWinControl {
  MK_CLASSE(TMKCustomFrame);

 public:
  explicit TMKCustomFrame(TComponent* AOwner);
};

class TMKFrame : public TMKCustomFrame {
  MK_CLASSE(TMKFrame);

 public:
  explicit TMKFrame(TComponent* AOwner) : TMKCustomFrame(AOwner) {}
};

class TMKSkinFrame;
// A skinned frame class's constructor with an owner.
using TMKSkinFrameClass = TMKSkinFrame* (*)(TComponent* AOwner);

class TMKSkinFrame : public TMKFrame, public TSkinnableDelegue {
  MK_CLASSE(TMKSkinFrame);

 public:
  // Builds a frame of AClasse, gives it ASkinData (nullptr: none), then
  // calls its MKSkinFrameCreate.
  static TMKSkinFrame* Creer(TMKSkinFrameClass AClasse, TComponent* AOwner, TMKbsSkinData* ASkinData = nullptr);

 protected:
  explicit TMKSkinFrame(TComponent* AOwner);
  // The frame's own steps; nothing by default.
  virtual void MKSkinFrameCreate() {}
  virtual void MKSkinFrameShowingChanged() {}
  // Applies the skin data (each time another one is given); nothing by
  // default.
  virtual void AppliquerSkin(TMKbsSkinData* ASkinData);
  void ShowingChanged() override;
};
