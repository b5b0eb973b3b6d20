#include "web/ChiffreurNumeroRessource.h"

#include <array>

#include "foundation/ChiffreurAES128.h"
#include "foundation/Cryptage.h"

namespace {

constexpr int kNombreTours = 4;
constexpr size_t kLongueurJeton = 16;

void EcrireGrosBout(uint32_t AValeur, uint8_t* AOctets) {
  for (int i = 0; i < 4; ++i) AOctets[i] = static_cast<uint8_t>(AValeur >> (24 - 8 * i));
}

uint32_t LireGrosBout(const uint8_t* AOctets) {
  uint32_t valeur = 0;
  for (int i = 0; i < 4; ++i) valeur = (valeur << 8) | AOctets[i];
  return valeur;
}

bool EstHexadecimal(Char ACaractere) {
  return (ACaractere >= u'0' && ACaractere <= u'9') || (ACaractere >= u'A' && ACaractere <= u'F') ||
         (ACaractere >= u'a' && ACaractere <= u'f');
}

}  // namespace

TChiffreurNumeroRessource::TChiffreurNumeroRessource()
    : FChiffreur(std::make_unique<TChiffreurAES128>(TChiffreurAES128::ModeECB)) {}

TChiffreurNumeroRessource::TChiffreurNumeroRessource(const std::array<uint8_t, 16>& ACle)
    : FChiffreur(std::make_unique<TChiffreurAES128>(ACle, TChiffreurAES128::ModeECB)) {}

TChiffreurNumeroRessource::~TChiffreurNumeroRessource() = default;

uint32_t TChiffreurNumeroRessource::Tour(uint8_t ATour, uint32_t ADemi) {
  std::array<uint8_t, 16> bloc{};
  bloc[0] = ATour;
  EcrireGrosBout(ADemi, &bloc[1]);
  FChiffreur->ChiffrerPaddingMaison(bloc.data(), static_cast<int32_t>(bloc.size()));
  return LireGrosBout(bloc.data());
}

Chaine TChiffreurNumeroRessource::Chiffrer(uint32_t ANumero) {
  uint32_t gauche = ANumero;
  uint32_t droite = 0;
  for (int tour = 0; tour < kNombreTours; ++tour) {
    const uint32_t suivante = gauche ^ Tour(static_cast<uint8_t>(tour), droite);
    gauche = droite;
    droite = suivante;
  }
  uint8_t octets[8];
  EcrireGrosBout(gauche, octets);
  EcrireGrosBout(droite, octets + 4);
  return Cryptage::BinaireEnHexa(octets, sizeof octets);
}

TypeDechiffrementNumeroRessource TChiffreurNumeroRessource::Dechiffrer(ChaineVue AJeton, uint32_t& ANumero) {
  ANumero = 0;
  if (AJeton.size() != kLongueurJeton) return TypeDechiffrementNumeroRessource::NonHexadecimal;
  Chaine majuscules(AJeton);
  for (Char& caractere : majuscules) {
    if (!EstHexadecimal(caractere)) return TypeDechiffrementNumeroRessource::NonHexadecimal;
    if (caractere >= u'a') caractere = static_cast<Char>(caractere - u'a' + u'A');
  }
  uint8_t octets[8];
  if (!Cryptage::TryHexaEnBinaire(majuscules, octets, sizeof octets))
    return TypeDechiffrementNumeroRessource::NonHexadecimal;
  uint32_t gauche = LireGrosBout(octets);
  uint32_t droite = LireGrosBout(octets + 4);
  for (int tour = kNombreTours - 1; tour >= 0; --tour) {
    const uint32_t precedente = droite ^ Tour(static_cast<uint8_t>(tour), gauche);
    droite = gauche;
    gauche = precedente;
  }
  if (droite != 0) return TypeDechiffrementNumeroRessource::Altere;
  ANumero = gauche;
  return TypeDechiffrementNumeroRessource::Correct;
}
