#include "platform/Chaines.h"

#include <unicode/ucol.h>
#include <unicode/uchar.h>
#include <unicode/ustring.h>
#include <unicode/utf16.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

constexpr const char* kLocale = "fr_FR";

bool EstBlanc(Char c) { return c <= u' '; }

Char MajusculeAscii(Char c) { return c >= u'a' && c <= u'z' ? static_cast<Char>(c - 32) : c; }
Char MinusculeAscii(Char c) { return c >= u'A' && c <= u'Z' ? static_cast<Char>(c + 32) : c; }

int CompareUnites(ChaineVue A1, ChaineVue A2, Char (*AConvertir)(Char)) {
  const size_t n = std::min(A1.size(), A2.size());
  for (size_t i = 0; i < n; ++i) {
    const int c1 = AConvertir(A1[i]);
    const int c2 = AConvertir(A2[i]);
    if (c1 != c2) return c1 - c2;
  }
  return static_cast<int>(A1.size()) - static_cast<int>(A2.size());
}

Char Identite(Char c) { return c; }

using ConversionIcu = int32_t (*)(UChar*, int32_t, const UChar*, int32_t, const char*, UErrorCode*);

Chaine ConvertirCasse(ChaineVue AChaine, ConversionIcu AConvertir) {
  if (AChaine.empty()) return Chaine();
  // A text of ASCII characters only (field names, keys) maps letter by
  // letter in the French locale, as ICU would map it, without the call.
  if (std::all_of(AChaine.begin(), AChaine.end(), [](char16_t c) { return c < 0x80; })) {
    Chaine resultat(AChaine);
    const bool majuscules = AConvertir == u_strToUpper;
    for (char16_t& c : resultat) {
      if (majuscules ? (c >= u'a' && c <= u'z') : (c >= u'A' && c <= u'Z')) c ^= 0x20;
    }
    return resultat;
  }
  Chaine resultat(AChaine.size() + 8, u'\0');
  UErrorCode erreur = U_ZERO_ERROR;
  int32_t n = AConvertir(resultat.data(), static_cast<int32_t>(resultat.size()), AChaine.data(),
                         static_cast<int32_t>(AChaine.size()), kLocale, &erreur);
  if (erreur == U_BUFFER_OVERFLOW_ERROR) {
    resultat.assign(static_cast<size_t>(n), u'\0');
    erreur = U_ZERO_ERROR;
    n = AConvertir(resultat.data(), n, AChaine.data(), static_cast<int32_t>(AChaine.size()), kLocale,
                   &erreur);
  }
  if (U_FAILURE(erreur)) throw std::runtime_error(std::string("ICU case mapping: ") + u_errorName(erreur));
  resultat.resize(static_cast<size_t>(n));
  return resultat;
}

struct FermerCollateur {
  void operator()(UCollator* ACollateur) const { ucol_close(ACollateur); }
};
using Collateur = std::unique_ptr<UCollator, FermerCollateur>;

Collateur CreerCollateur(UColAttributeValue AForce) {
  UErrorCode erreur = U_ZERO_ERROR;
  Collateur collateur(ucol_open(kLocale, &erreur));
  if (U_FAILURE(erreur)) throw std::runtime_error(std::string("ICU collator: ") + u_errorName(erreur));
  ucol_setStrength(collateur.get(), AForce);
  // Canonically equivalent texts (precomposed or combining accents) compare equal.
  ucol_setAttribute(collateur.get(), UCOL_NORMALIZATION_MODE, UCOL_ON, &erreur);
  if (U_FAILURE(erreur)) throw std::runtime_error(std::string("ICU collator: ") + u_errorName(erreur));
  return collateur;
}

// Built once (thread-safe static initialisation); ucol_strcoll only reads them.
const UCollator* CollateurAvecCasse() {
  static const Collateur collateur = CreerCollateur(UCOL_TERTIARY);
  return collateur.get();
}
const UCollator* CollateurSansCasse() {
  static const Collateur collateur = CreerCollateur(UCOL_SECONDARY);
  return collateur.get();
}

bool EstSigneMot(Char c) { return c == u'-' || c == u'\''; }

