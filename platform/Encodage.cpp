#include "platform/Encodage.h"

#include <unicode/ucnv.h>
#include <unicode/uset.h>
#include <unicode/utf16.h>

#include <algorithm>
#include <memory>
#include <string>

#include "platform/Format.h"
#include "platform/RessourcesPlateforme.h"
#include "platform/SansAccents.h"

MK_DEFINIR_CLASSE(TEncoding, TObject, nullptr)
MK_DEFINIR_CLASSE(EEncodingError, Exception, nullptr)

namespace {

class TEncodingUtf8 : public TEncoding {
 public:
  TEncodingUtf8() : TEncoding(65001) {}
  std::vector<uint8_t> GetBytes(ChaineVue ATexte) const override {
    const std::string utf8 = VersUtf8(ATexte);
    return std::vector<uint8_t>(utf8.begin(), utf8.end());
  }
  Chaine GetString(const uint8_t* AOctets, size_t ATaille) const override {
    return DepuisUtf8(std::string_view(reinterpret_cast<const char*>(AOctets), ATaille));
  }
  std::vector<uint8_t> GetPreamble() const override { return {0xEF, 0xBB, 0xBF}; }
};

class TEncodingUtf16 : public TEncoding {
 public:
  explicit TEncodingUtf16(bool AGrosBoutiste)
      : TEncoding(AGrosBoutiste ? 1201 : 1200), FGrosBoutiste(AGrosBoutiste) {}
  std::vector<uint8_t> GetBytes(ChaineVue ATexte) const override {
    std::vector<uint8_t> octets;
    octets.reserve(ATexte.size() * 2);
    for (const char16_t c : ATexte) {
      const uint8_t fort = static_cast<uint8_t>(c >> 8), faible = static_cast<uint8_t>(c & 0xFF);
      octets.push_back(FGrosBoutiste ? fort : faible);
      octets.push_back(FGrosBoutiste ? faible : fort);
    }
    return octets;
  }
  Chaine GetString(const uint8_t* AOctets, size_t ATaille) const override {
    Chaine texte;
    texte.reserve(ATaille / 2 + 1);
    for (size_t i = 0; i + 1 < ATaille; i += 2)
      texte.push_back(FGrosBoutiste ? static_cast<char16_t>(AOctets[i] << 8 | AOctets[i + 1])
                                    : static_cast<char16_t>(AOctets[i + 1] << 8 | AOctets[i]));
    if (ATaille % 2 != 0) texte.push_back(u'\uFFFD');
    return texte;
  }
  std::vector<uint8_t> GetPreamble() const override {
    return FGrosBoutiste ? std::vector<uint8_t>{0xFE, 0xFF} : std::vector<uint8_t>{0xFF, 0xFE};
  }

 private:
  bool FGrosBoutiste;
};

struct FermerConvertisseur {
  void operator()(UConverter* AConvertisseur) const { ucnv_close(AConvertisseur); }
};
using Convertisseur = std::unique_ptr<UConverter, FermerConvertisseur>;

// The converter of a code page, or nil when ICU knows none.
Convertisseur OuvrirPageDeCode(int32_t ACodePage, std::string& ANom) {
  for (const char* prefixe : {"windows-", "cp", "ibm-"}) {
    ANom = prefixe + std::to_string(ACodePage);
    UErrorCode erreur = U_ZERO_ERROR;
    Convertisseur convertisseur(ucnv_open(ANom.c_str(), &erreur));
    if (U_SUCCESS(erreur) && convertisseur) return convertisseur;
  }
  return nullptr;
}

class TEncodingPageDeCode : public TEncoding {
 public:
  TEncodingPageDeCode(int32_t ACodePage, std::string ANom, UConverter* AConvertisseur)
      : TEncoding(ACodePage), FNom(std::move(ANom)), FJeu(uset_openEmpty()) {
    UErrorCode erreur = U_ZERO_ERROR;
    ucnv_getUnicodeSet(AConvertisseur, FJeu, UCNV_ROUNDTRIP_SET, &erreur);
    uset_freeze(FJeu);
  }
  ~TEncodingPageDeCode() override { uset_close(FJeu); }

  std::vector<uint8_t> GetBytes(ChaineVue ATexte) const override {
    const Chaine texte = Representable(ATexte);
    Convertisseur convertisseur = Ouvrir();
    std::vector<uint8_t> octets(texte.size() * static_cast<size_t>(ucnv_getMaxCharSize(convertisseur.get())) +
                                1);
    UErrorCode erreur = U_ZERO_ERROR;
    const int32_t n = ucnv_fromUChars(convertisseur.get(), reinterpret_cast<char*>(octets.data()),
                                      static_cast<int32_t>(octets.size()), texte.data(),
                                      static_cast<int32_t>(texte.size()), &erreur);
    if (U_FAILURE(erreur)) throw EEncodingError(DepuisUtf8(std::string("ICU: ") + u_errorName(erreur)));
    octets.resize(static_cast<size_t>(n));
    return octets;
  }

