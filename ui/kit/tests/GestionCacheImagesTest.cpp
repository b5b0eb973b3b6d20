#include <gtest/gtest.h>

#include "platform/ErreursClasses.h"
#include "ui/kit/GestionCacheImages.h"
#include "ui/kit/tests/KitEssai.h"

namespace GestionCacheImagesTest {

using KitEssai::Pixel;

class CacheImages : public ::testing::Test {
 protected:
  CacheImages() : Cache(new TGestionCacheImages()) {}
  ~CacheImages() override { TTraitementImage::OublierVariantesDaltonien(); TTraitementImage::SetModeDaltonien(false); }
  bool Journalise(const Chaine& ACle) const {
    for (const TEvenementEssai& e : Programme.Journaux.Evenements())
      if (e.Description.find(ACle) != Chaine::npos) return true;
    return false;
  }
  KitEssai::ProgrammeKit Programme;
  IPtr<TGestionCacheImages> Cache;
};

TEST_F(CacheImages, UneImageDeuxFoisCopiesEgalesRechargeApresVider) {
  Programme.Bitmap("Fond", KitEssai::Rangee({0x1C8C89}));
  TGraphic* premiere = Cache->GetImage(ClassesGraphiques::Bitmap(), u"Fond", false);
  ASSERT_NE(premiere, nullptr);
  EXPECT_EQ(Cache->GetImage(ClassesGraphiques::Bitmap(), u"Fond", false), premiere);
  std::unique_ptr<TGraphic> a(Cache->GetImage(ClassesGraphiques::Bitmap(), u"Fond", true));
  std::unique_ptr<TGraphic> b(Cache->GetImage(ClassesGraphiques::Bitmap(), u"Fond", true));
  EXPECT_NE(a.get(), b.get());
  EXPECT_NE(a.get(), premiere);
  EXPECT_TRUE(a->Egale(*premiere));
  EXPECT_TRUE(b->Egale(*premiere));
  EXPECT_EQ(a->ClassName(), u"TBitmap");
  // The resource changes: the cache keeps what it read until it is emptied.
  Programme.Bitmap("Fond", KitEssai::Rangee({0x2525CC}));
  EXPECT_EQ(Cache->GetImage(ClassesGraphiques::Bitmap(), u"Fond", false)->Image().GetPixel(0, 0), Pixel(0x1C8C89));
  EXPECT_EQ(Cache->NombreImages(), 1);
  Cache->Vider();
  EXPECT_EQ(Cache->NombreImages(), 0);
  EXPECT_EQ(Cache->GetImage(ClassesGraphiques::Bitmap(), u"Fond", false)->Image().GetPixel(0, 0), Pixel(0x2525CC));
}

TEST_F(CacheImages, ClesEtClasses) {
  struct Cas {
    TGraphicClass Classe;
    const char16_t* Cle;
  } cas[] = {{ClassesGraphiques::Bitmap(), u"TBitmap-#crayon"},
             {ClassesGraphiques::Icon(), u"TIcon-#crayon"},
             {ClassesGraphiques::PngImage(), u"TMKPngImage-#crayon"},
             {ClassesGraphiques::JPEGImage(), u"TJPEGImage-#crayon"},
             {nullptr, u"TMKPngImage-#crayon"}};
  for (const Cas& c : cas) {
    Chaine cle;
    Cache->CalculerCle(u"crayon", c.Classe, cle);
    EXPECT_EQ(cle, c.Cle);
  }
  // The class cannot be nil for a picture to be read.
  EXPECT_THROW(Cache->GetImage(nullptr, u"crayon", false), EInvalidCast);
  EXPECT_EQ(Cache->NombreImages(), 0);
}

TEST_F(CacheImages, PngLuOuRemplace) {
  Programme.Ressource("PNG", "Bon", KitEssai::PngOliveFuchsia());
  Programme.Ressource("PNG", "Abime", KitEssai::PngOliveFuchsia().substr(0, 40));
  TGraphic* bon = Cache->GetImage(ClassesGraphiques::PngImage(), u"Bon", false);
  ASSERT_EQ(bon->Width(), 2);
  EXPECT_EQ(bon->Image().GetPixel(0, 0), Pixel(0x66CCC9));
  EXPECT_EQ(bon->Image().GetPixel(1, 0), Pixel(0xFF00FF));
  EXPECT_FALSE(Journalise(u"TMKPngImage-#Bon"));
  // Corrupt, missing: a 2 x 2 transparent placeholder and a journal line.
  for (const char16_t* nom : {u"Abime", u"Absente"}) {
    TGraphic* image = Cache->GetImage(ClassesGraphiques::PngImage(), nom, false);
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->Width(), 2);
    EXPECT_EQ(image->Height(), 2);
    EXPECT_EQ(image->Image().GetPixel(1, 1), 0u);
    EXPECT_TRUE(Journalise(Chaine(u"TMKPngImage-#") + nom)) << VersUtf8(nom);
  }
  // The kit's bitmaps may be PNG files.
  Programme.Ressource("BITMAP", "EnPng", KitEssai::PngOliveFuchsia());
  TGraphic* enPng = Cache->GetImage(ClassesGraphiques::Bitmap(), u"EnPng", false);
  ASSERT_EQ(enPng->Width(), 2);
  EXPECT_EQ(enPng->Image().GetPixel(1, 0), Pixel(0xFF00FF));
  // Bytes that are no bitmap.
  Programme.Ressource("BITMAP", "Faux", "pas une image");
  EXPECT_EQ(Cache->GetImage(ClassesGraphiques::Bitmap(), u"Faux", false)->Width(), 2);
  EXPECT_TRUE(Journalise(u"TBitmap-#Faux"));
  // The PNG over a background colour.
  TBitmap fond;
  static_cast<TMKPngImage*>(bon)->InitTransparentBitmap(fond, 0x00FF00);
  EXPECT_EQ(fond.GetPixel(0, 0), Pixel(0x66CCC9));
}