Chaine SansSignesMot(ChaineVue AChaine) {
  Chaine resultat;
  resultat.reserve(AChaine.size());
  for (Char c : AChaine)
    if (!EstSigneMot(c)) resultat.push_back(c);
  return resultat;
}

int Collationner(const UCollator* ACollateur, ChaineVue A1, ChaineVue A2) {
  auto comparer = [ACollateur](ChaineVue B1, ChaineVue B2) {
    switch (ucol_strcoll(ACollateur, B1.data(), static_cast<int32_t>(B1.size()), B2.data(),
                         static_cast<int32_t>(B2.size()))) {
      case UCOL_LESS: return -1;
      case UCOL_GREATER: return 1;
      default: return 0;
    }
  };
  // Word sort: hyphens and apostrophes only break ties.
  const bool signes1 = std::any_of(A1.begin(), A1.end(), EstSigneMot);
  const bool signes2 = std::any_of(A2.begin(), A2.end(), EstSigneMot);
  if (signes1 || signes2) {
    const int resultat = comparer(SansSignesMot(A1), SansSignesMot(A2));
    if (resultat != 0) return resultat;
  }
  return comparer(A1, A2);
}

// One-to-one upper-case mapping, code point by code point: keeps every
// position of the text, which the replacement relies on.
Chaine MajusculesSimples(ChaineVue AChaine) {
  Chaine resultat;
  resultat.reserve(AChaine.size());
  size_t i = 0;
  while (i < AChaine.size()) {
    UChar32 c;
    U16_NEXT(AChaine.data(), i, AChaine.size(), c);
    const UChar32 m = u_toupper(c);
    if (U16_LENGTH(m) == U16_LENGTH(c)) c = m;
    if (U_IS_BMP(c)) {
      resultat.push_back(static_cast<Char>(c));
    } else {
      resultat.push_back(U16_LEAD(c));
      resultat.push_back(U16_TRAIL(c));
    }
  }
  return resultat;
}

}  // namespace

Chaine Trim(ChaineVue AChaine) {
  size_t debut = 0;
  size_t fin = AChaine.size();
  while (debut < fin && EstBlanc(AChaine[debut])) ++debut;
  while (fin > debut && EstBlanc(AChaine[fin - 1])) --fin;
  return Chaine(AChaine.substr(debut, fin - debut));
}

Chaine TrimLeft(ChaineVue AChaine) {
  size_t debut = 0;
  while (debut < AChaine.size() && EstBlanc(AChaine[debut])) ++debut;
  return Chaine(AChaine.substr(debut));
}

Chaine TrimRight(ChaineVue AChaine) {
  size_t fin = AChaine.size();
  while (fin > 0 && EstBlanc(AChaine[fin - 1])) --fin;
  return Chaine(AChaine.substr(0, fin));
}

Chaine UpperCase(ChaineVue AChaine) {
  Chaine resultat(AChaine);
  for (Char& c : resultat) c = MajusculeAscii(c);
  return resultat;
}

Chaine LowerCase(ChaineVue AChaine) {
  Chaine resultat(AChaine);
  for (Char& c : resultat) c = MinusculeAscii(c);
  return resultat;
}

Chaine AnsiUpperCase(ChaineVue AChaine) { return ConvertirCasse(AChaine, u_strToUpper); }

Chaine AnsiLowerCase(ChaineVue AChaine) { return ConvertirCasse(AChaine, u_strToLower); }

int CompareStr(ChaineVue A1, ChaineVue A2) { return CompareUnites(A1, A2, Identite); }

int CompareText(ChaineVue A1, ChaineVue A2) { return CompareUnites(A1, A2, MajusculeAscii); }

bool SameText(ChaineVue A1, ChaineVue A2) { return A1.size() == A2.size() && CompareText(A1, A2) == 0; }

int AnsiCompareStr(ChaineVue A1, ChaineVue A2) { return Collationner(CollateurAvecCasse(), A1, A2); }

int AnsiCompareText(ChaineVue A1, ChaineVue A2) { return Collationner(CollateurSansCasse(), A1, A2); }

bool AnsiSameText(ChaineVue A1, ChaineVue A2) { return AnsiCompareText(A1, A2) == 0; }

