#include "ui/kit/ImplGestionSkinTarvik.h"

#include "ui/kit/MKbsSkinData.h"

MK_DEFINIR_CLASSE(TGestionSkinTarvik, TGestionSkin, nullptr)

void TGestionSkinTarvik::CreerSkinsData() {
  for (int32_t skin : {0, 1}) {
    std::unique_ptr<TMKbsSkinData> skinData = CreerSkinData();
    AjouterImagesProduit(skinData.get(), skin);
    RemplacerSkinData(skin, std::move(skinData));
  }
}
