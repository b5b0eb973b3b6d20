#pragma once
// The field scrambler of stored credentials, and the hexadecimal codec used
// throughout the program.
//
// A scrambled field of N bytes holds a 4-byte random prefix, which is also
// the key, then N - 4 bytes of payload XORed, as 16-bit little-endian words,
// with a keystream drawn from that key. The same text therefore scrambles
// differently each time it is stored, and the operation is its own inverse.
// Texts are stored as UTF-16 little-endian code units (older forms: one byte
// per character, code page 1252), zero-filled, and read back up to the first
// NUL. Scrambling hides a credential from a casual look at a file; it is not
// a cipher: anyone holding the program can unscramble.
//
// Hexadecimal text produced here is upper case, and the decoder accepts upper
// case only. Any thread: the prefix comes from the cryptographic generator.
#include <cstdint>

#include "platform/Texte.h"

namespace Cryptage {

// What traces, journals and dumps show in place of a scrambled credential:
// its scrambled bytes unscramble with the program alone, so they are never
// written there.
inline constexpr char16_t kTexteCredentielMasque[] = u"********";

// The keystream generator's state: six words in their stored order, then a
// table of 146 words.
struct TypeEtatCryptage {
  uint16_t A1;
  uint16_t A2;
  uint16_t CA;
  uint16_t B1;
  uint16_t B2;
  uint16_t CB;
  uint16_t T[146];
};

// Sets the state from the key's ATailleClef bytes.
void InitialiserFlux(TypeEtatCryptage& AEtat, const uint8_t* AClef, int32_t ATailleClef);
// The next 16-bit keystream word.
uint16_t MotSuivant(TypeEtatCryptage& AEtat);

// Scrambles (or unscrambles) in place the ATaille bytes at ADonnees, whose
// first ATailleClef bytes are the key. An odd payload raises ERangeError "La
// mémoire tampon de cryptage doit être de taille paire" unless
// AToleranceImpair, which leaves its last byte unchanged. A buffer smaller
// than its key raises ERangeError (range check).
void Crypter(void* ADonnees, int32_t ATaille, int32_t ATailleClef, bool AToleranceImpair);

// A fresh 32-bit prefix from the cryptographic generator. Raises
// EExceptionChiffrement when the generator fails.
uint32_t PrefixeAleatoire();

// Fills the ATailleChamp bytes of AChamp: a fresh prefix, then the first
// min(ATailleSource, ATailleChamp - 4) bytes of ASource, zero-filled and
// scrambled. A field smaller than 4 bytes raises ERangeError.
void CrypterChamp(const void* ASource, int32_t ATailleSource, void* AChamp, bool AToleranceImpair,
                  int32_t ATailleChamp);
// Zeroes the ATailleDestination bytes of ADestination and copies into it the
// first min(ATailleChamp - 4, ATailleDestination) unscrambled payload bytes.
// The field is left unchanged.
void DecrypterChamp(const void* AChamp, int32_t ATailleChamp, void* ADestination, bool AToleranceImpair,
                    int32_t ATailleDestination);

// A text stored as UTF-16 (cut to (ATailleChamp - 4) / 2 characters), read
// back up to its first NUL.
void CrypterChaine(ChaineVue ATexte, void* AChamp, int32_t ATailleChamp);
Chaine DecrypterChaine(const void* AChamp, int32_t ATailleChamp);
// An older field of one byte per character (code page 1252, any payload
// size), read back up to its first NUL.
AnsiString DecrypterChaineAnsi(const void* AChamp, int32_t ATailleChamp);

// 0 when the fields are the same memory or hold the same bytes; otherwise
// their texts compared in French, ignoring case: -1, 0 or 1.
int32_t ComparerChamps(const void* AChamp1, const void* AChamp2, int32_t ATailleChamp);
// The sort prefix (PrefixeTriAnsiText) of the field's text: when the
// prefixes of two fields differ, ComparerChamps orders them as their
// prefixes; fields of equal texts have equal prefixes.
uint64_t PrefixeTriChamp(const void* AChamp, int32_t ATailleChamp);

// Two characters per byte, high nibble first, from "0123456789ABCDEF".
Chaine BinaireEnHexa(const void* ADonnees, int32_t ATaille);
// Accepts exactly 2 * ATaille upper-case hexadecimal digits. Stops at the
// first bad digit answering false; the bytes before it are already written.
bool TryHexaEnBinaire(ChaineVue ATexte, void* ADonnees, int32_t ATaille);
// The same, raising EConvertError "Valeur héxadécimale incorrecte".
void HexaEnBinaire(ChaineVue ATexte, void* ADonnees, int32_t ATaille);

}  // namespace Cryptage
