// The runtime's Format with a picture from outside: pictures come from the
// language modules' texts. The first input byte chooses the list of
// arguments; the rest is the picture, as UTF-16 code units (little-endian),
// so that any code unit reaches the parser. A specifier that does not match
// its argument, or an index out of range, is EConvertError.
#include <cstdint>

#include "datacore/RessourcesDatacore.h"
#include "platform/Exceptions.h"
#include "platform/Format.h"
#include "platform/Ressources.h"
#include "platform/RessourcesPlateforme.h"
#include "tools/fuzz/Fuzz.h"

namespace FuzzFormat {

Chaine Image(const uint8_t* AOctets, size_t ATaille) {
  Chaine image;
  for (size_t i = 0; i + 1 < ATaille; i += 2)
    image.push_back(static_cast<char16_t>(AOctets[i] | (AOctets[i + 1] << 8)));
  return image;
}

void Graine(const std::string& ANom, uint8_t AArguments, const Chaine& AImage) {
  std::vector<uint8_t> graine{AArguments};
  for (char16_t c : AImage) {
    graine.push_back(static_cast<uint8_t>(c));
    graine.push_back(static_cast<uint8_t>(c >> 8));
  }
  Fuzz::EcrireGraine(ANom, graine);
}

void Formater(uint8_t AArguments, const Chaine& AImage) {
  const Chaine texte = u"école";
  switch (AArguments % 6) {
    case 0:
      Format(AImage, {});
      break;
    case 1:
      Format(AImage, {texte, 12, 3.5});
      break;
    case 2:
      Format(AImage, {-7, 4000000000u, -1234567890123LL, u'x', texte});
      break;
    case 3:
      Format(AImage, {1e300, -0.0, 12, 3, texte, true});
      break;
    case 4:
      Format(AImage, {static_cast<const void*>(&texte), 5, 2, 1.25, texte, texte});
      break;
    default:
      Format(AImage, {texte, texte, texte, 1, 2, 3, 4.5, 6.5, u'a', 99999999999LL});
      break;
  }
}

}  // namespace FuzzFormat

namespace FuzzFormat {

void InitialiserCible() {}

void EcrireGraines() {
  // Pictures of the program's own catalogue, with their arguments.
  Graine("assertion", 2, LoadResString(rsAssertionLocalisee));
  Graine("pixel", 4, LoadResString(rsPixelHorsImage));
  Graine("date", 1, LoadResString(rsDateInvalide));
  Graine("conversion", 5, LoadResString(rsNetBaseConversionBase));
  // Every kind of specifier the runtime knows.
  Graine("specificateurs", 1, u"%0:s a %d ans, %-10s|%8.3f|%.*f|%*d|%x|%u|%e|%g|%n|%m|%%");
  Graine("indices", 5, u"%2:s %s %0:-5s %7:e %*.*f %9:d");
  Graine("pointeur", 4, u"%p %d %.1d %s %5.3s");
}

int TesterEntree(const uint8_t* AOctets, size_t ATaille) {
  if (ATaille < 1) return 0;
  const Chaine image = Image(AOctets + 1, ATaille - 1);
  Fuzz::Tolerer({EConvertError::StaticClass()}, [&] { Formater(AOctets[0], image); });
  return 0;
}

const Fuzz::TInscriptionCible kInscription{"format", InitialiserCible, EcrireGraines, TesterEntree};

}  // namespace FuzzFormat
