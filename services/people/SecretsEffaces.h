#pragma once
// The credential values a service decodes or builds on its way to the
// credentials service (a scrambled login or password, a whole credential
// row, their hexadecimal text): the scrambling is a reversible encoding,
// so each copy is as good as the clear text and is wiped when it goes out
// of scope, whether the call succeeded or raised (their texts by
// TTexteSecret, platform/Crypto.h). Main thread only.
#include <type_traits>

#include "platform/Crypto.h"

// A plain record (TypeLoginCrypte, TypeMotDePasseCrypte, TypeAuthentifiant)
// whose bytes are wiped on destruction.
template <class T>
class TSecretEfface {
  static_assert(std::is_trivially_copyable_v<T>, "only a plain record can be wiped byte by byte");

 public:
  TSecretEfface() = default;
  ~TSecretEfface() { EffacerMemoireCrypto(&Valeur, sizeof Valeur); }
  TSecretEfface(const TSecretEfface&) = delete;
  TSecretEfface& operator=(const TSecretEfface&) = delete;

  T Valeur{};
};
