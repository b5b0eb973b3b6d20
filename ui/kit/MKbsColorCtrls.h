#pragma once
// TMKbsSkinColorDialog: the skinned colour dialog component: the colour
// chosen (0 at creation), twelve custom colours (white at creation) and the
// skin data it would wear, forgotten when that skin data goes. Execute runs
// Qt's own colour dialog on them. The program makes none. Main thread only,
// while windows are open.
#include <cstdint>
#include <vector>

#include "platform/Graphiques.h"
#include "ui/kit/Composants.h"

class TMKbsSkinData;

class TMKbsSkinColorDialog : public TComponent {
  MK_CLASSE(TMKbsSkinColorDialog);

 public:
  static constexpr int32_t kNombreCouleursPersonnalisees = 12;
  explicit TMKbsSkinColorDialog(TComponent* AOwner);
  ~TMKbsSkinColorDialog() override;

  TColor Color = 0;
  std::vector<TColor> CustomColors;

  TMKbsSkinData* SkinData() const { return FSkinData; }
  void SetSkinData(TMKbsSkinData* ASkinData);

  // True and Color (and the custom colours as left) when confirmed.
  bool Execute();

 private:
  TMKbsSkinData* FSkinData = nullptr;
  // Owned by the skin data: its end tells this dialog to forget it.
  TComponent* FSentinelle = nullptr;
  friend class TSentinelleSkinData;
};
