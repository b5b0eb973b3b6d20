#pragma once
// Detached Ed25519 signatures, over OpenSSL 3: whether a signature of 64
// bytes was made over some bytes by the private key of a public key. Used to
// accept a downloaded program only when its maker signed it. Any thread.
#include <string>
#include <string_view>

// True when ASignature (64 raw bytes) is the Ed25519 signature of ADonnees
// under the public key AClePubliquePem (PEM "PUBLIC KEY", or the 32 raw bytes
// of the key written as 64 hexadecimal digits). False for anything else:
// a malformed key, a key of another algorithm, a signature of the wrong size
// or one that does not match.
bool VerifierSignatureEd25519(std::string_view AClePubliquePem, std::string_view ADonnees,
                              std::string_view ASignature);
