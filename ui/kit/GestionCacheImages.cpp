#include "ui/kit/GestionCacheImages.h"

MK_DEFINIR_CLASSE(TGestionCacheImages, TObjetInterfacable, nullptr)

TGestionCacheImages::TGestionCacheImages() : TObjetInterfacable(true) {}

TGestionCacheImages::~TGestionCacheImages() { Vider(); }

bool TGestionCacheImages::ChercherInterface(const TGUID& AIID, void** AObj) {
  return ChercherInterfaces<TGestionCacheImages, IGestionCacheImages>(this, AIID, AObj) ||
         TObjetInterfacable::ChercherInterface(AIID, AObj);
}

void TGestionCacheImages::CalculerCle(const Chaine& ANom, TGraphicClass AClasse, Chaine& ACle) {
  ACle = TTraitementImage::Cle(AClasse != nullptr ? AClasse : ClassesGraphiques::PngImage(), ANom);
}

TGraphic* TGestionCacheImages::GetImage(TGraphicClass AClasse, const Chaine& ANom, bool ACopie) {
  Chaine cle;
  CalculerCle(ANom, AClasse, cle);
  TGraphic* image = nullptr;
  for (const auto& entree : FImages)
    if (entree.Cle == cle) image = entree.Objet.get();
  if (image == nullptr) {
    std::unique_ptr<TGraphic> nouvelle;
    TTraitementImage* traitement = nullptr;
    for (const auto& entree : FTraitements)
      if (entree.Cle == cle) traitement = entree.Objet.get();
    // A processing object's failure leaves nothing cached.
    nouvelle = traitement != nullptr ? traitement->Traitement() : TTraitementImage::Charger(AClasse, ANom);
    image = nouvelle.get();
    FImages.push_back({cle, std::move(nouvelle)});
  }
  if (!ACopie) return image;
  std::unique_ptr<TGraphic> copie = TTraitementImage::Creer(AClasse);
  copie->Assign(*image);
  return copie.release();
}

void TGestionCacheImages::AjouterTraitement(const Chaine& ACle, std::unique_ptr<TTraitementImage> ATraitement) {
  FTraitements.push_back({ACle, std::move(ATraitement)});
}

void TGestionCacheImages::PurgerImagesDaltonien() {
  for (size_t i = FImages.size(); i-- > 0;)
    if (TTraitementImage::EstVarianteDaltonien(FImages[i].Cle)) FImages.erase(FImages.begin() + static_cast<long>(i));
}

void TGestionCacheImages::Vider() {
  for (size_t i = FImages.size(); i-- > 0;) FImages.erase(FImages.begin() + static_cast<long>(i));
  for (size_t i = FTraitements.size(); i-- > 0;) FTraitements.erase(FTraitements.begin() + static_cast<long>(i));
}
