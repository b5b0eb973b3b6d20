#pragma once
// The program's shared cryptographic provider context, and what its ciphers
// share: the cipher exception and the import and export of 16-byte keys.
// The context is acquired once (at application start, or on first use) and
// released by the finaliser list at exit; any thread may use it.
// Key bytes never appear in a message, a journal or a trace.
#include <array>
#include <cstdint>

#include "foundation/ClasseFinalisable.h"
#include "platform/Exceptions.h"

struct TContexteCrypto;
struct TCleCrypto;

using TypeCleChiffrement = std::array<uint8_t, 16>;

class EExceptionChiffrement : public Exception {
  MK_CLASSE(EExceptionChiffrement);

 public:
  using Exception::Exception;
  // Code 0 reads "Échec de l'opération de chiffrement"; any other code is
  // shown in eight hexadecimal digits with the system's message.
  EExceptionChiffrement(uint32_t ACodeErreur, const Chaine& AMessageSysteme);
};

class TSingletonCryptographieMS : public TClasseFinalisable {
  MK_CLASSE(TSingletonCryptographieMS);

 public:
  // Acquires the context when it is not held yet, and then registers the
  // finaliser. Raises Exception when the provider cannot be loaded.
  static void Initialiser();
  static TContexteCrypto* GetContexte();
  // Clears the variable first, then releases the context.
  static void Finaliser();
};

// Raises EExceptionChiffrement for the provider's last failure on this thread.
[[noreturn]] void LeverEchecChiffrement();
// Raises EExceptionChiffrement with code 0 (sizes that do not match).
[[noreturn]] void LeverEchecChiffrementTaille();

// Imports a key (AES-128 or RC4) through the plain-text key blob.
TCleCrypto* ImporterCleChiffrement(uint32_t AAlgorithme, const TypeCleChiffrement& ACle);
// A random key made by the provider.
TCleCrypto* GenererCleChiffrement(uint32_t AAlgorithme);
// The key's 16 bytes, read back from its exported blob (28 bytes expected).
TypeCleChiffrement ExporterCleChiffrement(const TCleCrypto* ACle);
