#pragma once
// TChiffreurNumeroRessource: the tokens that stand for row numbers in the
// answers of one web session, so that a browser can only name rows the
// server showed it. A token is 16 upper-case hexadecimal characters: the
// eight bytes of a keyed 64-bit permutation of (the number, 32 zero bits),
// four Feistel rounds whose round function is AES-128 under a key drawn for
// the session from the cryptographic generator. The same number gives the
// same token for the whole session and another token in another session;
// a token that does not decode to 32 zero bits was forged or damaged.
//
// Byte layout of the permuted block before the rounds: the number as the
// left half, zero as the right half; the token is the left then the right
// half after the rounds, each written big-endian. Round i (0 to 3) XORs into
// one half the first four bytes of AES(i, the other half big-endian, eleven
// zero bytes), then the halves swap.
//
// One per user session; main thread only. The key is wiped with the object.
#include <array>
#include <cstdint>
#include <memory>

#include "platform/Texte.h"

class TChiffreurAES128;

enum class TypeDechiffrementNumeroRessource : uint8_t {
  Correct,
  // Not 16 hexadecimal characters: the session that received it ends.
  NonHexadecimal,
  // Hexadecimal, but its zero half is not zero.
  Altere,
};

class TChiffreurNumeroRessource {
 public:
  // A fresh random key.
  TChiffreurNumeroRessource();
  // A given key (byte-exact checks of the layout).
  explicit TChiffreurNumeroRessource(const std::array<uint8_t, 16>& ACle);
  ~TChiffreurNumeroRessource();
  TChiffreurNumeroRessource(const TChiffreurNumeroRessource&) = delete;
  TChiffreurNumeroRessource& operator=(const TChiffreurNumeroRessource&) = delete;

  Chaine Chiffrer(uint32_t ANumero);
  // ANumero receives the number for a correct token, 0 otherwise.
  TypeDechiffrementNumeroRessource Dechiffrer(ChaineVue AJeton, uint32_t& ANumero);

 private:
  uint32_t Tour(uint8_t ATour, uint32_t ADemi);

  std::unique_ptr<TChiffreurAES128> FChiffreur;
};
