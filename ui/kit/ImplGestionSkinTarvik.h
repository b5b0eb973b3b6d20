#pragma once
// TGestionSkinTarvik: the suite's skin manager: two skin data, 0 for the
// main windows and 1 for the dialogs, each with the common images and the
// product's own, wearing "Olive" (the pictures' set) until given another.
#include "ui/kit/ImplGestionSkin.h"

class TGestionSkinTarvik : public TGestionSkin {
  MK_CLASSE(TGestionSkinTarvik);

 public:
  using TGestionSkin::TGestionSkin;

 protected:
  void CreerSkinsData() override;
};
