#pragma once
// Random tokens for HTTP challenges (nonces, opaques) and forms, drawn from
// the cryptographic generator. A generator failure raises
// EExceptionChiffrement. Any thread.
#include <cstddef>

#include "platform/Texte.h"

// 32 lower-case hexadecimal digits of 16 random bytes.
Chaine TirerJetonHexa();
// ANombre characters among a-z, A-Z and 0-9, each as likely as another.
Chaine TirerJetonAlphanumerique(size_t ANombre);
// Whether a token received equals one drawn, in a time that depends on
// their lengths only, not on where they first differ.
bool JetonsEgaux(ChaineVue AJeton, ChaineVue AAttendu);
