#pragma once
// TGestionSkinServeurHttp: the skin manager of the web publication server,
// with the images its screens use (lists, buttons, print layouts).
#include "ui/kit/ImplGestionSkinTarvik.h"

class TGestionSkinServeurHttp : public TGestionSkinTarvik {
  MK_CLASSE(TGestionSkinServeurHttp);

 public:
  // Builds the two skin data at once (each wears "Olive").
  TGestionSkinServeurHttp(const Chaine& AFichierSkin, TMulticastEventsManager* AEvenements);

 protected:
  void AjouterImagesProduit(TMKbsSkinData* ASkinData, int32_t ASkin) override;
};
