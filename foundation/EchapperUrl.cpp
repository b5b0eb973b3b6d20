#include "foundation/EchapperUrl.h"

#include <vector>

#include "foundation/RessourcesFondation.h"
#include "platform/Chaines.h"
#include "platform/EchappementUrl.h"
#include "platform/Exceptions.h"
#include "platform/Format.h"

namespace Stockage {

Chaine EchapperUrl(ChaineVue ATexte, uint32_t AFlags) {
  const std::string utf8 = VersUtf8(ATexte);
  // Each byte gives at most three characters.
  std::vector<char> tampon(3 * utf8.size() + 1);
  uint32_t longueur = static_cast<uint32_t>(tampon.size());
  const int32_t resultat = UrlEscapeA(utf8, tampon.data(), &longueur, AFlags);
  if (resultat != URL_ESCAPE_OK) throw EOSError(Format(LoadResString(rsEchappementUrlImpossible), {resultat}));
  return DepuisUtf8(std::string_view(tampon.data(), longueur));
}

Chaine EchapperUrlPourcent(ChaineVue ATexte) { return EchapperUrl(ATexte, URL_ESCAPE_PERCENT); }

Chaine EchapperUrlFormulaire(ChaineVue ATexte) {
  const Chaine echappe = EchapperUrl(ATexte, URL_ESCAPE_PERCENT | URL_ESCAPE_SEGMENT_ONLY);
  // A form reader takes "+" for a blank: a "+" of the text must reach it
  // escaped, before the blanks become "+".
  return StringReplace(StringReplace(echappe, u"+", u"%2B", true, false), u"%20", u"+", true, false);
}

Chaine EncoderUrl(ChaineVue ATexte) {
  Chaine resultat;
  size_t debut = 0;
  for (;;) {
    const size_t barre = ATexte.find(u'/', debut);
    resultat += EchapperUrl(ATexte.substr(debut, barre == ChaineVue::npos ? ChaineVue::npos : barre - debut),
                            URL_ESCAPE_PERCENT | URL_ESCAPE_SEGMENT_ONLY);
    if (barre == ChaineVue::npos) break;
    resultat += u'/';
    debut = barre + 1;
  }
  return StringReplace(resultat, u"%20", u"+", true, false);
}

}  // namespace Stockage
