#pragma once
// ISkinnable: what a skinned control or form offers to be given a skin data;
// TMKCustomSkinnable: the skin follower such a class owns and delegates to.
#include <functional>

class TControl;
class TMKbsSkinData;

class ISkinnable {
 public:
  virtual TMKbsSkinData* GetMKSkinData() const = 0;
  virtual void SetMKSkinData(TMKbsSkinData* ASkinData) = 0;

 protected:
  ~ISkinnable() = default;
};

class TMKCustomSkinnable {
 public:
  // Called with the skin data each time one is given (or given again).
  std::function<void(TMKbsSkinData*)> OnInitialiseSkinData;

  TMKbsSkinData* GetMKSkinData() const { return FSkinData; }
  // Not owned; the owner of the skin data outlives its followers.
  void SetMKSkinData(TMKbsSkinData* ASkinData);
  // Applies the current skin data again.
  void ResetSkinData();

  // The control copies the skin's font (true at creation).
  bool UseSkinFont = true;
  // A skin data is followed.
  bool IsInitialized() const { return FSkinData != nullptr; }
  // Follows the skin data of the nearest parent of AControle that is
  // skinnable and has one (a control placed before its window was
  // skinned); false, and nothing done, when there is none.
  bool Init(const TControl& AControle);

 private:
  TMKbsSkinData* FSkinData = nullptr;
};
