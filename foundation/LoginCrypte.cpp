#include "foundation/LoginCrypte.h"

#include <algorithm>
#include <iterator>

#include "foundation/Cryptage.h"
#include "platform/Chaines.h"

MK_DEFINIR_CLASSE(TComparerLoginCrypte, TComparerDecl, nullptr)
MK_DEFINIR_CLASSE(TStringReprLoginCrypte, TStringReprDecl, nullptr)

Chaine TypeLoginCrypte::GetLogin() const { return Cryptage::DecrypterChaine(FValeurCryptee, sizeof FValeurCryptee); }

void TypeLoginCrypte::SetLogin(ChaineVue ALogin) {
  Cryptage::CrypterChaine(AnsiUpperCase(Trim(ALogin)), FValeurCryptee, sizeof FValeurCryptee);
}

Chaine TypeLoginCrypte::EnHexa() const { return Cryptage::BinaireEnHexa(FValeurCryptee, sizeof FValeurCryptee); }

void TypeLoginCrypte::DepuisHexa(ChaineVue AHexa) {
  uint8_t valeur[sizeof FValeurCryptee];
  Cryptage::HexaEnBinaire(AHexa, valeur, sizeof valeur);
  std::copy(std::begin(valeur), std::end(valeur), FValeurCryptee);
}

void TypeLoginCrypte::DepuisAncienFormatChaine(const AnsiString& AAncien) {
  DepuisAncienFormat({reinterpret_cast<const uint8_t*>(AAncien.data()), static_cast<int32_t>(AAncien.size())});
}

void TypeLoginCrypte::DepuisAncienFormat(TOpenArray<uint8_t> AAncien) {
  SetLogin(DepuisAnsi(Cryptage::DecrypterChaineAnsi(AAncien.begin(), AAncien.Length())));
}

int32_t TComparerLoginCrypte::ComparerLoginsCryptes(const void* A, const void* B) {
  return Cryptage::ComparerChamps(A, B, sizeof(TypeLoginCrypte::FValeurCryptee));
}

TComparateur_ TComparerLoginCrypte::GetComparateur() const { return &ComparerLoginsCryptes; }

void TStringReprLoginCrypte::ToStringRepr(const void* /*AContenu*/, Chaine& AText) const {
  AText = Cryptage::kTexteCredentielMasque;
}
