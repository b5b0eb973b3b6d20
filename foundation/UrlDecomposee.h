#pragma once
// A URL taken apart into the parts an HTTP request needs, and put back
// together; and the Basic authorization header of its credentials.
#include <cstdint>

#include "platform/Texte.h"

struct TypeUrlDecomposee {
  // Raises EExceptionWinhttp with the HTTP client's code when AUrl is not an
  // "http" or "https" URL.
  void Decomposer(const Chaine& AUrl);
  // False (and the record unchanged) when AUrl is not an "http" or "https" URL.
  bool TryDecomposer(const Chaine& AUrl);
  // False and an empty AUrl when the record makes no URL (no server).
  bool Recomposer(Chaine& AUrl) const;
  // "Authorization: Basic " and the Base64 form, on one line, of Identifiant
  // ":" MotDePasse in the single-byte code page; empty without Identifiant.
  Chaine EnteteAutorisation() const;

  bool Https = false;
  Chaine NomServeur;
  uint16_t PortIp = 0;
  Chaine Identifiant;
  Chaine MotDePasse;
  Chaine ParamUrl;
  Chaine ExtraInfo;
};
