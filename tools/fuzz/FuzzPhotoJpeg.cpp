// The check of a person's photo: the JPEG bytes a remote caller sends to be
// stored, or a photo file read back, decoded whole by the JPEG layer. A
// refusal is EImageJpeg; an image accepted beyond the layer's bounds is a
// finding.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/ImageJpeg.h"
#include "tools/fuzz/Fuzz.h"

namespace FuzzPhotoJpeg {

std::vector<uint8_t> Pixels(int32_t ALargeur, int32_t AHauteur, int32_t AComposantes) {
  std::vector<uint8_t> pixels;
  for (int32_t i = 0; i < ALargeur * AHauteur * AComposantes; ++i) pixels.push_back(static_cast<uint8_t>(i * 29 + i / 7));
  return pixels;
}

void InitialiserCible() {}

void EcrireGraines() {
  struct Graine {
    const char* Nom;
    int32_t Largeur, Hauteur, Composantes, Qualite;
    bool Progressive;
  };
  for (const Graine& g : {Graine{"couleur", 24, 16, 3, 80, false}, Graine{"progressive", 24, 16, 3, 80, true},
                          Graine{"gris", 17, 9, 1, 90, false}, Graine{"gris_progressive", 9, 17, 1, 50, true},
                          Graine{"pixel", 1, 1, 3, 75, false}})
    Fuzz::EcrireGraine(g.Nom, EncoderImageJpeg(g.Largeur, g.Hauteur, g.Composantes,
                                               Pixels(g.Largeur, g.Hauteur, g.Composantes), g.Qualite, g.Progressive));
}

int TesterEntree(const uint8_t* AOctets, size_t ATaille) {
  Fuzz::Tolerer({EImageJpeg::StaticClass()}, [&] {
    const TInfosImageJpeg infos = VerifierImageJpeg(AOctets, ATaille);
    if (infos.Largeur < 1 || infos.Hauteur < 1 || infos.Largeur > cCoteMaxImageJpeg ||
        infos.Hauteur > cCoteMaxImageJpeg ||
        static_cast<int64_t>(infos.Largeur) * infos.Hauteur > cPixelsMaxImageJpeg)
      Fuzz::Signaler("image acceptée hors des bornes : " + std::to_string(infos.Largeur) + " x " +
                     std::to_string(infos.Hauteur));
  });
  return 0;
}

const Fuzz::TInscriptionCible kInscription{"photo_jpeg", InitialiserCible, EcrireGraines, TesterEntree};

}  // namespace FuzzPhotoJpeg
