#pragma once
// Random tokens for HTTP challenges (nonces, opaques), drawn from the
// cryptographic generator. A generator failure raises EExceptionChiffrement.
// Any thread.
#include <cstddef>

#include "platform/Texte.h"

// 32 lower-case hexadecimal digits of 16 random bytes.
Chaine TirerJetonHexa();
// ANombre characters among a-z, A-Z and 0-9, each as likely as another.
Chaine TirerJetonAlphanumerique(size_t ANombre);
