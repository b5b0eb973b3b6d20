#pragma once
// ISkinnable: what a skinned control or form offers to be given a skin data;
// TMKCustomSkinnable: the skin follower such a class owns and delegates to;
// TSkinnableDelegue: ISkinnable implemented by delegation to a follower the
// class holds, for the skinned classes of the kit.
#include <functional>

class TControl;
class TMKbsSkinData;

using TEvenementSkinData = std::function<void(TMKbsSkinData*)>;

// {ADFAF31E-B697-40A4-917B-A68180A263C9}; operations in the interface's
// slot order.
class ISkinnable {
 public:
  virtual TMKbsSkinData* GetMKSkinData() const = 0;
  virtual void SetMKSkinData(TMKbsSkinData* ASkinData) = 0;
  virtual bool IsInitialized() const = 0;
  virtual TEvenementSkinData GetOnInitialiseSkinData() const = 0;
  virtual void SetOnInitialiseSkinData(TEvenementSkinData AEvenement) = 0;
  virtual bool GetUseSkinFont() const = 0;
  virtual void SetUseSkinFont(bool AUseSkinFont) = 0;
  virtual void ResetSkinData(bool AEnfants) = 0;

 protected:
  ~ISkinnable() = default;
};

class TMKCustomSkinnable {
 public:
  // The control it serves (its children and parents are looked through);
  // none for a follower of its own.
  explicit TMKCustomSkinnable(TControl* AControle = nullptr) : FControle(AControle) {}

  // Called with the skin data each time another one, not nil, is given.
  TEvenementSkinData OnInitialiseSkinData;
  bool UseSkinFont = true;

  TMKbsSkinData* GetMKSkinData() const { return FSkinData; }
  // Another skin data (not owned; its owner outlives the followers) is kept,
  // handed on to the control's children that are skinnable (through the
  // children that are not), except to those that already have one of their
  // own unless it is nil; then, when not nil, the event is called with it.
  void SetMKSkinData(TMKbsSkinData* ASkinData);
  bool IsInitialized() const { return FSkinData != nullptr; }
  // Takes the skin data of the nearest parent that is skinnable and has
  // one; false when there is none.
  bool Init();
  // The same from the parents of AControle, for a follower made without
  // its control.
  bool Init(const TControl& AControle);
  // Forgets the skin data: through SetMKSkinData (the children too) with
  // AEnfants, in this follower only otherwise.
  void ResetSkinData(bool AEnfants);

 private:
  TControl* FControle;
  TMKbsSkinData* FSkinData = nullptr;
};

// ISkinnable by delegation to the follower MKSkinInformations.
class TSkinnableDelegue : public ISkinnable {
 public:
  explicit TSkinnableDelegue(TControl* AControle) : FMKSkinInformations(AControle) {}

  TMKCustomSkinnable& MKSkinInformations() { return FMKSkinInformations; }
  const TMKCustomSkinnable& MKSkinInformations() const { return FMKSkinInformations; }

  TMKbsSkinData* GetMKSkinData() const override { return FMKSkinInformations.GetMKSkinData(); }
  void SetMKSkinData(TMKbsSkinData* ASkinData) override { FMKSkinInformations.SetMKSkinData(ASkinData); }
  bool IsInitialized() const override { return FMKSkinInformations.IsInitialized(); }
  TEvenementSkinData GetOnInitialiseSkinData() const override { return FMKSkinInformations.OnInitialiseSkinData; }
  void SetOnInitialiseSkinData(TEvenementSkinData AEvenement) override {
    FMKSkinInformations.OnInitialiseSkinData = std::move(AEvenement);
  }
  bool GetUseSkinFont() const override { return FMKSkinInformations.UseSkinFont; }
  void SetUseSkinFont(bool AUseSkinFont) override { FMKSkinInformations.UseSkinFont = AUseSkinFont; }
  void ResetSkinData(bool AEnfants) override { FMKSkinInformations.ResetSkinData(AEnfants); }

 protected:
  ~TSkinnableDelegue() = default;

 private:
  TMKCustomSkinnable FMKSkinInformations;
};
