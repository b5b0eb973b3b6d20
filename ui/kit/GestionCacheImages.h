#pragma once
// IGestionCacheImages / TGestionCacheImages: the kit's cache of pictures by
// key ("%s-#%s": graphic class name, image name). A picture is built once:
// by the processing object registered under its key, or read from the
// resources; later requests get the cached graphic, or an equal copy that
// the caller owns. Main thread only.
#include <memory>

#include "foundation/Interface.h"
#include "foundation/ObjetInterfacable.h"
#include "ui/kit/TraitementImage.h"

class IGestionCacheImages : public virtual IInterface {
 public:
  static constexpr TGUID IID = "{61D38BE1-8361-4210-A72C-F5B20F6DD396}"_guid;
  // The graphic of that class (nil: the kit's PNG image, once cached) and
  // name: without ACopie the cache's own, with it a new equal graphic that
  // the caller owns and frees.
  virtual TGraphic* GetImage(TGraphicClass AClasse, const Chaine& ANom, bool ACopie) = 0;
  // The cache owns the processing object.
  virtual void AjouterTraitement(const Chaine& ACle, std::unique_ptr<TTraitementImage> ATraitement) = 0;
  virtual void CalculerCle(const Chaine& ANom, TGraphicClass AClasse, Chaine& ACle) = 0;
  // Frees the cached pictures that have a colour-blind variant.
  virtual void PurgerImagesDaltonien() = 0;
  // Frees every cached picture and processing object.
  virtual void Vider() = 0;

 protected:
  ~IGestionCacheImages() = default;
};

class TGestionCacheImages : public TObjetInterfacable, public IGestionCacheImages {
  MK_CLASSE(TGestionCacheImages);

 public:
  TGestionCacheImages();
  ~TGestionCacheImages() override;

  TGraphic* GetImage(TGraphicClass AClasse, const Chaine& ANom, bool ACopie) override;
  void AjouterTraitement(const Chaine& ACle, std::unique_ptr<TTraitementImage> ATraitement) override;
  void CalculerCle(const Chaine& ANom, TGraphicClass AClasse, Chaine& ACle) override;
  void PurgerImagesDaltonien() override;
  void Vider() override;

  int32_t NombreImages() const { return static_cast<int32_t>(FImages.size()); }

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  template <class T>
  struct TEntree {
    Chaine Cle;
    std::unique_ptr<T> Objet;
  };
  std::vector<TEntree<TGraphic>> FImages;
  std::vector<TEntree<TTraitementImage>> FTraitements;
};