  Chaine GetString(const uint8_t* AOctets, size_t ATaille) const override {
    Convertisseur convertisseur = Ouvrir();
    Chaine texte(ATaille * 2 + 1, u'\0');
    UErrorCode erreur = U_ZERO_ERROR;
    const int32_t n =
        ucnv_toUChars(convertisseur.get(), texte.data(), static_cast<int32_t>(texte.size()),
                      reinterpret_cast<const char*>(AOctets), static_cast<int32_t>(ATaille), &erreur);
    if (U_FAILURE(erreur)) throw EEncodingError(DepuisUtf8(std::string("ICU: ") + u_errorName(erreur)));
    texte.resize(static_cast<size_t>(n));
    return texte;
  }

 private:
  Convertisseur Ouvrir() const {
    UErrorCode erreur = U_ZERO_ERROR;
    Convertisseur convertisseur(ucnv_open(FNom.c_str(), &erreur));
    if (U_FAILURE(erreur)) throw EEncodingError(DepuisUtf8(std::string("ICU: ") + u_errorName(erreur)));
    return convertisseur;
  }

  bool Contient(ChaineVue ATexte) const {
    for (size_t i = 0; i < ATexte.size();) {
      UChar32 code;
      U16_NEXT(ATexte.data(), i, ATexte.size(), code);
      if (!uset_contains(FJeu, code)) return false;
    }
    return true;
  }

  // The text with every character the code page cannot hold replaced by its
  // closest form, or "?" when it has none.
  Chaine Representable(ChaineVue ATexte) const {
    Chaine resultat;
    resultat.reserve(ATexte.size());
    for (size_t i = 0; i < ATexte.size();) {
      const size_t debut = i;
      UChar32 code;
      U16_NEXT(ATexte.data(), i, ATexte.size(), code);
      const ChaineVue caractere = ATexte.substr(debut, i - debut);
      const bool isole = U_IS_SURROGATE(code);
      if (!isole && uset_contains(FJeu, code)) {
        resultat.append(caractere);
        continue;
      }
      const Chaine proche = isole ? Chaine() : SansDiacritiques(caractere);
      if (!proche.empty() && Contient(proche))
        resultat.append(proche);
      else
        resultat.push_back(u'?');
    }
    return resultat;
  }

  std::string FNom;
  USet* FJeu;
};

TEncoding* CreerPageDeCode(int32_t ACodePage) {
  std::string nom;
  Convertisseur convertisseur = OuvrirPageDeCode(ACodePage, nom);
  if (!convertisseur) throw EEncodingError(Format(LoadResString(rsPageDeCodeInconnue), {ACodePage}));
  return new TEncodingPageDeCode(ACodePage, nom, convertisseur.get());
}

}  // namespace

TEncoding* TEncoding::Default() {
  static const std::unique_ptr<TEncoding> encodage(CreerPageDeCode(1252));
  return encodage.get();
}

TEncoding* TEncoding::ASCII() {
  static const std::unique_ptr<TEncoding> encodage(CreerPageDeCode(20127));
  return encodage.get();
}

TEncoding* TEncoding::UTF8() {
  static TEncodingUtf8 encodage;
  return &encodage;
}

TEncoding* TEncoding::Unicode() {
  static TEncodingUtf16 encodage(false);
  return &encodage;
}

TEncoding* TEncoding::BigEndianUnicode() {
  static TEncodingUtf16 encodage(true);
  return &encodage;
}

bool TEncoding::IsStandardEncoding(const TEncoding* AEncoding) {
  return AEncoding != nullptr && (AEncoding == Default() || AEncoding == ASCII() || AEncoding == UTF8() ||
                                  AEncoding == Unicode() || AEncoding == BigEndianUnicode());
}

TEncoding* TEncoding::GetEncoding(int32_t ACodePage) {
  switch (ACodePage) {
    case 65001: return new TEncodingUtf8();
    case 1200: return new TEncodingUtf16(false);
    case 1201: return new TEncodingUtf16(true);
    default: return CreerPageDeCode(ACodePage);
  }
}

int32_t TEncoding::GetBufferEncoding(const std::vector<uint8_t>& ABuffer, TEncoding*& AEncoding,
                                     TEncoding* ADefaut) {
  for (TEncoding* candidat : {UTF8(), Unicode(), BigEndianUnicode()}) {
    const std::vector<uint8_t> marque = candidat->GetPreamble();
    if (ABuffer.size() >= marque.size() && std::equal(marque.begin(), marque.end(), ABuffer.begin())) {
      AEncoding = candidat;
      return static_cast<int32_t>(marque.size());
    }
  }
  AEncoding = ADefaut != nullptr ? ADefaut : Default();
  return 0;
}
