#include "ui/kit/MKbsSkinData.h"

#include "ui/kit/BitmapChangeColor.h"
#include "ui/kit/ExceptionsKit.h"
#include "ui/kit/RessourcesKit.h"

MK_DEFINIR_CLASSE(TMKbsSkinData, TComponent, nullptr)

namespace {

std::unique_ptr<TGraphic> Copie(const TGraphic& AImage) {
  std::unique_ptr<TGraphic> copie = TTraitementImage::Creer(AImage.ClassType());
  copie->Assign(AImage);
  return copie;
}

}  // namespace

TMKbsSkinData::TMKbsSkinData(TComponent* AOwner) : TComponent(AOwner), FPolices(7) {
  FPolices[3].Style.Inclure(fsBold);
  FPolices[3].Color = 0xFFFFFF;
  FPolices[5].Style.Inclure(fsBold);
  FPolices[6].Style.Inclure(fsBold);
}

TMKbsSkinData::~TMKbsSkinData() = default;

bool TMKbsSkinData::PorteJeuCouleurs() const {
  for (const TColor c : FJeu.Teintes())
    if (c != 0) return true;
  return false;
}

void TMKbsSkinData::Recolorer(TBitmap& ABitmap, const TJeuxCouleurs& ADe, const TJeuxCouleurs& AVers,
                              uint8_t AOption) {
  if (ADe.Teintes() == AVers.Teintes()) return;
  TBitmapChangeColor changement;
  changement.IgnorerGris = (AOption & cRecolorerGris) == 0;
  const auto de = ADe.Teintes();
  const auto vers = AVers.Teintes();
  for (size_t i = 0; i < de.size(); ++i) changement.AjouterCouleursEnCorrespondance(de[i], vers[i]);
  changement.ChangeImage(ABitmap);
}

void TMKbsSkinData::SetSkinJeuxCouleurs(const TJeuxCouleurs& AJeu) {
  if (!PorteJeuCouleurs()) {
    FJeu = AJeu;
    FJeuOriginaux = AJeu;
    if (ConserverOriginaux)
      for (auto& image : FImages)
        if (!image->Original) image->Original = Copie(*image->Image);
    return;
  }
  const auto cle = AJeu.Teintes();
  const auto copies = FCopies.find(cle);
  for (auto& image : FImages) {
    if (copies != FCopies.end()) {
      const auto copie = copies->second.find(image->Nom);
      if (copie != copies->second.end()) {
        image->Image->Assign(*copie->second);
        continue;
      }
    }
    if (ConserverOriginaux && image->Original) {
      image->Image->Assign(*image->Original);
      Recolorer(image->Image->Image(), FJeuOriginaux, AJeu);
    } else {
      Recolorer(image->Image->Image(), FJeu, AJeu);
    }
    if (ConserverOriginaux) FCopies[cle][image->Nom] = Copie(*image->Image);
  }
  FJeu = AJeu;
}

TMKbsSkinData::TImageNommee* TMKbsSkinData::Chercher(const Chaine& ANom) const {
  for (const auto& image : FImages)
    if (image->Nom == ANom) return image.get();
  return nullptr;
}

void TMKbsSkinData::AjouterImage(const Chaine& ANom, std::unique_ptr<TGraphic> AImage, TGraphicClass AClasse) {
  TImageNommee* image = Chercher(ANom);
  if (image == nullptr) {
    FImages.push_back(std::make_unique<TImageNommee>());
    image = FImages.back().get();
    image->Nom = ANom;
  }
  image->Classe = AClasse;
  image->Image = std::move(AImage);
  image->Original.reset();
  if (ConserverOriginaux && PorteJeuCouleurs()) image->Original = Copie(*image->Image);
  for (auto& [jeu, copies] : FCopies) copies.erase(ANom);
}

TGraphic* TMKbsSkinData::GetImage(const Chaine& ANom) const {
  TImageNommee* image = Chercher(ANom);
  return image != nullptr ? image->Image.get() : nullptr;
}

std::vector<Chaine> TMKbsSkinData::NomsImages() const {
  std::vector<Chaine> noms;
  for (const auto& image : FImages) noms.push_back(image->Nom);
  return noms;
}

void TMKbsSkinData::RechargerImages() {
  FCopies.clear();
  const TJeuxCouleurs& reference = JeuxCouleurs::JeuDeNumero(cJeuCouleursReference);
  for (auto& image : FImages) {
    std::unique_ptr<TGraphic> relue = TTraitementImage::Charger(image->Classe, image->Nom);
    if (ConserverOriginaux) image->Original = Copie(*relue);
    if (PorteJeuCouleurs()) Recolorer(relue->Image(), reference, FJeu);
    // The same object: screens keep the pointers they were given.
    image->Image->Assign(*relue);
  }
  if (ConserverOriginaux) FJeuOriginaux = reference;
}

TFont& TMKbsSkinData::Police(int32_t ANumero) {
  if (ANumero < 0) throw EArgumentOutOfRangeException(LoadResString(rsArgumentHorsLimites));
  if (static_cast<size_t>(ANumero) >= FPolices.size()) FPolices.resize(static_cast<size_t>(ANumero) + 1);
  return FPolices[static_cast<size_t>(ANumero)];
}
