#pragma once
// The cryptographic provider of the program, over OpenSSL 3: one shared
// context, digests (MD5, SHA-256), symmetric keys (AES-128 in CBC or ECB mode,
// RC4) and random bytes from the cryptographic generator. RC4 is our own code:
// OpenSSL 3 keeps it out of its default provider.
//
// The calls work as a provider API does: they answer false (or null) on
// failure and leave the reason in DerniereErreurCrypto(), per thread. Our own
// refusals (a wrong size, an unknown algorithm) carry a POSIX error code and
// its system message; OpenSSL failures carry OpenSSL's error code and text.
//
// The context may be used by several threads at once; a hash object or a key
// (with its chaining state) by one thread at a time. Keys and hash objects
// stay valid after the context is released. Key bytes are wiped when a key is
// destroyed.
#include <cstddef>
#include <cstdint>
#include <utility>

#include "platform/Texte.h"

// Algorithm identifiers.
constexpr uint32_t kAlgorithmeMD5 = 0x8003;
constexpr uint32_t kAlgorithmeSHA256 = 0x800C;
constexpr uint32_t kAlgorithmeAES128 = 0x660E;
constexpr uint32_t kAlgorithmeRC4 = 0x6801;

// Key parameters: the initialisation vector (16 bytes) and the cipher mode
// (4 bytes, little-endian) of an AES key.
constexpr uint32_t kParametreCleIV = 1;
constexpr uint32_t kParametreCleMode = 4;

// AES cipher modes. A new key starts in CBC mode with a zero vector.
constexpr uint32_t kModeChiffrementCBC = 1;
constexpr uint32_t kModeChiffrementECB = 2;

// The plain-text key blob that keys are imported from and exported to:
//   offset 0, 1 byte: 8 (plain-text key blob); 1, 1: 2 (version);
//   2, 2: 0; 4, 4: algorithm (little-endian); 8, 4: key length, 16;
//   12, 16: the key bytes.
// e.g. the AES key 00..0F: 08 02 00 00 0E 66 00 00 10 00 00 00 00 01 .. 0F
constexpr uint8_t kTypeBlobCleClaire = 8;
constexpr uint8_t kVersionBlobCle = 2;
constexpr uint32_t kTailleCleCrypto = 16;
constexpr uint32_t kTailleBlobCle = 12 + kTailleCleCrypto;

struct TErreurCrypto {
  uint32_t Code = 0;
  Chaine Message;
};
// The failure of this thread's last call that answered false or null.
TErreurCrypto DerniereErreurCrypto();

struct TContexteCrypto;
struct THachageCrypto;
struct TCleCrypto;

// The provider's name, as shown when it cannot be loaded.
extern const char16_t* const kNomFournisseurCrypto;

TContexteCrypto* AcquerirContexteCrypto();
void LibererContexteCrypto(TContexteCrypto* AContexte);
bool GenererAleatoireCrypto(TContexteCrypto* AContexte, void* ABuffer, size_t ATaille);

THachageCrypto* CreerHachageCrypto(TContexteCrypto* AContexte, uint32_t AAlgorithme);
bool HacherDonneesCrypto(THachageCrypto* AHachage, const void* ADonnees, size_t ATaille);
// Writes the digest when ATaille (the buffer's size) can hold it; ATaille
// comes back as the digest's size. A hash object gives its value once.
bool LireValeurHachageCrypto(THachageCrypto* AHachage, void* AValeur, uint32_t& ATaille);
void DetruireHachageCrypto(THachageCrypto* AHachage);

TCleCrypto* ImporterCleCrypto(TContexteCrypto* AContexte, const void* ABlob, uint32_t ATailleBlob);
// A new random key of kAlgorithmeAES128 or kAlgorithmeRC4.
TCleCrypto* GenererCleCrypto(TContexteCrypto* AContexte, uint32_t AAlgorithme);
// ATaille: the buffer's size in, the blob's size out.
bool ExporterCleCrypto(const TCleCrypto* ACle, void* ABlob, uint32_t& ATaille);
void DetruireCleCrypto(TCleCrypto* ACle);
// ATaille: the buffer's size in, the value's size out. Setting the vector or
// the mode restarts the chaining.
bool LireParametreCleCrypto(const TCleCrypto* ACle, uint32_t AParametre, void* AValeur, uint32_t& ATaille);
bool EcrireParametreCleCrypto(TCleCrypto* ACle, uint32_t AParametre, const void* AValeur, uint32_t ATaille);

// Enciphers ATailleDonnees bytes in place in a buffer of ATailleBuffer bytes;
// ATailleDonnees comes back as the enciphered size. With AFinal, AES adds
// PKCS #5 padding (always 1 to 16 bytes) and the key's state starts again
// afterwards (the vector for AES, the key stream's start for RC4); without
// it, AES needs whole 16-byte blocks and the CBC chaining or the RC4 key
// stream carries over to the next call. An AES key keeps its key schedule
// from one call to the next. A failure with AFinal leaves the bytes as they
// were; one without it (the provider out of memory) may leave them partly
// enciphered.
bool ChiffrerCrypto(TCleCrypto* ACle, bool AFinal, void* ADonnees, uint32_t& ATailleDonnees,
                    uint32_t ATailleBuffer);
// The reverse; with AFinal, AES checks and removes the padding (a wrong key
// or damaged data fails).
bool DechiffrerCrypto(TCleCrypto* ACle, bool AFinal, void* ADonnees, uint32_t& ATailleDonnees);

// Wipes secrets (key bytes, clear texts) in a way the compiler keeps.
void EffacerMemoireCrypto(void* ADonnees, size_t ATaille);
// Wipes the characters of a secret text, then empties it, so that its text
// does not stay in freed memory.
void EffacerSecret(Chaine& ASecret);

// A secret text (a password typed in, the hexadecimal form of a credential
// field) wiped by EffacerSecret when it goes out of scope, whether the call
// that used it succeeded or raised.
class TTexteSecret {
 public:
  explicit TTexteSecret(Chaine ATexte) : Texte(std::move(ATexte)) {}
  ~TTexteSecret() { EffacerSecret(Texte); }
  TTexteSecret(const TTexteSecret&) = delete;
  TTexteSecret& operator=(const TTexteSecret&) = delete;

  Chaine Texte;
};

// The RC4 stream cipher itself.
struct TEtatRC4 {
  uint8_t S[256];
  uint8_t I;
  uint8_t J;
};
// Keys of 1 to 256 bytes.
bool InitialiserRC4(TEtatRC4& AEtat, const uint8_t* ACle, size_t ATailleCle);
// XORs the next ATaille key-stream bytes into ADonnees.
void AppliquerRC4(TEtatRC4& AEtat, uint8_t* ADonnees, size_t ATaille);
