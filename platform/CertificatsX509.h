#pragma once
// What the HTTP configuration tool reads of certificates and PKCS #12 files
// before they enter a store (platform/MagasinCertificats.h): whether bytes
// are a PKCS #12 structure at all and whether a password opens it, one
// X.509 certificate in DER or PEM, and the description of a certificate
// (subject, issuer, validity, SHA-1 thumbprint, server-authentication
// purpose). Passwords never reach an error text. Any thread.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Texte.h"

struct TDescriptionCertificat {
  std::vector<uint8_t> Empreinte;
  // One-line forms of the distinguished names ("CN=..., O=...").
  Chaine Sujet;
  Chaine Emetteur;
  // "JJ/MM/AAAA hh:nn:ss UTC".
  Chaine DebutValidite;
  Chaine FinValidite;
  // The extended key usage extension, and only it, lists the purpose
  // 1.3.6.1.5.5.7.3.1: a certificate without the extension has no purpose.
  bool AuthentificationServeur = false;
};

// True when the bytes decode as a PKCS #12 structure (before any password);
// false for anything its reader refuses as badly encoded.
bool EstPkcs12(std::string_view AOctets);
// True when the password opens the PKCS #12 bytes: its integrity code
// verifies (a file without one verifies with any password). False too for
// bytes that are no PKCS #12 structure.
bool MotDePassePkcs12Correct(std::string_view AOctets, const Chaine& AMotDePasse);
// One certificate in DER or PEM, as PEM text; false with OpenSSL's reason
// (empty when it gave none) when the bytes are neither.
bool LireCertificatX509(std::string_view AOctets, std::string& APem, Chaine& ARaison);
// The description of a certificate in PEM; false when it does not read.
bool DecrireCertificat(std::string_view APem, TDescriptionCertificat& ADescription);
