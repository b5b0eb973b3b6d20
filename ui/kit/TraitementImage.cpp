#include "ui/kit/TraitementImage.h"

#include <QtGui/QImage>

#include <algorithm>
#include <set>

#include "foundation/DictionnaireExtensions.h"
#include "platform/ErreursClasses.h"
#include "platform/Exceptions.h"
#include "platform/Flux.h"
#include "platform/FluxRessource.h"
#include "platform/Format.h"
#include "platform/RessourcesPlateforme.h"
#include "shell/ModulesProgramme.h"
#include "ui/kit/JournalKit.h"
#include "ui/kit/RessourcesKit.h"
#include "ui/kit/ImageQt.h"

MK_DEFINIR_CLASSE(TGraphic, TObject, nullptr)
MK_DEFINIR_CLASSE(TTraitementImage, TObject, nullptr)

// The graphic classes carry the names the keys of the pictures are built
// from.
#define MK_DEFINIR_CLASSE_GRAPHIQUE(T, NOM)                                    \
  TClass T::StaticClass() {                                                    \
    static const TClassInfo info{NOM, TGraphic::StaticClass(), [] () -> TObject* { return new T(); }}; \
    return &info;                                                              \
  }                                                                            \
  TClass T::ClassType() const { return T::StaticClass(); }

MK_DEFINIR_CLASSE_GRAPHIQUE(TGraphicBitmap, u"TBitmap")
MK_DEFINIR_CLASSE_GRAPHIQUE(TGraphicIcon, u"TIcon")
MK_DEFINIR_CLASSE_GRAPHIQUE(TMKPngImage, u"TMKPngImage")
MK_DEFINIR_CLASSE_GRAPHIQUE(TGraphicJPEG, u"TJPEGImage")

namespace {

bool gModeDaltonien = false;

std::set<Chaine>& VariantesDaltonien() {
  static std::set<Chaine> variantes;
  return variantes;
}

std::vector<uint8_t> Octets(TStream& AStream) {
  std::vector<uint8_t> octets(static_cast<size_t>(std::max<int64_t>(0, AStream.GetSize() - AStream.GetPosition())));
  if (!octets.empty()) AStream.ReadBuffer(octets.data(), static_cast<int32_t>(octets.size()));
  return octets;
}

// Decodes with Qt's readers of that format.
void Decoder(TStream& AStream, const char* AFormat, TBitmap& AImage) {
  const std::vector<uint8_t> octets = Octets(AStream);
  QImage image;
  if (octets.empty() ||
      !image.loadFromData(reinterpret_cast<const uchar*>(octets.data()), static_cast<int>(octets.size()), AFormat))
    throw EReadError(Format(LoadResString(rsDonneesImageInvalides), {DepuisUtf8(AFormat)}));
  ImageQt::VersBitmap(image, AImage);
}

// The pictures already reported.
std::set<Chaine>& ImagesSignalees() {
  static std::set<Chaine> signalees;
  return signalees;
}

// Each picture is reported once: the screens ask for the same ones again.
void Journaliser(const Chaine& ACle, const Chaine& ATexte) {
  if (!ImagesSignalees().insert(ACle).second) return;
  JournaliserAvertissementKit(ATexte);
}

}  // namespace

