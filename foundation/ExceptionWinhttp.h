#pragma once
// The exception of the outgoing HTTP client: a failed request, with the code
// of the HTTP client's error (0 when the client gave none).
#include <cstdint>

#include "platform/Exceptions.h"

class EExceptionWinhttp : public Exception {
  MK_CLASSE(EExceptionWinhttp);

 public:
  // Code 0: "Échec de la requête http". Otherwise "Échec de la requête http
  // (0x<code in 8 hexadecimal digits>) : <text>", the text taken from the
  // client's message table, else from the few texts the program knows, else
  // "Erreur non précisée.".
  explicit EExceptionWinhttp(uint32_t ACode);
  uint32_t Code() const { return FCode; }

 private:
  uint32_t FCode;
};
