#pragma once
// Modular exponentiation on 2048-bit numbers, and the generation of a
// matching pair of exponents (an RSA key pair), over OpenSSL's big numbers.
// Numbers travel as 256 bytes, least significant byte first: the 64 words
// of 32 bits of the cache's key block, each little-endian, in order.
// Any thread; nothing is shared.
#include <array>
#include <cstdint>

using TypeNombre2048 = std::array<uint8_t, 256>;

// A modulus of exactly 2048 bits with its two exponents: what one raises to
// one exponent, the other brings back.
struct TypePaireExposants2048 {
  TypeNombre2048 Module{};
  TypeNombre2048 ExposantChiffrement{};
  TypeNombre2048 ExposantDechiffrement{};
};

// ABase ^ AExposant mod AModule into AResultat. False (nothing written) when
// the modulus is zero or even, or OpenSSL fails.
bool ExponentiationModulaire2048(const TypeNombre2048& ABase, const TypeNombre2048& AExposant,
                                 const TypeNombre2048& AModule, TypeNombre2048& AResultat);

// A fresh pair from the cryptographic generator (public exponent 65537).
// False when OpenSSL fails.
bool GenererPaireExposants2048(TypePaireExposants2048& APaire);
