#pragma once
// The challenge of the login (format-chiffrement.md): 16 random bytes whose
// low 5 bits name 16 distinct positions among 32, sent enciphered in the
// identification request; the answer's secret is then hidden at those
// positions among random bytes (MasquerDonnees) and sent enciphered in the
// authentication request with a second random value, the mask.
//
// The challenge, the mask and the hidden values are secrets: the TCP client
// keeps them, nothing here traces them. Random bytes come from the
// cryptographic generator; a failing generator raises EExceptionChiffrement.
#include <array>
#include <cstdint>

#include "link/OctetsReseau.h"

struct TypeLoginCrypte;
struct TypeMotDePasseCrypte;

using TypeChallenge = std::array<uint8_t, 16>;
using TypeMasque = std::array<uint8_t, 16>;
using TypeDonneesMasquees = std::array<uint8_t, 32>;

namespace ChallengeIdentification {

// Byte i: a position 0..31 drawn uniformly among those not yet taken, plus
// a random multiple of 32.
TypeChallenge GenererChallenge();

// 32 random bytes, then byte i of ASecret at the position held in the low 5
// bits of challenge byte i.
TypeDonneesMasquees MasquerDonnees(const TypeChallenge& AChallenge, const std::array<uint8_t, 16>& ASecret);

// The payload of the identification request (73 bytes): AFlag, then the
// 72-byte block of the 16 challenge bytes under the two-login key text.
// AChallenge receives the new challenge, which the caller keeps.
TypeOctets ConstruireDemandeIdentification(uint8_t AFlag, const TypeLoginCrypte& ALogin,
                                           const TypeLoginCrypte& ALoginEtendu, TypeChallenge& AChallenge);

// The payload of the authentication request (104 bytes): the block of the
// 32 masked bytes followed by a new random mask, under the four-credential
// key text. AMasque receives the mask, which the caller keeps.
TypeOctets ConstruireDemandeAuthentification(const TypeDonneesMasquees& ADonneesMasquees,
                                             const TypeLoginCrypte& ALogin, const TypeMotDePasseCrypte& AMotDePasse,
                                             const TypeLoginCrypte& ALoginEtendu,
                                             const TypeMotDePasseCrypte& AMotDePasseEtendu, TypeMasque& AMasque);

}  // namespace ChallengeIdentification