void TGraphicBitmap::LoadFromStream(TStream& AStream) {
  // The kit's own pictures are PNG files; Windows bitmaps are read too.
  static const uint8_t kSignaturePng[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  const int64_t debut = AStream.GetPosition();
  uint8_t signature[8] = {};
  const bool png = AStream.Read(signature, 8) == 8 && std::equal(signature, signature + 8, kSignaturePng);
  AStream.Seek(debut, TSeekOrigin::soBeginning);
  if (png)
    Decoder(AStream, "PNG", Image());
  else
    Image().LoadFromStream(AStream);
}
void TGraphicIcon::LoadFromStream(TStream& AStream) { Decoder(AStream, "ICO", Image()); }
void TMKPngImage::LoadFromStream(TStream& AStream) { Decoder(AStream, "PNG", Image()); }
void TGraphicJPEG::LoadFromStream(TStream& AStream) { Decoder(AStream, "JPEG", Image()); }

void TMKPngImage::InitTransparentBitmap(TBitmap& ABitmap, int32_t ACouleurTransparente) const {
  const TBitmap& source = Image();
  ABitmap.SetSize(source.Width(), source.Height());
  const uint32_t r = static_cast<uint32_t>(ACouleurTransparente) & 0xFF;
  const uint32_t g = (static_cast<uint32_t>(ACouleurTransparente) >> 8) & 0xFF;
  const uint32_t b = (static_cast<uint32_t>(ACouleurTransparente) >> 16) & 0xFF;
  for (int32_t y = 0; y < source.Height(); ++y)
    for (int32_t x = 0; x < source.Width(); ++x) {
      // The image drawn over the colour: alpha blending, channel by channel.
      const uint32_t p = source.GetPixel(x, y);
      const uint32_t a = p >> 24;
      auto melange = [a](uint32_t AHaut, uint32_t AFond) { return (AHaut * a + AFond * (255 - a) + 127) / 255; };
      ABitmap.SetPixel(x, y, 0xFF000000u | melange((p >> 16) & 0xFF, r) << 16 | melange((p >> 8) & 0xFF, g) << 8 |
                                 melange(p & 0xFF, b));
    }
}

namespace ClassesGraphiques {
TGraphicClass Bitmap() { return TGraphicBitmap::StaticClass(); }
TGraphicClass Icon() { return TGraphicIcon::StaticClass(); }
TGraphicClass PngImage() { return TMKPngImage::StaticClass(); }
TGraphicClass JPEGImage() { return TGraphicJPEG::StaticClass(); }
}  // namespace ClassesGraphiques

std::unique_ptr<TGraphic> TTraitementImage::Traitement() { return Charger(FClasse, FNom); }

Chaine TTraitementImage::Cle(TGraphicClass AClasse, const Chaine& ANom) {
  return Format(u"%s-#%s", {Chaine(AClasse->Nom), ANom});
}

std::unique_ptr<TGraphic> TTraitementImage::Creer(TGraphicClass AClasse) {
  if (AClasse == nullptr || !AClasse->HeriteDe(TGraphic::StaticClass()) || AClasse->Creer == nullptr)
    throw EInvalidCast(LoadResString(rsTranstypageIncorrect));
  return std::unique_ptr<TGraphic>(static_cast<TGraphic*>(AClasse->Creer()));
}

std::unique_ptr<TGraphic> TTraitementImage::Charger(TGraphicClass AClasse, const Chaine& ANom) {
  std::unique_ptr<TGraphic> graphique = Creer(AClasse);
  const Chaine cle = Cle(AClasse, ANom);
  const Chaine nom = gModeDaltonien && EstVarianteDaltonien(cle) ? u"Daltonien" + ANom : ANom;
  try {
    TResourceStream flux(ModulesProgramme::DossierDuModule(ModulesProgramme::HInstance()), nom,
                         graphique->TypeRessource());
    graphique->LoadFromStream(flux);
    if (graphique->Empty()) throw EReadError(Format(LoadResString(rsDonneesImageInvalides), {graphique->TypeRessource()}));
  } catch (const EResNotFound&) {
    graphique->SetSize(2, 2);
    Journaliser(cle, Format(LoadResString(rsImageIntrouvable), {cle}));
  } catch (const Exception& E) {
    graphique->SetSize(2, 2);
    Journaliser(cle, Format(LoadResString(rsImageIllisible), {cle, E.Message()}));
  }
  return graphique;
}

void TTraitementImage::SetModeDaltonien(bool AActif) { gModeDaltonien = AActif; }
bool TTraitementImage::ModeDaltonien() { return gModeDaltonien; }
void TTraitementImage::DeclarerVarianteDaltonien(const Chaine& ACle) { VariantesDaltonien().insert(ACle); }
bool TTraitementImage::EstVarianteDaltonien(const Chaine& ACle) { return VariantesDaltonien().count(ACle) != 0; }
void TTraitementImage::OublierVariantesDaltonien() { VariantesDaltonien().clear(); }

void TTraitementImage::OublierImagesSignalees() { ImagesSignalees().clear(); }