// A processing object that builds a one-pixel picture and counts its calls.
class TTraitementCompte : public TTraitementImage {
 public:
  explicit TTraitementCompte(int32_t& AAppels) : TTraitementImage(ClassesGraphiques::Bitmap(), u""), FAppels(AAppels) {}
  std::unique_ptr<TGraphic> Traitement() override {
    ++FAppels;
    auto image = std::make_unique<TGraphicBitmap>();
    image->Image().Assign(KitEssai::Rangee({0x0000FF}));
    return image;
  }

 private:
  int32_t& FAppels;
};

TEST_F(CacheImages, TraitementsEtVariantesDaltonien) {
  int32_t appels = 0;
  Cache->AjouterTraitement(u"TBitmap-#Calcul", std::make_unique<TTraitementCompte>(appels));
  TGraphic* calcul = Cache->GetImage(ClassesGraphiques::Bitmap(), u"Calcul", false);
  EXPECT_EQ(calcul->Image().GetPixel(0, 0), Pixel(0x0000FF));
  Cache->GetImage(ClassesGraphiques::Bitmap(), u"Calcul", false);
  EXPECT_EQ(appels, 1);
  // Colour-blind mode reads the variant of a declared key only.
  Programme.Bitmap("Pastille", KitEssai::Rangee({0x1C8C89}));
  Programme.Bitmap("DaltonienPastille", KitEssai::Rangee({0x000000}));
  Programme.Bitmap("Autre", KitEssai::Rangee({0x1C8C89}));
  Programme.Bitmap("DaltonienAutre", KitEssai::Rangee({0x000000}));
  TTraitementImage::DeclarerVarianteDaltonien(u"TBitmap-#Pastille");
  TTraitementImage::SetModeDaltonien(true);
  EXPECT_EQ(Cache->GetImage(ClassesGraphiques::Bitmap(), u"Pastille", false)->Image().GetPixel(0, 0), Pixel(0));
  EXPECT_EQ(Cache->GetImage(ClassesGraphiques::Bitmap(), u"Autre", false)->Image().GetPixel(0, 0), Pixel(0x1C8C89));
  EXPECT_EQ(Cache->NombreImages(), 3);
  Cache->PurgerImagesDaltonien();
  EXPECT_EQ(Cache->NombreImages(), 2);
  TTraitementImage::SetModeDaltonien(false);
  EXPECT_EQ(Cache->GetImage(ClassesGraphiques::Bitmap(), u"Pastille", false)->Image().GetPixel(0, 0), Pixel(0x1C8C89));
}

}  // namespace GestionCacheImagesTest
