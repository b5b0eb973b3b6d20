#include "foundation/MotDePasseCrypte.h"

#include <algorithm>
#include <iterator>

#include "foundation/Cryptage.h"
#include "platform/Chaines.h"
#include "platform/Crypto.h"

const TResourceString rsMotDePasseTropLong{
    "fondation.MotDePasseTropLong", u"Le mot de passe ne peut pas être enregistré : %d caractères au plus, sans caractère nul."};

MK_DEFINIR_CLASSE(TComparerMotDePasseCrypte, TComparerDecl, nullptr)
MK_DEFINIR_CLASSE(TStringReprMotDePasseCrypte, TStringReprDecl, nullptr)

namespace {

// What the oldest fields hold for "no password".
constexpr char16_t kMarqueurSansMotDePasse[] = u"@pelimaxé48#";

}  // namespace

Chaine TypeMotDePasseCrypte::GetMotDePasse() const {
  return Cryptage::DecrypterChaine(FValeurCryptee, sizeof FValeurCryptee);
}

void TypeMotDePasseCrypte::SetMotDePasse(ChaineVue AMotDePasse) {
  // The upper-cased copy is a clear password too: wiped once scrambled.
  Chaine majuscules = AnsiUpperCase(AMotDePasse);
  SetMotDePasseBrut(majuscules);
  EffacerSecret(majuscules);
}

void TypeMotDePasseCrypte::SetMotDePasseBrut(ChaineVue AMotDePasse) {
  Cryptage::CrypterChaine(AMotDePasse, FValeurCryptee, sizeof FValeurCryptee);
}

bool TypeMotDePasseCrypte::EssayerSetMotDePasse(ChaineVue AMotDePasse) {
  Chaine majuscules = AnsiUpperCase(AMotDePasse);
  const bool garde = EssayerSetMotDePasseBrut(majuscules);
  EffacerSecret(majuscules);
  return garde;
}

bool TypeMotDePasseCrypte::EssayerSetMotDePasseBrut(ChaineVue AMotDePasse) {
  if (AMotDePasse.size() > static_cast<size_t>(cLongueurMax) || AMotDePasse.find(u'\0') != ChaineVue::npos)
    return false;
  SetMotDePasseBrut(AMotDePasse);
  return true;
}

int32_t TypeMotDePasseCrypte::Longueur() const {
  Chaine clair = GetMotDePasse();
  const auto longueur = static_cast<int32_t>(clair.size());
  EffacerSecret(clair);
  return longueur;
}

Chaine TypeMotDePasseCrypte::EnHexa() const { return Cryptage::BinaireEnHexa(FValeurCryptee, sizeof FValeurCryptee); }

void TypeMotDePasseCrypte::DepuisHexa(ChaineVue AHexa) {
  uint8_t valeur[sizeof FValeurCryptee];
  Cryptage::HexaEnBinaire(AHexa, valeur, sizeof valeur);
  std::copy(std::begin(valeur), std::end(valeur), FValeurCryptee);
}

void TypeMotDePasseCrypte::DepuisAncienFormat(TOpenArray<uint8_t> AAncien, bool ABrut) {
  Chaine motDePasse = DepuisAnsi(Cryptage::DecrypterChaineAnsi(AAncien.begin(), AAncien.Length()));
  if (motDePasse == kMarqueurSansMotDePasse) motDePasse.clear();
  if (ABrut)
    SetMotDePasseBrut(motDePasse);
  else
    SetMotDePasse(motDePasse);
  EffacerSecret(motDePasse);
}

int32_t TComparerMotDePasseCrypte::ComparerMotDePasseCryptes(const void* A, const void* B) {
  return Cryptage::ComparerChamps(A, B, sizeof(TypeMotDePasseCrypte::FValeurCryptee));
}

TComparateur_ TComparerMotDePasseCrypte::GetComparateur() const { return &ComparerMotDePasseCryptes; }

void TStringReprMotDePasseCrypte::ToStringRepr(const void* /*AContenu*/, Chaine& AText) const {
  AText = Cryptage::kTexteCredentielMasque;
}
