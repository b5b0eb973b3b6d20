#include "platform/SansAccents.h"

#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/ucol.h>
#include <unicode/unistr.h>
#include <unicode/utf16.h>

#include <memory>
#include <stdexcept>
#include <string>

namespace {

struct FermerCollateurSansAccents {
  void operator()(UCollator* ACollateur) const { ucol_close(ACollateur); }
};
using PtrCollateurSansAccents = std::unique_ptr<UCollator, FermerCollateurSansAccents>;

PtrCollateurSansAccents CreerCollateurSansAccents() {
  UErrorCode erreur = U_ZERO_ERROR;
  PtrCollateurSansAccents collateur(ucol_open("fr_FR", &erreur));
  if (U_FAILURE(erreur)) throw std::runtime_error(std::string("ICU collator: ") + u_errorName(erreur));
  ucol_setStrength(collateur.get(), UCOL_PRIMARY);
  // String sort: punctuation is a character like any other, never skipped.
  ucol_setAttribute(collateur.get(), UCOL_ALTERNATE_HANDLING, UCOL_NON_IGNORABLE, &erreur);
  ucol_setAttribute(collateur.get(), UCOL_NORMALIZATION_MODE, UCOL_ON, &erreur);
  if (U_FAILURE(erreur)) throw std::runtime_error(std::string("ICU collator: ") + u_errorName(erreur));
  return collateur;
}

// Built once (thread-safe static initialisation); ucol_strcoll only reads it.
const UCollator* CollateurSansAccents() {
  static const PtrCollateurSansAccents collateur = CreerCollateurSansAccents();
  return collateur.get();
}

const icu::Normalizer2& Nfkd() {
  UErrorCode erreur = U_ZERO_ERROR;
  const icu::Normalizer2* nfkd = icu::Normalizer2::getNFKDInstance(erreur);
  if (U_FAILURE(erreur)) throw std::runtime_error(std::string("ICU NFKD: ") + u_errorName(erreur));
  return *nfkd;
}

}  // namespace

int ComparerTextesSansAccents(ChaineVue A, ChaineVue B) {
  switch (ucol_strcoll(CollateurSansAccents(), A.data(), static_cast<int32_t>(A.size()), B.data(),
                       static_cast<int32_t>(B.size()))) {
    case UCOL_LESS: return -1;
    case UCOL_GREATER: return 1;
    default: return 0;
  }
}

Chaine SansDiacritiques(ChaineVue ATexte) {
  UErrorCode erreur = U_ZERO_ERROR;
  const icu::UnicodeString source(false, ATexte.data(), static_cast<int32_t>(ATexte.size()));
  const icu::UnicodeString decompose = Nfkd().normalize(source, erreur);
  if (U_FAILURE(erreur)) throw std::runtime_error(std::string("ICU NFKD: ") + u_errorName(erreur));
  Chaine resultat;
  resultat.reserve(static_cast<size_t>(decompose.length()));
  for (int32_t i = 0; i < decompose.length();) {
    const UChar32 code = decompose.char32At(i);
    const int32_t longueur = U16_LENGTH(code);
    if (u_charType(code) != U_NON_SPACING_MARK)
      resultat.append(reinterpret_cast<const char16_t*>(decompose.getBuffer()) + i,
                      static_cast<size_t>(longueur));
    i += longueur;
  }
  return resultat;
}
