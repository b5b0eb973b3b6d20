#pragma once
// TMKbsSkinData: the skin data of the kit's skinned controls: the colour set
// its pictures wear and its named images (bitmaps, found by name). The skin
// pack's compressed skin files are not readable by this build: a skin data
// never holds a skin of its own, and the controls draw from the colours.
//
// Changing the set recolours every named image from the set worn to the new
// one; the first set given to a skin data that wears none (all seven shades
// zero) only records what its pictures wear. With ConserverOriginaux, the
// unrecoloured images are kept and every recoloured copy is kept per set, so
// going back to a set reuses its copy. Main thread only.
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "foundation/JeuxCouleurs.h"
#include "ui/kit/Composants.h"
#include "ui/kit/Controles.h"
#include "ui/kit/TraitementImage.h"

// Options of the recolouring (a byte): bit 0, the greys are recoloured too.
inline constexpr uint8_t cRecolorerGris = 1;

class TMKbsSkinData : public TComponent {
  MK_CLASSE(TMKbsSkinData);

 public:
  explicit TMKbsSkinData(TComponent* AOwner = nullptr);
  ~TMKbsSkinData() override;

  // The skin pack's skin: never one here.
  bool SkinEmpty() const { return true; }
  bool SkinEffects = true;
  bool ConserverOriginaux = false;

  const TJeuxCouleurs& SkinJeuxCouleurs() const { return FJeu; }
  void SetSkinJeuxCouleurs(const TJeuxCouleurs& AJeu);
  // False while the seven shades are zero.
  bool PorteJeuCouleurs() const;

  // Adds (or replaces) the image of that name; the skin data owns it.
  // AClasse: the class it is read again with by RechargerImages.
  void AjouterImage(const Chaine& ANom, std::unique_ptr<TGraphic> AImage,
                    TGraphicClass AClasse = ClassesGraphiques::Bitmap());
  // The skin data's own image, nil when it has none of that name.
  TGraphic* GetImage(const Chaine& ANom) const;
  std::vector<Chaine> NomsImages() const;
  // Reads every named image again from the resources (its colour-blind
  // variant in that mode) and recolours it from "Olive" to the set worn.
  void RechargerImages();

  // Recolours ABitmap from ADe to AVers: the seven shades of one set become
  // those of the other, the other colours follow.
  static void Recolorer(TBitmap& ABitmap, const TJeuxCouleurs& ADe, const TJeuxCouleurs& AVers, uint8_t AOption = 0);

  // The skinned controls' fonts by number: 0 to 6 at creation, all "Arial"
  // 8 black, 3 bold white, 5 bold black, 6 bold; a number beyond gets a
  // default font kept there. A negative number raises "Argument hors
  // limites".
  TFont& Police(int32_t ANumero);

 private:
  struct TImageNommee {
    Chaine Nom;
    TGraphicClass Classe;
    std::unique_ptr<TGraphic> Image;
    // Unrecoloured, with ConserverOriginaux.
    std::unique_ptr<TGraphic> Original;
  };
  TImageNommee* Chercher(const Chaine& ANom) const;

  TJeuxCouleurs FJeu;
  // The set the originals wear.
  TJeuxCouleurs FJeuOriginaux;
  std::vector<std::unique_ptr<TImageNommee>> FImages;
  // With ConserverOriginaux: the images recoloured into each set (by its
  // shades), by name.
  std::map<std::array<TColor, 7>, std::map<Chaine, std::unique_ptr<TGraphic>>> FCopies;
  std::vector<TFont> FPolices;
};
