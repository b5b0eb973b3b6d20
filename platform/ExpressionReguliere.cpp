#include "platform/ExpressionReguliere.h"

#define PCRE2_CODE_UNIT_WIDTH 16
#include <pcre2.h>

#include <vector>

#include "platform/Conversions.h"
#include "platform/Format.h"
#include "platform/RessourcesPlateforme.h"

MK_DEFINIR_CLASSE(TExpressionReguliere, TObject, nullptr)
MK_DEFINIR_CLASSE(EExpressionReguliere, Exception, nullptr)

static_assert(sizeof(PCRE2_UCHAR16) == sizeof(Char));

namespace {

Chaine TexteErreurPcre2(int ACode) {
  PCRE2_UCHAR16 tampon[256];
  const int longueur = pcre2_get_error_message(ACode, tampon, sizeof(tampon) / sizeof(tampon[0]));
  if (longueur < 0) return IntToStr(ACode);
  return Chaine(reinterpret_cast<const Char*>(tampon), static_cast<size_t>(longueur));
}

const PCRE2_UCHAR16* Unites(ChaineVue ATexte) {
  // An empty view may hold no address; PCRE2 wants one even for no unit.
  static const PCRE2_UCHAR16 kVide[1] = {0};
  return ATexte.empty() ? kVide : reinterpret_cast<const PCRE2_UCHAR16*>(ATexte.data());
}

}  // namespace

TExpressionReguliere::TExpressionReguliere(ChaineVue AMotif) : FMotif(AMotif) {
  int code = 0;
  PCRE2_SIZE position = 0;
  FCode = pcre2_compile(Unites(AMotif), AMotif.size(), 0, &code, &position, nullptr);
  if (FCode == nullptr) {
    throw EExpressionReguliere(Format(LoadResString(rsMotifExpressionIncorrect),
                                      {FMotif, static_cast<int>(position) + 1, TexteErreurPcre2(code)}));
  }
}

TExpressionReguliere::~TExpressionReguliere() { pcre2_code_free(FCode); }

Chaine TExpressionReguliere::RemplacerTout(ChaineVue ATexte, ChaineVue ARemplacement) const {
  constexpr uint32_t kOptions =
      PCRE2_SUBSTITUTE_GLOBAL | PCRE2_SUBSTITUTE_LITERAL | PCRE2_SUBSTITUTE_OVERFLOW_LENGTH;
  // Room for the text and a few replacements; PCRE2 tells the exact length
  // needed when it is not enough, and the second run then fits.
  std::vector<PCRE2_UCHAR16> resultat(ATexte.size() + 64);
  bool agrandi = false;
  for (;;) {
    PCRE2_SIZE longueur = resultat.size();
    const int retour = pcre2_substitute(FCode, Unites(ATexte), ATexte.size(), 0, kOptions, nullptr, nullptr,
                                        Unites(ARemplacement), ARemplacement.size(), resultat.data(), &longueur);
    if (retour >= 0) return Chaine(reinterpret_cast<const Char*>(resultat.data()), longueur);
    if (retour != PCRE2_ERROR_NOMEMORY || agrandi) {
      throw EExpressionReguliere(Format(LoadResString(rsEchecExpressionReguliere), {FMotif, TexteErreurPcre2(retour)}));
    }
    // The length asked for counts the terminating zero.
    resultat.resize(longueur);
    agrandi = true;
  }
}
