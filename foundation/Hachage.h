#pragma once
// MD5 and SHA-256 digests of buffers, byte arrays, texts (their UTF-8 bytes)
// and whole streams, on the shared cryptographic provider, with their
// upper-case hexadecimal forms. Any thread. Failures raise Exception with
// "Échec de l'opération de hachage (0x...) : ...", or "La valeur de hachage
// n'a pas la taille attendue".
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/Crypto.h"
#include "platform/Texte.h"

class TStream;

using TypeHachageMD5 = std::array<uint8_t, 16>;
using TypeHachageSHA256 = std::array<uint8_t, 32>;

namespace Hachage {

// AAlgorithme: kAlgorithmeMD5 or kAlgorithmeSHA256; the digest must be
// exactly ATailleHachage bytes long.
void Hacher(uint32_t AAlgorithme, const void* ABuffer, size_t ATaille, uint32_t ATailleHachage, void* AHachage);
// The whole stream from its start, whatever its position, which is kept.
void HacherFlux(uint32_t AAlgorithme, TStream& AFlux, void* AHachage, uint32_t ATailleHachage);

TypeHachageMD5 MD5Buffer(const void* ABuffer, size_t ATaille);
TypeHachageMD5 MD5Octets(const std::vector<uint8_t>& AOctets);
TypeHachageMD5 MD5Chaine(ChaineVue AChaine);
// The MD5 of the UTF-8 bytes of the two texts end to end, as MD5Chaine of
// their concatenation gives it (a pair of surrogates split between them
// included), without making the concatenation or its whole UTF-8 form.
TypeHachageMD5 MD5Chaines(ChaineVue APremiere, ChaineVue ASeconde);
TypeHachageMD5 MD5Flux(TStream& AFlux);
TypeHachageSHA256 SHA256Buffer(const void* ABuffer, size_t ATaille);
TypeHachageSHA256 SHA256Chaine(ChaineVue AChaine);

Chaine MD5EnHexa(const TypeHachageMD5& AHachage);
Chaine SHA256EnHexa(const TypeHachageSHA256& AHachage);
// Exactly 64 upper-case hexadecimal digits; anything else raises
// EConvertError "Valeur héxadécimale incorrecte".
TypeHachageSHA256 HexaEnSHA256(ChaineVue AHexa);

bool MD5Egaux(const TypeHachageMD5& AHachage1, const TypeHachageMD5& AHachage2);
bool MD5Differents(const TypeHachageMD5& AHachage1, const TypeHachageMD5& AHachage2);
bool SHA256Egaux(const TypeHachageSHA256& AHachage1, const TypeHachageSHA256& AHachage2);

}  // namespace Hachage
