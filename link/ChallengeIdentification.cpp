#include "link/ChallengeIdentification.h"

#include <cstring>
#include <vector>

#include "foundation/CryptographieMS.h"
#include "link/ChiffreurClientServeur.h"
#include "platform/Crypto.h"

namespace {

void RemplirAleatoireChallenge(void* AOctets, size_t ATaille) {
  if (!GenererAleatoireCrypto(TSingletonCryptographieMS::GetContexte(), AOctets, ATaille)) LeverEchecChiffrement();
}

// Uniform in 0..ANombre-1 (ANombre from 1 to 256): bytes that would favour
// the low values are drawn again.
uint8_t TirageUniformeChallenge(uint32_t ANombre) {
  const uint32_t limite = 256 - 256 % ANombre;
  for (;;) {
    uint8_t octet;
    RemplirAleatoireChallenge(&octet, 1);
    if (octet < limite) return static_cast<uint8_t>(octet % ANombre);
  }
}

}  // namespace

namespace ChallengeIdentification {

TypeChallenge GenererChallenge() {
  std::vector<uint8_t> libres(32);
  for (uint8_t i = 0; i < 32; ++i) libres[i] = i;
  TypeChallenge challenge;
  for (uint32_t i = 0; i < challenge.size(); ++i) {
    const uint8_t rang = TirageUniformeChallenge(32 - i);
    const uint8_t position = libres[rang];
    libres.erase(libres.begin() + rang);
    uint8_t haut;
    RemplirAleatoireChallenge(&haut, 1);
    challenge[i] = static_cast<uint8_t>(position | (haut & 0xE0));
  }
  EffacerMemoireCrypto(libres.data(), libres.size());
  return challenge;
}

TypeDonneesMasquees MasquerDonnees(const TypeChallenge& AChallenge, const std::array<uint8_t, 16>& ASecret) {
  TypeDonneesMasquees masquees;
  RemplirAleatoireChallenge(masquees.data(), masquees.size());
  for (size_t i = 0; i < ASecret.size(); ++i) masquees[AChallenge[i] & 31] = ASecret[i];
  return masquees;
}

TypeOctets ConstruireDemandeIdentification(uint8_t AFlag, const TypeLoginCrypte& ALogin,
                                           const TypeLoginCrypte& ALoginEtendu, TypeChallenge& AChallenge) {
  const TypeChallenge challenge = GenererChallenge();
  TChiffreurClientServeur chiffreur(ALogin, ALoginEtendu);
  const TypeOctets bloc = chiffreur.Chiffrer(challenge.data(), static_cast<int32_t>(challenge.size()));
  TypeOctets demande;
  demande.reserve(1 + bloc.size());
  demande.push_back(AFlag);
  demande.insert(demande.end(), bloc.begin(), bloc.end());
  AChallenge = challenge;
  return demande;
}

TypeOctets ConstruireDemandeAuthentification(const TypeDonneesMasquees& ADonneesMasquees,
                                             const TypeLoginCrypte& ALogin, const TypeMotDePasseCrypte& AMotDePasse,
                                             const TypeLoginCrypte& ALoginEtendu,
                                             const TypeMotDePasseCrypte& AMotDePasseEtendu, TypeMasque& AMasque) {
  TypeMasque masque;
  RemplirAleatoireChallenge(masque.data(), masque.size());
  uint8_t clair[48];
  std::memcpy(clair, ADonneesMasquees.data(), ADonneesMasquees.size());
  std::memcpy(clair + 32, masque.data(), masque.size());
  TChiffreurClientServeur chiffreur(ALogin, AMotDePasse, ALoginEtendu, AMotDePasseEtendu);
  TypeOctets demande = chiffreur.Chiffrer(clair, sizeof clair);
  EffacerMemoireCrypto(clair, sizeof clair);
  AMasque = masque;
  return demande;
}

}  // namespace ChallengeIdentification
