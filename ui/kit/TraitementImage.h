#pragma once
// The kit's pictures: graphics of four classes (bitmap, icon, the kit's PNG
// image, JPEG), each holding its pixels as a TBitmap (0xAARRGGBB), and the
// loader that reads them by name from the program's resources
// (ressources/<TYPE>/<NAME> beside the program: BITMAP, ICON, PNG, JPEG;
// the kit's own pictures, drawn in "Olive" in ui/kit/images, are put under
// BITMAP by the build).
//
// In colour-blind mode a picture whose key ("%s-#%s": class name, name) is
// among the declared colour-blind variants is read from the resource named
// "Daltonien" followed by its name. A picture that cannot be read never
// fails its caller: it becomes a 2 x 2 placeholder (fully transparent), and
// the event journal says which picture and why. Main thread only.
#include <memory>
#include <vector>

#include "platform/Bitmap.h"
#include "platform/Classe.h"

class TStream;

// Base of the kit's graphics; the class reference of a graphic class
// creates an empty one.
class TGraphic : public TObject {
  MK_CLASSE(TGraphic);

 public:
  TBitmap& Image() { return FImage; }
  const TBitmap& Image() const { return FImage; }
  int32_t Width() const { return FImage.Width(); }
  int32_t Height() const { return FImage.Height(); }
  bool Empty() const { return FImage.Empty(); }
  void SetSize(int32_t AWidth, int32_t AHeight) { FImage.SetSize(AWidth, AHeight); }
  // Copies the pixels of AGraphic (of any class).
  void Assign(const TGraphic& AGraphic) { FImage.Assign(AGraphic.FImage); }
  bool Egale(const TGraphic& AGraphic) const { return FImage.Egale(AGraphic.FImage); }
  // The resource type its pictures are kept under.
  virtual Chaine TypeRessource() const = 0;
  // Decodes the bytes of a resource of that type; raises EReadError (the
  // image unchanged) when they hold no picture.
  virtual void LoadFromStream(TStream& AStream) = 0;

 private:
  TBitmap FImage;
};

// "TBitmap": PNG files (the kit's own pictures) and Windows bitmap files.
class TGraphicBitmap : public TGraphic {
  MK_CLASSE(TGraphicBitmap);

 public:
  Chaine TypeRessource() const override { return u"BITMAP"; }
  void LoadFromStream(TStream& AStream) override;
};

// "TIcon": icon files.
class TGraphicIcon : public TGraphic {
  MK_CLASSE(TGraphicIcon);

 public:
  Chaine TypeRessource() const override { return u"ICON"; }
  void LoadFromStream(TStream& AStream) override;
};

// "TMKPngImage": the kit's PNG image.
class TMKPngImage : public TGraphic {
  MK_CLASSE(TMKPngImage);

 public:
  Chaine TypeRessource() const override { return u"PNG"; }
  void LoadFromStream(TStream& AStream) override;
  // Sizes ABitmap to the image, fills it with ACouleurTransparente (a
  // TColor), draws the image over it: pixels of that colour are the
  // transparent ones.
  void InitTransparentBitmap(TBitmap& ABitmap, int32_t ACouleurTransparente) const;
};

// "TJPEGImage": JPEG files.
class TGraphicJPEG : public TGraphic {
  MK_CLASSE(TGraphicJPEG);

 public:
  Chaine TypeRessource() const override { return u"JPEG"; }
  void LoadFromStream(TStream& AStream) override;
};

using TGraphicClass = TClass;

namespace ClassesGraphiques {
TGraphicClass Bitmap();
TGraphicClass Icon();
TGraphicClass PngImage();
TGraphicClass JPEGImage();
}  // namespace ClassesGraphiques

// A processing object of the image cache builds a graphic; the base one
// loads a picture of the resources.
class TTraitementImage : public TObject {
  MK_CLASSE(TTraitementImage);

 public:
  TTraitementImage(TGraphicClass AClasse, const Chaine& ANom) : FClasse(AClasse), FNom(ANom) {}
  // A new graphic; the caller owns it.
  virtual std::unique_ptr<TGraphic> Traitement();

  // "%s-#%s": the class name, a hyphen, a number sign, the name.
  static Chaine Cle(TGraphicClass AClasse, const Chaine& ANom);
  // A new graphic of AClasse (a graphic class, not nil) read from the
  // resource ANom: the colour-blind variant when the mode is on and the key
  // is a declared variant; a placeholder of 2 x 2 when it cannot be read.
  static std::unique_ptr<TGraphic> Charger(TGraphicClass AClasse, const Chaine& ANom);
  // An empty graphic of AClasse; raises EInvalidCast for a class that is not
  // a graphic one.
  static std::unique_ptr<TGraphic> Creer(TGraphicClass AClasse);

  static void SetModeDaltonien(bool AActif);
  static bool ModeDaltonien();
  // The keys of the pictures that have a colour-blind variant.
  static void DeclarerVarianteDaltonien(const Chaine& ACle);
  static bool EstVarianteDaltonien(const Chaine& ACle);
  static void OublierVariantesDaltonien();
  // A picture that cannot be read is reported once per run, the screens
  // asking for the same ones again. For the tests: what was reported is
  // forgotten, so that the next miss of each is reported again.
  static void OublierImagesSignalees();

 private:
  TGraphicClass FClasse;
  Chaine FNom;
};