uint64_t PrefixeTriAnsiText(ChaineVue AChaine) {
  // The word sort's first comparison (without hyphens and apostrophes)
  // decides whenever it differs: the prefix is that text's.
  Chaine sansSignes;
  if (std::any_of(AChaine.begin(), AChaine.end(), EstSigneMot)) {
    sansSignes = SansSignesMot(AChaine);
    AChaine = sansSignes;
  }
  // The whole key (for short texts it costs less than making its first
  // bytes through an iterator).
  uint8_t cle[64];
  const int32_t longueur = ucol_getSortKey(CollateurSansCasse(), AChaine.data(), static_cast<int32_t>(AChaine.size()),
                                           cle, static_cast<int32_t>(sizeof(cle)));
  std::vector<uint8_t> longue;
  const uint8_t* octets = cle;
  if (longueur > static_cast<int32_t>(sizeof(cle))) {
    longue.resize(static_cast<size_t>(longueur));
    ucol_getSortKey(CollateurSansCasse(), AChaine.data(), static_cast<int32_t>(AChaine.size()), longue.data(),
                    longueur);
    octets = longue.data();
  }
  uint64_t prefixe = 0;
  for (int32_t i = 0; i < 8; ++i) prefixe = (prefixe << 8) | (i < longueur ? octets[i] : 0u);
  return prefixe;
}

int Pos(ChaineVue ASous, ChaineVue AChaine, int ADepart) {
  if (ASous.empty() || ADepart < 1 || static_cast<size_t>(ADepart) > AChaine.size()) return 0;
  const size_t position = AChaine.find(ASous, static_cast<size_t>(ADepart - 1));
  return position == ChaineVue::npos ? 0 : static_cast<int>(position) + 1;
}

Chaine Copy(ChaineVue AChaine, int AIndex, int ACount) {
  if (AIndex < 1) AIndex = 1;
  if (ACount <= 0 || static_cast<size_t>(AIndex) > AChaine.size()) return Chaine();
  return Chaine(AChaine.substr(static_cast<size_t>(AIndex - 1), static_cast<size_t>(ACount)));
}

Chaine StringReplace(ChaineVue AChaine, ChaineVue AAncien, ChaineVue ANouveau, bool ATout,
                     bool AIgnorerCasse) {
  if (AAncien.empty()) return Chaine(AChaine);
  Chaine texteMaj;
  Chaine ancienMaj;
  ChaineVue texte = AChaine;
  ChaineVue ancien = AAncien;
  if (AIgnorerCasse) {
    texteMaj = MajusculesSimples(AChaine);
    ancienMaj = MajusculesSimples(AAncien);
    texte = texteMaj;
    ancien = ancienMaj;
  }
  Chaine resultat;
  resultat.reserve(AChaine.size());
  size_t debut = 0;
  while (debut <= texte.size()) {
    const size_t position = texte.find(ancien, debut);
    if (position == ChaineVue::npos) break;
    resultat.append(AChaine.substr(debut, position - debut));
    resultat.append(ANouveau);
    debut = position + ancien.size();
    if (!ATout) break;
  }
  resultat.append(AChaine.substr(std::min(debut, AChaine.size())));
  return resultat;
}

Chaine StringOfChar(Char ACaractere, int ANombre) {
  return ANombre <= 0 ? Chaine() : Chaine(static_cast<size_t>(ANombre), ACaractere);
}

Chaine QuotedStr(ChaineVue AChaine) {
  Chaine resultat;
  resultat.reserve(AChaine.size() + 2);
  resultat.push_back(u'\'');
  for (Char c : AChaine) {
    resultat.push_back(c);
    if (c == u'\'') resultat.push_back(u'\'');
  }
  resultat.push_back(u'\'');
  return resultat;
}

Chaine IntToHex(uint64_t AValeur, int ANbChiffres) {
  static constexpr char16_t kChiffres[] = u"0123456789ABCDEF";
  Chaine resultat;
  do {
    resultat.push_back(kChiffres[AValeur & 0xF]);
    AValeur >>= 4;
  } while (AValeur != 0);
  while (static_cast<int>(resultat.size()) < ANbChiffres) resultat.push_back(u'0');
  std::reverse(resultat.begin(), resultat.end());
  return resultat;
}
